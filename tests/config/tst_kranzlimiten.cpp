// The wreath-limit editor on a real event database: pick lists, checks, saving
// as the award determination reads the rows, the derivation of the other age
// categories from "E", loading, deleting and clearing.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestKranzLimiten.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QComboBox>
#include <QtTest>

namespace {

using Limiten = QList<double>;

// Exercises the wreath-limit editor TFestKranzLimiten against one shared TestDatenbank; before
// each test, init empties KranzLimiten, StichDefinitionen and Alterskategorien, then inserts six
// age categories and two competitions. A row is keyed by competition, distance, weapon and age
// category and holds four limit levels, whose field names limitenFelder lists in level order. The
// derivation button copies the limits of E to S and lowers them by one difference for J and V and
// by another for JJ and SV. Results are read back through limiten(), which fetches one row by its
// full key, and through the questions and error texts recorded by a SkriptDialoge recreated for
// every test.
const char* const limitenFelder[] = {"Limite1", "Limite2", "Limite3", "Limite4"};

} // namespace

class TstKranzLimiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listenUndLeererStart();
    void listenBleibenOhneZeilen();
    void distanzWechselLeertWaffe();
    void pruefung_data();
    void pruefung();
    void speichernWieDieAuszeichnungLiest();
    void ergaenzen_data();
    void ergaenzen();
    void zweimalErgaenzenAendertNur();
    void ergaenzenNurMitE_data();
    void ergaenzenNurMitE();
    void ergaenzenMitUngueltigerEingabe_data();
    void ergaenzenMitUngueltigerEingabe();
    void ergaenzenOhneKategorieInListe();
    void ladenWaehltListen();
    void loeschen_data();
    void loeschen();
    void clearUndTaste();

private:
    std::unique_ptr<TFestKranzLimiten> oeffne();
    void fuelleMaske(QWidget* fenster, const QString& alterskat, const QStringList& limiten);
    // The row of the award determination's lookup, or an empty list.
    Limiten limiten(const QString& alterskat, const QString& stich = QStringLiteral("Sektion"),
                    const QString& waffe = QStringLiteral("Stgw-90"));
    // Counts every row of KranzLimiten, whatever its key.
    int anzahl() { return m_tdb->wert(QStringLiteral("SELECT COUNT(*) FROM KranzLimiten")).toInt(); }

    // Created once in initTestCase; init resets its tables instead of recreating it.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated in init and reset in cleanup, so recorded texts and queued answers belong to one
    // test only.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstKranzLimiten::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstKranzLimiten::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_tdb->db();
    db.execute(QStringLiteral("DELETE FROM KranzLimiten"));
    db.execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    db.execute(QStringLiteral("DELETE FROM Alterskategorien"));
    // rang gives each category its own age, 10 for JJ up to 60 for SV, with AlterVon equal to
    // AlterBis; the first arg fills both %1.
    int rang = 0;
    for (const char* kategorie : {"JJ", "J", "E", "S", "V", "SV"})
        db.execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterskatName, AlterVon, AlterBis) "
                                  "VALUES ('%1', '%1', %2, %2)")
                       .arg(QLatin1String(kategorie))
                       .arg(++rang * 10));
    // Inserted as Sektion then Kunst, while the editor is expected to list Kunst first, so its
    // order is not the insertion order.
    for (const char* stich : {"Sektion", "Kunst"})
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('%1', 1, '300 m', '300m A10')")
                       .arg(QLatin1String(stich)));
}

void TstKranzLimiten::cleanup()
{
    m_dialoge.reset();
}

std::unique_ptr<TFestKranzLimiten> TstKranzLimiten::oeffne()
{
    return oeffneEditor<TFestKranzLimiten>(*m_tdb);
}

void TstKranzLimiten::fuelleMaske(QWidget* fenster, const QString& alterskat, const QStringList& limiten)
{
    // Distanz is set before Waffe, because the weapon list depends on the chosen distance (see
    // distanzWechselLeertWaffe). Missing entries of limiten become empty strings.
    setzeWert(fenster, "StichName", QStringLiteral("Sektion"));
    setzeWert(fenster, "Distanz", QStringLiteral("300 m"));
    setzeWert(fenster, "Waffe", QStringLiteral("Stgw-90"));
    setzeWert(fenster, "Alterskat", alterskat);
    for (int stufe = 0; stufe < 4; ++stufe)
        setzeWert(fenster, limitenFelder[stufe], limiten.value(stufe));
}

