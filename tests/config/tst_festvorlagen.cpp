// The template editor TFestVorlagen on a real event database: the twin of the
// competition editor without the columns templates lack.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestStiche.h"
#include "TFestVorlagen.h"
#include "TestDatenbank.h"

#include <QLabel>
#include <QtTest>

// Qt Test suite that drives the template editor TFestVorlagen against one TestDatenbank kept for
// the whole run. Before each test, init empties the competition, template and mandatory-table-name
// tables, makes sure the distance '300 m' exists, and creates a new SkriptDialoge. Each test opens
// a fresh editor through oeffne, fills fields by object name, clicks buttons and then checks rows
// in StichVorlagen. SkriptDialoge records the error texts and questions the editor shows and hands
// out queued answers to its questions.
class TstFestVorlagen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void maskeOhneStichSteuerelemente();
    void pruefung_data();
    void pruefung();
    void speichernLadenAendern();
    void loeschenFragtUndLaesstSticheStehen_data();
    void loeschenFragtUndLaesstSticheStehen();
    void pflichtTabellenNurEingebaut();

private:
    std::unique_ptr<TFestVorlagen> oeffne();
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }

    // Created once in initTestCase; per-test isolation comes only from the table cleanup in init.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated in init and dropped in cleanup, so fehlerTexte and fragen hold only what the
    // current test triggered.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstFestVorlagen::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstFestVorlagen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Emptying these tables lets checks such as COUNT(*) = 0 in pruefung hold whatever earlier
    // tests saved.
    for (const char* tabelle : {"StichDefinitionen", "StichVorlagen", "PflichtTabelleNamen"})
        m_tdb->db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // UPDATE OR INSERT leaves a single '300 m' row however often init runs, so the Distanz field
    // can be set to it in speichernLadenAendern.
    m_tdb->db().execute(QStringLiteral("UPDATE OR INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
}

void TstFestVorlagen::cleanup()
{
    m_dialoge.reset();
}

std::unique_ptr<TFestVorlagen> TstFestVorlagen::oeffne()
{
    return oeffneEditor<TFestVorlagen>(*m_tdb);
}

void TstFestVorlagen::maskeOhneStichSteuerelemente()
{
    auto fenster = oeffne();
    for (const char* fehlt : {"ButtonKopieren", "WettkampfVorlage", "CheckBoxAktiv"})
        QVERIFY2(!fenster->findChild<QWidget*>(QLatin1String(fehlt)), fehlt);
    const std::pair<const char*, const char*> texte[] = {
        {"LabelStichName", "Stich-/Wettkampf-Name"}, {"LabelAnzahlPassen", "Anzahl Passen"},
        {"LabelDoppelOhneMun", "Doppelgeld ohne Mun. (Pistolen)"}};
    for (const auto& [name, text] : texte)
        QCOMPARE(control<QLabel>(fenster.get(), name)->text(), QString::fromUtf8(text));
    QCOMPARE(control<QCheckBox>(fenster.get(), "CheckBoxFinal")->text(), QStringLiteral("Wettkampf ist ein Final"));
    QCOMPARE(control<QCheckBox>(fenster.get(), "CheckBox3St")->text(), QStringLiteral("3-Stellungs-Match"));
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonLoeschen")->text(), QStringLiteral("Vorlage löschen"));
    QCOMPARE(wertVon(fenster.get(), "StichNr").toString(), QString());
    QCOMPARE(wertVon(fenster.get(), "ReduktionJunioren").toString(), QStringLiteral("5.00"));
    QVERIFY(wertVon(fenster.get(), "CheckBoxKarte").toBool());
}

void TstFestVorlagen::pruefung_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("meldung");
    // The same message is expected for 7 and for 0, so both the upper and the lower bound are
    // tested.
    const QString nrMeldung = QStringLiteral("Die Stich-Nr. muss zwischen 1 und 5 sein, bei ISSF-Wettkämpfen immer 1");
    QTest::newRow("Nr 7") << "7" << "0" << nrMeldung;
    QTest::newRow("Nr 0") << "0" << "0" << nrMeldung;
    QTest::newRow("ohne Programm-Nr") << "1" << "" << "Stich-Nr. und Programm-Nr. dürfen nicht leer sein";
    // Only this row has valid numbers, so only here does the check reach Doppel, which every row
    // fills with the text "zwanzig"; exactly one message is expected per save.
    QTest::newRow("Doppelgeld Text") << "1" << "0" << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
}

