// The core of the definition editors without windows: typed values to SQL
// literals, the statements of the editor pattern, the checks of competitions
// and age categories, and CCONFIG.DAT. The statements run against a real
// event database, so what they say is what Firebird accepts.
#include "CConfig.h"
#include "DefinitionsPruefungen.h"
#include "EditorTabelle.h"
#include "KranzLimitenAbleitung.h"
#include "PlanwerkTestHilfen.h"
#include "TestDatenbank.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "text/Konverter.h"

#include <QtTest>

// QtTest can only carry EditorFeld and KranzLimiten4 through addColumn and QFETCH once they are
// registered as metatypes, so these declarations must come before any data slot that uses them.
Q_DECLARE_METATYPE(EditorFeld)
Q_DECLARE_METATYPE(KranzLimiten4)

namespace {

// Builds the weapon-type table used by the statement tests. The two key fields go into the WHERE
// parts, and the other fields go into SET. The field order here also sets the column order in
// INSERT, so the expected strings in anweisungen depend on it.
EditorTabelle waffenTabelle(Speicherart art)
{
    return {.name = QStringLiteral("WaffenArten"),
            .ordnung = QStringLiteral("Distanz, WaffenName"),
            .felder = {EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("WaffenName"), 20, QStringLiteral("Waffenart")).alsSchluessel(),
                       EditorFeld::dezimal(QStringLiteral("WaffenFaktor"), 2, 3, QStringLiteral("Faktor")),
                       EditorFeld::jaNein(QStringLiteral("MitMunition"))},
            .speicherart = art};
}

// Turns four typed strings into SQL literals with the same conversion the editor uses, so quoting
// and number checks run as they do there. The literals are taken from felder by index 0 to 3, so
// this must stay in step with the field order in waffenTabelle.
Werte waffe(const QString& distanz, const QString& name, const QString& faktor, const QString& munition)
{
    const EditorTabelle tabelle = waffenTabelle(Speicherart::PruefenDannEinfuegenOderAendern);
    return {{QStringLiteral("Distanz"), sqlWertAusEingabe(tabelle.felder[0], distanz)},
            {QStringLiteral("WaffenName"), sqlWertAusEingabe(tabelle.felder[1], name)},
            {QStringLiteral("WaffenFaktor"), sqlWertAusEingabe(tabelle.felder[2], faktor)},
            {QStringLiteral("MitMunition"), sqlWertAusEingabe(tabelle.felder[3], munition)}};
}