Limiten TstKranzLimiten::limiten(const QString& alterskat, const QString& stich, const QString& waffe)
{
    // The distance is fixed to 300 m and the defaults Sektion and Stgw-90 match fuelleMaske, so
    // limiten("E") reads what the mask saved.
    const QList<QVariantMap> gefunden = zeilen(
        m_tdb->db(), QStringLiteral("SELECT * FROM KranzLimiten WHERE StichName = %1 AND Distanz = '300 m' AND "
                                    "WaffenName = %2 AND AltersKat = %3;")
                         .arg(sqlText(stich), sqlText(waffe), sqlText(alterskat)));
    // A missing row gives an empty list, which the tests use to prove nothing was saved for a key.
    if (gefunden.isEmpty())
        return {};
    Limiten werte;
    // The values are read as doubles so that they compare with Limiten literals.
    for (const char* spalte : {"LIMITE1", "LIMITE2", "LIMITE3", "LIMITE4"})
        werte.append(gefunden.first().value(QLatin1String(spalte)).toDouble());
    return werte;
}

void TstKranzLimiten::listenUndLeererStart()
{
    auto fenster = oeffne();
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Definition der Kranzlimiten"));
    // Collects every item text of a combo box in list order.
    const auto eintraege = [&fenster](const char* name) {
        auto* liste = control<QComboBox>(fenster.get(), name);
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->itemText(i));
        return texte;
    };
    QCOMPARE(eintraege("StichName"), (QStringList{"Kunst", "Sektion"}));
    // The age categories come sorted by code, not in the inserted age order.
    QCOMPARE(eintraege("Alterskat"), (QStringList{"E", "J", "JJ", "S", "SV", "V"}));
    QCOMPARE(eintraege("Distanz").size(), 6);
    // With no distance chosen the weapon list is empty.
    QVERIFY(eintraege("Waffe").isEmpty());
    for (const char* liste : {"StichName", "Distanz", "Waffe", "Alterskat"})
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
    // Every limit starts at 0, and the two differences default to 2 and 3.
    for (const char* limite : limitenFelder)
        QCOMPARE(wertVon(fenster.get(), limite).toString(), QStringLiteral("0"));
    QCOMPARE(wertVon(fenster.get(), "Differenz_J_V").toString(), QStringLiteral("2"));
    QCOMPARE(wertVon(fenster.get(), "Differenz_JJ_SV").toString(), QStringLiteral("3"));
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonErgaenzen")->text(),
             QStringLiteral("Kranzlimite für diesen Stich  und diese Waffe ergänzen für S, J, JJ, V, SV"));
}

void TstKranzLimiten::listenBleibenOhneZeilen()
{
    auto fenster = oeffne();
    // All competitions are removed while the window is open; hiding and showing it again is the
    // trigger under test for reading the lists anew.
    m_tdb->db().execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    fenster->hide();
    fenster->show();
    // An empty query replaces nothing: the competitions known before stay.
    QCOMPARE(control<QComboBox>(fenster.get(), "StichName")->count(), 2);
}

void TstKranzLimiten::distanzWechselLeertWaffe()
{
    auto fenster = oeffne();
    setzeWert(fenster.get(), "Distanz", QStringLiteral("300 m"));
    auto* waffe = control<QComboBox>(fenster.get(), "Waffe");
    // 300 m offers seven weapons, Freigw first.
    QCOMPARE(waffe->count(), 7);
    QCOMPARE(waffe->itemText(0), QStringLiteral("Freigw"));
    setzeWert(fenster.get(), "Waffe", QStringLiteral("Kar"));
    // Switching to 10 m P rebuilds the list with three weapons and drops the Kar choice, leaving
    // index -1.
    setzeWert(fenster.get(), "Distanz", QStringLiteral("10 m P"));
    QCOMPARE(waffe->count(), 3);
    QCOMPARE(waffe->currentIndex(), -1);
}

