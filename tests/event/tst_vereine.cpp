// The clubs window's record: checks, saving with and without the optional
// columns, the twice-asking delete, and taking federation clubs and their
// shooters over.
#include "SkriptDialoge.h"
#include "VereineTestHilfen.h"

#include "registrierung/TSFPrint.h"
#include "suche/TSFSuchen.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QCheckBox>
#include <QLabel>

// Tests the clubs window of the main window by driving it the way a user would. Each test writes
// its rows straight into the test database and opens a fresh window with starte. It then types
// into line edits and clicks buttons found by object name, and compares database rows and field
// texts afterwards. Message boxes go through m_dialoge: a test queues yes/no answers in antworten
// and compares the question and error texts recorded in fragen and fehlerTexte. init and cleanup
// run around every test, so each one starts with a new dialog script and a new window.
class TstVereine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pruefung_data();
    void pruefung();
    void speichern();
    void ohneStammsektion();
    void loeschen_data();
    void loeschen();
    void vvaVereinNeu();
    void vvaVereinVorhanden();
    void vvaGebDatUngueltig();
    void alleVereineAktualisieren();
    void listenArtUndPositionierung();
    void etiketten();
    void alleNeuRechnen();
    void suchen();
    void knoepfeNebenDenFeldern();

private:
    TSFVereine* starte();
    void fuelleMaske(const QMap<QString, QString>& werte);

    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// Runs before every test. A new SkriptDialoge gives empty question, answer and error lists, so
// texts from an earlier test can never leak into a comparison. The deleted SFVereinsWettkampf rows
// matter to loeschen, which counts that table.
void TstVereine::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
    m_db.db().execute(QStringLiteral("DELETE FROM SFVereinsWettkampf"));
}

// Runs after every test. The clubs window is a child of the main window, so destroying m_fenster
// also destroys it and invalidates every pointer a test got from starte.
void TstVereine::cleanup()
{
    m_fenster.reset();
}

// Replaces any earlier main window with a new one over the test database, then opens the clubs
// window in it. The returned pointer is owned by m_fenster and is only valid until m_fenster is
// reset.
TSFVereine* TstVereine::starte()
{
    m_fenster = starteFenster(m_db);
    return oeffneVereine(m_fenster.get());
}

// Needs starte to have run, since the clubs window is looked up among the children of m_fenster.
// Each key is the object name of a line edit and is passed to feld as Latin-1. The text is set
// directly, not typed key by key.
void TstVereine::fuelleMaske(const QMap<QString, QString>& werte)
{
    auto* vereine = m_fenster->findChild<TSFVereine*>();
    for (auto it = werte.begin(); it != werte.end(); ++it)
        feld(vereine, it.key().toLatin1().constData())->setText(it.value());
}

// Every row spoils exactly one field of a mask that is otherwise valid, so the one expected
// message in meldung can only come from that field. Categories must lie in 0..19, so 20 and -1
// fail by range and 2a or 1)-- fail by parsing. The trailing space in the range message is part of
// the expected text.
void TstVereine::pruefung_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("meldung");
    const QString leer = QStringLiteral("Vereinsbezeichnung, Ort und Kurzform dürfen nicht leer sein");
    QTest::newRow("Name leer") << "VereinName" << "" << leer;
    QTest::newRow("Ort leer") << "VereinOrt" << "" << leer;
    QTest::newRow("Kurzform leer") << "Kurzform" << "" << leer;
    QTest::newRow("SSV-Nr leer") << "SSVNr" << "" << "Die SSV-Nr. darf nicht leer sein";
    QTest::newRow("Kategorie 20") << "Kat300mG" << "20" << "Kategorien müssen zwischen 0 und 19 sein ";
    QTest::newRow("Kategorie -1") << "Kat25mP" << "-1" << "Kategorien müssen zwischen 0 und 19 sein ";
    QTest::newRow("Kategorie keine Zahl") << "Kat50mP" << "2a" << "'2a' ist keine gültige ganze Zahl.";
    QTest::newRow("50m G keine Zahl") << "Kat50mG" << "1)--" << "'1)--' ist keine gültige ganze Zahl.";
}

