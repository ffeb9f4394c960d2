// The general parameters editor on a real event database: the key check, the
// lenient number fields, saving as the event program reads the options at
// its start, the results server's address, renaming, deleting, clearing and
// the language entries.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestAllgEinst.h"
#include "TestDatenbank.h"

#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

// Registers the settings type with Qt's meta-type system so it can be a data column in
// optionenWieDasFestprogrammLiest_data and be read back with QFETCH.
Q_DECLARE_METATYPE(AllgEinstellungen)

class TstAllgEinst : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void leererSchluesselSpeichertNichts();
    void zahlenfelder_data();
    void zahlenfelder();
    void optionenWieDasFestprogrammLiest_data();
    void optionenWieDasFestprogrammLiest();
    void anzeigetafelAdresseGeprueft_data();
    void anzeigetafelAdresseGeprueft();
    void ladenAendernUndTexte();
    void umbenennenGibtZweiteZeile();
    void loeschen_data();
    void loeschen();
    void clearUndGrid();
    void sprache();

private:
    // Each test opens its own editor window on the shared test database, so no mask state carries
    // over from one test to the next.
    std::unique_ptr<TFestAllgEinst> oeffne();
    // Sets the key and the four option boxes. QList::value returns false past the end, so an empty
    // list unticks all four boxes and {true, true} ticks only the first two.
    void fuelleMaske(QWidget* fenster, const QString& parameter, const QList<bool>& boxen);
    // Counts the stored rows straight from the table, without going through what the editor's grid
    // shows.
    int anzahl() { return m_tdb->wert(QStringLiteral("SELECT COUNT(*) FROM AllgEinstellungen")).toInt(); }

    // Created once in initTestCase and kept for the whole run, so every test shares one database
    // and relies on init to empty the table.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated before each test so its recorded error texts, questions and queued answers start
    // empty.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstAllgEinst::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstAllgEinst::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Only this table is emptied. Tests that need a stored row insert it themselves after this.
    m_tdb->db().execute(QStringLiteral("DELETE FROM AllgEinstellungen"));
}

void TstAllgEinst::cleanup()
{
    // Dropping the scripted dialogs after each test means answers a test queued but never used
    // cannot reach the next one.
    m_dialoge.reset();
}

std::unique_ptr<TFestAllgEinst> TstAllgEinst::oeffne()
{
    return oeffneEditor<TFestAllgEinst>(*m_tdb);
}

void TstAllgEinst::fuelleMaske(QWidget* fenster, const QString& parameter, const QList<bool>& boxen)
{
    setzeWert(fenster, "Parameter", parameter);
    const char* namen[] = {"ParBox1", "ParBox2", "ParBox3", "ParBox4"};
    for (int i = 0; i < 4; ++i)
        setzeWert(fenster, namen[i], boxen.value(i));
}

