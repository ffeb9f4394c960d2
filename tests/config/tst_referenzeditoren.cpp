// The editor pattern and the five reference editors (distances, weapons, age
// categories, weapon category names, weapon categories), driven through their
// windows on a real event database.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestAlterskat.h"
#include "TFestDistanzen.h"
#include "TFestWaffen.h"
#include "TFestWaffenkat.h"
#include "TFestWaffenkatName.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// All three helpers fail the lookup through control when no child of that type and name exists.
void setzeText(QWidget* fenster, const char* name, const QString& text)
{
    control<QLineEdit>(fenster, name)->setText(text);
}

QString text(QWidget* fenster, const char* name)
{
    return control<QLineEdit>(fenster, name)->text();
}

// findText returns -1 for a text not in the list, and the empty string is used that way to leave a
// list unselected.
void waehle(QWidget* fenster, const char* name, const QString& eintrag)
{
    auto* liste = control<QComboBox>(fenster, name);
    liste->setCurrentIndex(liste->findText(eintrag));
}

} // namespace

// Opens each reference editor on the shared test database, changes its fields as a user would, and
// checks the tables, the grid and the scripted dialog records.
class TstReferenzeditoren : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void distanzSpeichernLadenUndNochmalsSpeichern();
    void leereDistanzWirdAbgewiesen();
    void loeschenFragtZuerst_data();
    void loeschenFragtZuerst();
    void loeschenOhneSchluesselOderZeileTutNichts_data();
    void loeschenOhneSchluesselOderZeileTutNichts();
    void tastenSpeichernUndLeeren_data();
    void tastenSpeichernUndLeeren();

    void waffeOhneFaktorSpeichertEins();
    void waffePruefung_data();
    void waffePruefung();
    void waffeLadenAendernUndLeeren();
    void distanzlisteZeigtNeueDistanzen();

    void alterskategoriePruefung_data();
    void alterskategoriePruefung();
    void alterskategorieSpeichernAendernLeeren();
    void zahlfeldMitTextGibtMeldung();

    void kategorieNameMitApostroph();
    void kategorieNameLoeschenLaesstZuordnungen();

    void waffenkategorieListenUndSpeichern();
    void waffenkategoriePruefung_data();
    void waffenkategoriePruefung();
    void andereKategorieLeertWaffe();

private:
    // Opens a fresh editor of type F on the shared database for one test.
    template<class F>
    std::unique_ptr<F> oeffne();
    // Reads the first column of the first row as an integer, e.g. a COUNT(*) or a 0/1 flag.
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }

    // Created once and shared; init empties the five reference tables before each test.
    std::unique_ptr<TestDatenbank> m_tdb;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstReferenzeditoren::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstReferenzeditoren::init()
{
    // New scripted dialogs per test, so answer queues and recorded texts never carry over between
    // tests.
    m_dialoge = std::make_unique<SkriptDialoge>();
    // The delivered reference rows are not part of these tests.
    for (const char* tabelle : {"Distanzen", "WaffenArten", "Alterskategorien", "WaffenKategorieNamen", "WaffenKategorien"})
        m_tdb->db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
}

void TstReferenzeditoren::cleanup()
{
    m_dialoge.reset();
}

template<class F>
std::unique_ptr<F> TstReferenzeditoren::oeffne()
{
    return oeffneEditor<F>(*m_tdb);
}

void TstReferenzeditoren::distanzSpeichernLadenUndNochmalsSpeichern()
{
    auto fenster = oeffne<TFestDistanzen>();
    // The distance field accepts at most ten characters.
    QCOMPARE(control<QLineEdit>(fenster.get(), "Distanz")->maxLength(), 10);
    // The apostrophe in "D'Arc 300" checks that saving and reading back survive a quote in the
    // key.
    for (const QString& distanz : {QStringLiteral("50 m"), QStringLiteral("D'Arc 300"), QStringLiteral("10 m")}) {
        setzeText(fenster.get(), "Distanz", distanz);
        klicke(fenster.get(), "ButtonSpeichern");
        // The mask keeps what was saved.
        QCOMPARE(text(fenster.get(), "Distanz"), distanz);
    }
    // The grid sorts as text, so "10 m" and "50 m" come before "D'Arc 300", whatever order they
    // were saved in.
    QCOMPARE(gridErsteSpalte(fenster.get()), (QStringList{"10 m", "50 m", "D'Arc 300"}));

    klicke(fenster.get(), "ButtonClear");
    QCOMPARE(text(fenster.get(), "Distanz"), QString());
    // Double-clicking a grid row loads it into the mask after Clear emptied it.
    QVERIFY(doppelklickeZeile(fenster.get(), "D'Arc 300"));
    QCOMPARE(text(fenster.get(), "Distanz"), QStringLiteral("D'Arc 300"));

    // An existing distance: nothing changes, nothing is reported.
    klicke(fenster.get(), "ButtonSpeichern");
    // Still three rows: saving an existing key adds none.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Distanzen"), 3);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
}

