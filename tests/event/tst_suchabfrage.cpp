// The statement of an ad-hoc search, run on the shooting card view of a real
// event database: comparisons per field kind, connectors, order, and the
// criteria that never reach the database.
#include "suche/SuchAbfrage.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QtTest>

namespace {

using Zeilen = QList<SuchKriterium>;

const QString gleich = QStringLiteral("=    gleich");
const QString ungleich = QStringLiteral("<> ungleich");
const QString groesser = QStringLiteral(">    grösser als");
const QString groesserGleich = QStringLiteral(">= grösser oder gleich wie");
const QString kleiner = QStringLiteral("<    kleiner als");
const QString kleinerGleich = QStringLiteral("<= kleiner oder gleich wie");
const QString beginnend = QStringLiteral("[     beginnend mit");
const QString endend = QStringLiteral("]     endend mit");
const QString enthaltend = QStringLiteral("[]    enthaltend");
const QString nichtEnthaltend = QStringLiteral("][    nicht enthaltend");
const QString leer = QStringLiteral("...  leer");
// auf and ab are the sort directions; a row carrying one of them becomes part of the ORDER BY
// clause instead of the WHERE clause.
const QString auf = QStringLiteral("^    aufsteigend");
const QString ab = QStringLiteral("v    absteigend");

// Field directory handed to baueSuchAbfrage: a row naming a field outside it is rejected, sort
// rows included, and the kind decides whether the value is quoted as text or must parse as a
// number.
const QHash<QString, FeldArt> felder = {
    {"Name", FeldArt::Text}, {"Vorname", FeldArt::Text}, {"Strasse", FeldArt::Text},
    {"Nr", FeldArt::Text},   {"Jahrgang", FeldArt::Zahl}, {"GesamtResultat", FeldArt::Zahl}};

} // namespace

// Every slot reads the same seven shooters that initTestCase writes once; none of them changes the
// database.
class TstSuchAbfrage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anweisungWieBeschrieben();
    void auswahl_data();
    void auswahl();
    void sortierung();
    void abgewieseneKriterien_data();
    void abgewieseneKriterien();
    void feldArten_data();
    void feldArten();

private:
    QStringList nummern(const QStringList& sql);

    // Lives as long as the test object, so the rows inserted in initTestCase are seen by every
    // later slot.
    TestDatenbank m_db;
};

void TstSuchAbfrage::initTestCase()
{
    // One shooter row as initTestCase inserts it.
    struct S
    {
        const char* nr;
        const char* name;
        int jahrgang;
        const char* strasse; // null: no street
    };
    // The three spellings of Muster show case folding. Shooter 1 has a NULL street and shooter 2
    // the empty text, which lets "leer" be shown to match only NULL. O'Brien exercises quote
    // doubling and Müller exercises lowering an umlaut.
    const S schuetzen[] = {{"1", "Muster", 1980, nullptr}, {"2", "MUSTER", 1981, ""},
                           {"3", "muster", 1982, "Weg 1"}, {"4", "Hofmann", 1995, "Weg 2"},
                           {"5", "Zimmermann", 1990, "Weg 3"}, {"6", "Müller", 1985, "Weg 4"},
                           {"7", "O'Brien", 1970, "Weg 5"}};
    // Nr is also used as LizenzNr. A null street pointer is written as the literal NULL rather
    // than as an empty string.
    for (const S& s : schuetzen)
        m_db.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, "
                                         "VereinName, Jahrgang, Strasse) VALUES (%1, %1, %2, 'V', 'Bern', 'SV', %3, %4)")
                              .arg(sqlText(QLatin1String(s.nr)), sqlText(QString::fromUtf8(s.name)),
                                   sqlNumber(s.jahrgang),
                                   s.strasse ? sqlText(QString::fromUtf8(s.strasse)) : QStringLiteral("NULL")));
}

// Runs the built statement and collects the Nr column of each result row in the order the database
// returns them, so callers that do not sort the result are testing the ORDER BY clause.
QStringList TstSuchAbfrage::nummern(const QStringList& sql)
{
    SqlQuery abfrage(m_db.db());
    // The lines are handed over unchanged, so the database runs exactly what baueSuchAbfrage
    // returned.
    abfrage.lines() = sql;
    abfrage.open();
    QStringList nr;
    while (abfrage.next())
        nr.append(abfrage.value(QStringLiteral("Nr")).toString());
    return nr;
}