void TstAllgEinst::leererSchluesselSpeichertNichts()
{
    auto fenster = oeffne();
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Allgemeine Einstellungen / Paramètres divers"));
    // A key made of one blank counts as empty, as the expected message shows.
    setzeWert(fenster.get(), "Parameter", QStringLiteral(" "));
    setzeWert(fenster.get(), "ParWertGanz", QStringLiteral("1 234"));
    setzeWert(fenster.get(), "ParWertKomma", QStringLiteral("Fr. 12.50"));
    // F5 in a field saves just as the save button does. Here the key check refuses, nothing is
    // written, and focus goes back to the key field.
    QTest::keyClick(control<QWidget>(fenster.get(), "ParWertKomma"), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Der Parameter darf nicht leer sein")});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), "Parameter"));
    QCOMPARE(anzahl(), 0);
    // The number fields are normalised all the same.
    QCOMPARE(wertVon(fenster.get(), "ParWertGanz").toString(), QStringLiteral("1234"));
    // The expected values follow from keeping digits and only the first point: "Fr. 12.50" leaves
    // ".1250", shown as 0.125, and "1 234" loses its blank.
    QCOMPARE(wertVon(fenster.get(), "ParWertKomma").toString(), QStringLiteral("0.125"));
}

void TstAllgEinst::zahlenfelder_data()
{
    QTest::addColumn<QString>("ganz");
    QTest::addColumn<QString>("komma");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("ganzGespeichert");
    QTest::addColumn<double>("kommaGespeichert");
    // A comma is dropped rather than read as a decimal mark, so "12,5" is stored as 125.
    QTest::newRow("Komma fällt weg") << "0" << "12,5" << "" << 0 << 125.0;
    QTest::newRow("Punkt") << "20" << "12.5" << "" << 20 << 12.5;
    QTest::newRow("leer ist 0") << "" << "" << "" << 0 << 0.0;
    // The whole-number field cuts off the fraction, so 12.7 becomes 12. The decimal field keeps a
    // leading minus.
    QTest::newRow("Bruch abgeschnitten") << "12.7" << "-0.5" << "" << 12 << -0.5;
    // Letters alone give 0. Of several points only the first counts, so "1.2.3" is stored as 1.23.
    QTest::newRow("Text ist 0") << "abc" << "1.2.3" << "" << 0 << 1.23;
    // 32767, the largest 16-bit signed value, still passes. The 40000 in the next row is refused
    // with the range message.
    QTest::newRow("grösste") << "32767" << "123456789012.345" << "" << 32767 << 123456789012.345;
    QTest::newRow("über 16 Bit") << "40000" << "0" << "Der Einstellwert ganzzahlig muss zwischen -32768 und 32767 liegen"
                                 << -1 << 0.0;
    // A minus inside the number is not removed. The text is refused, and the message quotes it as
    // typed.
    QTest::newRow("Minus in der Mitte") << "12-3" << "0" << "'12-3' ist kein gültiger ganzzahliger Wert." << -1 << 0.0;
    QTest::newRow("einsamer Punkt") << "0" << "." << "'.' ist kein gültiger Gleitkommawert." << -1 << 0.0;
    // Thirteen digits before the point are too many for the decimal field, while the twelve in the
    // row "grösste" pass.
    QTest::newRow("Komma zu gross") << "0" << "1234567890123" << "Die Zahl im Feld \"Einstellwert mit Kommastellen\" ist zu gross"
                                    << -1 << 0.0;
}

void TstAllgEinst::zahlenfelder()
{
    QFETCH(QString, ganz);
    QFETCH(QString, komma);
    QFETCH(QString, meldung);
    QFETCH(int, ganzGespeichert);
    QFETCH(double, kommaGespeichert);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("Stichoptionen Stiche addieren"), {});
    setzeWert(fenster.get(), "ParWertGanz", ganz);
    setzeWert(fenster.get(), "ParWertKomma", komma);
    klicke(fenster.get(), "ButtonSpeichern");
    // Each row expects either no message and one saved row, or exactly its own message and no row.
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(anzahl(), meldung.isEmpty() ? 1 : 0);
    // For refused rows the stored columns are never read, so their ganzGespeichert and
    // kommaGespeichert values are not compared.
    if (!meldung.isEmpty())
        return;
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT ParWertGanz FROM AllgEinstellungen")).toInt(), ganzGespeichert);
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT ParWertKomma FROM AllgEinstellungen")).toDouble(), kommaGespeichert);
    // The whole number saved under this key comes back from the settings loader as
    // anzahlKumulierteDoppel. The round trip therefore goes through the same reader,
    // InitAllgEinstellungen, that the other option tests use.
    QCOMPARE(AllgEinstellungen::InitAllgEinstellungen(m_tdb->db()).anzahlKumulierteDoppel, ganzGespeichert);
}

void TstAllgEinst::optionenWieDasFestprogrammLiest_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QList<bool>>("boxen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ganz");
    QTest::addColumn<AllgEinstellungen>("erwartet");
    // Each expected object starts from default-constructed options and sets only the fields its
    // key should change. The test then compares the loaded options with it as a whole.
    AllgEinstellungen issf;
    issf.issfModus = true;
    // The first and second boxes are both ticked, yet only issfModus is expected, so under this
    // key the second box yields no option.
    QTest::newRow("ISSF schliesst OP/FS aus") << "Stichoptionen ISSF" << QList<bool>{true, true} << "" << "0" << issf;
    AllgEinstellungen neuner;
    neuner.automatischeNummerierung = false;
    neuner.nummerierungNeunerSchritte = true;
    neuner.cursorAufLizenzNr = true;
    // With the first box unticked, automatischeNummerierung is expected false. Boxes two and four
    // set nummerierungNeunerSchritte and cursorAufLizenzNr.
    QTest::newRow("Schützen Nummer") << "Schützen Nummer" << QList<bool>{false, true, false, true} << "" << "0" << neuner;
    AllgEinstellungen versatz;
    versatz.issfNummerierung = true;
    versatz.issf2Text = 4;
    versatz.issfOffset = 30;
    // The text "4" is read as the number issf2Text and the whole-number field as issfOffset. The
    // third box sets issfNummerierung.
    QTest::newRow("ISSF 2 mit Werten") << "Stichoptionen ISSF 2" << QList<bool>{false, false, true} << "4" << "30"
                                       << versatz;
    AllgEinstellungen titel;
    titel.ranglistentitel1 = QStringLiteral("Schützenfest 'Oberland' 2025");
    // The apostrophes in the title must survive saving and loading unchanged.
    QTest::newRow("Ranglistentitel") << "Ranglistentitel 1" << QList<bool>{} << "Schützenfest 'Oberland' 2025" << "0"
                                     << titel;
    AllgEinstellungen anzeigetafel;
    anzeigetafel.anzeigetafelAdresse = QStringLiteral("https://resultate.festname.ch");
    // The leading blank and the trailing line break are expected to be trimmed before the address
    // reaches the options.
    QTest::newRow("Anzeigetafel") << "Anzeigetafel Adresse" << QList<bool>{} << " https://resultate.festname.ch\n"
                                  << "0" << anzeigetafel;
    // This key differs from "Schützen Nummer" only in spelling and yields default options, so keys
    // are matched by their exact text.
    QTest::newRow("unbekannter Schlüssel") << "Schuetzen Nummer" << QList<bool>{false, true} << "" << "0"
                                           << AllgEinstellungen();
}

