/*
 * Reads, checks and writes the eight-line installation file. lese maps each present line by its
 * position onto one field, pruefe hands a per-line rule to the shared line check, and schreibe
 * writes every field back in the same order. Lines are matched by position only, so the line order
 * in lese, erwartet and schreibe must stay the same.
 */
#include "settings/FConfig.h"

#include "settings/ZeilenPruefung.h"
#include "text/AchtBitText.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

// Takes an optional sign and the digits after leading blanks and ignores the rest: " 3 Deutsch"
// gives 3, while "Deutsch" or a number too large for an int gives 0.
int zahlAmZeilenanfang(const QString& zeile)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?[0-9]+)"));
    const QRegularExpressionMatch treffer = zahl.match(zeile);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

// An exact comparison: "y", " Y" and "Yes" all read as no.
bool istJa(const QString& zeile)
{
    return zeile == QLatin1String("Y");
}

QString janein(bool wert)
{
    return wert ? QStringLiteral("Y") : QStringLiteral("N");
}

// Empty when the line fits line `nr`, else what was expected there.
QString erwartet(int nr, const QString& zeile)
{
    switch (nr) {
    case 1: {
        static const QRegularExpression sprache(QStringLiteral("^\\s*[0-3](\\s.*)?$"));
        return zeile.isEmpty() || (sprache.match(zeile).hasMatch() && istLesbarerText(zeile))
                   ? QString()
                   : QStringLiteral("1, 2 oder 3 (Sprache)");
    }
    case 4:
    case 5:
    case 8:
        return zeile.isEmpty() || zeile == QLatin1String("Y") || zeile == QLatin1String("N") ? QString()
                                                                                            : QStringLiteral("Y oder N");
    case 6: {
        bool zahl = false;
        const int wert = zeile.trimmed().toInt(&zahl);
        return zeile.trimmed().isEmpty() || (zahl && wert >= 0) ? QString()
                                                                 : QStringLiteral("die Nummer der nächsten Sicherung");
    }
    default:
        if (nr > 8)
            return zeile.trimmed().isEmpty() ? QString() : QStringLiteral("keine weitere Zeile");
        return istLesbarerText(zeile) ? QString() : QStringLiteral("einen Text ohne Steuerzeichen");
    }
}

} // namespace

QStringList FConfig::pruefe(const QString& pfad)
{
    return pruefeZeilen(pfad, erwartet);
}

FConfig FConfig::lese(const QString& pfad)
{
    FConfig config;
    const QStringList zeilen = AchtBitText::leseZeilen(pfad);
    // Line nr is read only when the file has at least nr lines, so a short file leaves its
    // trailing fields at their defaults.
    const auto vorhanden = [&zeilen](int nr) { return zeilen.size() >= nr; };
    if (vorhanden(1))
        config.sprachCode = zahlAmZeilenanfang(zeilen[0]);
    if (vorhanden(2))
        config.sicherungsOrdner = zeilen[1];
    if (vorhanden(3))
        config.datenbankOrdner = zeilen[2];
    if (vorhanden(4))
        config.leerenNachSpeichern = istJa(zeilen[3]);
    if (vorhanden(5))
        config.rollbalken = istJa(zeilen[4]);
    if (vorhanden(6))
        config.sicherungsNr = zeilen[5].toInt(); // malformed: 0
    if (vorhanden(7))
        config.aktuellerWettkampf = zeilen[6];
    if (vorhanden(8))
        config.obligatorischDrucken = istJa(zeilen[7]);
    return config;
}

bool FConfig::schreibe(const QString& pfad) const
{
    // The list order is the line order that lese expects.
    const QStringList zeilen{
        QString::number(sprachCode),
        sicherungsOrdner,
        datenbankOrdner,
        janein(leerenNachSpeichern),
        janein(rollbalken),
        QString::number(sicherungsNr),
        aktuellerWettkampf,
        janein(obligatorischDrucken),
    };
    // QSaveFile normally writes to a temporary file and replaces the target only at commit; with
    // the direct-write fallback it writes into the target itself.
    QSaveFile datei(pfad);
    // A folder that allows no temporary file next to the target is still written.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(AchtBitText::kodiere(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // commit returns false when writing or replacing failed.
    return datei.commit();
}
