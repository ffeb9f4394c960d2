// Group ranking, prices and the whole round of a festival through the
// windows: the four selections, home and guest sections, prices by rank
// after recomputing all groups, ties decided by the list format, labels,
// shooting cards, the quick search and the query builder, and shooters
// registered, grouped, shot, recomputed and ranked.
#include "GruppenTestHilfen.h"
#include "SkriptDialoge.h"

#include "registrierung/TSFPrint.h"
#include "suche/TSFSuchen.h"
#include "liste/TSFList.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QLabel>

// QtTest runs each slot between init and cleanup, so every test starts with emptied group tables,
// a fresh dialog script and no window until starte is called. Data-driven slots run once per row
// of their _data partner.
class TstGruppenRangliste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void auswahl_data();
    void auswahl();
    void sektionen_data();
    void sektionen();
    void preise();
    void namenMitPlatzhalternUndZeichen();
    void gleichstandNachRangfolge();
    void etiketten();
    void standblaetter_data();
    void standblaetter();
    void schnellsuche_data();
    void schnellsuche();
    void suchAnfrage();
    void festRunde();

private:
    TSFSchuetzen* starte();
    // A group with members of the given results, written as the office would
    // have left it before a recomputation (category A, nothing computed).
    void legeGruppeAn(const QString& name, const QStringList& resultate, const QString& ort = QStringLiteral("Bern"),
                      const QString& verein = QStringLiteral("Feldschützen"), int rangfolge = 0);
    // "Alle Gruppen neu rechnen" answered with Yes.
    void rechneNeu(TSFGruppen* g);

    TestDatenbank m_db;
    // Scripted answers for confirmation questions are taken from its antworten queue, and it
    // records the questions asked and the error texts shown. Tests assert on these instead of
    // interacting with real dialogs.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Owns the main window so cleanup can destroy it. Child windows such as the group window and
    // the list engine are found under it with findChild.
    std::unique_ptr<TSFSchuetzen> m_fenster;
    // Next shooter number handed out by legeGruppeAn. Numbers run on across all groups of one
    // test, so the first member of the first group created is always "1".
    int m_naechsteNr = 1;
};

void TstGruppenRangliste::init()
{
    // A new script object per test, so fragen and fehlerTexte hold only what this test caused.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereGruppenFest(m_db.db());
    // The group type every group here uses. festRunde later reads back the 5 as MaxSchuetzenG.
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // Reset so that member numbers restart at 1 in each test. etiketten relies on this when it
    // names "1" as chief.
    m_naechsteNr = 1;
}

void TstGruppenRangliste::cleanup()
{
    // The window goes before the next init empties the tables under it.
    m_fenster.reset();
}

TSFSchuetzen* TstGruppenRangliste::starte()
{
    // Replaces any earlier window, so each call starts the program afresh on the current database
    // content.
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

void TstGruppenRangliste::legeGruppeAn(const QString& name, const QStringList& resultate, const QString& ort,
                                       const QString& verein, int rangfolge)
{
    // PreisG starts as 'alt', so a recomputation must overwrite or clear it. Groups left without a
    // prize in preise show that the stale value was removed. sqlText quotes the typed texts.
    m_db.db().execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, GruppenArtG, VereinOrtG, VereinNameG, "
                                     "KategorieG, RangfolgeNrG, PreisG) VALUES (%1, 'Sektion', %2, %3, %4, %5, 'alt')")
                          .arg(sqlText(name), sqlText(ort), sqlText(verein), sqlText(katA), QString::number(rangfolge)));
    for (const QString& resultat : resultate) {
        // Each member gets the next number as text. resultat is handed over as given, "NULL"
        // included, for members without a result.
        Mitglied m{QString::number(m_naechsteNr++), resultat};
        m.vereinOrt = ort;
        m.vereinName = verein;
        fuegeMitgliedEin(m_db.db(), m);
        // Links the member to the group by name, type, club place, club name and number, the same
        // key the group row was written with.
        m_db.db().execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, "
                                         "VereinNameGS, SchuetzeNrGS) VALUES (%1, 'Sektion', %2, %3, %4)")
                              .arg(sqlText(name), sqlText(ort), sqlText(verein), sqlText(m.nr)));
    }
}