// The four filled fields are the ones the checks require; overwriting one with the row's value
// must give exactly one error and no stored Thun row.
void TstVereine::pruefung()
{
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(QString, meldung);
    auto* vereine = starte();
    fuelleMaske({{"VereinName", "Schützengesellschaft"}, {"VereinOrt", "Thun"}, {"Kurzform", "SG"}, {"SSVNr", "4711"}});
    feld(vereine, feldName.toLatin1().constData())->setText(wert);
    klicke(vereine, "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereine WHERE VereinOrt = 'Thun'")).toInt(), 0);
}

// The name contains an apostrophe, so the stored name shows the text survived the SQL it went
// through. Kat300mG is left empty to show that an empty category is saved as 0.
void TstVereine::speichern()
{
    auto* vereine = starte();
    fuelleMaske({{"VereinName", "Schützen d'Oro"}, {"VereinOrt", "Thun"}, {"Kurzform", "SdO"}, {"SSVNr", "4711"},
                 {"Kanton", "BE"}, {"ZuHanden", "Anna Aebi"}, {"Strasse", "Weg 1"}, {"PLZ", "3600"},
                 {"Ort", "Thun"}, {"Mail", "a@b.ch"}, {"TelP", "033 1"}, {"TelG", "033 2"}, {"Kat300mG", ""},
                 {"Kat50mP", "3"}, {"Kat25mP", "19"}, {"Kat50mG", "9"}, {"Kat10mG", "2"}, {"Kat10mP", "1"},
                 {"Bemerkungen", "Gast"}});
    // A checked Stammsektion box is stored as 1 in STAMMSEKTION.
    control<QCheckBox>(vereine, "CheckBoxStammsektion")->setChecked(true);
    klicke(vereine, "ButtonSpeichern");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    const auto z = zeilen(m_db.db(), QStringLiteral("SELECT * FROM SFVereine WHERE VereinOrt = 'Thun'"));
    QCOMPARE(z.size(), 1);
    QCOMPARE(z[0]["VEREINNAME"].toString(), QStringLiteral("Schützen d'Oro"));
    QCOMPARE(z[0]["KURZFORM"].toString(), QStringLiteral("SdO"));
    QCOMPARE(z[0]["ZUHANDEN"].toString(), QStringLiteral("Anna Aebi"));
    QCOMPARE(z[0]["TELG"].toString(), QStringLiteral("033 2"));
    QCOMPARE(z[0]["STAMMSEKTION"].toInt(), 1);
    QCOMPARE(z[0]["KAT300M"].toInt(), 0);
    // Besides storing 0, saving also writes the 0 back into the empty field.
    QCOMPARE(feld(vereine, "Kat300mG")->text(), QStringLiteral("0"));
    QCOMPARE(z[0]["KAT25MP"].toInt(), 19);
    QCOMPARE(z[0]["KAT50MG"].toInt(), 9);
    QCOMPARE(z[0]["KAT10MP"].toInt(), 1);
    QCOMPARE(z[0]["BEMERKUNGEN"].toString(), QStringLiteral("Gast"));

    // Saving again replaces the row of the same name and place.
    feld(vereine, "Kanton")->setText(QStringLiteral("FR"));
    klicke(vereine, "ButtonSpeichern");
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Kanton FROM SFVereine WHERE VereinOrt = 'Thun'")).toString(),
             QStringLiteral("FR"));
    // The table holds one more row besides the Thun club, so a count of 2 shows the second save
    // changed the existing row rather than adding one.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereine")).toInt(), 2);

    // Loading by double-click and clearing.
    klicke(vereine, "ButtonLeeren");
    // Clearing does not blank every field: Kurzform keeps SG and the categories fall back to 0,
    // while the name becomes empty.
    QCOMPARE(feld(vereine, "Kurzform")->text(), QStringLiteral("SG"));
    QVERIFY(feld(vereine, "VereinName")->text().isEmpty());
    QCOMPARE(feld(vereine, "Kat50mG")->text(), QStringLiteral("0"));
    // Double-clicking the grid row whose VereinOrt is Thun loads every saved value back, the check
    // box included.
    doppelklickeZeile(vereine, QStringLiteral("VereinOrt"), QStringLiteral("Thun"));
    QCOMPARE(feld(vereine, "VereinName")->text(), QStringLiteral("Schützen d'Oro"));
    QCOMPARE(feld(vereine, "Kat50mG")->text(), QStringLiteral("9"));
    QVERIFY(control<QCheckBox>(vereine, "CheckBoxStammsektion")->isChecked());
}