void TstAllgEinst::optionenWieDasFestprogrammLiest()
{
    QFETCH(QString, parameter);
    QFETCH(QList<bool>, boxen);
    QFETCH(QString, text);
    QFETCH(QString, ganz);
    QFETCH(AllgEinstellungen, erwartet);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), parameter, boxen);
    setzeWert(fenster.get(), "ParText", text);
    setzeWert(fenster.get(), "ParWertGanz", ganz);
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Reading the options back through InitAllgEinstellungen, rather than the raw row, checks how
    // key, boxes and values map onto option fields.
    QCOMPARE(AllgEinstellungen::InitAllgEinstellungen(m_tdb->db()), erwartet);
}

void TstAllgEinst::anzeigetafelAdresseGeprueft_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("gespeichert");
    // An empty address is accepted and saved.
    QTest::newRow("leer: kein Code") << "Anzeigetafel Adresse" << "" << true;
    // A numeric host with a port passes. A missing scheme, an ftp scheme and a query string are
    // each refused.
    QTest::newRow("mit Port") << "Anzeigetafel Adresse" << "http://192.168.1.20:8080" << true;
    QTest::newRow("ohne Schema") << "Anzeigetafel Adresse" << "resultate.festname.ch" << false;
    QTest::newRow("anderes Schema") << "Anzeigetafel Adresse" << "ftp://resultate.festname.ch" << false;
    QTest::newRow("mit Abfrage") << "Anzeigetafel Adresse" << "https://festname.ch/?seite=1" << false;
    // The address check applies only to the "Anzeigetafel Adresse" key. The same schemeless text
    // under another key is saved.
    QTest::newRow("anderer Parameter") << "Ranglistentitel 1" << "resultate.festname.ch" << true;
}

// An address that no phone would open is refused before any card carries it.
void TstAllgEinst::anzeigetafelAdresseGeprueft()
{
    QFETCH(QString, parameter);
    QFETCH(QString, adresse);
    QFETCH(bool, gespeichert);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), parameter, {});
    setzeWert(fenster.get(), "ParText", adresse);
    // F5 pressed in the description field saves, so the check runs without touching the save
    // button.
    QTest::keyClick(control<QWidget>(fenster.get(), "ParBeschreibung"), Qt::Key_F5);
    QCOMPARE(anzahl(), gespeichert ? 1 : 0);
    QCOMPARE(m_dialoge->fehlerTexte,
             gespeichert ? QStringList()
                         : QStringList{QStringLiteral("Die Adresse der Anzeigetafel beginnt mit http:// oder https:// "
                                                      "und nennt den Server, z.B. https://resultate.festname.ch")});
    // On refusal, focus returns to the text field that holds the address.
    if (!gespeichert)
        QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), "ParText"));
}