void TstReferenzeditoren::leereDistanzWirdAbgewiesen()
{
    auto fenster = oeffne<TFestDistanzen>();
    // Only spaces counts as empty: the error is reported, focus returns to the field, and nothing
    // is stored.
    setzeText(fenster.get(), "Distanz", QStringLiteral("   "));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Die Distanz darf nicht leer sein")});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), "Distanz"));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Distanzen"), 0);
}

void TstReferenzeditoren::loeschenFragtZuerst_data()
{
    // antwort is the scripted reply to the confirmation question; distanzenDanach is the row count
    // expected after it.
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("distanzenDanach");
    QTest::newRow("Ja") << true << 0;
    QTest::newRow("Nein") << false << 1;
}

void TstReferenzeditoren::loeschenFragtZuerst()
{
    QFETCH(bool, antwort);
    QFETCH(int, distanzenDanach);
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    // A weapon on this distance, to show that deleting the distance leaves its weapons in place.
    m_tdb->db().execute(QStringLiteral("INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300 m', 'Stgw 90')"));
    auto fenster = oeffne<TFestDistanzen>();
    QVERIFY(doppelklickeZeile(fenster.get(), "300 m"));
    // Queued before the click, because the question is asked during it.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen,
             QStringList{QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?")});
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Distanzen"), distanzenDanach);
    // A yes empties the mask, a no keeps the loaded distance.
    QCOMPARE(text(fenster.get(), "Distanz"), antwort ? QString() : QStringLiteral("300 m"));
    QCOMPARE(gridErsteSpalte(fenster.get()).size(), distanzenDanach);
    // Weapons of the distance stay.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenArten WHERE Distanz = '300 m'"), 1);
}

// Two keys that match no row: an empty one and one never stored.
void TstReferenzeditoren::loeschenOhneSchluesselOderZeileTutNichts_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::newRow("leer") << QString();
    QTest::newRow("unbekannt") << QStringLiteral("999 m");
}

void TstReferenzeditoren::loeschenOhneSchluesselOderZeileTutNichts()
{
    QFETCH(QString, distanz);
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    auto fenster = oeffne<TFestDistanzen>();
    setzeText(fenster.get(), "Distanz", distanz);
    // An answer is queued anyway, so that a question asked by mistake would still be answered and
    // then caught by the check on fragen.
    m_dialoge->antworten.enqueue(true);
    klicke(fenster.get(), "ButtonLoeschen");
    QVERIFY(m_dialoge->fragen.isEmpty());
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(text(fenster.get(), "Distanz"), distanz);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Distanzen"), 1);
}

// F5 saves from the field, the grid or a button, but not with Shift or Ctrl held; F11 empties the
// field without saving, but not with Alt held.
void TstReferenzeditoren::tastenSpeichernUndLeeren_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("umschalter");
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<QString>("feldDanach");
    const auto keine = Qt::KeyboardModifiers();
    QTest::newRow("F5 im Feld") << "Distanz" << int(Qt::Key_F5) << keine << 1 << "25 m";
    QTest::newRow("F5 im Grid") << "DBGridSF" << int(Qt::Key_F5) << keine << 1 << "25 m";
    QTest::newRow("F5 auf Knopf") << "ButtonClear" << int(Qt::Key_F5) << keine << 1 << "25 m";
    QTest::newRow("Umschalt+F5") << "Distanz" << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0
                                 << "25 m";
    QTest::newRow("Strg+F5") << "Distanz" << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0
                             << "25 m";
    QTest::newRow("F11 im Feld") << "Distanz" << int(Qt::Key_F11) << keine << 0 << "";
    QTest::newRow("F11 im Grid") << "DBGridSF" << int(Qt::Key_F11) << keine << 0 << "";
    QTest::newRow("Alt+F11") << "Distanz" << int(Qt::Key_F11) << Qt::KeyboardModifiers(Qt::AltModifier) << 0
                             << "25 m";
}