// Runs a statement that returns no rows. The statement builders return a list of lines, which is
// handed to the query unchanged.
void fuehreAus(Database& db, const QStringList& zeilen)
{
    SqlQuery query(db);
    query.lines() = zeilen;
    query.execute();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows, and the slot
// of the same name runs once per row.
class TstEditorTabelle : public QObject
{
    Q_OBJECT

private slots:
    void sqlWerte_data();
    void sqlWerte();
    void ungueltigeEingaben_data();
    void ungueltigeEingaben();
    void anzeige_data();
    void anzeige();
    void anweisungen();
    void anweisungenLaufenAufDerDatenbank();
    void nurSchluesselTabelleHatNichtsZuAendern();
    void wettkampfPruefung_data();
    void wettkampfPruefung();
    void alterskategoriePruefung_data();
    void alterskategoriePruefung();
    void gruppenPreisPruefung_data();
    void gruppenPreisPruefung();
    void pflichtKategorieNormierung_data();
    void pflichtKategorieNormierung();
    void parameterGanzzahl_data();
    void parameterGanzzahl();
    void kranzLimitenAbleitung_data();
    void kranzLimitenAbleitung();
    void cconfig();
};

// The rows fix how input becomes a literal. Text is quoted and its apostrophes are doubled.
// Numbers are trimmed and printed without quotes. Decimals keep the digits as typed: 12.50 stays
// 12.50 and 1.005 keeps three decimals. A missing leading zero is added, so .5 becomes 0.5.
void TstEditorTabelle::sqlWerte_data()
{
    QTest::addColumn<EditorFeld>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("literal");
    const EditorFeld text = EditorFeld::text("Name", 40, "Name");
    const EditorFeld ganz = EditorFeld::ganzzahl("Nr", "Nr");
    const EditorFeld geld = EditorFeld::dezimal("Geld", 2, 2, "Geld");
    const EditorFeld jaNein = EditorFeld::jaNein("Box");
    QTest::newRow("Text") << text << "Feldstich" << "'Feldstich'";
    QTest::newRow("Text mit Apostroph") << text << "D'Artagnan's Stich" << "'D''Artagnan''s Stich'";
    QTest::newRow("leerer Text") << text << "" << "''";
    // Text of exactly the maximum length, 40 of 40 characters, must pass; one more character fails
    // in ungueltigeEingaben.
    QTest::newRow("Text voller Länge") << text << QString(40, 'x') << "'" + QString(40, 'x') + "'";
    QTest::newRow("Ganzzahl") << ganz << "5" << "5";
    QTest::newRow("Ganzzahl mit Blanks") << ganz << " 12 " << "12";
    // Integers are normalised to their numeric form, so the leading zero disappears.
    QTest::newRow("führende Null") << ganz << "05" << "5";
    QTest::newRow("negativ") << ganz << "-3" << "-3";
    QTest::newRow("Dezimal") << geld << "12.50" << "12.50";
    QTest::newRow("Dezimal ganz") << geld << "7" << "7";
    QTest::newRow("Dezimal ohne Null") << geld << ".5" << "0.5";
    QTest::newRow("Dezimal mehr Stellen") << geld << "1.005" << "1.005";
    QTest::newRow("Dezimal grösste") << geld << "99999.99" << "99999.99";
    // With a precision of 15, all 12 integer digits and 3 decimals of this value survive; the
    // 13-digit integer in ungueltigeEingaben is rejected for the same field.
    QTest::newRow("fünfzehn Ziffern") << EditorFeld::dezimal("Komma", 3, 3, "Komma").mitPraezision(15)
                                      << "123456789012.345" << "123456789012.345";
    QTest::newRow("ja") << jaNein << "1" << "1";
    QTest::newRow("nein") << jaNein << "0" << "0";
}

// Compares the exact literal string, so any change in quoting or number formatting shows up here.
void TstEditorTabelle::sqlWerte()
{
    QFETCH(EditorFeld, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, literal);
    QCOMPARE(sqlWertAusEingabe(feld, eingabe), literal);
}

// Each row pairs a bad input with the exact message, which uses the field's display label rather
// than its column name. Blank-only input counts as empty.
void TstEditorTabelle::ungueltigeEingaben_data()
{
    QTest::addColumn<EditorFeld>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    const EditorFeld text = EditorFeld::text("Name", 10, "Name");
    const EditorFeld ganz = EditorFeld::ganzzahl("AnzahlSchuesse", "Anzahl Schüsse");
    const EditorFeld geld = EditorFeld::dezimal("DoppelGeld", 2, 2, "Doppelgeld");
    const EditorFeld stufe = EditorFeld::dezimal("Stufe1", 1, 2, "Fr. Stufe 1");
    QTest::newRow("Text zu lang") << text << QString(11, 'x')
                                  << "Der Text im Feld \"Name\" ist zu lang (höchstens 10 Zeichen)";
    QTest::newRow("Ganzzahl leer") << ganz << "  " << "Das Feld \"Anzahl Schüsse\" darf nicht leer sein";
    QTest::newRow("Ganzzahl Text") << ganz << "zehn" << "Im Feld \"Anzahl Schüsse\" muss eine ganze Zahl stehen";
    QTest::newRow("Ganzzahl mit Punkt") << ganz << "10.5" << "Im Feld \"Anzahl Schüsse\" muss eine ganze Zahl stehen";
    // Input that carries statement text is rejected as not an integer, so it never reaches a
    // literal.
    QTest::newRow("Ganzzahl SQL") << ganz << "1; DROP TABLE Resultate"
                                  << "Im Feld \"Anzahl Schüsse\" muss eine ganze Zahl stehen";
    // The value lies beyond the signed 32-bit range and must give the too-large message rather
    // than the not-an-integer one.
    QTest::newRow("Ganzzahl zu gross") << ganz << "3000000000" << "Die Zahl im Feld \"Anzahl Schüsse\" ist zu gross";
    QTest::newRow("Dezimal leer") << geld << "" << "Das Feld \"Doppelgeld\" darf nicht leer sein";
    QTest::newRow("Dezimal mit Komma") << geld << "12,50"
                                       << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    QTest::newRow("Dezimal Text") << geld << "gratis"
                                  << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    QTest::newRow("Dezimal zwei Punkte") << geld << "1.2.3"
                                         << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    // Exponent notation is refused even though it is a number, so only digits and one dot are
    // accepted.
    QTest::newRow("Dezimal Exponent") << geld << "1e3"
                                      << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    // For this field 99999.99 is accepted, as shown in sqlWerte, while 100000 is rejected.
    QTest::newRow("Dezimal zu gross") << geld << "100000" << "Die Zahl im Feld \"Doppelgeld\" ist zu gross";
    QTest::newRow("eine Stelle zu gross") << stufe << "1000000" << "Die Zahl im Feld \"Fr. Stufe 1\" ist zu gross";
    QTest::newRow("fünfzehn Ziffern zu gross") << EditorFeld::dezimal("Komma", 3, 3, "Komma").mitPraezision(15)
                                               << "1234567890123" << "Die Zahl im Feld \"Komma\" ist zu gross";
}

// A bad input must throw EingabeFehler. If the call returns normally, QFAIL ends the row.
void TstEditorTabelle::ungueltigeEingaben()
{
    QFETCH(EditorFeld, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    try {
        sqlWertAusEingabe(feld, eingabe);
        QFAIL("no error");
    } catch (const EingabeFehler& fehler) {
        QCOMPARE(fehler.meldung(), meldung);
    }
}

// Display pads decimals to the number given as the third argument of dezimal: 2 gives 5.00, 3
// gives 1.250 and 1 gives 10.9. A null double shows as empty text, and text is shown with its
// apostrophe left as typed.
void TstEditorTabelle::anzeige_data()
{
    QTest::addColumn<EditorFeld>("feld");
    QTest::addColumn<QVariant>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("Franken") << EditorFeld::dezimal("Geld", 2, 2, "Geld") << QVariant(5.0) << "5.00";
    QTest::newRow("Stufe in Franken") << EditorFeld::dezimal("Stufe1", 1, 2, "Stufe") << QVariant(12.5) << "12.50";
    QTest::newRow("Faktor drei Stellen") << EditorFeld::dezimal("F", 2, 3, "F") << QVariant(1.25) << "1.250";
    QTest::newRow("eine Stelle") << EditorFeld::dezimal("M", 1, 1, "M") << QVariant(10.9) << "10.9";
    QTest::newRow("Ganzzahl") << EditorFeld::ganzzahl("N", "N") << QVariant(qlonglong(3)) << "3";
    QTest::newRow("NULL") << EditorFeld::dezimal("R", 2, 2, "R") << QVariant(QMetaType::fromType<double>()) << "";
    QTest::newRow("Text") << EditorFeld::text("T", 40, "T") << QVariant(QStringLiteral("O'Neill")) << "O'Neill";
}

void TstEditorTabelle::anzeige()
{
    QFETCH(EditorFeld, feld);
    QFETCH(QVariant, wert);
    QFETCH(QString, text);
    QCOMPARE(anzeigeText(feld, wert), text);
}

// Checks the generated statements as exact line lists. Text values are quoted, while the decimal
// and the yes/no value are not. The key fields form the WHERE clause of existence, update and
// delete. UPDATE sets only the non-key fields. Every statement ends with " ;" on its last line.
void TstEditorTabelle::anweisungen()
{
    const EditorTabelle tabelle = waffenTabelle(Speicherart::PruefenDannEinfuegenOderAendern);
    const Werte werte = waffe("300 m", "Stgw 57", "1.5", "1");
    QCOMPARE(gridAbfrage(tabelle), (QStringList{"SELECT * FROM WaffenArten", "ORDER BY Distanz, WaffenName ;"}));
    QCOMPARE(existenzAbfrage(tabelle, werte),
             (QStringList{"SELECT Distanz, WaffenName FROM WaffenArten",
                          "WHERE Distanz = '300 m' AND WaffenName = 'Stgw 57' ;"}));
    QCOMPARE(einfuegeAnweisung(tabelle, werte),
             (QStringList{"INSERT INTO WaffenArten (Distanz, WaffenName, WaffenFaktor, MitMunition)",
                          "VALUES ('300 m', 'Stgw 57', 1.5, 1) ;"}));
    QCOMPARE(aenderungsAnweisung(tabelle, werte),
             (QStringList{"UPDATE WaffenArten SET WaffenFaktor = 1.5, MitMunition = 1",
                          "WHERE Distanz = '300 m' AND WaffenName = 'Stgw 57' ;"}));
    QCOMPARE(updateOrInsertAnweisung(tabelle, werte),
             (QStringList{"UPDATE OR INSERT INTO WaffenArten (Distanz, WaffenName, WaffenFaktor, MitMunition)",
                          "VALUES ('300 m', 'Stgw 57', 1.5, 1) ;"}));
    QCOMPARE(loeschAnweisung(tabelle, werte),
             (QStringList{"DELETE FROM WaffenArten", "WHERE Distanz = '300 m' AND WaffenName = 'Stgw 57' ;"}));
}

// Runs the same statements against a real event database to show that Firebird accepts them,
// including a name with apostrophes.
void TstEditorTabelle::anweisungenLaufenAufDerDatenbank()
{
    TestDatenbank tdb;
    const EditorTabelle tabelle = waffenTabelle(Speicherart::PruefenDannEinfuegenOderAendern);
    // Counts only rows whose Distanz starts with Test, so rows already in the database do not
    // affect the counts.
    const auto anzahl = [&tdb] { return tdb.wert("SELECT COUNT(*) FROM WaffenArten WHERE Distanz LIKE 'Test%'").toInt(); };
    const auto feld = [&tdb](const char* spalte, const char* distanz) {
        return tdb.wert(QStringLiteral("SELECT %1 FROM WaffenArten WHERE Distanz = '%2'").arg(spalte, distanz));
    };
    const Werte werte = waffe("Test 50", "Pistole 'Hämmerli'", "0.75", "0");
    fuehreAus(tdb.db(), einfuegeAnweisung(tabelle, werte));
    QCOMPARE(feld("WaffenName", "Test 50").toString(), QStringLiteral("Pistole 'Hämmerli'"));
    QCOMPARE(feld("WaffenFaktor", "Test 50").toDouble(), 0.75);
    // The update changes only the non-key fields; the row is found again by its unchanged keys.
    fuehreAus(tdb.db(), aenderungsAnweisung(tabelle, waffe("Test 50", "Pistole 'Hämmerli'", "2", "1")));
    QCOMPARE(feld("MitMunition", "Test 50").toInt(), 1);
    QCOMPARE(feld("WaffenFaktor", "Test 50").toDouble(), 2.0);
    // The first UPDATE OR INSERT matches the existing Test 50 row and changes its factor to 3. The
    // second creates Test 25, giving two Test rows.
    fuehreAus(tdb.db(), updateOrInsertAnweisung(tabelle, waffe("Test 50", "Pistole 'Hämmerli'", "3", "0")));
    fuehreAus(tdb.db(), updateOrInsertAnweisung(tabelle, waffe("Test 25", "Sport", "1", "1")));
    QCOMPARE(anzahl(), 2);
    QCOMPARE(feld("WaffenFaktor", "Test 50").toDouble(), 3.0);
    SqlQuery existenz(tdb.db());
    // werte still holds factor 0.75, but the existence query and the delete use only the key
    // fields, so they still match the row now stored with factor 3.
    existenz.lines() = existenzAbfrage(tabelle, werte);
    existenz.open();
    QVERIFY(existenz.next());
    fuehreAus(tdb.db(), loeschAnweisung(tabelle, werte));
    QCOMPARE(anzahl(), 1);
}

// When every field is a key, UPDATE has no column to set, so the builder returns an empty list
// instead of a statement.
void TstEditorTabelle::nurSchluesselTabelleHatNichtsZuAendern()
{
    const EditorTabelle tabelle{.name = QStringLiteral("Distanzen"),
                                .ordnung = QStringLiteral("Distanz"),
                                .felder = {EditorFeld::text("Distanz", 10, "Distanz").alsSchluessel()}};
    // Werte maps column names to literals that are already quoted, which is why the value carries
    // its own apostrophes.
    QVERIFY(aenderungsAnweisung(tabelle, {{QStringLiteral("Distanz"), QStringLiteral("'300m'")}}).isEmpty());
}

// Stich numbers 1 to 5 pass, and 0, 6, 7 and a non-number give the range message on StichNr. The
// name is checked first: the Name leer row also has an out-of-range number and an empty program,
// yet it reports the name. Empty number and empty program share one message but point at different
// fields.
void TstEditorTabelle::wettkampfPruefung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("feld");
    const QString nrMeldung = QStringLiteral("Die Stich-Nr. muss zwischen 1 und 5 sein, bei ISSF-Wettkämpfen immer 1");
    const QString leerMeldung = QStringLiteral("Stich-Nr. und Programm-Nr. dürfen nicht leer sein");
    QTest::newRow("gültig 1") << "Sektion" << "1" << "0" << "" << "";
    QTest::newRow("gültig 5") << "Sektion" << "5" << "12" << "" << "";
    QTest::newRow("Name leer") << " " << "9" << "" << "Der StichName darf nicht leer sein" << "StichName";
    QTest::newRow("Nr leer") << "Sektion" << "" << "0" << leerMeldung << "StichNr";
    QTest::newRow("Programm leer") << "Sektion" << "2" << "" << leerMeldung << "StichNrProgramm";
    QTest::newRow("Nr 0") << "Sektion" << "0" << "0" << nrMeldung << "StichNr";
    QTest::newRow("Nr 6") << "Sektion" << "6" << "0" << nrMeldung << "StichNr";
    QTest::newRow("Nr 7") << "Sektion" << "7" << "0" << nrMeldung << "StichNr";
    QTest::newRow("Nr keine Zahl") << "Sektion" << "x" << "0" << nrMeldung << "StichNr";
}

// Each result carries a message and the field to focus. Both are empty when the input is valid.
void TstEditorTabelle::wettkampfPruefung()
{
    QFETCH(QString, name);
    QFETCH(QString, nummer);
    QFETCH(QString, programm);
    QFETCH(QString, meldung);
    QFETCH(QString, feld);
    const Pruefergebnis ergebnis = pruefeWettkampf(name, nummer, programm);
    QCOMPARE(ergebnis.meldung, meldung);
    QCOMPARE(ergebnis.feld, feld);
}

// In these rows equal ages and ages 0 and 120 pass, while -1, 121 and bis below von fail. The
// range message ends with a space, and the comparison is exact, so that space must remain.
void TstEditorTabelle::alterskategoriePruefung_data()
{
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("meldung");
    const QString bereich = QStringLiteral("VON muss kleiner als BIS und beide müssen zwischen 1 und 120 sein ");
    QTest::newRow("gültig") << "S" << "Senioren" << "20" << "45" << "";
    QTest::newRow("gleiches Alter") << "J" << "Junioren" << "20" << "20" << "";
    QTest::newRow("Alter 0") << "K" << "Kinder" << "0" << "0" << "";
    QTest::newRow("Alter 120") << "SV" << "Senioren-Veteranen" << "70" << "120" << "";
    QTest::newRow("Kategorie leer") << "" << "Senioren" << "20" << "45"
                                    << "Die Alterskategorie darf nicht leer sein";
    QTest::newRow("Name leer") << "S" << "" << "20" << "45" << "Der Name darf nicht leer sein";
    QTest::newRow("von leer") << "S" << "Senioren" << "" << "45" << "Alter von bis darf nicht leer sein";
    QTest::newRow("bis leer") << "S" << "Senioren" << "20" << "" << "Alter von bis darf nicht leer sein";
    QTest::newRow("bis unter von") << "S" << "Senioren" << "21" << "20" << bereich;
    QTest::newRow("über 120") << "S" << "Senioren" << "20" << "121" << bereich;
    QTest::newRow("unter 0") << "S" << "Senioren" << "-1" << "20" << bereich;
}

void TstEditorTabelle::alterskategoriePruefung()
{
    QFETCH(QString, kategorie);
    QFETCH(QString, name);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, meldung);
    QCOMPARE(pruefeAlterskategorie(kategorie, name, von, bis).meldung, meldung);
}