void TstFestVorlagen::pruefung()
{
    QFETCH(QString, nummer);
    QFETCH(QString, programm);
    QFETCH(QString, meldung);
    auto fenster = oeffne();
    setzeWert(fenster.get(), "StichName", QStringLiteral("Standard"));
    setzeWert(fenster.get(), "StichNr", nummer);
    setzeWert(fenster.get(), "StichNrProgramm", programm);
    setzeWert(fenster.get(), "Doppel", QStringLiteral("zwanzig"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // A save that fails a check must write no row.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichVorlagen"), 0);
}

void TstFestVorlagen::speichernLadenAendern()
{
    auto fenster = oeffne();
    const QList<std::pair<const char*, QVariant>> vorlage = {
        {"StichName", QStringLiteral("Feld 'Standard'")}, {"StichNr", QStringLiteral("4")},
        {"Distanz", QStringLiteral("300 m")},            {"PflichtTabelle", QStringLiteral("SG KSV 300m 2011")},
        {"AnzahlSchuesse", QStringLiteral("18")},        {"CheckBoxFinal", true},
        {"CheckBoxKranz", true},                         {"CheckBoxKarte", false},
        {"MaxSchussWert", QStringLiteral("5")},          {"Doppel", QStringLiteral("0")},
        {"Stufe1", QStringLiteral("0")},                 {"ScheibenBild", QStringLiteral("300m A5")},
        {"Naturalgabe", QStringLiteral("Bier")},         {"Bemerkungen", QStringLiteral("Feldschiessen")},
    };
    for (const auto& [name, wert] : vorlage)
        setzeWert(fenster.get(), name, wert);
    // Templates hold no price without ammunition: what is typed there is not kept.
    setzeWert(fenster.get(), "DoppelOhneMun", QStringLiteral("9.00"));
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The single quote in the name is doubled inside the SQL literal. ReduktionJunioren = 5 comes
    // from the mask default, not from the list above.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichVorlagen WHERE StichName = 'Feld ''Standard''' AND StichNr = 4 "
                    "AND Distanz = '300 m' AND PflichtTabelle = 'SG KSV 300m 2011' AND AnzahlSchuesse = 18 "
                    "AND StichIstFinal = 1 AND KranzVorhanden = 1 AND KarteVorhanden = 0 AND MaxSchussWert = 5 "
                    "AND ScheibenBild = '300m A5' AND NaturalGabeName = 'Bier' AND ReduktionJunioren = 5"),
             1);

    // A second save under the same name must update the stored row: the count stays 1 and the shot
    // count becomes 12.
    setzeWert(fenster.get(), "AnzahlSchuesse", QStringLiteral("12"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichVorlagen"), 1);
    QCOMPARE(anzahl("SELECT AnzahlSchuesse FROM StichVorlagen"), 12);

    klicke(fenster.get(), "ButtonClear");
    QCOMPARE(wertVon(fenster.get(), "StichName").toString(), QString());
    // Returns whether a row with this text was found; the double click loads that template back
    // into the mask.
    QVERIFY(doppelklickeZeile(fenster.get(), "Feld 'Standard'"));
    for (const auto& [name, wert] : vorlage) {
        if (QByteArray(name) == "AnzahlSchuesse")
            continue;
        const QVariant gezeigt = wertVon(fenster.get(), name);
        if (wert.typeId() == QMetaType::Bool)
            QVERIFY2(gezeigt.toBool() == wert.toBool(), name);
        else if (QByteArray(name) != "MaxSchussWert" && QByteArray(name) != "Doppel" && QByteArray(name) != "Stufe1")
            QVERIFY2(gezeigt.toString() == wert.toString(), name);
    }
    QCOMPARE(wertVon(fenster.get(), "MaxSchussWert").toString(), QStringLiteral("5.0"));
    QCOMPARE(wertVon(fenster.get(), "Stufe1").toString(), QStringLiteral("0.00"));
}

void TstFestVorlagen::loeschenFragtUndLaesstSticheStehen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TstFestVorlagen::loeschenFragtUndLaesstSticheStehen()
{
    QFETCH(bool, antwort);
    m_tdb->db().execute(QStringLiteral(
        "INSERT INTO StichVorlagen (StichName, StichNr, Distanz, AnzahlSchuesse, DoppelGeld, ReduktionJunioren, "
        "ScheibenBild) VALUES ('Standard', 1, '300 m', 20, 30, 5, '300m A10')"));
    // A competition copied from the template and saved.
    {
        // The block scope destroys the competition editor before the template editor opens.
        TFestStiche stiche(m_tdb->datenbankName(), nullptr);
        stiche.FormCreate();
        stiche.show();
        setzeWert(&stiche, "StichName", QStringLiteral("Sektion"));
        setzeWert(&stiche, "StichNr", QStringLiteral("1"));
        setzeWert(&stiche, "WettkampfVorlage", QStringLiteral("Standard"));
        klicke(&stiche, "ButtonKopieren");
        klicke(&stiche, "ButtonSpeichern");
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    }
    QCOMPARE(anzahl("SELECT AnzahlSchuesse FROM StichDefinitionen WHERE StichName = 'Sektion'"), 20);

    auto fenster = oeffne();
    QVERIFY(doppelklickeZeile(fenster.get(), "Standard"));
    // Consumed by the confirmation question that the delete button asks.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Wollen Sie wirklich die Vorlage in der Datenbank löschen ?")});
    // Answering yes removes the template, answering no keeps it.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichVorlagen"), antwort ? 0 : 1);
    // In both cases the competition copied earlier keeps its values; deleting the template does
    // not touch StichDefinitionen.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen WHERE StichName = 'Sektion' AND AnzahlSchuesse = 20 "
                    "AND DoppelGeld = 30"),
             1);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstFestVorlagen::pflichtTabellenNurEingebaut()
{
    // A user-defined name, added to check that the editor does not offer it.
    m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('Eigene 2024')"));
    auto fenster = oeffne();
    auto* pflicht = control<QComboBox>(fenster.get(), "PflichtTabelle");
    // The combo box holds 12 entries and not the added name, so its list does not include names
    // added to PflichtTabelleNamen.
    QCOMPARE(pflicht->count(), 12);
    QCOMPARE(pflicht->findText(QStringLiteral("Eigene 2024")), -1);
}

QTEST_MAIN(TstFestVorlagen)
#include "tst_festvorlagen.moc"