void TstReferenzeditoren::tastenSpeichernUndLeeren()
{
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, umschalter);
    QFETCH(int, gespeichert);
    QFETCH(QString, feldDanach);
    auto fenster = oeffne<TFestDistanzen>();
    setzeText(fenster.get(), "Distanz", QStringLiteral("25 m"));
    // The widget given focus is looked up by its object name, and the key goes to it.
    auto* ziel = control<QWidget>(fenster.get(), qPrintable(fokus));
    QTest::keyClick(ziel, Qt::Key(taste), umschalter);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Distanzen"), gespeichert);
    QCOMPARE(text(fenster.get(), "Distanz"), feldDanach);
}

void TstReferenzeditoren::waffeOhneFaktorSpeichertEins()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('50 m')"));
    auto fenster = oeffne<TFestWaffen>();
    // The factor field is hidden but still read when saving.
    QVERIFY(!control<QWidget>(fenster.get(), "WaffenFaktor")->isVisible());
    waehle(fenster.get(), "Distanz", QStringLiteral("50 m"));
    setzeText(fenster.get(), "Waffe", QStringLiteral("Pistole 'Sport'"));
    // An empty factor is saved as 1.0, and the unchecked box as MitMunition 0.
    setzeText(fenster.get(), "WaffenFaktor", QString());
    control<QCheckBox>(fenster.get(), "BoxMunInbegriffen")->setChecked(false);
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The name is quoted with doubled apostrophes in the SQL literal, matching the saved text
    // Pistole 'Sport'.
    QCOMPARE(m_tdb->wert("SELECT WaffenFaktor FROM WaffenArten WHERE WaffenName = 'Pistole ''Sport'''").toDouble(), 1.0);
    QCOMPARE(anzahl("SELECT MitMunition FROM WaffenArten WHERE WaffenName = 'Pistole ''Sport'''"), 0);
}

void TstReferenzeditoren::waffePruefung_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // Distance is checked before weapon: when both are empty only the distance is reported and
    // focused.
    QTest::newRow("ohne Distanz") << "" << "Stgw 90" << "Die Distanz darf nicht leer sein" << "Distanz";
    QTest::newRow("ohne Waffe") << "300 m" << " " << "Die Waffe darf nicht leer sein" << "Waffe";
    QTest::newRow("beides leer") << "" << "" << "Die Distanz darf nicht leer sein" << "Distanz";
}

void TstReferenzeditoren::waffePruefung()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    auto fenster = oeffne<TFestWaffen>();
    // An empty distance leaves the list unselected, since no entry has empty text.
    waehle(fenster.get(), "Distanz", distanz);
    setzeText(fenster.get(), "Waffe", waffe);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenArten"), 0);
}

void TstReferenzeditoren::waffeLadenAendernUndLeeren()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('50 m')"));
    m_tdb->db().execute(QStringLiteral(
        "INSERT INTO WaffenArten (Distanz, WaffenName, MitMunition, WaffenFaktor) VALUES ('50 m', 'Sport', 0, 1.25)"));
    auto fenster = oeffne<TFestWaffen>();
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->count(), 2);
    QVERIFY(doppelklickeZeile(fenster.get(), "50 m"));
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->currentText(), QStringLiteral("50 m"));
    QCOMPARE(text(fenster.get(), "Waffe"), QStringLiteral("Sport"));
    // The factor is shown with three decimals, e.g. 1.25 as "1.250".
    QCOMPARE(text(fenster.get(), "WaffenFaktor"), QStringLiteral("1.250"));
    QVERIFY(!control<QCheckBox>(fenster.get(), "BoxMunInbegriffen")->isChecked());

    // The same key again updates the row in place.
    control<QCheckBox>(fenster.get(), "BoxMunInbegriffen")->setChecked(true);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenArten"), 1);
    // The update changed the flag and kept the factor 1.25 as it was loaded.
    QCOMPARE(anzahl("SELECT MitMunition FROM WaffenArten"), 1);
    QCOMPARE(m_tdb->wert("SELECT WaffenFaktor FROM WaffenArten").toDouble(), 1.25);

    // Clear restores the defaults of a new weapon: no distance selected, empty name, factor "1"
    // and the box checked.
    klicke(fenster.get(), "ButtonClear");
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->currentIndex(), -1);
    QCOMPARE(text(fenster.get(), "Waffe"), QString());
    QCOMPARE(text(fenster.get(), "WaffenFaktor"), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(fenster.get(), "BoxMunInbegriffen")->isChecked());

    QVERIFY(doppelklickeZeile(fenster.get(), "50 m"));
    m_dialoge->antworten.enqueue(true);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenArten"), 0);
}

