// The result window of one competition, driven offscreen on a real event
// database: its set-up from the definition, clearing, the doubles pick list
// with F7 and Ctrl + digit, renumbering, the search of its fields, the
// groups button and the language table.
#include "BildschirmLage.h"
#include "gruppen/GruppenAnbindung.h"
#include "SkriptDialoge.h"
#include "resultate/StichSuche.h"
#include "StichTestHilfen.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The groups window as the result windows see it: it records what it is asked.
class GruppenAttrappe : public GruppenAnbindung
{
public:
    // Each call adds one text, so the tests can compare both the calls and their order.
    QStringList aufrufe;
    void OeffneFuerStich(const QString& stichName, int stichNr, const QString& distanz, int dezimalen) override
    {
        aufrufe << QStringLiteral("öffnen %1 %2 %3 %4").arg(stichName).arg(stichNr).arg(distanz).arg(dezimalen);
    }
    void PasseGruppeAn(const QString& stichName, int stichNr, const QString& vereinName, const QString& vereinOrt,
                       const QString& schuetzeNr) override
    {
        // The three-string arg fills the lowest remaining markers %3, %4 and %5 in one pass, so a
        // % sequence inside a club name is not replaced a second time.
        aufrufe << QStringLiteral("anpassen %1 %2 %3 %4 %5").arg(stichName).arg(stichNr).arg(vereinName, vereinOrt,
                                                                                            schuetzeNr);
    }
};

} // namespace

// All cases share one event database. init runs leereStichFest on it before each case, and cleanup
// destroys the window, so each case starts its own window on definitions it inserts itself.
class TstStichFenster : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void konfiguration_data();
    void konfiguration();
    void auszeichnungenUndModus_data();
    void auszeichnungenUndModus();
    void waffenListe_data();
    void waffenListe();
    void leereStich();
    void doppelUmnummeriert();
    void nurEinDoppel();
    void strgZiffer();
    void einzigesDoppelBehaeltNummer();
    void naechsterSchuetzeErstesDoppel_data();
    void naechsterSchuetzeErstesDoppel();
    void hatResultatLaedt();
    void suche_data();
    void suche();
    void suchBedingung_data();
    void suchBedingung();
    void gruppen();
    void sprache();

private:
    TSFSchuetzen* starte();
    // A new shooter saved with the first competition ticked.
    QString neuerSchuetze();

    // A single member for the whole test object, so rows inserted by one case stay unless the
    // set-up in init removes them.
    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Owns the window so that cleanup can destroy it before the next case starts a new one.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstStichFenster::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
}

void TstStichFenster::cleanup()
{
    // The window goes first, and then the language table only sprache writes is removed, so later
    // cases start with the built-in texts.
    m_fenster.reset();
    QFile::remove(QDir(m_db.ordner()).filePath(QStringLiteral("SPRACH_TABELLE.DEU")));
}