void TstAllgEinst::ladenAendernUndTexte()
{
    // The row is written directly with ParBox2 set to 2, which must load as unticked, and with a
    // two-line description.
    m_tdb->db().execute(QStringLiteral(
        "INSERT INTO AllgEinstellungen (ParParameter, ParText, ParWertGanz, ParWertKomma, ParBox1, ParBox2, ParBox3, "
        "ParBox4, ParBox1Name, ParBox2Name, ParBox3Name, ParBox4Name, ParBeschreibung) VALUES ('Stichoptionen Waffe', "
        "'', 3, 2.5, 1, 2, 0, 1, 'Waffe übertragen', 'zwei', '', 'vier', 'Zeile 1\nZeile 2')"));
    auto fenster = oeffne();
    // Double-clicking the grid row with this key loads it into the mask. The test stops here if no
    // such row is shown.
    QVERIFY(doppelklickeZeile(fenster.get(), QStringLiteral("Stichoptionen Waffe")));
    QCOMPARE(wertVon(fenster.get(), "ParWertGanz").toString(), QStringLiteral("3"));
    // The decimal value is shown with three places, so 2.5 appears as "2.500".
    QCOMPARE(wertVon(fenster.get(), "ParWertKomma").toString(), QStringLiteral("2.500"));
    // Exactly 1 ticks a box.
    QCOMPARE(wertVon(fenster.get(), "ParBox1").toBool(), true);
    QCOMPARE(wertVon(fenster.get(), "ParBox2").toBool(), false);
    QCOMPARE(wertVon(fenster.get(), "ParBox4").toBool(), true);
    QCOMPARE(wertVon(fenster.get(), "ParBox1Name").toString(), QStringLiteral("Waffe übertragen"));
    QCOMPARE(wertVon(fenster.get(), "ParBeschreibung").toString(), QStringLiteral("Zeile 1\nZeile 2"));

    setzeWert(fenster.get(), "ParBox1", false);
    // The apostrophe in the box label must survive saving into the table.
    setzeWert(fenster.get(), "ParBox3Name", QStringLiteral("drei's"));
    klicke(fenster.get(), "ButtonSpeichern");
    // Saving the loaded key updates the existing row instead of adding a new one.
    QCOMPARE(anzahl(), 1);
    // The row map is keyed by upper-case column names, as the lookups below use.
    const QVariantMap zeile = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM AllgEinstellungen")).first();
    QCOMPARE(zeile.value("PARBOX1").toInt(), 0);
    // ParBox2, stored as 2 before, is written back as 0 because the box was shown unticked.
    QCOMPARE(zeile.value("PARBOX2").toInt(), 0);
    QCOMPARE(zeile.value("PARBOX4").toInt(), 1);
    QCOMPARE(zeile.value("PARBOX3NAME").toString(), QStringLiteral("drei's"));
    QCOMPARE(zeile.value("PARBESCHREIBUNG").toString(), QStringLiteral("Zeile 1\nZeile 2"));
    QCOMPARE(zeile.value("PARWERTKOMMA").toDouble(), 2.5);
    // With the first box unticked under this key, the loaded option waffeUebertragen is false.
    QVERIFY(!AllgEinstellungen::InitAllgEinstellungen(m_tdb->db()).waffeUebertragen);
}

void TstAllgEinst::umbenennenGibtZweiteZeile()
{
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("Ranglistentitel 1"), {});
    setzeWert(fenster.get(), "ParText", QStringLiteral("Titel"));
    klicke(fenster.get(), "ButtonSpeichern");
    // Changing only the key and saving again adds a second row. The first row stays, together with
    // its text.
    setzeWert(fenster.get(), "Parameter", QStringLiteral("Ranglistentitel 2"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl(), 2);
    QCOMPARE(gridErsteSpalte(fenster.get()), (QStringList{"Ranglistentitel 1", "Ranglistentitel 2"}));
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(m_tdb->db());
    QCOMPARE(optionen.ranglistentitel1, QStringLiteral("Titel"));
    // Both titles hold the same text because the mask was saved twice with only the key changed.
    QCOMPARE(optionen.ranglistentitel2, QStringLiteral("Titel"));
}

void TstAllgEinst::loeschen_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << "Stichoptionen ISSF" << true << 1 << 0;
    // Answering no keeps the row and leaves the key in the mask.
    QTest::newRow("Nein") << "Stichoptionen ISSF" << false << 1 << 1;
    // A key without a stored row, and an empty key, lead to no question and no deletion.
    QTest::newRow("nicht in der Tabelle") << "Stichoptionen ISSF 3" << true << 0 << 1;
    QTest::newRow("leer") << "" << true << 0 << 1;
}