void TstGruppenRangliste::rechneNeu(TSFGruppen* g)
{
    // Queued before the click, because the confirmation is answered from the queue while the click
    // runs.
    m_dialoge->antworten.enqueue(true);
    control<QPushButton>(g, "ButtonNeuRechnen")->click();
    // value() on the last index yields an empty string if nothing was asked, so a missing question
    // fails the comparison instead of crashing.
    QCOMPARE(m_dialoge->fragen.value(m_dialoge->fragen.size() - 1),
             QStringLiteral("Wollen Sie wirklich alle Gruppen neu rechnen ?"));
}

void TstGruppenRangliste::auswahl_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("gruppen");
    // Worked case: X = 4×90 = 360 and W = 4×80 = 320 are full groups and listed by result. Y with
    // 285 from three of five members counts only from the second row on. Z has no result and
    // appears only under "Alle Gruppen". W is the one group of the Biel club, the only one missing
    // in the last row.
    QTest::newRow("Nur rangierte Gruppen") << "RadioNurRangierte" << QStringList{"X", "W"};
    QTest::newRow("Alle Gruppen mit Resultaten") << "RadioMitResultaten" << QStringList{"X", "W", "Y"};
    QTest::newRow("Alle Gruppen") << "RadioAlleGruppen" << QStringList{"X", "W", "Y", "Z"};
    QTest::newRow("Nur aktueller Verein") << "RadioNurVerein" << QStringList{"X", "Y", "Z"};
}

void TstGruppenRangliste::auswahl()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, gruppen);
    fuegeVereinEin(m_db.db(), QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    // C = 4: X has four results, Y five members of whom three have one.
    legeGruppeAn(QStringLiteral("X"), {"90", "90", "90", "90"});
    legeGruppeAn(QStringLiteral("Y"), {"95", "95", "95", "NULL", "NULL"});
    legeGruppeAn(QStringLiteral("Z"), {"NULL"});
    legeGruppeAn(QStringLiteral("W"), {"80", "80", "80", "80"}, QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, ResultatG, AnzahlSchuetzenG FROM Gruppen "
                                                  "ORDER BY GruppenNameG")),
             (QStringList{"W|320|4", "X|360|4", "Y|285|5", "Z|0|1"}));
    // The radio name comes from the data row, so one body checks all four selections.
    control<QRadioButton>(g, qPrintable(knopf))->setChecked(true);
    control<QPushButton>(g, "ButtonRangliste")->click();
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QCOMPARE(gruppenListe(g), gruppen);
    auto* engine = m_fenster->findChild<TSFList*>(QStringLiteral("TSFList"));
    QCOMPARE(engine->ListenFormat(), QStringLiteral("Gruppenrangliste1"));
    // The long list format prints five sub-lines per group. sektionen expects none for the short
    // format.
    QCOMPARE(engine->AnzahlUnterZeilen(), 5);
    QCOMPARE(engine->AnzahlListenZeilen(), gruppen.size());
}

void TstGruppenRangliste::sektionen_data()
{
    QTest::addColumn<int>("stammBox");
    QTest::addColumn<bool>("nurVerein");
    QTest::addColumn<QStringList>("gruppen");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Stammsektionen") << 1 << false << QStringList{"Heim"} << "  Stammsektionen";
    QTest::newRow("Gastsektionen") << 0 << false << QStringList{"Gast"} << "  Gastsektionen";
    QTest::newRow("nur aktueller Verein, ungeteilt") << 1 << true << QStringList{"Heim"} << " ";
}