void TstReferenzeditoren::distanzlisteZeigtNeueDistanzen()
{
    auto fenster = oeffne<TFestWaffen>();
    // The distance list starts empty because init emptied Distanzen.
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->count(), 0);
    // Defined in the distance editor while this window stays open.
    auto distanzen = oeffne<TFestDistanzen>();
    setzeText(distanzen.get(), "Distanz", QStringLiteral("10 m G"));
    klicke(distanzen.get(), "ButtonSpeichern");
    // Hiding and showing again refills the list, so a distance saved in the other editor now
    // appears.
    fenster->hide();
    fenster->show();
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->itemText(0), QStringLiteral("10 m G"));
}

void TstReferenzeditoren::alterskategoriePruefung_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // The expected text ends with a space, and the comparison is exact, so it must stay.
    const QString bereich = QStringLiteral("VON muss kleiner als BIS und beide müssen zwischen 1 und 120 sein ");
    // Equal bounds and a lower bound of 0 are accepted; a lower bound above the upper one or an
    // upper bound above 120 is refused with focus on AlterBis.
    QTest::newRow("20 bis 20") << "20" << "20" << "" << "";
    QTest::newRow("0 bis 16") << "0" << "16" << "" << "";
    QTest::newRow("21 bis 20") << "21" << "20" << bereich << "AlterBis";
    QTest::newRow("20 bis 121") << "20" << "121" << bereich << "AlterBis";
    // An empty bound is refused with focus on the empty field, whichever of the two it is.
    QTest::newRow("bis leer") << "20" << "" << "Alter von bis darf nicht leer sein" << "AlterBis";
    QTest::newRow("von leer") << "" << "30" << "Alter von bis darf nicht leer sein" << "AlterVon";
}

void TstReferenzeditoren::alterskategoriePruefung()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    auto fenster = oeffne<TFestAlterskat>();
    setzeText(fenster.get(), "Alterskategorie", QStringLiteral("J"));
    setzeText(fenster.get(), "AlterskatName", QStringLiteral("Junioren"));
    setzeText(fenster.get(), "AlterVon", von);
    setzeText(fenster.get(), "AlterBis", bis);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Alterskategorien"), meldung.isEmpty() ? 1 : 0);
    // Focus is only checked for refused rows.
    if (!fokus.isEmpty())
        QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
}