// Drops the Stammsektion column to show that the window notices the column is missing. It then
// still saves the club even though the box is checked.
void TstVereine::ohneStammsektion()
{
    m_db.db().execute(QStringLiteral("ALTER TABLE SFVereine DROP Stammsektion"));
    auto* vereine = starte();
    QVERIFY(!vereine->hatStammsektion());
    fuelleMaske({{"VereinName", "SG"}, {"VereinOrt", "Thun"}, {"Kurzform", "SG"}, {"SSVNr", "1"}});
    control<QCheckBox>(vereine, "CheckBoxStammsektion")->setChecked(true);
    klicke(vereine, "ButtonSpeichern");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereine WHERE VereinOrt = 'Thun'")).toInt(), 1);
    // The window is destroyed before the column is added back, so no open window still works on
    // the reduced table. The column returns with default 0 because the same database serves the
    // later tests, and speichern reads STAMMSEKTION.
    m_fenster.reset();
    m_db.db().execute(QStringLiteral("ALTER TABLE SFVereine ADD Stammsektion INTEGER DEFAULT 0"));
}

// antworten is the queue of yes/no replies, fragen the number of questions expected, and geloescht
// whether the club must be gone. The second question comes only after a yes to the first; a no at
// either step keeps everything.
void TstVereine::loeschen_data()
{
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("erste Frage Nein") << QList<bool>{false} << 1 << false;
    QTest::newRow("zweite Frage Nein") << QList<bool>{true, false} << 2 << false;
    QTest::newRow("zweimal Ja") << QList<bool>{true, true} << 2 << true;
}

// Two clubs share the name SG in different places, so the test shows deletion is bound to name and
// place. Only the Thun club gets the 12 shooters with one Kunst result each and the
// SFVereinsWettkampf row.
void TstVereine::loeschen()
{
    QFETCH(QList<bool>, antworten);
    QFETCH(int, fragen);
    QFETCH(bool, geloescht);
    Database& db = m_db.db();
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Thun"), QStringLiteral("SG")});
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Biel"), QStringLiteral("SG")});
    for (int i = 1; i <= 12; ++i) {
        fuegeSchuetzeEin(db, {QString::number(i), QStringLiteral("N%1").arg(i), QStringLiteral("V"),
                              QStringLiteral("Thun"), QStringLiteral("SG")});
        fuegeErgebnisEin(db, {QString::number(i), QStringLiteral("Kunst")});
    }
    fuegeSchuetzeEin(db, {QStringLiteral("99"), QStringLiteral("Andere"), QStringLiteral("V"),
                          QStringLiteral("Biel"), QStringLiteral("SG")});
    fuegeErgebnisEin(db, {QStringLiteral("99"), QStringLiteral("Kunst")});
    db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName) VALUES "
                              "('SG', 'Thun', 'Kunst')"));
    auto* vereine = starte();
    fuelleMaske({{"VereinName", "SG"}, {"VereinOrt", "Thun"}});
    for (bool a : antworten)
        m_dialoge->antworten.enqueue(a);
    klicke(vereine, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen == 2)
        QCOMPARE(m_dialoge->fragen.at(1), QStringLiteral("Wollen Sie den Verein und die zugehörigen 12 Schützen samt "
                                                         "allfälligen Resultaten wirklich löschen ?"));
    // Kept means 1 Thun club, 12 Thun shooters, 12 + 1 = 13 results and 1 competition row. Deleted
    // means 0, 0, 1 and 0, where the remaining result belongs to the Biel shooter 99.
    const int bleibt = geloescht ? 0 : 1;
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereine WHERE VereinOrt = 'Thun'")).toInt(), bleibt);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Thun'")).toInt(),
             12 * bleibt);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 12 * bleibt + 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereinsWettkampf")).toInt(), bleibt);
    // The Biel shooter stays in every case.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Biel'")).toInt(), 1);
    // The mask is emptied only when the club was actually deleted.
    QCOMPARE(feld(vereine, "VereinName")->text().isEmpty(), geloescht);
}