// Compares the exact text. For Standblatt the join on Stichdefinitionen is added, a Liste search
// lowers both the column and the value ("Mü" becomes "mü") and uses STARTING WITH, numbers stay
// unquoted, and the sort row closes the statement as ORDER BY with DESC and a trailing ";". The
// Gruppen labels statement has no join, no order and no ";".
void TstSuchAbfrage::anweisungWieBeschrieben()
{
    const Zeilen zeilen = {{"", "Name", beginnend, QStringLiteral("Mü")},
                           {"ODER", "Jahrgang", groesserGleich, "1990"},
                           {"Sortiere 1.", "Name", ab, ""}};
    QCOMPARE(baueSuchAbfrage("Standblatt", zeilen, felder, SuchZiel::Liste),
             (QStringList{"SELECT * FROM Standblatt ", "LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) ",
                          QStringLiteral("WHERE LOWER(Standblatt.Name) STARTING WITH 'mü' "),
                          "OR Standblatt.Jahrgang >= 1990 ", "ORDER BY Standblatt.Name DESC ;"}));
    // Other sources have no join; labels keep the case.
    QCOMPARE(baueSuchAbfrage("Gruppen", {{"", "Name", gleich, "A'b"}}, felder, SuchZiel::Etiketten),
             (QStringList{"SELECT * FROM Gruppen ", "WHERE Gruppen.Name = 'A''b' "}));
}

void TstSuchAbfrage::auswahl_data()
{
    QTest::addColumn<Zeilen>("zeilen");
    QTest::addColumn<SuchZiel>("ziel");
    QTest::addColumn<QStringList>("erwartet");

    const auto liste = SuchZiel::Liste;
    const auto etiketten = SuchZiel::Etiketten;
    // A Liste search compares lowered text, so all three spellings match. An Etiketten search
    // compares the stored case, so only shooter 1 matches.
    QTest::newRow("gleich Muster, Liste ohne Gross/Klein")
        << Zeilen{{"", "Name", gleich, "Muster"}} << liste << QStringList{"1", "2", "3"};
    QTest::newRow("gleich Muster, Etiketten genau")
        << Zeilen{{"", "Name", gleich, "Muster"}} << etiketten << QStringList{"1"};
    QTest::newRow("endend mit mann, Liste") << Zeilen{{"", "Name", endend, "mann"}} << liste << QStringList{"4", "5"};
    QTest::newRow("endend mit mann, Etiketten")
        << Zeilen{{"", "Name", endend, "mann"}} << etiketten << QStringList{"4", "5"};
    // Neither "_" nor "%" acts as a wildcard here; no name ends in these characters, so nothing is
    // found.
    QTest::newRow("endend mit: _ und % sind Zeichen") << Zeilen{{"", "Name", endend, "_mann"}, {"ODER", "Name", endend, "%"}}
                                                     << liste << QStringList{};
    // The value "egal" is ignored. Only shooter 1 with a NULL street matches; shooter 2's empty
    // street does not.
    QTest::newRow("leer: nur NULL, nicht der leere Text")
        << Zeilen{{"", "Strasse", leer, "egal"}} << liste << QStringList{"1"};
    QTest::newRow("leer bei Etiketten") << Zeilen{{"", "Strasse", leer, ""}} << etiketten << QStringList{"1"};
    QTest::newRow("Wert mit Hochkomma") << Zeilen{{"", "Name", gleich, "o'brien"}} << liste << QStringList{"7"};
    QTest::newRow("Hochkomma bei Etiketten")
        << Zeilen{{"", "Name", enthaltend, "'Br"}} << etiketten << QStringList{"7"};
    QTest::newRow("Umlaut gross getippt findet klein")
        << Zeilen{{"", "Name", gleich, QStringLiteral("MÜLLER")}} << liste << QStringList{"6"};
    // The connector of row 2 joins all rows, so row 3's UND is not used: Hofmann OR Zimmermann OR
    // year at least 2000 gives 4 and 5. Under AND precedence only 4 would be found.
    QTest::newRow("ODER in Zeile 2 gilt für alle")
        << Zeilen{{"", "Name", gleich, "Hofmann"}, {"ODER", "Name", gleich, "Zimmermann"},
                  {"UND", "Jahrgang", groesserGleich, "2000"}}
        << liste << QStringList{"4", "5"};
    // Here UND joins all rows: a name starting with m AND a year below 1982 AND a year from 1900
    // gives 1 (1980) and 2 (1981). Shooter 3 (1982) and Müller (1985) fail the year test.
    QTest::newRow("UND in Zeile 2 gilt für alle")
        << Zeilen{{"", "Name", beginnend, "m"}, {"UND", "Jahrgang", kleiner, "1982"},
                  {"ODER", "Jahrgang", groesserGleich, "1900"}}
        << liste << QStringList{"1", "2"};
    QTest::newRow("OU und OR verbinden auch mit ODER")
        << Zeilen{{"", "Nr", gleich, "1"}, {"OU", "Nr", gleich, "7"}} << liste << QStringList{"1", "7"};
    // A text operator on a number field matches the digits: only 1990 ends in "90", while 1980 and
    // 1970 do not.
    QTest::newRow("Zahl endend mit") << Zeilen{{"", "Jahrgang", endend, "90"}} << liste << QStringList{"5"};
    // The blanks around the number are accepted; the value is not rejected as "keine Zahl".
    QTest::newRow("Zahl mit Blanks") << Zeilen{{"", "Jahrgang", gleich, " 1995 "}} << liste << QStringList{"4"};
    // With no rows there is no WHERE clause, so all seven shooters are listed.
    QTest::newRow("ohne Kriterien alle") << Zeilen{} << liste << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    // Each comparison on the value 1985 that one shooter has, with the years on both sides.
    QTest::newRow("gleich 1985") << Zeilen{{"", "Jahrgang", gleich, "1985"}} << liste << QStringList{"6"};
    QTest::newRow("ungleich 1985") << Zeilen{{"", "Jahrgang", ungleich, "1985"}} << etiketten
                                   << QStringList{"1", "2", "3", "4", "5", "7"};
    QTest::newRow("grösser 1985") << Zeilen{{"", "Jahrgang", groesser, "1985"}} << liste << QStringList{"4", "5"};
    QTest::newRow("grösser oder gleich 1985")
        << Zeilen{{"", "Jahrgang", groesserGleich, "1985"}} << etiketten << QStringList{"4", "5", "6"};
    QTest::newRow("kleiner 1985") << Zeilen{{"", "Jahrgang", kleiner, "1985"}} << liste
                                  << QStringList{"1", "2", "3", "7"};
    QTest::newRow("kleiner oder gleich 1985")
        << Zeilen{{"", "Jahrgang", kleinerGleich, "1985"}} << etiketten << QStringList{"1", "2", "3", "6", "7"};
    // In Liste mode "HOFMANN" is lowered and still matches Hofmann.
    QTest::newRow("beginnend mit dem ganzen Namen")
        << Zeilen{{"", "Name", beginnend, "HOFMANN"}} << liste << QStringList{"4"};
    // An Etiketten search keeps the case, so "hof" does not begin "Hofmann" and nothing is found.
    QTest::newRow("beginnend mit, Etiketten genau")
        << Zeilen{{"", "Name", beginnend, "hof"}} << etiketten << QStringList{};
    QTest::newRow("enthaltend mann") << Zeilen{{"", "Name", enthaltend, "mann"}} << liste << QStringList{"4", "5"};
    // Five shooters have no "mann" in their name: 1, 2, 3, 6 and 7.
    QTest::newRow("nicht enthaltend mann")
        << Zeilen{{"", "Name", nichtEnthaltend, "mann"}} << liste << QStringList{"1", "2", "3", "6", "7"};
}