// Blanks around the ranks are accepted. A von of 0 is reported on RangVon. A bis of 0, or a bis
// below von, is reported on RangBis. Non-numeric and empty input get their own messages. The other
// arguments are fixed valid values.
void TstEditorTabelle::gruppenPreisPruefung_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("feld");
    const QString bereich = QStringLiteral("Rang von muss grösser als 0 und nicht grösser als bis sein");
    QTest::newRow("1 bis 1") << "1" << "1" << "" << "";
    QTest::newRow("1 bis 3") << " 1" << "3 " << "" << "";
    QTest::newRow("3 bis 1") << "3" << "1" << bereich << "RangBis";
    QTest::newRow("0 bis 3") << "0" << "3" << bereich << "RangVon";
    QTest::newRow("2 bis 0") << "2" << "0" << bereich << "RangBis";
    QTest::newRow("von Text") << "x" << "3" << "Im Feld \"Rang von\" muss eine ganze Zahl stehen" << "RangVon";
    QTest::newRow("bis leer") << "1" << "" << "Rang von bis und Preis dürfen nicht leer sein" << "RangBis";
}

void TstEditorTabelle::gruppenPreisPruefung()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, meldung);
    QFETCH(QString, feld);
    const Pruefergebnis ergebnis = pruefeGruppenPreis(QStringLiteral("Sektion"), QStringLiteral("A"), von, bis,
                                                      QStringLiteral("Becher"));
    QCOMPARE(ergebnis.meldung, meldung);
    QCOMPARE(ergebnis.feld, feld);
}