// leer names a combo box that is emptied after filling; an empty leer keeps all lists, and a limit
// is at fault instead.
void TstKranzLimiten::pruefung_data()
{
    QTest::addColumn<QString>("leer");
    QTest::addColumn<QStringList>("limiten");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    const QStringList gut{"90", "85", "0", "0"};
    QTest::newRow("ohne Stich") << "StichName" << gut << "Der StichName darf nicht leer sein" << "StichName";
    QTest::newRow("ohne Distanz") << "Distanz" << gut << "Die Distanz darf nicht leer sein" << "Distanz";
    QTest::newRow("ohne Waffe") << "Waffe" << gut << "Die Waffe darf nicht leer sein" << "Waffe";
    QTest::newRow("ohne Alterskategorie") << "Alterskat" << gut << "Die Alterskategorie darf nicht leer sein"
                                          << "Alterskat";
    // A limit of one space is expected to count as empty, with focus on that field, Limite3.
    QTest::newRow("Limite leer") << "" << QStringList{"90", "85", " ", "0"} << "Limiten dürfen nicht leer sein"
                                 << "Limite3";
    // 85.5 is rejected: limits must be whole numbers, even though they are read back as doubles.
    QTest::newRow("Limite mit Komma") << "" << QStringList{"85.5", "0", "0", "0"}
                                      << "Im Feld \"Kranzlimite Stufe 1\" muss eine ganze Zahl stehen" << "Limite1";
    QTest::newRow("Limite Text") << "" << QStringList{"90", "0", "0", "vier"}
                                 << "Im Feld \"Kranzlimite Stufe 4\" muss eine ganze Zahl stehen" << "Limite4";
}

void TstKranzLimiten::pruefung()
{
    QFETCH(QString, leer);
    QFETCH(QStringList, limiten);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), limiten);
    if (!leer.isEmpty())
        control<QComboBox>(fenster.get(), qPrintable(leer))->setCurrentIndex(-1);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    QCOMPARE(anzahl(), 0);
}

void TstKranzLimiten::speichernWieDieAuszeichnungLiest()
{
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), {"90", "85", "80", "0"});
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(limiten(QStringLiteral("E")), (Limiten{90, 85, 80, 0}));
    // The mask keeps what was saved; the same key again changes the row.
    QCOMPARE(wertVon(fenster.get(), "Alterskat").toString(), QStringLiteral("E"));
    setzeWert(fenster.get(), "Limite1", QStringLiteral("92"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl(), 1);
    QCOMPARE(limiten(QStringLiteral("E")), (Limiten{92, 85, 80, 0}));
    // Two saves under the same key leave one grid row.
    QCOMPARE(gridZeilen(fenster.get()), 1);
    // The lookup matches exactly: no fallback to another category or weapon.
    QVERIFY(limiten(QStringLiteral("J")).isEmpty());
    QVERIFY(limiten(QStringLiteral("E"), QStringLiteral("Sektion"), QStringLiteral("Kar")).isEmpty());
}

// Each level of E at 1 or above is lowered by the difference, while levels of 0 or below are
// copied unchanged. With differences 2 and 3, 90 becomes 88 for J and V and 87 for JJ and SV, 1
// becomes -1 and -2 with no floor at 0, and 0 and -1 stay. S always gets E unchanged.
void TstKranzLimiten::ergaenzen_data()
{
    QTest::addColumn<QStringList>("e");
    QTest::addColumn<QString>("differenzJV");
    QTest::addColumn<QString>("differenzJJSV");
    QTest::addColumn<Limiten>("jUndV");
    QTest::addColumn<Limiten>("jjUndSV");
    QTest::newRow("90 85 mit 2 und 3") << QStringList{"90", "85", "0", "0"} << "2" << "3" << Limiten{88, 83, 0, 0}
                                       << Limiten{87, 82, 0, 0};
    QTest::newRow("alle Stufen") << QStringList{"90", "85", "80", "75"} << "1" << "4" << Limiten{89, 84, 79, 74}
                                 << Limiten{86, 81, 76, 71};
    QTest::newRow("ohne Grenze nach unten") << QStringList{"1", "0", "0", "0"} << "2" << "3" << Limiten{-1, 0, 0, 0}
                                            << Limiten{-2, 0, 0, 0};
    QTest::newRow("weitere Stufe ab 1 gesenkt, 0 und darunter nicht")
        << QStringList{"90", "1", "0", "-1"} << "2" << "3" << Limiten{88, -1, 0, -1} << Limiten{87, -2, 0, -1};
    // A difference of 0 copies E to every category.
    QTest::newRow("Differenz 0") << QStringList{"90", "0", "70", "0"} << "0" << "0" << Limiten{90, 0, 70, 0}
                                 << Limiten{90, 0, 70, 0};
}