TSFSchuetzen* TstStichFenster::starte()
{
    // Replaces and destroys any earlier window; the raw pointer returned stays valid only until
    // the next start or cleanup.
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

QString TstStichFenster::neuerSchuetze()
{
    auto* f = m_fenster.get();
    // The birth year is computed for an age of 40, so the shooter's age category does not depend
    // on the current year.
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(40)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    speichereSchuetze(f);
    // The number is read after saving because automatic numbering assigns it.
    return feld(f, "SchuetzeNr")->text();
}

void TstStichFenster::konfiguration_data()
{
    QTest::addColumn<int>("schuesse");
    QTest::addColumn<int>("maxDoppel");
    QTest::addColumn<int>("tiefschuss");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QRect>("grid");
    // With neither single shots nor more than one double, the window stays 170 wide. Either option
    // widens it to 215. Only both together make it 420 high, and the shot grid then shrinks to 42
    // pixels at y 340.
    QTest::newRow("einfach") << 0 << 1 << 0 << QSize(170, 380) << QRect();
    QTest::newRow("Einzelschüsse") << 1 << 1 << 1 << QSize(215, 380) << QRect(121, 100, 90, 235);
    QTest::newRow("Doppel") << 0 << 3 << 0 << QSize(215, 380) << QRect();
    QTest::newRow("beides") << 1 << 3 << 1 << QSize(215, 420) << QRect(121, 340, 90, 42);
}

void TstStichFenster::konfiguration()
{
    QFETCH(int, schuesse);
    QFETCH(int, maxDoppel);
    QFETCH(int, tiefschuss);
    QFETCH(QSize, groesse);
    QFETCH(QRect, grid);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = schuesse;
    kunst.maxDoppel = maxDoppel;
    kunst.tiefschussObligatorisch = tiefschuss;
    // Twelve shots give twelve grid rows, labelled right-aligned in three characters: "  1" and "
    // 12".
    kunst.anzahlSchuesse = 12;
    // With no value stored for the price without ammunition or for the reduction, the fields are
    // expected to show 15.00, the same as DoppelGeld, and 0.00.
    kunst.ohneMun = QStringLiteral("NULL");
    kunst.reduktion = QStringLiteral("NULL");
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    QCOMPARE(s->size(), groesse);
    auto* schussGrid = control<QTableWidget>(s, "Einzelschuesse");
    // isHidden reads the widget's own hide flag, so the check works even though this competition
    // window has not been shown.
    QCOMPARE(schussGrid->isHidden(), !schuesse);
    if (schuesse) {
        QCOMPARE(schussGrid->geometry(), grid);
        QCOMPARE(schussGrid->rowCount(), 12);
        QCOMPARE(schussGrid->item(0, 0)->text(), QStringLiteral("  1"));
        QCOMPARE(schussGrid->item(11, 0)->text(), QStringLiteral(" 12"));
    }
    QCOMPARE(control<QWidget>(s, "DBGridSF4")->isHidden(), maxDoppel == 1);
    QCOMPARE(control<QWidget>(s, "LabelND")->isHidden(), maxDoppel == 1);
    QCOMPARE(control<QWidget>(s, "Tiefschuss")->isHidden(), !tiefschuss);
    QCOMPARE(feld(s, "StichNr")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLabel>(s, "LabelDistanz")->text(), QStringLiteral("300 m"));
    QCOMPARE(feld(s, "DoppelGeld")->text(), QStringLiteral("15.00"));
    QCOMPARE(feld(s, "DoppelOhneMun")->text(), QStringLiteral("15.00"));
    QCOMPARE(feld(s, "ReduktionJunioren")->text(), QStringLiteral("0.00"));
    QCOMPARE(feld(s, "Munition")->text(), QStringLiteral("14"));
    QCOMPARE(feld(s, "Kranzlimite")->text(), QStringLiteral("0"));
}

void TstStichFenster::auszeichnungenUndModus_data()
{
    QTest::addColumn<int>("opFs");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QStringList>("sichtbar");
    QTest::addColumn<QStringList>("versteckt");
    const QStringList opFsFelder{"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken",
                                 "BoxKranzSchicken", "AnzahlNuller", "Wiederholungen"};
    // In normal mode the award controls are shown and every OP/FS field is hidden. The other rows
    // check the obligatory programme as number 1 and field shooting as number 2, and at 50 m field
    // shooting keeps BoxKranz but hides BoxFigTreffer.
    QTest::newRow("normal") << 0 << 1 << "300 m"
                            << QStringList{"Auszahlung", "RadioKK", "RadioKranz", "RadioNichts", "KKWert",
                                           "RadioNatural"}
                            << opFsFelder;
    QTest::newRow("Obligatorisch") << 1 << 1 << "300 m"
                                   << QStringList{"BoxKarte", "BoxAKGedruckt", "BoxAKSchicken", "AnzahlNuller",
                                                  "Wiederholungen"}
                                   << QStringList{"Auszahlung", "GroupBoxAuszeichnung", "KKWert", "BoxKranz",
                                                  "BoxFigTreffer", "BoxKranzSchicken"};
    QTest::newRow("Feldschiessen 300 m") << 1 << 2 << "300 m"
                                         << QStringList{"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxKranzSchicken"}
                                         << QStringList{"AnzahlNuller", "Wiederholungen", "GroupBoxAuszeichnung"};
    QTest::newRow("Feldschiessen 50 m") << 1 << 2 << "50 m" << QStringList{"BoxKranz"}
                                        << QStringList{"BoxFigTreffer"};
}

void TstStichFenster::auszeichnungenUndModus()
{
    QFETCH(int, opFs);
    QFETCH(int, stichNr);
    QFETCH(QString, distanz);
    QFETCH(QStringList, sichtbar);
    QFETCH(QStringList, versteckt);
    // The parameter's second box carries the opFs value of the row.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 0, opFs);
    StichZeile kunst{QStringLiteral("Kunst"), stichNr, distanz};
    kunst.auszahlung = 1;
    kunst.gabe = 1;
    kunst.gabeName = QStringLiteral("Zinnbecher");
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, stichNr);
    for (const QString& name : sichtbar)
        QVERIFY2(!control<QWidget>(s, qPrintable(name))->isHidden(), qPrintable(name));
    for (const QString& name : versteckt)
        QVERIFY2(control<QWidget>(s, qPrintable(name))->isHidden(), qPrintable(name));
    if (!opFs)
        QCOMPARE(control<QRadioButton>(s, "RadioNatural")->text(), QStringLiteral("Zinnbecher"));
}