void TstEditorTabelle::pflichtKategorieNormierung_data()
{
    QTest::addColumn<QStringList>("getippt");
    QTest::addColumn<QStringList>("gespeichert");
    QTest::newRow("gültig") << QStringList{"4", "8", "5", "1", "2.5"} << QStringList{"4", "8", "5", "1", "2.5"};
    QTest::newRow("Kategorie 25") << QStringList{"25", "8", "5", "0", "1"} << QStringList{"19", "8", "5", "0", "1.0"};
    QTest::newRow("Kategorie 19") << QStringList{"19", "8", "5", "0", "1"} << QStringList{"19", "8", "5", "0", "1.0"};
    QTest::newRow("Kategorie -3") << QStringList{"-3", "8", "5", "0", "1"} << QStringList{"0", "8", "5", "0", "1.0"};
    QTest::newRow("Kategorie abc") << QStringList{"abc", "8", "5", "0", "1"} << QStringList{"0", "8", "5", "0", "1.0"};
    QTest::newRow("Zahlen als Text") << QStringList{"1", "acht", "5.5", "d", "viel"}
                                     << QStringList{"1", "1", "1", "0", "0.0"};
    QTest::newRow("Prozent mit Komma") << QStringList{"1", "8", "5", "0", "2,5"} << QStringList{"1", "8", "5", "0", "0.0"};
    QTest::newRow("Prozent gerundet") << QStringList{"1", "8", "5", "0", "0.26"} << QStringList{"1", "8", "5", "0", "0.3"};
    // A category this large becomes 0, not 19, so the upper limit of 19 applies only to numbers
    // that can be read. The same large minimum falls back to 1.
    QTest::newRow("zu gross") << QStringList{"99999999999", "99999999999", "5", "0", "1"}
                              << QStringList{"0", "1", "5", "0", "1.0"};
}