void TstKranzLimiten::ergaenzen()
{
    QFETCH(QStringList, e);
    QFETCH(QString, differenzJV);
    QFETCH(QString, differenzJJSV);
    QFETCH(Limiten, jUndV);
    QFETCH(Limiten, jjUndSV);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), e);
    setzeWert(fenster.get(), "Differenz_J_V", differenzJV);
    setzeWert(fenster.get(), "Differenz_JJ_SV", differenzJJSV);
    // The derivation runs without a prior save of E.
    klicke(fenster.get(), "ButtonErgaenzen");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The expected S row is E converted to doubles, the same way limiten() reads it.
    Limiten limitenE;
    for (const QString& limite : e)
        limitenE.append(limite.toDouble());
    QCOMPARE(limiten(QStringLiteral("S")), limitenE);
    QCOMPARE(limiten(QStringLiteral("J")), jUndV);
    QCOMPARE(limiten(QStringLiteral("V")), jUndV);
    QCOMPARE(limiten(QStringLiteral("JJ")), jjUndSV);
    QCOMPARE(limiten(QStringLiteral("SV")), jjUndSV);
    // "E" itself is derived from, not saved.
    QVERIFY(limiten(QStringLiteral("E")).isEmpty());
    // Five rows: S, J, V, JJ and SV.
    QCOMPARE(anzahl(), 5);
    // The mask shows the row of "E" again, ready for another derivation.
    QCOMPARE(wertVon(fenster.get(), "Alterskat").toString(), QStringLiteral("E"));
    for (int stufe = 0; stufe < 4; ++stufe)
        QCOMPARE(wertVon(fenster.get(), limitenFelder[stufe]).toString(), e.at(stufe));
}

void TstKranzLimiten::zweimalErgaenzenAendertNur()
{
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), {"90", "85", "0", "0"});
    // E is saved first, so the derivation brings the table to six rows.
    klicke(fenster.get(), "ButtonSpeichern");
    klicke(fenster.get(), "ButtonErgaenzen");
    QCOMPARE(anzahl(), 6);
    setzeWert(fenster.get(), "Limite1", QStringLiteral("95"));
    // Deriving again after level 1 becomes 95 updates the rows in place: J gets 95-2=93 and SV
    // 95-3=92, while level 2 stays 85-2=83 and 85-3=82.
    klicke(fenster.get(), "ButtonErgaenzen");
    QCOMPARE(anzahl(), 6);
    QCOMPARE(limiten(QStringLiteral("J")), (Limiten{93, 83, 0, 0}));
    QCOMPARE(limiten(QStringLiteral("SV")), (Limiten{92, 82, 0, 0}));
    // The grid shows the six rows after the second derivation.
    QCOMPARE(gridZeilen(fenster.get()), 6);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

// The derivation needs category E and a complete key; each row breaks one of these, including a
// mask with no category at all.
void TstKranzLimiten::ergaenzenNurMitE_data()
{
    QTest::addColumn<QString>("alterskat");
    QTest::addColumn<QString>("leer");
    QTest::newRow("J gewählt") << "J" << "";
    QTest::newRow("keine Kategorie") << "" << "";
    QTest::newRow("ohne Waffe") << "E" << "Waffe";
    QTest::newRow("ohne Stich") << "E" << "StichName";
}

