/*
 * Turns the lines of op.txt into database statements for its shooters and their results.
 * importiere reads the file through ImportDatei::lese and collects the numbers of the festival's
 * existing shooters. It passes both, together with the competition definitions, to anweisungen.
 * anweisungen checks every line with ImportZeile and adds a shooter insert, followed by up to two
 * result inserts. Nothing is executed until all lines have passed, and then the whole list goes to
 * executeAll together.
 */
#include "OpImport.h"

#include "db/SqlQuery.h"
#include "kern/StichDefinition.h"

#include <QDate>
#include <QDir>
#include <QHash>

namespace OpImport {

namespace {

// The number of fields every line must have; ImportZeile::felder refuses any other count.
constexpr int felder = 28;
constexpr QChar trenner = QLatin1Char('\t');

// The text fields written, with the width of their column; names go to
// 8-bit columns.
constexpr ImportTextFeld textFelder[] = {{1, 20, false},  {2, 20, false},  {3, 40, true},   {4, 40, true},
                                   {8, 20, false},  {9, 20, false},  {10, 10, false}, {15, 40, false},
                                   {16, 20, false}, {20, 20, false}, {21, 10, false}, {22, 40, false},
                                   {23, 80, false}, {24, 80, false}, {25, 40, false}};

// Numbers of the earlier version: anything else than an integer counts as the default.
qint64 zahl(const QString& feld, qint64 vorgabe)
{
    bool ok = false;
    // Reads the value with toInt and then widens it, so a value outside the int range, or an empty
    // field, also falls back to the default.
    const int wert = feld.toInt(&ok);
    return ok ? wert : vorgabe;
}

int ja(const QString& feld)
{
    // Only a capital "Y" counts as yes; anything else, including "y" or an empty field, gives 0.
    return feld == QLatin1String("Y") ? 1 : 0;
}

// The earlier version wrote two-digit years as well as four-digit ones.
bool istJahrgang(qint64 jahr)
{
    // For example, 85 and 1985 pass, while 150 and any year after the current one fail.
    return (jahr >= 0 && jahr <= 99) || (jahr >= 1900 && jahr <= QDate::currentDate().year());
}

void pruefeResultat(const ImportZeile& zeile, qint64 resultat, int feldNummer,
                    const QList<StichDefinition>& definitionen, const QString& stich)
{
    const std::optional<StichDefinition> definition = SucheStichDefinition(definitionen, stich);
    // A result is not checked when the festival defines no such competition or its definition has
    // no shot count.
    if (!definition || !definition->anzahlSchuesse)
        return;
    // For example, 10 shots with a highest shot value of 10 give 100, so a result of 101 is
    // refused.
    const double hoechstens = *definition->anzahlSchuesse * definition->hoechsterSchussWert();
    if (resultat > hoechstens)
        zeile.fehler(QStringLiteral("Feld %1: Resultat %2 über dem Höchstresultat %3 des Stichs \"%4\"")
                         .arg(feldNummer)
                         .arg(resultat)
                         .arg(hoechstens)
                         .arg(stich));
}

} // namespace

QList<Database::Statement> anweisungen(const QStringList& zeilen, const QList<StichDefinition>& definitionen,
                                       const QSet<QString>& vorhandeneNummern)
{
    const QString obligatorisch = QStringLiteral("Obligatorisch");
    const QString feldschiessen = QStringLiteral("Feldschiessen");
    QList<Database::Statement> ergebnis;
    QHash<QString, int> nummern;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList felderDerZeile = zeile.felder(zeilen.at(i), trenner, felder);
        // f(n) is field n as the file counts them.
        const auto f = [&felderDerZeile](int n) { return felderDerZeile.at(n - 1); };
        zeile.pflicht(f(1), 1);
        zeile.texte(felderDerZeile, textFelder);
        // value gives 0 for a number not yet seen, and stored line numbers are at least 2, so any
        // value above 0 means a duplicate.
        if (const int frueher = nummern.value(f(1)); frueher > 0)
            zeile.fehler(QStringLiteral("Feld 1: die Nummer %1 steht schon in Zeile %2").arg(f(1)).arg(frueher));
        if (vorhandeneNummern.contains(f(1)))
            zeile.fehler(QStringLiteral("Feld 1: die Nummer %1 hat schon ein Schütze des Festes").arg(f(1)));
        // The number is recorded only after both duplicate checks have passed.
        nummern.insert(f(1), zeile.nummer);
        // A year that is not an integer (an empty field, for example) defaults to 55, which then
        // passes istJahrgang.
        const qint64 jahrgang = zahl(f(5), 55);
        if (!istJahrgang(jahrgang))
            zeile.fehler(QStringLiteral("Feld 5 \"%1\" ist kein Jahrgang").arg(f(5)));
        const qint64 op = zahl(f(6), 0);
        const qint64 fs = zahl(f(7), 0);
        pruefeResultat(zeile, op, 6, definitionen, obligatorisch);
        pruefeResultat(zeile, fs, 7, definitionen, feldschiessen);

        // The shooter row comes before his results, so the statement list keeps each result after
        // the shooter whose number it refers to.
        ergebnis.append({QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, MatrikelNr, Name, Vorname, VereinOrt, "
                                        "VereinName, Alterskat, Altersrang, Einteilung, Grad, Dame, Jahrgang, PLZ, "
                                        "Ort, Strasse) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {f(1), f(2), f(20), f(3), f(4), f(23), f(24), f(10), zahl(f(11), 0), f(15), f(16), ja(f(14)),
                          jahrgang, f(21), f(22), f(25)}});
        // A result of 0, which is also the value for a missing or non-numeric field, writes no
        // result row.
        if (op > 0)
            ergebnis.append({QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, DoppelNr, "
                                            "WaffenName, Distanz, Resultat, StichNrProgramm, AK, AKGedruckt, "
                                            "Wiederholungen, Nuller) VALUES (?, ?, 1, 1, ?, '300 m', ?, 0, ?, ?, ?, ?)"),
                             {f(1), obligatorisch, f(8), op, ja(f(17)), ja(f(18)), zahl(f(28), 0), zahl(f(12), 0)}});
        // The field-shooting row uses StichNr 2; field 19 set to "Y" stores "KA" as
        // AuszeichnungArt, and anything else stores an empty string.
        if (fs > 0)
            ergebnis.append({QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, DoppelNr, "
                                            "WaffenName, Distanz, Resultat, StichNrProgramm, AK, AKGedruckt, "
                                            "AuszeichnungArt, FS18FigTreffer) VALUES (?, ?, 2, 1, ?, '300 m', ?, 0, "
                                            "?, ?, ?, ?)"),
                             {f(1), feldschiessen, f(9), fs, ja(f(26)), ja(f(27)),
                              f(19) == QLatin1String("Y") ? QStringLiteral("KA") : QString(), ja(f(13))}});
    }
    return ergebnis;
}

int importiere(Database& db, const QString& ordner)
{
    const QStringList zeilen = ImportDatei::lese(QDir(ordner).filePath(dateiName), trenner);
    QSet<QString> vorhanden;
    SqlQuery nummern(db);
    // The existing numbers are read before any line is checked, so that anweisungen can refuse a
    // number the festival already has.
    nummern.add(QStringLiteral("SELECT Nr FROM SFSchuetzen"));
    nummern.open();
    while (nummern.next())
        vorhanden.insert(nummern.value(0).toString());
    const QList<Database::Statement> liste = anweisungen(zeilen, LeseStichDefinitionen(db), vorhanden);
    if (!liste.isEmpty())
        db.executeAll(liste);
    // Every line after the header is counted, because each line that reaches this point has passed
    // all checks.
    return std::max(0, int(zeilen.size()) - 1);
}

} // namespace OpImport