// The table name is passed through unchanged; only the five typed values are normalised.
void TstEditorTabelle::pflichtKategorieNormierung()
{
    QFETCH(QStringList, getippt);
    QFETCH(QStringList, gespeichert);
    const PflichtKategorieEingabe normiert = normierePflichtKategorie({.tabelleName = QStringLiteral("T"),
                                                                       .kategorie = getippt.at(0),
                                                                       .minPflichtRes = getippt.at(1),
                                                                       .einResProWeitereA = getippt.at(2),
                                                                       .einResProWeitereD = getippt.at(3),
                                                                       .prozNichtPflicht = getippt.at(4)});
    QCOMPARE((QStringList{normiert.kategorie, normiert.minPflichtRes, normiert.einResProWeitereA,
                          normiert.einResProWeitereD, normiert.prozNichtPflicht}),
             gespeichert);
    QCOMPARE(normiert.tabelleName, QStringLiteral("T"));
}

void TstEditorTabelle::parameterGanzzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("meldung");
    const QString bereich = QStringLiteral("Der Einstellwert ganzzahlig muss zwischen -32768 und 32767 liegen");
    QTest::newRow("leer") << "" << 0 << "";
    QTest::newRow("Blanks") << " 1 234 " << 1234 << "";
    QTest::newRow("Bruch") << "12.7" << 12 << "";
    QTest::newRow("negativer Bruch") << "-0.5" << 0 << "";
    QTest::newRow("Punkt allein") << "." << 0 << "";
    QTest::newRow("grösste") << "32767" << 32767 << "";
    QTest::newRow("kleinste") << "-32768" << -32768 << "";
    QTest::newRow("zu gross") << "32768" << 0 << bereich;
    QTest::newRow("viel zu gross") << "100000.9" << 0 << bereich;
    QTest::newRow("zu klein") << "-40000" << 0 << bereich;
    QTest::newRow("Minus in der Mitte") << "12-3" << 0 << "'12-3' ist kein gültiger ganzzahliger Wert.";
}