namespace {

// Writes one federation club, Feldschützen in Thun with section number 4711 and categories 3, 2,
// 1, 4, 5 and 6, plus two shooters in it. Each shooter array holds licence, surname, first name,
// birth date, postcode and Dame flag. The first five are quoted with sqlText, while the flag is
// inserted as a bare number.
void fuegeVvaEin(Database& db)
{
    db.execute(QStringLiteral("INSERT INTO VVAVereine (VereinOrt, VereinName, Kat300m, Kat50mP, Kat25mP, Kat50mG, "
                              "Kat10mG, Kat10mP, Kanton, Ort, SSVSektNr) VALUES ('Thun', 'Feldschützen', 3, 2, 1, "
                              "4, 5, 6, 'BE', 'Thun', '4711')"));
    const char* schuetzen[][6] = {
        {"123456001", "Aebi", "Anna", "03.04.1990", "3600", "1"},
        {"654321", "Bühler", "Beat", "12.11.1960", "3612", "0"},
    };
    for (const auto& s : schuetzen)
        db.execute(QStringLiteral("INSERT INTO VVASchuetzen (LizenzNr, SSVSektNr, VereinOrt, VereinName, SName, "
                                  "SVorname, GebDat, PLZ, Ort, Dame) VALUES (%1, '4711', 'Thun', 'Feldschützen', %2, "
                                  "%3, %4, %5, 'Thun', %6)")
                       .arg(sqlText(QString::fromUtf8(s[0])), sqlText(QString::fromUtf8(s[1])),
                            sqlText(QString::fromUtf8(s[2])), sqlText(QString::fromUtf8(s[3])),
                            sqlText(QString::fromUtf8(s[4])), QString::fromUtf8(s[5])));
}

} // namespace

// Takes a federation club over while no club row exists yet. Shooter 77 is already present and
// must be merged, not duplicated. Kunst is made a default competition through DefaultGeloest = 1.
void TstVereine::vvaVereinNeu()
{
    Database& db = m_db.db();
    fuegeVvaEin(db);
    // Same club, licence equal in its first six characters only: the same shooter.
    fuegeSchuetzeEin(db, {QStringLiteral("77"), QStringLiteral("Aebi"), QStringLiteral("Anna"),
                          QStringLiteral("Thun"), QStringLiteral("Feldschützen"), QStringLiteral("123456999")});
    fuegeStichEin(db, {QStringLiteral("Kunst"), 1});
    db.execute(QStringLiteral("UPDATE StichDefinitionen SET DefaultGeloest = 1"));
    auto* vereine = starte();
    // The list-type button switches the grid to federation clubs; double-clicking the row with
    // section number 4711 starts the take-over.
    klicke(vereine, "ButtonListenArt");
    QVERIFY(vereine->federationsModus());
    doppelklickeZeile(vereine, QStringLiteral("SSVSektNr"), QStringLiteral("4711"));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));

    const auto v = zeilen(db, QStringLiteral("SELECT * FROM SFVereine WHERE VereinOrt = 'Thun'"));
    QCOMPARE(v.size(), 1);
    QCOMPARE(v[0]["SSVSEKTNR"].toString(), QStringLiteral("4711"));
    // Federation rows carry no short form, so the new club gets an empty Kurzform.
    QCOMPARE(v[0]["KURZFORM"].toString(), QString());
    QCOMPARE(v[0]["ORT"].toString(), QStringLiteral("Thun"));
    QCOMPARE(v[0]["KAT300M"].toInt(), 3);
    QCOMPARE(v[0]["KAT10MP"].toInt(), 6);

    const auto s = zeilen(db, QStringLiteral("SELECT * FROM SFSchuetzen WHERE VereinOrt = 'Thun' ORDER BY Name"));
    // Two shooters in total means the federation shooter with the matching licence start was
    // merged into shooter 77 instead of being added.
    QCOMPARE(s.size(), 2);
    // Shooter 77 keeps its number and licence but gains postcode, birth date and Dame flag from
    // the federation row. Its Jahrgang is the year of the birth date, 1990.
    QCOMPARE(s[0]["NR"].toString(), QStringLiteral("77"));
    QCOMPARE(s[0]["PLZ"].toString(), QStringLiteral("3600"));
    QCOMPARE(s[0]["GEBDAT"].toString(), QStringLiteral("03.04.1990"));
    QCOMPARE(s[0]["JAHRGANG"].toInt(), 1990);
    QCOMPARE(s[0]["DAME"].toInt(), 1);
    QCOMPARE(s[0]["LIZENZNR"].toString(), QStringLiteral("123456999"));
    QCOMPARE(s[1]["NAME"].toString(), QStringLiteral("Bühler"));
    QCOMPARE(s[1]["JAHRGANG"].toInt(), 1960);
    // The new shooter receives a fresh number and an age category.
    QVERIFY(!s[1]["NR"].toString().isEmpty());
    QVERIFY(!s[1]["ALTERSKAT"].toString().isEmpty());
    // The new shooter entered the competition new shooters enter by default.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE SchuetzeNr = %1")
                           .arg(sqlText(s[1]["NR"].toString())))
                 .toInt(),
             1);
    // The merged shooter 77 gets no result row, so only the newly added shooter was entered in the
    // default competition.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE SchuetzeNr = '77'")).toInt(), 0);
    // The main window shows the number of the shooter taken over last.
    QCOMPARE(feld(m_fenster.get(), "SchuetzeNr")->text(), s[1]["NR"].toString());
}