void TstStichFenster::waffenListe_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QStringList>("waffen");
    QTest::addColumn<QString>("vorgabe");
    // Each list ends with an empty entry. Only 50 m KK has a default selection, and 100 m has no
    // weapons, so the box stays empty.
    QTest::newRow("50 m") << "50 m" << QStringList{"FP", "OP", "OP 7.65", "OP 9.00", "RF", ""} << "";
    QTest::newRow("50 m KK") << "50 m KK" << QStringList{"Gewehr", ""} << "Gewehr";
    QTest::newRow("ohne Waffen") << "100 m" << QStringList{} << "";
}

void TstStichFenster::waffenListe()
{
    QFETCH(QString, distanz);
    QFETCH(QStringList, waffen);
    QFETCH(QString, vorgabe);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1, distanz});
    auto* f = starte();
    auto* box = control<QComboBox>(stich(f, 1), "Waffe");
    QStringList liste;
    for (int i = 0; i < box->count(); ++i)
        liste << box->itemText(i);
    QCOMPARE(liste, waffen);
    QCOMPARE(box->currentText(), vorgabe);
}

void TstStichFenster::leereStich()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Kar"));
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung"})
        feld(s, name)->setText(QStringLiteral("9"));
    feld(s, "DoppelNr")->setText(QStringLiteral("2"));
    control<QRadioButton>(s, "RadioKranz")->setChecked(true);
    setzeSchuesse(f, 1, {QStringLiteral("10"), QStringLiteral("9")});

    // Every field was filled first, so each check below proves that LeereStich reset it.
    s->LeereStich();
    QVERIFY(!s->isVisible());
    QCOMPARE(control<QComboBox>(s, "Waffe")->currentIndex(), -1);
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung"})
        QVERIFY(feld(s, name)->text().isEmpty());
    // Kranzlimite goes back to "0", not to an empty text like the other number fields.
    QCOMPARE(feld(s, "Kranzlimite")->text(), QStringLiteral("0"));
    // The next shooter starts at his first double.
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
    QVERIFY(control<QRadioButton>(s, "RadioNichts")->isChecked());
    QVERIFY(control<QTableWidget>(s, "Einzelschuesse")->item(0, 1)->text().isEmpty());
    // The list of doubles is emptied together with the fields.
    QCOMPARE(control<QTableWidget>(s, "DBGridSF4")->rowCount(), 0);
}