void TstReferenzeditoren::alterskategorieSpeichernAendernLeeren()
{
    auto fenster = oeffne<TFestAlterskat>();
    // Cleared at creation: the defaults of a new entry.
    QCOMPARE(text(fenster.get(), "SortierReihenfolge"), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(fenster.get(), "CheckBoxAufwaertsSortieren")->isChecked());
    // Digits only in the age fields.
    QTest::keyClicks(control<QLineEdit>(fenster.get(), "AlterVon"), QStringLiteral("2a-0"));
    QCOMPARE(text(fenster.get(), "AlterVon"), QStringLiteral("20"));
    setzeText(fenster.get(), "Alterskategorie", QStringLiteral("S"));
    setzeText(fenster.get(), "AlterskatName", QStringLiteral("Senioren"));
    setzeText(fenster.get(), "AlterBis", QStringLiteral("45"));
    // S is saved with the defaults, sort order 1 and ascending; V is saved with 3 and descending.
    klicke(fenster.get(), "ButtonSpeichern");
    setzeText(fenster.get(), "Alterskategorie", QStringLiteral("V"));
    setzeText(fenster.get(), "AlterskatName", QStringLiteral("Veteranen"));
    setzeText(fenster.get(), "AlterVon", QStringLiteral("60"));
    setzeText(fenster.get(), "AlterBis", QStringLiteral("120"));
    setzeText(fenster.get(), "SortierReihenfolge", QStringLiteral("3"));
    control<QCheckBox>(fenster.get(), "CheckBoxAufwaertsSortieren")->setChecked(false);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(gridErsteSpalte(fenster.get()), (QStringList{"S", "V"}));

    // Loading S shows the defaults it was saved with.
    QVERIFY(doppelklickeZeile(fenster.get(), "S"));
    QCOMPARE(text(fenster.get(), "AlterskatName"), QStringLiteral("Senioren"));
    QCOMPARE(text(fenster.get(), "AlterVon"), QStringLiteral("20"));
    QCOMPARE(text(fenster.get(), "SortierReihenfolge"), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(fenster.get(), "CheckBoxAufwaertsSortieren")->isChecked());
    setzeText(fenster.get(), "AlterskatName", QStringLiteral("Senioren (alt)"));
    // Saving under the loaded key overwrites the name, and the count stays at 2.
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_tdb->wert("SELECT AlterskatName FROM Alterskategorien WHERE Alterskat = 'S'").toString(),
             QStringLiteral("Senioren (alt)"));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Alterskategorien"), 2);
    QCOMPARE(anzahl("SELECT SortierenAufwaerts FROM Alterskategorien WHERE Alterskat = 'V'"), 0);

    // Clear empties the four text fields and restores sort order 1 and ascending.
    klicke(fenster.get(), "ButtonClear");
    for (const char* name : {"Alterskategorie", "AlterskatName", "AlterVon", "AlterBis"})
        QCOMPARE(text(fenster.get(), name), QString());
    QCOMPARE(text(fenster.get(), "SortierReihenfolge"), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(fenster.get(), "CheckBoxAufwaertsSortieren")->isChecked());
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstReferenzeditoren::zahlfeldMitTextGibtMeldung()
{
    auto fenster = oeffne<TFestAlterskat>();
    setzeText(fenster.get(), "Alterskategorie", QStringLiteral("E"));
    setzeText(fenster.get(), "AlterskatName", QStringLiteral("Elite"));
    setzeText(fenster.get(), "AlterVon", QStringLiteral("21"));
    setzeText(fenster.get(), "AlterBis", QStringLiteral("45"));
    // A word in an integer field is refused with the field's label in the message and focus back
    // on it; nothing is stored.
    setzeText(fenster.get(), "SortierReihenfolge", QStringLiteral("erste"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte,
             QStringList{QStringLiteral("Im Feld \"Sortier-Reihenfolge\" muss eine ganze Zahl stehen")});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), "SortierReihenfolge"));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM Alterskategorien"), 0);
}

void TstReferenzeditoren::kategorieNameMitApostroph()
{
    auto fenster = oeffne<TFestWaffenkatName>();
    // The field starts empty, so the first save is refused.
    QCOMPARE(text(fenster.get(), "WaffenKategorie"), QString());
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Die Kategorie darf nicht leer sein")});
    const QString name = QStringLiteral("Kat. 'A' d'élite");
    setzeText(fenster.get(), "WaffenKategorie", name);
    klicke(fenster.get(), "ButtonSpeichern");
    // A second save of the same name adds no row and no second message, so one error remains at
    // the end.
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorieNamen"), 1);
    klicke(fenster.get(), "ButtonClear");
    QVERIFY(doppelklickeZeile(fenster.get(), name));
    QCOMPARE(text(fenster.get(), "WaffenKategorie"), name);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
}

void TstReferenzeditoren::kategorieNameLoeschenLaesstZuordnungen()
{
    // Deleting a category name leaves its assignments in WaffenKategorien.
    m_tdb->db().execute(QStringLiteral("INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie A')"));
    m_tdb->db().execute(QStringLiteral(
        "INSERT INTO WaffenKategorien (Kategorie, Distanz, WaffenName) VALUES ('Kategorie A', '300 m', 'Stgw 90')"));
    auto fenster = oeffne<TFestWaffenkatName>();
    QVERIFY(doppelklickeZeile(fenster.get(), "Kategorie A"));
    m_dialoge->antworten.enqueue(true);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorieNamen"), 0);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorien"), 1);
}