// Each data row first proves its operators are ones the window offers, then checks the shooter
// numbers found.
void TstSuchAbfrage::auswahl()
{
    QFETCH(Zeilen, zeilen);
    QFETCH(SuchZiel, ziel);
    QFETCH(QStringList, erwartet);
    // Every item of these rows is one that the window offers.
    for (const SuchKriterium& zeile : zeilen)
        QVERIFY(suchOperatoren().contains(zeile.kriterium));
    QStringList gefunden = nummern(baueSuchAbfrage("Standblatt", zeilen, felder, ziel));
    // A plain string sort is enough because every Nr is a single digit, so it matches numeric
    // order.
    gefunden.sort();
    QCOMPARE(gefunden, erwartet);
}

// A year below 1990 leaves 1 (1980), 2 (1981), 3 (1982), 6 (1985) and 7 (1970). Descending by year
// this gives 6, 3, 2, 1, 7, while the rows' prefixes "Sortiere 1." and "Sortiere 2." rank the
// keys. The search row standing second still acts as the only condition.
void TstSuchAbfrage::sortierung()
{
    // Sort rows may stand anywhere in the list; they are the order clause.
    const Zeilen zeilen = {{"Sortiere 1.", "Jahrgang", ab, ""},
                           {"", "Jahrgang", kleiner, "1990"},
                           {"Sortiere 2.", "Nr", auf, ""}};
    QCOMPARE(nummern(baueSuchAbfrage("Standblatt", zeilen, felder, SuchZiel::Liste)),
             (QStringList{"6", "3", "2", "1", "7"}));
}