void TstAllgEinst::loeschen()
{
    QFETCH(QString, parameter);
    QFETCH(bool, antwort);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    m_tdb->db().execute(QStringLiteral("INSERT INTO AllgEinstellungen (ParParameter, ParBox1) VALUES ('Stichoptionen ISSF', 1)"));
    auto fenster = oeffne();
    setzeWert(fenster.get(), "Parameter", parameter);
    // The answer is queued before the click. When no question is asked, it simply stays unused.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?"));
    QCOMPARE(anzahl(), danach);
    // After a deletion the key field is emptied. Otherwise it keeps what was typed.
    QCOMPARE(wertVon(fenster.get(), "Parameter").toString(), danach == 0 ? QString() : parameter);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstAllgEinst::clearUndGrid()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO AllgEinstellungen (ParParameter, ParBox1) VALUES ('Stichoptionen ISSF', 1)"));
    auto fenster = oeffne();
    auto* grid = control<QTableView>(fenster.get(), "DBGridSF");
    // The grid's four columns open with fixed widths of 200, 200, 50 and 50.
    const QList<int> breiten{grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2), grid->columnWidth(3)};
    QCOMPARE(breiten, (QList<int>{200, 200, 50, 50}));
    fuelleMaske(fenster.get(), QStringLiteral("X"), {true, true, true, true});
    for (const char* feld : {"ParText", "ParBox2Name", "ParBeschreibung", "ParWertGanz", "ParWertKomma"})
        setzeWert(fenster.get(), feld, QStringLiteral("7"));
    // F11 clears the mask: texts become empty, the numbers return to 0 and 0.000, and all four
    // boxes are unticked.
    QTest::keyClick(control<QWidget>(fenster.get(), "ParBeschreibung"), Qt::Key_F11);
    for (const char* feld : {"Parameter", "ParText", "ParBox2Name", "ParBeschreibung"})
        QCOMPARE(wertVon(fenster.get(), feld).toString(), QString());
    QCOMPARE(wertVon(fenster.get(), "ParWertGanz").toString(), QStringLiteral("0"));
    QCOMPARE(wertVon(fenster.get(), "ParWertKomma").toString(), QStringLiteral("0.000"));
    for (const char* box : {"ParBox1", "ParBox2", "ParBox3", "ParBox4"})
        QVERIFY2(!wertVon(fenster.get(), box).toBool(), box);
    // Clearing touches only the mask, so the stored row is still listed in the grid.
    QCOMPARE(gridZeilen(fenster.get()), 1);
}

void TstAllgEinst::sprache()
{
    SprachTabelle sprache;
    // Only the entries set here are filled; every other entry stays empty.
    sprache.setzeEintrag(686, QStringLiteral("Le paramètre ne doit pas être vide"));
    sprache.setzeEintrag(574, QStringLiteral("Effacer ?"));
    sprache.setzeEintrag(676, QStringLiteral("Options"));
    sprache.setzeEintrag(672, QStringLiteral("Paramètre"));
    sprache.setzeEintrag(520, QStringLiteral("Choisir une entrée ==>"));
    sprache.setzeEintrag(453, QStringLiteral("Enregistrer"));
    sprache.setzeEintrag(795, QStringLiteral("Adresse du serveur de résultats invalide"));
    m_tdb->db().execute(QStringLiteral("INSERT INTO AllgEinstellungen (ParParameter) VALUES ('Ranglistentitel 1')"));
    auto fenster = oeffne();
    // Applying the language table sets the open window's labels, title and button texts. The
    // messages checked below also use the entries set above.
    fenster->ZeigeFelderInSpracheAn(sprache);
    QCOMPARE(control<QGroupBox>(fenster.get(), "GroupBoxOptionen")->title(), QStringLiteral("Options"));
    QCOMPARE(control<QLabel>(fenster.get(), "LabelParameter")->text(), QStringLiteral("Paramètre"));
    QCOMPARE(control<QLabel>(fenster.get(), "LabelMausklick")->text(), QStringLiteral("Choisir une entrée ==>"));
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonSpeichern")->text(), QStringLiteral("Enregistrer"));
    // An empty entry keeps the built-in text.
    QCOMPARE(control<QLabel>(fenster.get(), "LabelBeschreibung")->text(), QStringLiteral("Beschreibung"));
    // The key is still empty, so saving yields the translated empty-key message.
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Le paramètre ne doit pas être vide")});
    setzeWert(fenster.get(), "Parameter", QStringLiteral("Ranglistentitel 1"));
    // No answer is queued here; the test only checks the translated question text.
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Effacer ?")});
    setzeWert(fenster.get(), "Parameter", QStringLiteral("Anzeigetafel Adresse"));
    setzeWert(fenster.get(), "ParText", QStringLiteral("festname.ch"));
    klicke(fenster.get(), "ButtonSpeichern");
    // The address check reports through its own language entry. last() is used because the earlier
    // empty-key message is still in the list.
    QCOMPARE(m_dialoge->fehlerTexte.last(), QStringLiteral("Adresse du serveur de résultats invalide"));
}

QTEST_MAIN(TstAllgEinst)
#include "tst_allgeinst.moc"