void TstKranzLimiten::ergaenzenNurMitE()
{
    QFETCH(QString, alterskat);
    QFETCH(QString, leer);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), alterskat, {"90", "85", "0", "0"});
    if (!leer.isEmpty())
        control<QComboBox>(fenster.get(), qPrintable(leer))->setCurrentIndex(-1);
    klicke(fenster.get(), "ButtonErgaenzen");
    // Every cause gives the same single text, and the mask keeps its input.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Bitte vorhandene Limite auswählen mit Alterskategorie E")});
    QCOMPARE(anzahl(), 0);
    QCOMPARE(wertVon(fenster.get(), "Limite1").toString(), QStringLiteral("90"));
}

// The differences are checked like the limits, and an invalid limit of E also stops the
// derivation.
void TstKranzLimiten::ergaenzenMitUngueltigerEingabe_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Differenz leer") << "Differenz_J_V" << ""
                                    << "Das Feld \"Differenz für J und V\" darf nicht leer sein";
    QTest::newRow("Differenz Text") << "Differenz_JJ_SV" << "drei"
                                    << "Im Feld \"Differenz für JJ und SV\" muss eine ganze Zahl stehen";
    QTest::newRow("Differenz mit Punkt") << "Differenz_J_V" << "1.5"
                                         << "Im Feld \"Differenz für J und V\" muss eine ganze Zahl stehen";
    QTest::newRow("Limite E mit Komma") << "Limite2" << "85.5"
                                        << "Im Feld \"Kranzlimite Stufe 2\" muss eine ganze Zahl stehen";
    QTest::newRow("Limite E leer") << "Limite4" << "" << "Limiten dürfen nicht leer sein";
}

void TstKranzLimiten::ergaenzenMitUngueltigerEingabe()
{
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    QFETCH(QString, meldung);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), {"90", "85", "0", "0"});
    setzeWert(fenster.get(), qPrintable(feld), wert);
    klicke(fenster.get(), "ButtonErgaenzen");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // Focus goes to the offending field, whether it is a limit or a difference.
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(feld)));
    // Nothing is derived from input that could not be saved.
    QCOMPARE(anzahl(), 0);
}

void TstKranzLimiten::ergaenzenOhneKategorieInListe()
{
    // Removes JJ and S from the age list, leaving E, J, V, SV and the others.
    m_tdb->db().execute(QStringLiteral("DELETE FROM Alterskategorien WHERE Alterskat IN ('JJ', 'S')"));
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), {"90", "85", "0", "0"});
    klicke(fenster.get(), "ButtonErgaenzen");
    // A category without a row in the list cannot be chosen; the others are saved.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList(2, QStringLiteral("Die Alterskategorie darf nicht leer sein")));
    // Three rows are saved, for J, V and SV, and one error is recorded per missing category, two
    // in all.
    QCOMPARE(anzahl(), 3);
    QVERIFY(limiten(QStringLiteral("S")).isEmpty());
    QVERIFY(limiten(QStringLiteral("JJ")).isEmpty());
    // SV still gets E lowered by the default difference 3.
    QCOMPARE(limiten(QStringLiteral("SV")), (Limiten{87, 82, 0, 0}));
}