void TstGruppenRangliste::sektionen()
{
    QFETCH(int, stammBox);
    QFETCH(bool, nurVerein);
    QFETCH(QStringList, gruppen);
    QFETCH(QString, titel);
    // Option value 1 in the first field of "Ranglistenoptionen 1" asks for home sections, 0 for
    // guest sections. Marking every club as home section beforehand and then adding Biel leaves
    // Biel the only guest.
    setzeParameter(m_db.db(), QStringLiteral("Ranglistenoptionen 1"), 1, stammBox);
    m_db.db().execute(QStringLiteral("UPDATE SFVereine SET Stammsektion = 1"));
    fuegeVereinEin(m_db.db(), QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    legeGruppeAn(QStringLiteral("Heim"), {"90"});
    legeGruppeAn(QStringLiteral("Gast"), {"95"}, QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    control<QRadioButton>(g, nurVerein ? "RadioNurVerein" : "RadioAlleGruppen")->setChecked(true);
    control<QRadioButton>(g, "RadioKurzeListe")->setChecked(true);
    control<QPushButton>(g, "ButtonRangliste")->click();
    QCOMPARE(gruppenListe(g), gruppen);
    auto* engine = m_fenster->findChild<TSFList*>(QStringLiteral("TSFList"));
    // Exact text including leading spaces. The single-club row expects a one-space title, because
    // that list is not split into home and guest.
    QCOMPARE(engine->ZusatzText, titel);
    QCOMPARE(engine->ListenFormat(), QStringLiteral("Gruppenrangliste1 kurz"));
    QCOMPARE(engine->AnzahlUnterZeilen(), 0);
}

void TstGruppenRangliste::preise()
{
    // Ranks 1–3 get A and ranks 4–10 get B, and ranks 11 and up get nothing.
    for (const auto& [von, bis, preis] : {std::tuple{1, 3, "A"}, {4, 10, "B"}})
        m_db.db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, "
                                         "RangBis, GruppenPreis) VALUES ('Sektion', %1, %2, %3, %4)")
                              .arg(sqlText(katA))
                              .arg(von)
                              .arg(bis)
                              .arg(sqlText(QLatin1String(preis))));
    // Twelve groups with results 370 down to 348, and one without result.
    for (int i = 0; i < 12; ++i) {
        // Group i+1 has three members with 92−i and one with 94. For example, G01 = 3×92+94 = 370
        // and G02 = 3×91+94 = 367, so the name order G01…G12 is also the rank order.
        const QString r = QString::number(92 - i);
        legeGruppeAn(QStringLiteral("G%1").arg(i + 1, 2, 10, QLatin1Char('0')), {r, r, r, QStringLiteral("94")});
    }
    // A group without a result must end with no price, not the stale 'alt'.
    legeGruppeAn(QStringLiteral("Leer"), {"NULL"});
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, PreisG FROM Gruppen ORDER BY GruppenNameG")),
             (QStringList{"G01|A", "G02|A", "G03|A", "G04|B", "G05|B", "G06|B", "G07|B", "G08|B", "G09|B", "G10|B",
                          "G11|", "G12|", "Leer|"}));
    // The same ranking again writes no price; a group that falls out of the
    // prizes loses its price, and only the groups whose price changes are written.
    const auto preisAnweisungen = [this, g] {
        // Statements the window's database runs during one recomputation are collected here.
        // Recording is switched off again before the list goes out of scope.
        QList<Database::Statement> aufgezeichnet;
        m_fenster->datenbank().setRecording(&aufgezeichnet);
        rechneNeu(g);
        m_fenster->datenbank().setRecording(nullptr);
        return std::count_if(aufgezeichnet.cbegin(), aufgezeichnet.cend(), [](const Database::Statement& a) {
            // Only statements writing PreisG are counted, so unchanged groups must not be written
            // at all.
            return a.sql.contains(QLatin1String("SET PreisG"));
        });
    };
    QCOMPARE(preisAnweisungen(), 0);
    // All four G03 members drop to 70, giving 280 and last place among the priced groups. G04
    // moves to rank 3 (B→A), G11 to rank 10 (none→B) and G03 loses A. That makes three price
    // writes.
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET Resultat = 70 WHERE SchuetzeNr IN "
                                     "(SELECT SchuetzeNrGS FROM GruppenSchuetzen WHERE GruppenNameGS = 'G03')"));
    QCOMPARE(preisAnweisungen(), 3);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, PreisG FROM Gruppen ORDER BY GruppenNameG")),
             (QStringList{"G01|A", "G02|A", "G03|", "G04|A", "G05|B", "G06|B", "G07|B", "G08|B", "G09|B", "G10|B",
                          "G11|B", "G12|", "Leer|"}));
}