// Each message must match exactly. A value that carries more SQL, such as "1 OR 1=1", is rejected
// as a whole as not a number, and so is an empty number value. A field name outside the directory
// is refused for search rows and sort rows alike.
void TstSuchAbfrage::abgewieseneKriterien_data()
{
    QTest::addColumn<SuchKriterium>("zeile");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Text in Zahlenfeld")
        << SuchKriterium{"", "Jahrgang", gleich, "neunzehn"}
        << QStringLiteral("Der Suchwert \"neunzehn\" für das Datenfeld Jahrgang ist keine Zahl");
    QTest::newRow("angehängte Bedingung")
        << SuchKriterium{"", "Jahrgang", gleich, "1 OR 1=1"}
        << QStringLiteral("Der Suchwert \"1 OR 1=1\" für das Datenfeld Jahrgang ist keine Zahl");
    QTest::newRow("leerer Zahlenwert")
        << SuchKriterium{"", "GesamtResultat", groesserGleich, ""}
        << QStringLiteral("Der Suchwert \"\" für das Datenfeld GesamtResultat ist keine Zahl");
    QTest::newRow("Feld nicht im Verzeichnis")
        << SuchKriterium{"", "Name) OR (1", gleich, "x"}
        << QStringLiteral("Das Datenfeld \"Name) OR (1\" gibt es in dieser Suchabfrage nicht");
    QTest::newRow("Sortierfeld nicht im Verzeichnis")
        << SuchKriterium{"Sortiere 1.", "Name; DROP", auf, ""}
        << QStringLiteral("Das Datenfeld \"Name; DROP\" gibt es in dieser Suchabfrage nicht");
    QTest::newRow("unbekannter Operator")
        << SuchKriterium{"", "Name", "?? was", "x"} << QStringLiteral("Das Suchkriterium \"?? was\" ist unbekannt");
}

void TstSuchAbfrage::abgewieseneKriterien()
{
    QFETCH(SuchKriterium, zeile);
    QFETCH(QString, meldung);
    // Each rejected row stands second, behind a valid row, and is tried for both targets. Only
    // SuchFehler is caught, so any other exception ends the test.
    for (const SuchZiel ziel : {SuchZiel::Liste, SuchZiel::Etiketten}) {
        try {
            baueSuchAbfrage("Standblatt", {{"", "Name", gleich, "x"}, zeile}, felder, ziel);
            QFAIL("no error");
        } catch (const SuchFehler& fehler) {
            QCOMPARE(fehler.meldung(), meldung);
        }
    }
}

// Character and date-time types map to Text, numeric types to Zahl. The sortierZeile column is
// independent of the type and only alternates so both branches of istSortierZeile are covered.
void TstSuchAbfrage::feldArten_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<FeldArt>("art");
    QTest::addColumn<bool>("sortierZeile");
    QTest::newRow("VARCHAR") << "VARCHAR" << FeldArt::Text << false;
    QTest::newRow("DECIMAL") << "DECIMAL" << FeldArt::Zahl << false;
    QTest::newRow("INTEGER") << "INTEGER" << FeldArt::Zahl << true;
    QTest::newRow("CHAR") << "CHAR" << FeldArt::Text << false;
    QTest::newRow("SMALLINT") << "SMALLINT" << FeldArt::Zahl << true;
    QTest::newRow("DOUBLE PRECISION") << "DOUBLE PRECISION" << FeldArt::Zahl << false;
    QTest::newRow("NUMERIC") << "NUMERIC" << FeldArt::Zahl << false;
    QTest::newRow("FLOAT") << "FLOAT" << FeldArt::Zahl << true;
    QTest::newRow("TIMESTAMP") << "TIMESTAMP" << FeldArt::Text << false;
    QTest::newRow("DATE") << "DATE" << FeldArt::Text << true;
}

void TstSuchAbfrage::feldArten()
{
    QFETCH(QString, typ);
    QFETCH(FeldArt, art);
    QFETCH(bool, sortierZeile);
    QCOMPARE(feldArtVonTyp(typ), art);
    // The rows differ only in their criterion text, so istSortierZeile and kriteriumArt must
    // decide by that text alone.
    const SuchKriterium zeile{"", "Name", sortierZeile ? sortierRichtungen().at(1) : suchOperatoren().at(3), ""};
    QCOMPARE(istSortierZeile(zeile), sortierZeile);
    // These two names are the KRITERIUMART values that tst_suchen reads back from SFAbfragen after
    // saving.
    QCOMPARE(kriteriumArt(zeile), sortierZeile ? QStringLiteral("SortierPrioritaet") : QStringLiteral("SuchKriterium"));
}

QTEST_MAIN(TstSuchAbfrage)
#include "tst_suchabfrage.moc"