// Here the club row exists first, with Kurzform FS, postcode 3601, remarks and section number 1,
// and the take-over is started by emitting the main window's signal directly.
void TstVereine::vvaVereinVorhanden()
{
    Database& db = m_db.db();
    fuegeVvaEin(db);
    VereinZeile alt{QStringLiteral("Thun"), QStringLiteral("Feldschützen"), QStringLiteral("FS"), QStringLiteral("1")};
    alt.plz = QStringLiteral("3601");
    alt.bemerkungen = QStringLiteral("seit 1850");
    fuegeVereinEin(db, alt);
    auto* vereine = starte();
    emit m_fenster->VVAVereinUebernehmen(QStringLiteral("4711"));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    const auto v = zeilen(db, QStringLiteral("SELECT * FROM SFVereine WHERE VereinOrt = 'Thun'"));
    QCOMPARE(v.size(), 1);
    // Values the federation row lacks or that were kept locally survive: Kurzform, PLZ and
    // remarks. The section number and the categories, 3 and 4 here, are overwritten from the
    // federation.
    QCOMPARE(v[0]["KURZFORM"].toString(), QStringLiteral("FS"));
    QCOMPARE(v[0]["PLZ"].toString(), QStringLiteral("3601"));
    QCOMPARE(v[0]["BEMERKUNGEN"].toString(), QStringLiteral("seit 1850"));
    QCOMPARE(v[0]["SSVSEKTNR"].toString(), QStringLiteral("4711"));
    QCOMPARE(v[0]["KAT300M"].toInt(), 3);
    QCOMPARE(v[0]["KAT50MG"].toInt(), 4);
    // The mask shows the taken-over club, and both federation shooters were added under Thun.
    QCOMPARE(feld(vereine, "Kurzform")->text(), QStringLiteral("FS"));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Thun'")).toInt(), 2);
}

// Gives the second federation shooter an impossible date, 31 February.
void TstVereine::vvaGebDatUngueltig()
{
    Database& db = m_db.db();
    fuegeVvaEin(db);
    db.execute(QStringLiteral("UPDATE VVASchuetzen SET GebDat = '31.02.1970' WHERE LizenzNr = '654321'"));
    starte();
    emit m_fenster->VVAVereinUebernehmen(QStringLiteral("4711"));
    // The error quotes the bad text exactly and is the only message shown.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("'31.02.1970' ist kein gültiges Datum.")});
    // The club and the shooter read before stay.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFVereine WHERE VereinOrt = 'Thun'")).toInt(), 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Thun'")).toInt(), 1);
}