void TstKranzLimiten::ladenWaehltListen()
{
    // A row whose values all appear in the lists: Kunst, 50 m, OP and V.
    m_tdb->db().execute(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1, "
                                       "Limite2, Limite3, Limite4) VALUES ('Kunst', '50 m', 'OP', 'V', 88, 83, 0, 0)"));
    // A row whose competition Alt, weapon Gewehr 11 and category K appear in no list, while its
    // distance 300 m does.
    m_tdb->db().execute(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1, "
                                       "Limite2, Limite3, Limite4) VALUES ('Alt', '300 m', 'Gewehr 11', 'K', 1, 0, 0, 0)"));
    auto fenster = oeffne();
    // 300 m and Kar are chosen first, so loading must replace both choices.
    setzeWert(fenster.get(), "Distanz", QStringLiteral("300 m"));
    setzeWert(fenster.get(), "Waffe", QStringLiteral("Kar"));
    QVERIFY(doppelklickeZeileMit(fenster.get(), {{"StichName", "Kunst"}}));
    QCOMPARE(wertVon(fenster.get(), "StichName").toString(), QStringLiteral("Kunst"));
    QCOMPARE(wertVon(fenster.get(), "Distanz").toString(), QStringLiteral("50 m"));
    // Loading selects 50 m, so the weapon list is rebuilt with the five weapons of that distance,
    // and OP is found among them.
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->count(), 5);
    QCOMPARE(wertVon(fenster.get(), "Waffe").toString(), QStringLiteral("OP"));
    QCOMPARE(wertVon(fenster.get(), "Alterskat").toString(), QStringLiteral("V"));
    QCOMPARE(wertVon(fenster.get(), "Limite1").toString(), QStringLiteral("88"));
    QCOMPARE(wertVon(fenster.get(), "Limite2").toString(), QStringLiteral("83"));

    // Texts the lists do not hold leave them without selection.
    QVERIFY(doppelklickeZeileMit(fenster.get(), {{"StichName", "Alt"}}));
    QVERIFY(!wertVon(fenster.get(), "StichName").isValid());
    QCOMPARE(wertVon(fenster.get(), "Distanz").toString(), QStringLiteral("300 m"));
    // Gewehr 11 is not among the weapons of 300 m.
    QVERIFY(!wertVon(fenster.get(), "Waffe").isValid());
    QVERIFY(!wertVon(fenster.get(), "Alterskat").isValid());
    QCOMPARE(wertVon(fenster.get(), "Limite1").toString(), QStringLiteral("1"));
}

// The delete asks only when the key is complete; without an age category or a weapon nothing is
// asked and the row stays.
void TstKranzLimiten::loeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<QString>("leer");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << true << "" << 1 << 0;
    QTest::newRow("Nein") << false << "" << 1 << 1;
    QTest::newRow("ohne Alterskategorie") << true << "Alterskat" << 0 << 1;
    QTest::newRow("ohne Waffe") << true << "Waffe" << 0 << 1;
}

void TstKranzLimiten::loeschen()
{
    QFETCH(bool, antwort);
    QFETCH(QString, leer);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("E"), {"90", "85", "0", "0"});
    // The row is saved before a list is emptied, so there is something to delete.
    klicke(fenster.get(), "ButtonSpeichern");
    if (!leer.isEmpty())
        control<QComboBox>(fenster.get(), qPrintable(leer))->setCurrentIndex(-1);
    // The answer is queued before the click that raises the question.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?"));
    QCOMPARE(anzahl(), danach);
    // A confirmed delete clears the mask.
    QCOMPARE(wertVon(fenster.get(), "Limite1").toString(), danach == 0 ? QStringLiteral("0") : QStringLiteral("90"));
}

void TstKranzLimiten::clearUndTaste()
{
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("J"), {"88", "83", "0", "0"});
    setzeWert(fenster.get(), "Differenz_J_V", QStringLiteral("4"));
    // F5 saves like the save button, storing the J row.
    QTest::keyClick(control<QWidget>(fenster.get(), "Limite2"), Qt::Key_F5);
    QCOMPARE(limiten(QStringLiteral("J")), (Limiten{88, 83, 0, 0}));
    // F11 clears the mask: all lists lose their selection, the weapon list is emptied and the
    // limits go back to 0.
    QTest::keyClick(control<QWidget>(fenster.get(), "Alterskat"), Qt::Key_F11);
    for (const char* liste : {"StichName", "Distanz", "Waffe", "Alterskat"})
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
    QCOMPARE(control<QComboBox>(fenster.get(), "Waffe")->count(), 0);
    for (const char* limite : limitenFelder)
        QCOMPARE(wertVon(fenster.get(), limite).toString(), QStringLiteral("0"));
    // The differences belong to the derivation, not to the row.
    QCOMPARE(wertVon(fenster.get(), "Differenz_J_V").toString(), QStringLiteral("4"));
}

QTEST_MAIN(TstKranzLimiten)
#include "tst_kranzlimiten.moc"
