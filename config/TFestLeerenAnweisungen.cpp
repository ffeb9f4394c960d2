/*
 * Builds the statement lists that empty the event database to each depth and reset the shot
 * database, and runs them. A statement is a list of lines that fuehreAus joins with newlines and
 * sends as one execute call. The shared pieces (shots, groups with shooters, totals) are joined
 * with QList + and <<, so the deeper levels reuse the shallower ones in a fixed order.
 * erzeugeSchussTabellenNeu instead drops and rebuilds the pass and shot tables from the shot
 * database schema through DatenbankUmbau.
 */
#include "TFestLeerenAnweisungen.h"

#include "DatenbankInitUmbau.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/SqlLiteral.h"

namespace TFestLeerenAnweisungen {

namespace {

// Wraps a statement that fits on one line as a one-line list.
QStringList zeile(const QString& text)
{
    return {text};
}

// One update of all result rows that leaves only what was bought.
QStringList resultateAufNull()
{
    // Each pair gives a set of columns and the SQL value all of them get: NULL, 0, or the text
    // literal that sqlText makes of an empty string.
    const std::pair<QStringList, QString> zuweisungen[] = {
        {{QStringLiteral("Resultat")}, QStringLiteral("NULL")},
        {{QStringLiteral("Auszahlung"), QStringLiteral("Tiefschuss"), QStringLiteral("AnzahlInnenzehner"),
          QStringLiteral("Visualisiert"), QStringLiteral("ImInternet"), QStringLiteral("ScheibeNr"),
          QStringLiteral("Durchschnitt"), QStringLiteral("PassenTotal01"), QStringLiteral("PassenTotal02"),
          QStringLiteral("PassenTotal03"), QStringLiteral("PassenTotal04"), QStringLiteral("PassenTotal05"),
          QStringLiteral("PassenTotal06"), QStringLiteral("PassenTotal07"), QStringLiteral("PassenTotal08"),
          QStringLiteral("PassenTotal09"), QStringLiteral("PassenTotal10"), QStringLiteral("PassenTotal11"),
          QStringLiteral("PassenTotal12")},
         QStringLiteral("0")},
        {{QStringLiteral("SchuesseSortiert"), QStringLiteral("Datum"), QStringLiteral("Zeit")}, sqlText({})},
        {{QStringLiteral("AuszeichnungStufe"), QStringLiteral("AK"), QStringLiteral("AKGedruckt"),
          QStringLiteral("AKSchicken"), QStringLiteral("KASchicken"), QStringLiteral("FS18FigTreffer"),
          QStringLiteral("Wiederholungen"), QStringLiteral("Nuller"), QStringLiteral("Verblieben")},
         QStringLiteral("0")},
        {{QStringLiteral("AuszeichnungArt")}, sqlText({})},
    };
    QStringList setzen;
    // arg(spalte, -18) left-aligns the column name in 18 characters, so "AK" is followed by 16
    // spaces before "= 0", and the assignments line up.
    for (const auto& [spalten, wert] : zuweisungen)
        for (const QString& spalte : spalten)
            setzen.append(QStringLiteral("%1 = %2").arg(spalte, -18).arg(wert));
    QStringList zeilen{QStringLiteral("UPDATE Resultate ")};
    // The first assignment opens with SET and the rest are indented by four spaces. Every line but
    // the last ends with a comma, and the last closes with " ;". The 33 assignments give 34 lines
    // in a single UPDATE.
    for (int i = 0; i < setzen.size(); ++i)
        zeilen.append((i == 0 ? QStringLiteral("SET ") : QStringLiteral("    ")) + setzen.at(i)
                      + (i + 1 < setzen.size() ? QStringLiteral(", ") : QStringLiteral(" ;")));
    return zeilen;
}

// The shots and passes of the results. Every level removes them: shoot-off
// shots left behind would turn up with the next shooter given the same number.
Anweisungen schuesseLoeschen()
{
    return {zeile(QStringLiteral("DELETE FROM EinzelSchuesse ;")), zeile(QStringLiteral("DELETE FROM StechSchuesse ;")),
            zeile(QStringLiteral("DELETE FROM Passen ;"))};
}

Anweisungen gruppenUndSchuetzenLoeschen()
{
    // Shots and passes go first, then results and group memberships, then the shooters and groups,
    // and the club competitions last.
    return schuesseLoeschen()
        + Anweisungen{zeile(QStringLiteral("DELETE FROM Resultate ;")),
                      zeile(QStringLiteral("DELETE FROM GruppenSchuetzen ;")),
                      zeile(QStringLiteral("DELETE FROM SFSchuetzen ;")), zeile(QStringLiteral("DELETE FROM Gruppen ;")),
                      zeile(QStringLiteral("DELETE FROM SFVereinsWettkampf ;"))};
}

// What results fed into: totals of shooters, club results and group results.
Anweisungen summenLoeschen()
{
    // Shooters keep their row with the total set to NULL, groups keep theirs with result 0, and
    // club competition rows are deleted outright.
    return {zeile(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = NULL ;")),
            zeile(QStringLiteral("DELETE FROM SFVereinsWettkampf ;")),
            zeile(QStringLiteral("UPDATE Gruppen SET ResultatG = 0 ;"))};
}

} // namespace

Anweisungen loeschenKomplett()
{
    // Runs the groups-and-shooters level and then also deletes the clubs.
    return gruppenUndSchuetzenLoeschen() << zeile(QStringLiteral("DELETE FROM SFVereine ;"));
}

Anweisungen loeschenGruppenSchuetzen()
{
    return gruppenUndSchuetzenLoeschen();
}

Anweisungen loeschenResultate()
{
    // With the entries goes what the shooters owe for them.
    return schuesseLoeschen() + Anweisungen{zeile(QStringLiteral("DELETE FROM Resultate ;"))} + summenLoeschen()
        << zeile(QStringLiteral("UPDATE SFSchuetzen SET TotalDoppel = 0, TotalMunition = 0 ;"));
}

Anweisungen resultateNullen()
{
    // Unlike loeschenResultate, the Resultate rows stay and only receive the reset update, and the
    // shooters' TotalDoppel and TotalMunition are left as they are.
    return schuesseLoeschen() + Anweisungen{resultateAufNull()} + summenLoeschen();
}

Anweisungen anzeigeMarkierungLoeschen()
{
    // Two lines joined into one UPDATE that changes only Visualisiert, for every result row.
    return {{QStringLiteral("UPDATE Resultate"), QStringLiteral("SET Visualisiert = 0 ; ")}};
}

Anweisungen schussDatenLeeren()
{
    return {zeile(QStringLiteral("DELETE FROM ScheibeStatus ; ")), zeile(QStringLiteral("DELETE FROM Passen ; ")),
            zeile(QStringLiteral("DELETE FROM Schuesse ; "))};
}

Anweisungen schussStatusZuruecksetzen()
{
    // After both tables are cleared, AllgStatus holds the single row "LetzterSchuetze" with the
    // shooter number "0000000000".
    return {zeile(QStringLiteral("DELETE FROM SchuetzeNamen ; ")), zeile(QStringLiteral("DELETE FROM AllgStatus ; ")),
            {QStringLiteral("INSERT INTO AllgStatus ( "), QStringLiteral("StatusTyp, SchuetzeNr ) "),
             QStringLiteral("VALUES ( ") + sqlText(QStringLiteral("LetzterSchuetze")) + QStringLiteral(", ")
                 + sqlText(QStringLiteral("0000000000")) + QStringLiteral(" ) ;")}};
}

void erzeugeSchussTabellenNeu(Database& schussDatenbank)
{
    // The objects are dropped view first, then indexes, then tables. They are created again with
    // each table before its indexes and the view last, so nothing is built before what it is
    // defined on.
    DatenbankUmbau umbau(schussDatenbank, DatabaseCreator::shotDatabaseScripts().schema);
    umbau.pruefeUnbenutzt({QStringLiteral("Passen"), QStringLiteral("Schuesse")}, {QStringLiteral("SchuetzenPasse")});
    umbau.entferneView(QStringLiteral("SchuetzenPasse"));
    for (const char* index : {"idx_stichid", "idx_schuetzenid", "idx_datumid", "idx_passenid"})
        umbau.entferneIndex(QLatin1String(index));
    umbau.entferneTabelle(QStringLiteral("Passen"));
    umbau.entferneTabelle(QStringLiteral("Schuesse"));
    for (const char* objekt : {"Passen", "idx_stichid", "idx_schuetzenid", "idx_datumid", "Schuesse", "idx_passenid",
                               "SchuetzenPasse"})
        umbau.erzeuge(QLatin1String(objekt));
}

void fuehreAus(Database& datenbank, const Anweisungen& anweisungen)
{
    // The statements run one after another in list order, each with its lines joined by newlines.
    for (const QStringList& anweisung : anweisungen)
        datenbank.execute(anweisung.join(QLatin1Char('\n')));
}

} // namespace TFestLeerenAnweisungen