// The existing Thun club has category 7 and Kurzform FS before the federation data is reloaded.
void TstVereine::alleVereineAktualisieren()
{
    Database& db = m_db.db();
    fuegeVvaEin(db);
    VereinZeile thun{QStringLiteral("Thun"), QStringLiteral("Feldschützen"), QStringLiteral("FS"), QStringLiteral("4711")};
    thun.kat300m = 7;
    fuegeVereinEin(db, thun);
    auto* vereine = starte();
    m_dialoge->antworten.enqueue(false);
    klicke(vereine, "ButtonAlleVereineAktualisieren");
    // A no to the question leaves the club without shooters.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Thun'")).toInt(), 0);
    m_dialoge->antworten.enqueue(true);
    klicke(vereine, "ButtonAlleVereineAktualisieren");
    // The last question is checked because both clicks asked it.
    QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Wollen Sie wirklich alle Vereine neu laden ?"));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // After a yes, both federation shooters are added, and the local Kurzform FS survives the
    // reload.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE VereinOrt = 'Thun'")).toInt(), 2);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Kurzform FROM SFVereine WHERE VereinOrt = 'Thun'")).toString(),
             QStringLiteral("FS"));
}

// Four clubs are inserted in alphabetical order of place.
void TstVereine::listenArtUndPositionierung()
{
    Database& db = m_db.db();
    for (const char* ort : {"Aarau", "Biel", "Thun", "Zug"})
        fuegeVereinEin(db, VereinZeile{QString::fromLatin1(ort), QStringLiteral("SG")});
    auto* vereine = starte();
    auto* grid = control<QTableView>(vereine, "DBGridSF");
    QLineEdit* ort = feld(vereine, "VereinOrt");
    ort->setFocus();
    // Typing th into the place field moves the grid's current row to Thun; column 1 of that row
    // holds the place.
    QTest::keyClicks(ort, QStringLiteral("th"));
    QCOMPARE(grid->model()->index(grid->currentIndex().row(), 0).siblingAtColumn(1).data().toString(),
             QStringLiteral("Thun"));
    QCOMPARE(control<QPushButton>(vereine, "ButtonListenArt")->text(), QStringLiteral("Verein aus VVA laden -->"));
    klicke(vereine, "ButtonListenArt");
    QCOMPARE(control<QLabel>(vereine, "LabelListe")->text(), QStringLiteral("Vereine aus VVA"));
    // No federation rows exist in this test, so the federation list is empty.
    QCOMPARE(grid->model()->rowCount(), 0);
    klicke(vereine, "ButtonListenArt");
    // Switching back shows five rows, one more than the four inserted here.
    QCOMPARE(grid->model()->rowCount(), 5);
}

// Thun has a postcode and Olten has none, so printing all labels can be checked for skipping the
// club without postcode.
void TstVereine::etiketten()
{
    Database& db = m_db.db();
    VereinZeile thun{QStringLiteral("Thun"), QStringLiteral("Schützen"), QStringLiteral("SG")};
    thun.plz = QStringLiteral("3600");
    fuegeVereinEin(db, thun);
    VereinZeile ohnePlz{QStringLiteral("Olten"), QStringLiteral("Ohne PLZ")};
    fuegeVereinEin(db, ohnePlz);
    auto* vereine = starte();
    // Printing is routed into a ZeichenRekorder so the drawn texts can be searched.
    ZeichenRekorder einer;
    m_fenster->print().zeichneAuf(&einer);
    fuelleMaske({{"VereinName", "Schützen"}, {"VereinOrt", "Thun"}});
    klicke(vereine, "ButtonEtikette");
    QVERIFY(einer.texte().join(' ').contains(QStringLiteral("Schützen")));
    // The single label uses the format named Adressetikette Verein.
    QCOMPARE(m_fenster->print().FormatName(), QStringLiteral("Adressetikette Verein"));

    ZeichenRekorder alle;
    m_fenster->print().zeichneAuf(&alle);
    klicke(vereine, "ButtonAlleEtiketten");
    const QString gedruckt = alle.texte().join(' ');
    QVERIFY(gedruckt.contains(QStringLiteral("Thun")));
    QVERIFY(!gedruckt.contains(QStringLiteral("Ohne PLZ")));
    // Printing all labels asks no question.
    QVERIFY(m_dialoge->fragen.isEmpty());
    // The recorders are locals that die at the end of this test, so printing is detached from them
    // first.
    m_fenster->print().zeichneAuf(nullptr);
}