void TstReferenzeditoren::waffenkategorieListenUndSpeichern()
{
    for (const char* sql : {"INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie A')",
                            "INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie D')",
                            "INSERT INTO Distanzen (Distanz) VALUES ('300 m')",
                            "INSERT INTO Distanzen (Distanz) VALUES ('50 m')",
                            "INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300 m', 'Stgw 90')",
                            "INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300 m', 'Karabiner')",
                            "INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('50 m', 'Sport')"})
        m_tdb->db().execute(QString::fromUtf8(sql));
    auto fenster = oeffne<TFestWaffenkat>();
    auto* waffe = control<QComboBox>(fenster.get(), "Waffe");
    // The weapon list stays empty until a distance is chosen, then holds that distance's weapons,
    // Karabiner first.
    QCOMPARE(waffe->count(), 0);
    waehle(fenster.get(), "WaffenKategorie", QStringLiteral("Kategorie D"));
    waehle(fenster.get(), "Distanz", QStringLiteral("300 m"));
    QCOMPARE(waffe->count(), 2);
    QCOMPARE(waffe->itemText(0), QStringLiteral("Karabiner"));
    waehle(fenster.get(), "Waffe", QStringLiteral("Stgw 90"));
    klicke(fenster.get(), "ButtonSpeichern");
    // Saving the same assignment again adds no row and reports no error.
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorien WHERE Kategorie = 'Kategorie D' AND Distanz = '300 m' "
                    "AND WaffenName = 'Stgw 90'"),
             1);
    // The saved selection survives the reload that follows a save.
    QCOMPARE(waffe->currentText(), QStringLiteral("Stgw 90"));
    auto* grid = control<QTableView>(fenster.get(), "DBGridSF");
    // Fixed widths for the first three grid columns.
    QCOMPARE(grid->columnWidth(0), 150);
    QCOMPARE(grid->columnWidth(1), 50);
    QCOMPARE(grid->columnWidth(2), 80);

    // Clear deselects all three lists and empties the weapon list, which depends on the distance.
    klicke(fenster.get(), "ButtonClear");
    for (const char* name : {"WaffenKategorie", "Distanz", "Waffe"})
        QCOMPARE(control<QComboBox>(fenster.get(), name)->currentIndex(), -1);
    QCOMPARE(waffe->count(), 0);

    // Loading the row restores the category and the distance, and with them the weapon.
    QVERIFY(doppelklickeZeile(fenster.get(), "Kategorie D"));
    QCOMPARE(control<QComboBox>(fenster.get(), "WaffenKategorie")->currentText(), QStringLiteral("Kategorie D"));
    QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->currentText(), QStringLiteral("300 m"));
    QCOMPARE(waffe->currentText(), QStringLiteral("Stgw 90"));
    m_dialoge->antworten.enqueue(true);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorien"), 0);
}

void TstReferenzeditoren::waffenkategoriePruefung_data()
{
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("meldung");
    // Checks run distance, then category, then weapon: with nothing chosen only the distance is
    // reported.
    QTest::newRow("nichts") << "" << "" << "Die Distanz darf nicht leer sein";
    QTest::newRow("ohne Distanz") << "Kategorie A" << "" << "Die Distanz darf nicht leer sein";
    QTest::newRow("ohne Kategorie") << "" << "300 m" << "Die Kategorie darf nicht leer sein";
    // No weapons exist for 300 m here, so the weapon is always empty in this row.
    QTest::newRow("ohne Waffe") << "Kategorie A" << "300 m" << "Die Waffe darf nicht leer sein";
}

void TstReferenzeditoren::waffenkategoriePruefung()
{
    QFETCH(QString, kategorie);
    QFETCH(QString, distanz);
    QFETCH(QString, meldung);
    m_tdb->db().execute(QStringLiteral("INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie A')"));
    m_tdb->db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    auto fenster = oeffne<TFestWaffenkat>();
    waehle(fenster.get(), "WaffenKategorie", kategorie);
    waehle(fenster.get(), "Distanz", distanz);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(anzahl("SELECT COUNT(*) FROM WaffenKategorien"), 0);
}

void TstReferenzeditoren::andereKategorieLeertWaffe()
{
    for (const char* sql : {"INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie A')",
                            "INSERT INTO WaffenKategorieNamen (Kategorie) VALUES ('Kategorie E')",
                            "INSERT INTO Distanzen (Distanz) VALUES ('300 m')",
                            "INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300 m', 'Stgw 90')"})
        m_tdb->db().execute(QString::fromUtf8(sql));
    auto fenster = oeffne<TFestWaffenkat>();
    waehle(fenster.get(), "WaffenKategorie", QStringLiteral("Kategorie A"));
    waehle(fenster.get(), "Distanz", QStringLiteral("300 m"));
    waehle(fenster.get(), "Waffe", QStringLiteral("Stgw 90"));
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->currentIndex(), 0);
    // Another category clears the chosen weapon but keeps the weapons of the distance listed, one
    // here.
    waehle(fenster.get(), "WaffenKategorie", QStringLiteral("Kategorie E"));
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->count(), 1);
    // Clearing the distance empties the weapon list.
    waehle(fenster.get(), "Distanz", QString());
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->count(), 0);
}

QTEST_MAIN(TstReferenzeditoren)
#include "tst_referenzeditoren.moc"
