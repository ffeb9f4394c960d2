#include "ImportDatei.h"

#include "text/AchtBitText.h"

#include <QFile>
#include <QFileInfo>

ImportDateiFehler::ImportDateiFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

namespace ImportDatei {

QStringList lese(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw ImportDateiFehler(QStringLiteral("%1: %2").arg(pfad, datei.errorString()));
    const QByteArray inhalt = datei.readAll();
    QStringList zeilen = AchtBitText::dekodiereZeilen(inhalt);
    while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
        zeilen.removeLast();
    if (zeilen.size() < 2) {
        // A lone CR ends no line here, so such a file is one long header.
        const bool nurCr = inhalt.contains('\r') && !inhalt.contains('\n');
        throw ImportDateiFehler(QStringLiteral("Datei %1: keine Datensätze nach der Kopfzeile%2")
                                    .arg(QFileInfo(pfad).fileName(),
                                         nurCr ? QStringLiteral(" (die Zeilen enden nur mit CR statt mit CR LF)")
                                               : QString()));
    }
    return zeilen;
}

} // namespace ImportDatei

namespace {

constexpr int maxZeile = 255;
constexpr int maxFeld = 80;

QString trennerName(QChar trenner)
{
    return trenner == QLatin1Char('\t') ? QStringLiteral("Tabulator") : QStringLiteral("\"%1\"").arg(trenner);
}

} // namespace

void ImportZeile::fehler(const QString& grund) const
{
    throw ImportDateiFehler(QStringLiteral("Datei %1, Zeile %2: %3").arg(datei, QString::number(nummer), grund));
}

QStringList ImportZeile::felder(const QString& text, QChar trenner, int anzahl, FehlendeFelder fehlende) const
{
    if (text.trimmed().isEmpty())
        fehler(QStringLiteral("leere Zeile"));
    if (text.size() > maxZeile)
        fehler(QStringLiteral("Zeile länger als %1 Zeichen").arg(maxZeile));
    QStringList teile = text.split(trenner);
    if (fehlende == FehlendeFelder::Leer && teile.size() > 1)
        while (teile.size() < anzahl)
            teile.append(QString());
    if (teile.size() != anzahl)
        fehler(QStringLiteral("%1 Felder mit %2 getrennt erwartet, %3 gefunden")
                   .arg(anzahl)
                   .arg(trennerName(trenner))
                   .arg(teile.size()));
    for (int i = 0; i < teile.size(); ++i) {
        teile[i] = teile.at(i).trimmed();
        hoechstens(teile.at(i), i + 1, maxFeld);
    }
    return teile;
}

int ImportZeile::ganzzahl(const QString& feld, int feldNummer) const
{
    bool ok = false;
    const int wert = feld.toInt(&ok);
    if (!ok)
        fehler(QStringLiteral("Feld %1 \"%2\" ist keine ganze Zahl").arg(feldNummer).arg(feld));
    return wert;
}

void ImportZeile::hoechstens(const QString& feld, int feldNummer, int laenge) const
{
    if (feld.size() > laenge)
        fehler(QStringLiteral("Feld %1 länger als %2 Zeichen").arg(feldNummer).arg(laenge));
}

void ImportZeile::pflicht(const QString& feld, int feldNummer) const
{
    if (feld.isEmpty())
        fehler(QStringLiteral("Feld %1 ist leer").arg(feldNummer));
}