// Typed names that look like placeholders or SQL reach the database as
// they were typed: no group lost, none made twice, the prices assigned.
void TstGruppenRangliste::namenMitPlatzhalternUndZeichen()
{
    // Bound as a parameter, so the price text 'Becher %1' is stored literally. It must come back
    // unchanged, not with %1 replaced.
    m_db.db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, "
                                     "GruppenPreis) VALUES ('Sektion', ?, 1, 10, 'Becher %1')"),
                      {katA});
    // %1, %5, %10 and %11 resemble QString::arg placeholders, and the quote and the comment marks
    // resemble SQL syntax. Each name must survive insertion, recomputation and price writing.
    const QStringList namen{QStringLiteral("Adler %1"), QStringLiteral("Adler %5"), QStringLiteral("Adler %10"),
                            QStringLiteral("Adler %11"), QStringLiteral("O'Brien"), QStringLiteral("-- ;"),
                            QStringLiteral("' OR 1=1 --")};
    for (const QString& name : namen)
        legeGruppeAn(name, {"90", "90", "90", "90"});
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QStringList erwartet;
    for (const QString& name : namen)
        erwartet << name + QStringLiteral("|360|4|Becher %1");
    // The query has no ORDER BY, so both lists are sorted before comparing.
    QStringList gelesen = zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, ResultatG, AnzahlSchuetzenG, "
                                                               "PreisG FROM Gruppen"));
    erwartet.sort();
    gelesen.sort();
    QCOMPARE(gelesen, erwartet);
}

void TstGruppenRangliste::gleichstandNachRangfolge()
{
    // %1 is filled with the category first, and the second arg then fills all three %2, so rank n
    // gets price "Rang n".
    for (int rang = 1; rang <= 2; ++rang)
        m_db.db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, "
                                         "RangBis, GruppenPreis) VALUES ('Sektion', %1, %2, %2, 'Rang %2')")
                              .arg(sqlText(katA))
                              .arg(rang));
    // Equal results and deep shots: the manual order decides.
    legeGruppeAn(QStringLiteral("Erste"), {"90", "90"}, QStringLiteral("Bern"), QStringLiteral("Feldschützen"), 2);
    legeGruppeAn(QStringLiteral("Zweite"), {"90", "90"}, QStringLiteral("Bern"), QStringLiteral("Feldschützen"), 1);
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    // The manual order numbers stay as given; only the prices follow them.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, RangfolgeNrG, PreisG FROM Gruppen "
                                                  "ORDER BY GruppenNameG")),
             (QStringList{"Erste|2|Rang 2", "Zweite|1|Rang 1"}));
}

void TstGruppenRangliste::etiketten()
{
    legeGruppeAn(QStringLiteral("Mit Chef"), {"90"});
    legeGruppeAn(QStringLiteral("Ohne Chef"), {"80"});
    // '1' is the first member created in this test, a member of "Mit Chef".
    m_db.db().execute(QStringLiteral("UPDATE Gruppen SET GruppenChefNr = '1' WHERE GruppenNameG = 'Mit Chef'"));
    TSFGruppen* g = oeffneGruppen(starte());
    ZeichenRekorder rekorder;
    // Drawing goes to the recorder instead of a printer until it is detached at the end of the
    // test.
    m_fenster->print().zeichneAuf(&rekorder);
    // The group without chief prints nothing and says nothing.
    waehleGruppenArt(g, QStringLiteral("Sektion"));
    feld(g, "GruppeName")->setText(QStringLiteral("Ohne Chef"));
    control<QPushButton>(g, "ButtonEtikette")->click();
    QCOMPARE(rekorder.alle(ZeichenRekorder::Art::Text).size(), 0);
    m_dialoge->antworten.enqueue(true);
    control<QPushButton>(g, "ButtonAlleEtiketten")->click();
    // Exactly one question in total, so printing the single label asked nothing beforehand.
    QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Wollen Sie wirklich alle Adressetiketten drucken ?")});
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    // The chief of "Mit Chef" gives at least one printed text when all labels are printed.
    QVERIFY(rekorder.alle(ZeichenRekorder::Art::Text).size() > 0);
    m_fenster->print().zeichneAuf(nullptr);
}

void TstGruppenRangliste::standblaetter_data()
{
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("seiten");
    // "Voll" has two members: two cards for the whole group, one for the marked member. "Leer" has
    // none and gives zero.
    QTest::newRow("alle Mitglieder") << "Voll" << "ButtonStandblatt" << 2;
    QTest::newRow("nur das markierte") << "Voll" << "ButtonNur1Standblatt" << 1;
    QTest::newRow("ohne Mitglieder nichts") << "Leer" << "ButtonStandblatt" << 0;
}