// Rows with a message expect KonvertierungsFehler, and their wert column is then not compared. If
// such a row returns normally, the QVERIFY on the empty message fails.
void TstEditorTabelle::parameterGanzzahl()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    QFETCH(QString, meldung);
    try {
        QCOMPARE(int(::parameterGanzzahl(text)), wert);
        QVERIFY(meldung.isEmpty());
    } catch (const KonvertierungsFehler& fehler) {
        QCOMPARE(fehler.meldung(), meldung);
    }
}

// Expected values for offsets 2 and 3. For 90 and 85, J and V get 88 and 83, while JJ and SV get
// 87 and 82. In these rows the first two limits are always lowered, even from 0 or below zero. The
// third is lowered only when it is not 0, as 80 becomes 78. The fourth is kept.
void TstEditorTabelle::kranzLimitenAbleitung_data()
{
    QTest::addColumn<KranzLimiten4>("e");
    QTest::addColumn<KranzLimiten4>("jUndV");
    QTest::addColumn<KranzLimiten4>("jjUndSV");
    QTest::newRow("90 85") << KranzLimiten4{90, 85, 0, 0} << KranzLimiten4{88, 83, 0, 0} << KranzLimiten4{87, 82, 0, 0};
    QTest::newRow("Stufe 1 fehlt") << KranzLimiten4{0, 85, 80, 0} << KranzLimiten4{-2, 83, 78, 0}
                                   << KranzLimiten4{-3, 82, 77, 0};
    QTest::newRow("unter null") << KranzLimiten4{1, 2, 0, -4} << KranzLimiten4{-1, 0, 0, -4}
                                << KranzLimiten4{-2, -1, 0, -4};
}