// The inserted shooter has no age category yet; the row ends with the Jahrgang 1950 the
// recalculation can work from.
void TstVereine::alleNeuRechnen()
{
    Database& db = m_db.db();
    fuegeSchuetzeEin(db, {QStringLiteral("5"), QStringLiteral("Aebi"), QStringLiteral("Anna"), QStringLiteral("Bern"),
                          QStringLiteral("Feldschützen"), QStringLiteral("1"), 1950});
    auto* vereine = starte();
    m_dialoge->antworten.enqueue(false);
    klicke(vereine, "ButtonAlleNeuRechnen");
    QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Wollen Sie wirklich alle Schützen neu rechnen ?")});
    // A no leaves Alterskat NULL, so nothing was recalculated.
    QVERIFY(m_db.wert(QStringLiteral("SELECT Alterskat FROM SFSchuetzen WHERE Nr = '5'")).isNull());
    m_dialoge->antworten.enqueue(true);
    klicke(vereine, "ButtonAlleNeuRechnen");
    // Saving the shooter again gave him his age category.
    QVERIFY(!m_db.wert(QStringLiteral("SELECT Alterskat FROM SFSchuetzen WHERE Nr = '5'")).toString().isEmpty());
}

// Kunst is inserted with number 4.
void TstVereine::suchen()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 4});
    auto* vereine = starte();
    // With no competition chosen, the search window opens on SFVereinsWettkampf with the Vereine
    // list and competition number 1.
    klicke(vereine, "ButtonSuchen");
    auto* suchen = m_fenster->findChild<TSFSuchen*>();
    QCOMPARE(suchen->aufruf().suchMaske, QStringLiteral("SFVereinsWettkampf"));
    QCOMPARE(suchen->aufruf().listenMaske, QStringLiteral("Vereine"));
    QCOMPARE(suchen->aufruf().stichNr, 1);
    // After choosing Kunst, the same search window, found before this second click, receives
    // number 4 and the name.
    waehleStich(vereine, QStringLiteral("Kunst"));
    klicke(vereine, "ButtonSuchen");
    QCOMPARE(suchen->aufruf().stichNr, 4);
    QCOMPARE(suchen->aufruf().stichName, QStringLiteral("Kunst"));
    QVERIFY(suchen->isVisible());
}

// geometry() is relative to the parent widget, so only direct children of the clubs window are
// compared with each other.
void TstVereine::knoepfeNebenDenFeldern()
{
    // No button or choice of the window lies over an input field.
    TSFVereine* vereine = starte();
    // Showing the window lets it lay out its children before their positions are read.
    vereine->show();
    const QList<QLineEdit*> felder = vereine->findChildren<QLineEdit*>();
    QStringList ueberdeckt;
    for (QWidget* knopf : vereine->findChildren<QWidget*>()) {
        if (!qobject_cast<QPushButton*>(knopf) && !qobject_cast<QComboBox*>(knopf))
            continue;
        for (const QLineEdit* feld : felder)
            if (feld->isVisibleTo(vereine) && knopf->isVisibleTo(vereine) && feld->parentWidget() == vereine
                && knopf->parentWidget() == vereine && knopf->geometry().intersects(feld->geometry()))
                ueberdeckt << knopf->objectName() + QStringLiteral(" / ") + feld->objectName();
    }
    // Comparing the joined button / field pairs with an empty string makes a failure list every
    // overlap by object name.
    QCOMPARE(ueberdeckt.join(QStringLiteral(", ")), QString());
}

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstVereine)
#include "tst_vereine.moc"