void TstGruppenRangliste::standblaetter()
{
    QFETCH(QString, gruppe);
    QFETCH(QString, knopf);
    QFETCH(int, seiten);
    legeGruppeAn(QStringLiteral("Voll"), {"90", "80"});
    legeGruppeAn(QStringLiteral("Leer"), {});
    TSFGruppen* g = oeffneGruppen(starte());
    feld(g, "GruppeName")->setText(gruppe);
    // F5 in the name field brings the typed group into the group grid before it is selected there.
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    auto* gruppen = control<QAbstractItemView>(g, "DBGridGruppen");
    // The grid row is located through the displayed names, since the two groups' positions are not
    // fixed here.
    gruppen->setCurrentIndex(gruppen->model()->index(gruppenListe(g).indexOf(gruppe), 0));
    g->DBGridGruppenDblClick();
    auto* mitglieder = control<QAbstractItemView>(g, "DBGridMitglieder");
    // Only a group with members has a row to mark. For "Leer" nothing is selected.
    if (mitglieder->model()->rowCount() > 0)
        mitglieder->setCurrentIndex(mitglieder->model()->index(0, 0));
    ZeichenRekorder rekorder;
    m_fenster->print().zeichneAuf(&rekorder);
    control<QPushButton>(g, qPrintable(knopf))->click();
    m_fenster->print().zeichneAuf(nullptr);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    // One card per member, each a print job of its own.
    QCOMPARE(rekorder.alle(ZeichenRekorder::Art::Beginn).size(), seiten);
    // The main window is back in the view of the club with its groups.
    QCOMPARE(control<QComboBox>(m_fenster.get(), "AuswahlKriterium")->currentText(),
             QStringLiteral("1 Verein + Gruppen"));
    // Nobody joined a group on the way.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzen")).toInt(), 2);
}

void TstGruppenRangliste::schnellsuche_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("gruppen");
    // Only the name is filled in, and both "Adler" groups come back, from Bern and from Biel.
    QTest::newRow("Gruppen-Name in jedem Verein") << "GruppeName" << "Adler" << QStringList{"Adler", "Adler"};
    // An empty result field finds only the group without a result.
    QTest::newRow("Resultat leer: ohne Resultat") << "Resultat" << "" << QStringList{"Leer"};
    // Adler (Bern) totals 170, Falke 85 and Adler (Biel) 70. All three groups with a result are
    // listed, not only the one equal to 170.
    QTest::newRow("Resultat: mit Resultat") << "Resultat" << "170" << QStringList{"Adler", "Falke", "Adler"};
    QTest::newRow("Gruppen-Art") << "GruppenArt" << "" << QStringList{"Adler", "Falke", "Leer", "Adler"};
    QTest::newRow("Kategorie") << "WaffenKategorie" << "" << QStringList{"Adler", "Falke", "Leer", "Adler"};
}