// The result must list S, J, V, JJ, SV in this order. S keeps the limits unchanged, J and V share
// the smaller offset, and JJ and SV share the larger one.
void TstEditorTabelle::kranzLimitenAbleitung()
{
    QFETCH(KranzLimiten4, e);
    QFETCH(KranzLimiten4, jUndV);
    QFETCH(KranzLimiten4, jjUndSV);
    const QList<AbgeleiteteKranzLimiten> abgeleitet = leiteKranzLimitenAb(e, 2, 3);
    QStringList kategorien;
    for (const AbgeleiteteKranzLimiten& kategorie : abgeleitet)
        kategorien.append(kategorie.alterskat);
    QCOMPARE(kategorien, (QStringList{"S", "J", "V", "JJ", "SV"}));
    QCOMPARE(abgeleitet.at(0).limiten, e);
    QCOMPARE(abgeleitet.at(1).limiten, jUndV);
    QCOMPARE(abgeleitet.at(2).limiten, jUndV);
    QCOMPARE(abgeleitet.at(3).limiten, jjUndSV);
    QCOMPARE(abgeleitet.at(4).limiten, jjUndSV);
}

void TstEditorTabelle::cconfig()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("CCONFIG.DAT"));
    // The language line is replaced; the ranking server's four lines stay.
    schreibeDatei(pfad, "1\r\nserver\r\n3307\r\nfs\r\nich\r\nalter Inhalt\r\n");
    // The sixth line, alter Inhalt, is dropped, and CRLF line endings are kept. Writing into a
    // folder that does not exist must report failure rather than create the folder.
    QVERIFY(CConfig::schreibe(pfad, 2));
    QCOMPARE(dateiInhalt(pfad), QByteArray("2\r\nserver\r\n3307\r\nfs\r\nich\r\n"));
    QVERIFY(!CConfig::schreibe(ordner.filePath(QStringLiteral("fehlt/CCONFIG.DAT")), 1));
}

// QTEST_MAIN supplies main and runs every slot. The moc include is needed because the Q_OBJECT
// class is defined in this file.
QTEST_MAIN(TstEditorTabelle)
#include "tst_editortabelle.moc"