void TstStichFenster::doppelUmnummeriert()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    kunst.tiefschussObligatorisch = 1;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    neuerSchuetze();
    // Traced through the loop: 85/50 is saved as double 1, and F7 then opens doubles 2 and 3. The
    // expected rows 1|92|75, 2|92|60, 3|85|50 show that doubles are renumbered by result in
    // descending order, with ties broken by the higher low-shot value first.
    const std::pair<const char*, const char*> doppel[] = {{"85", "50"}, {"92", "60"}, {"92", "75"}};
    for (int i = 0; i < 3; ++i) {
        // The first double already exists from saving the shooter; only the second and third need
        // F7.
        if (i > 0)
            QTest::keyClick(feld(s, "Resultat"), Qt::Key_F7);
        feld(s, "Resultat")->setText(QLatin1String(doppel[i].first));
        feld(s, "Tiefschuss")->setText(QLatin1String(doppel[i].second));
        // F5 saves the current double to the database.
        QTest::keyClick(feld(s, "Resultat"), Qt::Key_F5);
    }
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT DoppelNr, Resultat, Tiefschuss FROM Resultate "
                                                  "ORDER BY DoppelNr")),
             (QStringList{"1|92|75", "2|92|60", "3|85|50"}));
    auto* liste = control<QTableWidget>(s, "DBGridSF4");
    QCOMPARE(liste->rowCount(), 3);
    QCOMPARE(liste->item(0, 1)->text(), QStringLiteral("92"));
    // The double saved last went to the first place, and the window follows it.
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
    QCOMPARE(feld(s, "Resultat")->text(), QStringLiteral("92"));
    QCOMPARE(feld(s, "Tiefschuss")->text(), QStringLiteral("75"));

    liste->setCurrentCell(1, 0);
    // Selecting row 1 and double-clicking must load that double, 92/60, into the fields.
    s->DBGridSF4DblClick();
    QCOMPARE(feld(s, "Tiefschuss")->text(), QStringLiteral("60"));
}

void TstStichFenster::nurEinDoppel()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    neuerSchuetze();
    QVERIFY(control<QWidget>(s, "DBGridSF4")->isHidden());
    // With the default of one double, neither F7 nor Ctrl+2 may add a record or show a message.
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_F7);
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 1);
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstStichFenster::strgZiffer()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    neuerSchuetze();
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_F7);
    // The test expects three rows, which is the maximum, exactly two limit messages, and the first
    // double's weapon Stgw-90 carried into every added row.
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 3);
    QCOMPARE(m_dialoge->fehlerTexte,
             (QStringList{"Kunst: Maximale Anzahl Doppel erreicht", "Kunst: Maximale Anzahl Doppel erreicht"}));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT DoppelNr, WaffenName FROM Resultate ORDER BY DoppelNr")),
             (QStringList{"1|Stgw-90", "2|Stgw-90", "3|Stgw-90"}));
}

void TstStichFenster::einzigesDoppelBehaeltNummer()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    const QString nr = neuerSchuetze();
    // Moves the only stored double to number 2, so the next steps show whether loading and saving
    // keep that number.
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET DoppelNr = 2"));
    QVERIFY(s->HoleResultat(nr));
    feld(s, "Resultat")->setText(QStringLiteral("77"));
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_F5);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT DoppelNr, Resultat FROM Resultate")),
             QStringList{"2|77"});
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("2"));
    // A further double takes a number after the stored one, never its place.
    QTest::keyClick(feld(s, "Resultat"), Qt::Key_F7);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT DoppelNr, Resultat FROM Resultate ORDER BY DoppelNr")),
             (QStringList{"1|77", "2|NULL"}));
}

void TstStichFenster::naechsterSchuetzeErstesDoppel_data()
{
    // How the desk turns from the first shooter to the second.
    QTest::addColumn<QString>("wechsel");
    // The three rows change shooter by clearing with F11, by loading a stored shooter by number,
    // or by only clearing the number field without clearing the windows.
    QTest::newRow("F11 und neu erfasst") << "F11";
    QTest::newRow("gespeicherter Schütze geladen") << "laden";
    QTest::newRow("Nummer geleert und neu erfasst") << "ohne Leeren";
}