void TstGruppenRangliste::schnellsuche()
{
    QFETCH(QString, feldName);
    QFETCH(QString, text);
    QFETCH(QStringList, gruppen);
    fuegeVereinEin(m_db.db(), QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    legeGruppeAn(QStringLiteral("Adler"), {"90", "80"});
    legeGruppeAn(QStringLiteral("Falke"), {"85"});
    legeGruppeAn(QStringLiteral("Leer"), {});
    legeGruppeAn(QStringLiteral("Adler"), {"70"}, QStringLiteral("Biel"), QStringLiteral("Seeländer"));
    TSFGruppen* g = oeffneGruppen(starte());
    rechneNeu(g);
    auto* ziel = control<QWidget>(g, qPrintable(feldName));
    // Only line edits receive the text. For the type and category fields the search runs on
    // whatever they show, and all four groups match.
    if (auto* edit = qobject_cast<QLineEdit*>(ziel))
        edit->setText(text);
    QTest::keyClick(ziel, Qt::Key_F8);
    QCOMPARE(gruppenListe(g), gruppen);
    // The counter label must agree with the number of rows listed.
    QCOMPARE(control<QLabel>(g, "AnzahlRecords")->text(), QString::number(gruppen.size()));
}

void TstGruppenRangliste::suchAnfrage()
{
    TSFGruppen* g = oeffneGruppen(starte());
    control<QPushButton>(g, "ButtonSuchen")->click();
    auto* suchen = m_fenster->findChild<TSFSuchen*>(QStringLiteral("TSFSuchen"));
    QVERIFY(suchen->isVisible());
    QCOMPARE(suchen->aufruf().suchMaske, QStringLiteral("Gruppen"));
    QCOMPARE(suchen->aufruf().unterMaske, QStringLiteral("GruppenSchuetzenDaten"));
    QCOMPARE(suchen->aufruf().anzahlUnterZeilen, 5);
    // The search is bound to the competition that groups are formed from.
    QCOMPARE(suchen->aufruf().stichName, gruppenStich);
    suchen->close();
}

void TstGruppenRangliste::festRunde()
{
    // Only rank 1 carries a prize, which the single group here must win.
    m_db.db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, "
                                     "GruppenPreis) VALUES ('Sektion', %1, 1, 1, 'Zinnteller')")
                          .arg(sqlText(katA)));
    auto* f = starte();
    // Four shooters registered and entered at the desk, three with a result.
    const QStringList resultate{"91", "88", "95", ""};
    QStringList nummern;
    for (int i = 0; i < resultate.size(); ++i) {
        f->ButtonLeerenClick();
        fuelleSchuetze(f, QStringLiteral("Schütze%1").arg(i), QStringLiteral("Vorname"),
                       QString::number(jahrgangFuerAlter(30)));
        tickeStich(f, 1);
        waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
        stichFeld(f, 1, "Resultat")->setText(resultate.at(i));
        speichereSchuetze(f);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
        // The number is read from the form after saving, because the program assigns it.
        nummern << feld(f, "SchuetzeNr")->text();
    }
    // The group is made and the shooters join by double-clicks in the main list.
    TSFGruppen* g = oeffneGruppen(f);
    neueGruppe(g, QStringLiteral("Adler"));
    auto* grid = control<QAbstractItemView>(f, "DBGridSF");
    for (const QString& nr : std::as_const(nummern)) {
        // Each shooter is found by number in the main list's "Nr" column. A double-click with the
        // group window open adds the marked shooter to the group.
        const int zeile = gridSpalte(f, QStringLiteral("Nr")).indexOf(nr);
        QVERIFY(zeile >= 0);
        grid->setCurrentIndex(grid->model()->index(zeile, 0));
        f->DBGridSFDblClick();
    }
    // After joining: 95+91+88+0 = 274 with four members. The member results are listed highest
    // first, and the unshot member shows 0.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Adler")),
             QStringList{"274|4|0|Kategorie A|  95  91  88   0|  0|"});
    g->close();
    // The fourth shoots later: the saved result adjusts the group at once.
    f->ButtonLeerenClick();
    feld(f, "SchuetzeNr")->setText(nummern.last());
    // The shooter is loaded by number so the result is added to the existing entry, not as a new
    // shooter.
    f->SucheSchuetzeMitNr();
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("90"));
    speichereSchuetze(f);
    // Saving 90 updates the group without a recomputation: 95+91+90+88 = 364, with 90 now in third
    // place.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Adler")),
             QStringList{"364|4|0|Kategorie A|  95  91  90  88|  0|"});
    // Recomputed, ranked and priced.
    g = oeffneGruppen(f);
    rechneNeu(g);
    control<QRadioButton>(g, "RadioNurRangierte")->setChecked(true);
    control<QPushButton>(g, "ButtonRangliste")->click();
    QCOMPARE(gruppenListe(g), QStringList{"Adler"});
    // One group, so rank 1 and the single prize. MaxSchuetzenG 5 comes from the group type set up
    // in init.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, VereinOrtG, VereinNameG, ResultatG, "
                                                  "AnzahlSchuetzenG, MaxSchuetzenG, PreisG FROM Gruppen")),
             QStringList{"Adler|Bern|Feldschützen|364|4|5|Zinnteller"});
    // All four members now have a result above zero in the group members' data.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzenDaten WHERE Resultat1 > 0")).toInt(), 4);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
}

QTEST_MAIN(TstGruppenRangliste)
#include "tst_gruppenrangliste.moc"
