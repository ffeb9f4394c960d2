/*
 * Produces candidate shooter numbers in one of three schemes and checks each against SFSchuetzen
 * until a free one is found. NeueNummer dispatches on the scheme: an empty predecessor gives the
 * first candidate, a taken one gives the next. FreieSchuetzenNummer repeats this with one query
 * per candidate, so a scheme that returned the taken number unchanged would loop forever.
 */
#include "regeln/NeueNummer.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"

namespace {

constexpr int basisStellen = 6;

// The licence number as six digits. Leading zeros of a licence are kept in
// place, so that its digits stay where the number format expects them.
QString basis(const QString& lizenzNr)
{
    bool ganzzahl = false;
    const int lizenz = lizenzNr.toInt(&ganzzahl);
    // Example: "0012345" parses to 12345 and becomes "012345"; "12345" is too short and gives the
    // fixed base.
    if (lizenzNr.size() < basisStellen || !ganzzahl)
        return QStringLiteral("900001");
    return QString::number(lizenz).rightJustified(basisStellen, QLatin1Char('0'));
}

QString automatischeNummer(const QString& bisher, const QString& lizenzNr, int alter)
{
    QString ziffern;
    if (bisher.isEmpty()) {
        ziffern = QStringLiteral("10") + basis(lizenzNr);
    } else {
        // Past a taken number: the third digit 9 leaves the licence-based numbers behind.
        QString genommen = bisher.left(8);
        if (genommen.size() >= 3)
            genommen[2] = QLatin1Char('9');
        // Example: from a number starting "10123456" the first eight digits become "10923456", and
        // the next candidate is "10923457".
        ziffern = QString::number(genommen.toLongLong() + 1);
    }
    // Padding or cutting to eight digits, then forcing the leading 1 and the age digit, and
    // replacing any non-digit (such as a minus sign) by 0, leaves eight digits before the two
    // check digits.
    ziffern = ziffern.leftJustified(8, QLatin1Char('0'), true);
    ziffern[0] = QLatin1Char('1');
    ziffern[1] = AltersZiffer(alter);
    for (QChar& zeichen : ziffern)
        if (zeichen < QLatin1Char('0') || zeichen > QLatin1Char('9'))
            zeichen = QLatin1Char('0');
    return ziffern + PruefZiffern(ziffern);
}

QString neunerNummer(const QString& bisher, int anzahlSchuetzen)
{
    // Example: 10 shooters start at (1 + 10 + 2) × 9 = 117. When 117 is taken, the next candidate
    // is 18, then 27, 36 and so on.
    const qint64 start = (anzahlSchuetzen / 9 + anzahlSchuetzen + 2) * qint64(9);
    qint64 kandidat = start;
    if (!bisher.isEmpty()) {
        const qint64 genommen = bisher.toLongLong();
        kandidat = genommen == start ? 18 : genommen + 9;
    }
    // Adding 9 to a value ending in 9 gives one ending in 8; for example 99 becomes 108.
    if (kandidat % 10 == 9)
        kandidat += 9;
    return QString::number(kandidat);
}

QString fortlaufendeNummer(const QString& bisher, int anzahlSchuetzen)
{
    // A non-numeric predecessor parses as 0 and yields 1.
    const qint64 letzte = bisher.isEmpty() ? anzahlSchuetzen : bisher.toLongLong();
    return QString::number(letzte + 1);
}

bool nummerVergeben(Database& datenbank, const QString& nr)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT Nr FROM SFSchuetzen"));
    query.add(QStringLiteral("WHERE Nr  = ") + sqlText(nr) + QStringLiteral(" ;"));
    query.open();
    return query.next();
}

} // namespace

NummernSchema nummernSchema(const AllgEinstellungen& optionen)
{
    if (optionen.automatischeNummerierung)
        return NummernSchema::Automatisch;
    return optionen.nummerierungNeunerSchritte ? NummernSchema::Neunerschritte : NummernSchema::Fortlaufend;
}

QChar AltersZiffer(int alter)
{
    if (alter <= 20)
        return QLatin1Char('2');
    return alter >= 60 ? QLatin1Char('1') : QLatin1Char('0');
}

QString PruefZiffern(const QString& ziffern)
{
    int rest = 0;
    for (const QChar ziffer : ziffern)
        rest = (rest * 10 + ziffer.digitValue()) % 97;
    const int pruefung = 97 - (rest * 100) % 97;
    return QString::number(pruefung).rightJustified(2, QLatin1Char('0'));
}

QString NeueNummer(NummernSchema schema, const QString& bisher, const QString& lizenzNr, int anzahlSchuetzen,
                   int alter)
{
    switch (schema) {
    case NummernSchema::Automatisch:
        return automatischeNummer(bisher, lizenzNr, alter);
    case NummernSchema::Neunerschritte:
        return neunerNummer(bisher, anzahlSchuetzen);
    case NummernSchema::Fortlaufend:
        break;
    }
    return fortlaufendeNummer(bisher, anzahlSchuetzen);
}

int AnzahlSchuetzen(Database& datenbank)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT COUNT(*) AS AnzahlSchuetzen FROM SFSchuetzen ;"));
    query.open();
    return query.next() ? query.value(QStringLiteral("AnzahlSchuetzen")).toInt() : 0;
}

QString FreieSchuetzenNummer(Database& datenbank, NummernSchema schema, const QString& bisher,
                             const QString& lizenzNr, int anzahlSchuetzen, int alter)
{
    QString kandidat = NeueNummer(schema, bisher, lizenzNr, anzahlSchuetzen, alter);
    while (nummerVergeben(datenbank, kandidat))
        kandidat = NeueNummer(schema, kandidat, lizenzNr, anzahlSchuetzen, alter);
    return kandidat;
}