void TstStichFenster::naechsterSchuetzeErstesDoppel()
{
    QFETCH(QString, wechsel);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    if (wechsel == QLatin1String("laden"))
        fuegeSchuetzeEin(m_db.db(), {QStringLiteral("77"), QStringLiteral("Brun"), QStringLiteral("Beat")});
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    QLineEdit* resultat = feld(s, "Resultat");
    // The first shooter buys a second double and shoots worse with it; the
    // window then shows the second place.
    neuerSchuetze();
    resultat->setText(QStringLiteral("45"));
    QTest::keyClick(resultat, Qt::Key_F5);
    QTest::keyClick(resultat, Qt::Key_F7);
    resultat->setText(QStringLiteral("40"));
    QTest::keyClick(resultat, Qt::Key_F5);
    // The second double (40) scores below the first (45), so it stays in second place, and the
    // window stays on it.
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("2"));

    if (wechsel == QLatin1String("F11")) {
        QTest::keyClick(resultat, Qt::Key_F11);
        QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
    } else if (wechsel == QLatin1String("laden")) {
        feld(f, "SchuetzeNr")->setText(QStringLiteral("77"));
        f->SucheSchuetzeMitNr();
        QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
    } else {
        // Here the competition window is not cleared, yet the expected rows show that the new
        // shooter still starts at double 1.
        feld(f, "SchuetzeNr")->clear();
    }
    if (wechsel != QLatin1String("laden"))
        fuelleSchuetze(f, QStringLiteral("Brun"), QStringLiteral("Beat"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    resultat->setText(QStringLiteral("30"));
    QTest::keyClick(resultat, Qt::Key_F5);
    // His further double leaves his first as it is.
    QTest::keyClick(resultat, Qt::Key_F7);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT s.Name, r.DoppelNr, r.Resultat FROM Resultate r "
                                                  "JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr "
                                                  "ORDER BY s.Name, r.DoppelNr")),
             (QStringList{"Brun|1|30", "Brun|2|NULL", "Meier|1|45", "Meier|2|40"}));
    // The shooting card joins the first double.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Name, Resultat1 FROM Standblatt ORDER BY Name")),
             (QStringList{"Brun|30", "Meier|45"}));

    // A third shooter who changes his mind may untick the competition again.
    QTest::keyClick(resultat, Qt::Key_F11);
    fuelleSchuetze(f, QStringLiteral("Caduff"), QStringLiteral("Curdin"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    // Unticking after a weapon was chosen must be accepted, and it closes the competition window.
    tickeStich(f, 1, false);
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Unchecked);
    QVERIFY(!s->isVisible());
}

void TstStichFenster::hatResultatLaedt()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.anzahlSchuesse = 3;
    fuegeStichEin(m_db.db(), kunst);
    // The parameter's second box is 1, which turns on OP/FS mode so that its fields take part in
    // loading.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 0, 1);
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    // The number contains an apostrophe, so the lookup must quote it correctly. With no stored
    // row, the call returns false and the window stays hidden.
    QVERIFY(!s->HoleResultat(QStringLiteral("0'1")));
    QVERIFY(!s->isVisible());
    m_db.db().execute(QStringLiteral(
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat, Tiefschuss, Auszahlung, AuszeichnungStufe, AuszeichnungArt, Limite1, AK, AKGedruckt, AKSchicken, "
        "KASchicken, Wiederholungen, Nuller, DoppelGeld, Munition) VALUES ('0''1', 'Kunst', 1, 0, 1, 'Kar', '300 m', "
        "28, 7, 12.5, 15, 'KK', 25, 1, 1, 0, 1, 2, 3, 20, 12)"));
    m_db.db().execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, "
                                     "SchussWert) VALUES ('0''1', 'Kunst', 1, 3, 9)"));
    QVERIFY(s->HoleResultat(QStringLiteral("0'1")));
    QVERIFY(s->isVisible());
    QCOMPARE(control<QComboBox>(s, "Waffe")->currentText(), QStringLiteral("Kar"));
    // Stored values come back formatted: 12.5 as "12.50", and AuszeichnungStufe 15 as the KKWert
    // "15.00". Limite1 25 shows as Kranzlimite, Wiederholungen as 2 and Nuller as 3.
    const std::pair<const char*, const char*> felder[] = {
        {"Resultat", "28"},    {"Tiefschuss", "7"},      {"Auszahlung", "12.50"}, {"KKWert", "15.00"},
        {"Kranzlimite", "25"}, {"Wiederholungen", "2"}, {"AnzahlNuller", "3"},    {"DoppelGeld", "20.00"},
        {"Munition", "12"},    {"DoppelNr", "1"}};
    for (const auto& [name, text] : felder)
        QCOMPARE(feld(s, name)->text(), QLatin1String(text));
    // AK, AKGedruckt and KASchicken are 1 and AKSchicken is 0, which the four check boxes must
    // mirror.
    QVERIFY(control<QCheckBox>(s, "BoxKarte")->isChecked());
    QVERIFY(control<QCheckBox>(s, "BoxAKGedruckt")->isChecked());
    QVERIFY(!control<QCheckBox>(s, "BoxAKSchicken")->isChecked());
    QVERIFY(control<QCheckBox>(s, "BoxKranzSchicken")->isChecked());
    auto* grid = control<QTableWidget>(s, "Einzelschuesse");
    QCOMPARE(grid->item(0, 1)->text(), QString());
    // The single stored shot, number 3, lands in row index 2, and rows with no stored shot stay
    // empty.
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("9"));
}

