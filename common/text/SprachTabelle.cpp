#include "text/SprachTabelle.h"

#include "text/AchtBitText.h"

SprachTabelle::SprachTabelle(const QString& ordner)
    : m_ordner(ordner)
    , m_eintraege(anzahlEintraege)
{
}

void SprachTabelle::LadeSprachTabelle(int sprachCode)
{
    m_sprachCode = sprachCode;
    const QStringList zeilen = AchtBitText::leseZeilen(QDir(m_ordner).filePath(dateiName(sprachCode)));
    for (int i = 0; i < anzahlEintraege; ++i)
        m_eintraege[i] = i < zeilen.size() ? zeilen[i] : QString();
}

QString SprachTabelle::dateiName(int sprachCode)
{
    switch (sprachCode) {
    case 2:
        return QStringLiteral("SPRACH_TABELLE.FRA");
    case 3:
        return QStringLiteral("SPRACH_TABELLE.ITA");
    default:
        return QStringLiteral("SPRACH_TABELLE.DEU");
    }
}

int SprachTabelle::naechsterSprachCode(int sprachCode)
{
    switch (sprachCode) {
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 2;
    }
}

QString SprachTabelle::sprachKnopfText() const
{
    switch (naechsterSprachCode(m_sprachCode)) {
    case 1:
        return text(311, QStringLiteral("Deutsch"));
    case 2:
        return text(312, QStringLiteral("Français"));
    default:
        return text(786, QStringLiteral("Italiano"));
    }
}

QString SprachTabelle::eintrag(int nr) const
{
    return nr >= 1 && nr <= anzahlEintraege ? m_eintraege[nr - 1] : QString();
}

void SprachTabelle::setzeEintrag(int nr, const QString& text)
{
    if (nr >= 1 && nr <= anzahlEintraege)
        m_eintraege[nr - 1] = text;
}

QString SprachTabelle::text(int nr, const QString& eingebaut) const
{
    const QString uebersetzt = eintrag(nr);
    return uebersetzt.isEmpty() ? eingebaut : uebersetzt;
}
