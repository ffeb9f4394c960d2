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
    return sprachCode == 1 ? 2 : 1;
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