void TstStichFenster::suche_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QStringList>("namen");
    // An empty menu entry means the search is started with F8, otherwise through the named context
    // menu action. Beck has no result, so "Resultat = 87" finds Abt only, and ">= 80" finds Abt
    // (87) and Zaugg (81). DoppelGeld cannot narrow the search, so all three stay listed.
    QTest::newRow("Resultat =") << "Resultat" << "87" << "" << QStringList{"Abt"};
    QTest::newRow("Resultat >= Menü") << "Resultat" << "80" << "sb_gteq" << QStringList{"Abt", "Zaugg"};
    QTest::newRow("Waffe") << "Waffe" << "Kar" << "" << QStringList{"Zaugg"};
    QTest::newRow("Kranzkarte") << "RadioKK" << "" << "" << QStringList{"Abt"};
    QTest::newRow("anderes Feld") << "DoppelGeld" << "" << "" << QStringList{"Abt", "Beck", "Zaugg"};
    QTest::newRow("keine Zahl") << "Resultat" << "8x" << "" << QStringList{"Abt", "Beck", "Zaugg"};
}

void TstStichFenster::suche()
{
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(QString, menue);
    QFETCH(QStringList, namen);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    const std::tuple<const char*, const char*, const char*, const char*> schuetzen[] = {
        {"1", "Abt", "87", "KK"}, {"2", "Zaugg", "81", ""}, {"3", "Beck", "", ""}};
    for (const auto& [nr, name, resultat, art] : schuetzen) {
        fuegeSchuetzeEin(m_db.db(), {QLatin1String(nr), QLatin1String(name), QStringLiteral("X")});
        // Only shooters with a result get a Resultate row. The weapon is Stgw-90 when an award
        // kind is given and Kar otherwise, which is why the Kar search finds only Zaugg.
        if (*resultat)
            m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                             "DoppelNr, WaffenName, Distanz, Resultat, AuszeichnungArt) VALUES "
                                             "('%1', 'Kunst', 1, 0, 1, '%2', '300 m', %3, '%4')")
                                  .arg(QLatin1String(nr), QLatin1String(*art ? "Stgw-90" : "Kar"),
                                       QLatin1String(resultat), QLatin1String(art)));
    }
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    tickeStich(f, 1);
    QWidget* suchFeld = control<QWidget>(s, qPrintable(feldName));
    if (auto* edit = qobject_cast<QLineEdit*>(suchFeld))
        edit->setText(wert);
    else if (auto* box = qobject_cast<QComboBox*>(suchFeld))
        box->setCurrentIndex(box->findText(wert));
    if (menue.isEmpty()) {
        suchFeld->setFocus();
        QTest::keyClick(suchFeld, Qt::Key_F8);
    } else {
        // The right click comes first, then the action is looked up by object name in the
        // competition window and triggered.
        QTest::mousePress(suchFeld, Qt::RightButton);
        control<QAction>(s, qPrintable(menue))->trigger();
    }
    // A number field that holds no number is refused with a message; the list stays.
    QCOMPARE(m_dialoge->fehlerTexte.size(), wert == QLatin1String("8x") ? 1 : 0);
    // The names are read from the main grid's Name column, in the order it shows them, and the
    // record count must match.
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
    QCOMPARE(control<QLabel>(f, "AnzahlRecords")->text(), QString::number(namen.size()));
}

void TstStichFenster::suchBedingung_data()
{
    QTest::addColumn<int>("feldArt");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<int>("suchOperator");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("bedingung");
    // Column names take the competition number as a suffix. Numbers get two decimals, an empty
    // value becomes NULL, and a single quote is doubled. Competition 6 and the non-comparing
    // Enthaelt operator give an empty condition. Every non-empty condition ends with a space.
    QTest::newRow("Resultat") << int(StichSuchFeld::Resultat) << 2 << int(SuchOperator::Kleiner) << "87"
                              << "WHERE Resultat2 < 87.00 ";
    QTest::newRow("leer als NULL") << int(StichSuchFeld::Tiefschuss) << 1 << int(SuchOperator::Gleich) << ""
                                   << "WHERE Tiefschuss1 = NULL ";
    QTest::newRow("Waffe mit Hochkomma") << int(StichSuchFeld::Waffe) << 5 << int(SuchOperator::Ungleich) << "K'31"
                                         << "WHERE Waffe5 <> 'K''31' ";
    QTest::newRow("Auszeichnung") << int(StichSuchFeld::Auszeichnung) << 3 << int(SuchOperator::Gleich) << "KA"
                                  << "WHERE AuszArt3 = 'KA' ";
    QTest::newRow("Stich 6 ohne Spalten") << int(StichSuchFeld::Resultat) << 6 << int(SuchOperator::Gleich) << "87"
                                          << "";
    QTest::newRow("kein Vergleich") << int(StichSuchFeld::Resultat) << 1 << int(SuchOperator::Enthaelt) << "87"
                                    << "";
}

void TstStichFenster::suchBedingung()
{
    QFETCH(int, feldArt);
    QFETCH(int, stichNr);
    QFETCH(int, suchOperator);
    QFETCH(QString, wert);
    QFETCH(QString, bedingung);
    QCOMPARE(stichSuchBedingung(StichSuchFeld(feldArt), stichNr, SuchOperator(suchOperator), wert), bedingung);
}

void TstStichFenster::gruppen()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    fuegeStichEin(m_db.db(), {QStringLiteral("Serie"), 2});
    // The group kind is linked to Kunst only, so the groups button must show on competition 1 and
    // stay hidden on competition 2.
    m_db.db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName) VALUES ('Gruppe', 'Kunst')"));
    auto* f = starte();
    QVERIFY(!control<QWidget>(stich(f, 1), "ButtonGruppen")->isHidden());
    QVERIFY(control<QWidget>(stich(f, 2), "ButtonGruppen")->isHidden());

    GruppenAttrappe attrappe;
    // The dummy lives on the stack, so it is unset again at the end of the case before it goes out
    // of scope.
    f->setzeGruppen(&attrappe);
    const QString nr = neuerSchuetze();
    tickeStich(f, 2);
    speichereSchuetze(f);
    QTest::mouseClick(control<QPushButton>(stich(f, 1), "ButtonGruppen"), Qt::LeftButton);
    const QString anpassen = QStringLiteral("anpassen Kunst 1 Feldschützen Bern ") + nr;
    // Two adjust calls come from the two saves with Kunst ticked. The button then opens the groups
    // for Kunst, number 1, at 300 m, with 0 decimals.
    QCOMPARE(attrappe.aufrufe, (QStringList{anpassen, anpassen, QStringLiteral("öffnen Kunst 1 300 m 0")}));
    auto* gruppenFenster = f->findChild<QWidget*>(QStringLiteral("TSFGruppen"));
    QVERIFY(gruppenFenster->isVisible());
    // The groups window must be placed below the main window, using the value 145 given to the
    // helper.
    QVERIFY(unterDemOeffner(gruppenFenster, f, 145));
    f->setzeGruppen(nullptr);
}

void TstStichFenster::sprache()
{
    // cleanup deletes this table, so it changes the texts for this case only.
    schreibeDatei(QDir(m_db.ordner()).filePath(QStringLiteral("SPRACH_TABELLE.DEU")),
                  sprachDatei({{389, "Arme"}, {331, "Doppel l\xf6schen"}, {477, "Preis"}}));
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    auto* f = starte();
    TSFStich* s = stich(f, 1);
    QCOMPARE(control<QLabel>(s, "LabelWaffe")->text(), QStringLiteral("Arme"));
    QCOMPARE(control<QPushButton>(s, "ButtonLoeschen")->text(), QStringLiteral("Doppel löschen"));
    QCOMPARE(control<QGroupBox>(s, "GroupBoxAuszeichnung")->title(), QStringLiteral("Preis"));
    // The table has no entry for this label, so it keeps its built-in text.
    QCOMPARE(control<QLabel>(s, "LabelResultat")->text(), QStringLiteral("Resultat"));
}

QTEST_MAIN(TstStichFenster)
#include "tst_stichfenster.moc"
