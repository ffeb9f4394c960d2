// Rendering of lists on screen and on paper, observed through the recording
// surface: element boxes and repetitions, joined texts, header texts, page
// breaks and numbers, totals, single shots, sub-lists and bad input.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "liste/ListenFormat.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/AktuelleAngaben.h"
#include "zeichnen/BildschirmFlaeche.h"
#include "zeichnen/ElementZeichner.h"
#include "zeichnen/Masseinheiten.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace ListenTest;
using Art = ZeichenRekorder::Art;
using Eintrag = ZeichenRekorder::Eintrag;

namespace {

// Mask, element place and element kind names as element() writes them into the format tables.
const QString schuetzen = QStringLiteral("Schuetzen");
const QString zeile = QStringLiteral("Listenzeile");
const QString kopf = QStringLiteral("Listenkopf");
const QString fuss = QStringLiteral("Listenfuss");
const QString fixerText = QStringLiteral("Fixer Text");
const QString datenfeld = QStringLiteral("Datenfeld aus der Maske");

// Text and left/top corner of every drawn text, in drawing order.
QStringList texteMitOrt(const ZeichenRekorder& r)
{
    QStringList liste;
    // Only text entries count; images, barcodes and page events are left out.
    for (const Eintrag& e : r.alle(Art::Text))
        liste.append(QStringLiteral("%1@%2,%3").arg(e.text).arg(e.kasten.x()).arg(e.kasten.y()));
    return liste;
}

// The texts of one printed page, in drawing order.
QVector<Eintrag> texteAufSeite(const ZeichenRekorder& r, int seite)
{
    QVector<Eintrag> liste;
    for (const Eintrag& e : r.alle(Art::Text))
        if (e.seite == seite)
            liste.append(e);
    return liste;
}

// A page number: centred in the 1800 wide band at the left margin.
QStringList gezeichneteSeitenNummern(const ZeichenRekorder& r)
{
    QStringList liste;
    // The 1800 width together with horizontal centring is what tells a page number apart from the
    // other texts in these formats.
    for (const Eintrag& e : r.alle(Art::Text))
        if (e.kasten.width() == 1800 && e.textArt.ausrichtung == Qt::AlignHCenter)
            liste.append(QStringLiteral("%1@%2 S%3").arg(e.text).arg(e.kasten.y()).arg(e.seite));
    return liste;
}

} // namespace

// One object runs all slots, so the database filled in initTestCase and every format a test adds
// stay for the later tests. Formats are named per test or data row to keep them apart.
class TstListenZeichnen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wiederholungen_data();
    void wiederholungen();
    void zusammenhaengen_data();
    void zusammenhaengen();
    void kopfTexte();
    void seitenumbruch_data();
    void seitenumbruch();
    void seitenNummern_data();
    void seitenNummern();
    void letzteSeiteEinsOhneFuss();
    void zwanzigstesTotal_data();
    void zwanzigstesTotal();
    void issfFinal();
    void einzelschuesseOhneAbfrage_data();
    void einzelschuesseOhneAbfrage();
    void formatFehlt_data();
    void formatFehlt();
    void grafik();
    void fehlendeGrafik();
    void unbekannteArtUndFalscheWerte();
    void barcodes();
    void unterlistenNurNaheSichtbar_data();
    void unterlistenNurNaheSichtbar();
    void gruppenMitgliederAufPapier();
    void bildschirmZeigtZahlGanz();
    void zellenDerRanglisteGanz_data();
    void zellenDerRanglisteGanz();

private:
    std::unique_ptr<TSFList> neueListe(TSFList::Variante variante = TSFList::Variante::Vovazidurarad);
    void zeige(TSFList& liste, const QString& maske, const QString& format, const QStringList& sql,
               const QString& unter = {}, int unterZeilen = 0);
    ZeichenRekorder bildschirm(TSFList& liste, int roll = 0);
    ZeichenRekorder papier(TSFList& liste, int letzteSeite = 999);

    TestDatenbank m_db;
    AllgEinstellungen m_optionen;
    // Collects the error messages of all lists; a test that checks it calls leeren() first.
    SkriptDialoge m_dialoge;
};

// Builds the shared data: 240 shooters in 40 groups of six, with each group row written together
// with its first member. Group names are padded to G01..G40, group results are 500 - g so G01
// leads, and member results are 60 + i so the last member of a group scores best. All results
// belong to competition Gruppe, number 1, which zeige asks for.
void TstListenZeichnen::initTestCase()
{
    // Texts that stand in for &Titel1 and &Titel2 in a header.
    m_optionen.ranglistentitel1 = QStringLiteral("Eidg. Feldschiessen");
    m_optionen.ranglistentitel2 = QStringLiteral("Rangliste");
    // 40 groups of six members in one club, with their competition results.
    m_db.db().execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE g INTEGER; BEGIN "
        "WHILE (i <= 240) DO BEGIN g = (i - 1) / 6 + 1; "
        "IF (MOD(i, 6) = 1) THEN INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
        "KategorieG, ResultatG) VALUES ('G' || LPAD(:g, 2, '0'), 'Chur', 'SV Alpen', 'Sektion', 'A', 500 - :g); "
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
        "VALUES (1000 + :i, 'L' || :i, 'Name' || (1000 + :i), 'V', 'Chur', 'SV Alpen'); "
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
        "Distanz, Resultat) VALUES (1000 + :i, 'Gruppe', 1, 1, 1, 'Stgw 90', '300', 60 + :i); "
        "INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS) "
        "VALUES ('G' || LPAD(:g, 2, '0'), 'Sektion', 'Chur', 'SV Alpen', 1000 + :i); "
        "i = i + 1; END END"));
    // A group whose names carry quotes, with a member of another competition.
    Database& db = m_db.db();
    // A group whose names hold single quotes, to drive the quote doubling of the sub-list query on
    // real data.
    db.execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, KategorieG) "
                              "VALUES ('Sch''tzen', 'Chur', 'SV d''Alpen', 'Sektion', 'A')"));
    // Three members in competition Gruppe, with results 88, 97 and 91.
    for (const auto& [nr, res] : {std::pair{"901", 88.0}, {"902", 97.0}, {"903", 91.0}}) {
        schuetze(db, nr, QStringLiteral("Quote%1").arg(nr), "V", "Chur", "SV d'Alpen");
        resultat(db, nr, "Gruppe", 1, res);
        db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen VALUES ('Sch''tzen', 'Sektion', 'Chur', "
                                  "'SV d''Alpen', '%1')").arg(nr));
    }
    // A fourth member whose only result lies in another competition, so the sub-list must leave
    // that member out.
    schuetze(db, "904", "Fremd", "V", "Chur", "SV d'Alpen");
    resultat(db, "904", "Anderer", 1, 99);
    db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen VALUES ('Sch''tzen', 'Sektion', 'Chur', 'SV d''Alpen', '904')"));
}

std::unique_ptr<TSFList> TstListenZeichnen::neueListe(TSFList::Variante variante)
{
    // Each call builds a new list on the shared database, settings and folder, using Vovazidurarad
    // unless a test passes another variant.
    return std::make_unique<TSFList>(m_db.db(), m_optionen, m_db.ordner(), variante);
}

void TstListenZeichnen::zeige(TSFList& liste, const QString& maske, const QString& format, const QStringList& sql,
                              const QString& unter, int unterZeilen)
{
    // Replaces the main query, then shows the list for competition Gruppe, number 1, with the
    // given sub-list table and sub-list row count.
    liste.UniQuerySF2().lines() = sql;
    liste.ListeAnzeigen(maske, unter, QStringLiteral("Gruppe"), 1, false, unterZeilen, format);
}

ZeichenRekorder TstListenZeichnen::bildschirm(TSFList& liste, int roll)
{
    ZeichenRekorder rekorder;
    // roll is the screen's scroll position in pixels.
    liste.zeichneBildschirm(rekorder, roll);
    return rekorder;
}

ZeichenRekorder TstListenZeichnen::papier(TSFList& liste, int letzteSeite)
{
    // A recording surface with a page height of 2970 tenths; a letzteSeite of 999 prints every
    // page of these lists.
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, letzteSeite);
    return rekorder;
}

void TstListenZeichnen::wiederholungen_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("aufPapier");
    QTest::addColumn<QVector<QRect>>("kaesten");
    // Repetitions step by length plus spacing, 100 + 20 = 120, which gives x 30, 150 and 270 from
    // RandX 30.
    QTest::newRow("waagrecht") << 1 << 3 << false
                               << QVector<QRect>{{30, 20, 100, 40}, {150, 20, 100, 40}, {270, 20, 100, 40}};
    // Vertically the step is height plus spacing, 40 + 20 = 60, which gives y 20, 80 and 140.
    QTest::newRow("senkrecht") << 0 << 3 << false
                               << QVector<QRect>{{30, 20, 100, 40}, {30, 80, 100, 40}, {30, 140, 100, 40}};
    QTest::newRow("keine Anzahl zählt als eins") << 1 << 0 << false << QVector<QRect>{{30, 20, 100, 40}};
    // On paper from the margins: left 100, top 100.
    QTest::newRow("Papier") << 1 << 2 << true << QVector<QRect>{{130, 120, 100, 40}, {250, 120, 100, 40}};
}

void TstListenZeichnen::wiederholungen()
{
    QFETCH(int, horizontal);
    QFETCH(int, anzahl);
    QFETCH(bool, aufPapier);
    QFETCH(QVector<QRect>, kaesten);
    // The data tag goes into the format name, so each row writes a format of its own into the
    // shared database.
    const QString name = QStringLiteral("Wiederholung %1").arg(QTest::currentDataTag());
    format(m_db.db(), schuetzen, name);
    element(m_db.db(), schuetzen, name, "1", kopf, fixerText,
            {{"Fixtext", "X"}, {"Horizontal", horizontal}, {"AnzahlElemente", anzahl}, {"Laenge", 100},
             {"Hoehe", 40}, {"Abstand", 20}, {"RandX", 30}, {"RandY", 20}});
    auto liste = neueListe();
    zeige(*liste, schuetzen, name, zahlenSql(1));
    const ZeichenRekorder r = aufPapier ? papier(*liste) : bildschirm(*liste);
    QVector<QRect> gezeichnet;
    // Only the repeated fixed text "X" is collected; other texts of the list are ignored.
    for (const Eintrag& e : r.alle(Art::Text))
        if (e.text == u"X")
            gezeichnet.append(e.kasten);
    QCOMPARE(gezeichnet, kaesten);
}

void TstListenZeichnen::zusammenhaengen_data()
{
    QTest::addColumn<QList<QVariantMap>>("elemente");
    QTest::addColumn<QStringList>("erwartet");
    const QString fortlaufend = QStringLiteral("Fortlaufende Nr");
    // Rows start at y 400 on screen (header 300, titles 100).
    QTest::newRow("Rang vor Datenfeld")
        << QList<QVariantMap>{{{"ElementArt", fixerText}, {"Fixtext", "Rang "}, {"Zusammenhaengen", 1}},
                              {{"ElementArt", datenfeld}, {"DatenFeldName", "Rang"}, {"RandX", 300}}}
        << QStringList{"Rang 7@300,400"};
    // A date element joined to the next contributes only its Fixtext; the date itself does not
    // appear.
    QTest::newRow("Datum trägt seinen Fixtext bei")
        << QList<QVariantMap>{{{"ElementArt", "Aktuelles Datum"}, {"Fixtext", "Stand "}, {"Zusammenhaengen", 1}},
                              {{"ElementArt", fixerText}, {"Fixtext", "heute"}, {"RandX", 500}}}
        << QStringList{"Stand heute@500,400"};
    // A NULL field draws nothing and passes the waiting "Rang " on to the next element, which
    // draws the joined text at its own place, 600.
    QTest::newRow("NULL lässt den Text warten")
        << QList<QVariantMap>{{{"ElementArt", fixerText}, {"Fixtext", "Rang "}, {"Zusammenhaengen", 1}},
                              {{"ElementArt", datenfeld}, {"DatenFeldName", "Leer"}, {"RandX", 300}},
                              {{"ElementArt", fixerText}, {"Fixtext", "x"}, {"RandX", 600}}}
        << QStringList{"Rang x@600,400"};
    // The running number is drawn on its own at 100; the waiting "Nr. " skips it and joins the
    // next fixed text at 200.
    QTest::newRow("laufende Nummer ohne wartenden Text")
        << QList<QVariantMap>{{{"ElementArt", fixerText}, {"Fixtext", "Nr. "}, {"Zusammenhaengen", 1}},
                              {{"ElementArt", fortlaufend}, {"RandX", 100}},
                              {{"ElementArt", fixerText}, {"Fixtext", "z"}, {"RandX", 200}}}
        << QStringList{"1@100,400", "Nr. z@200,400"};
    // A number with two decimals shows 7.00. A checkbox shows its Fixtext when the value is 1, and
    // an empty text, still recorded, when the value is 0.
    QTest::newRow("Zahl und Kontrollkästchen")
        << QList<QVariantMap>{{{"ElementArt", datenfeld}, {"DatenFeldName", "Rang"}, {"DatenTyp", "Zahl"},
                               {"AnzahlKommastellen", 2}},
                              {{"ElementArt", datenfeld}, {"DatenFeldName", "Eins"}, {"DatenTyp", "Checkbox"},
                               {"Fixtext", "ja"}, {"RandX", 200}},
                              {{"ElementArt", datenfeld}, {"DatenFeldName", "Nein"}, {"DatenTyp", "Checkbox"},
                               {"Fixtext", "ja"}, {"RandX", 300}}}
        << QStringList{"7.00@0,400", "ja@200,400", "@300,400"};
    // The driver reads a DECIMAL(7,1) 62.9 as 629 * 0.1, which is 62.900000000000006.
    QTest::newRow("Zehntel ohne Kommastellen")
        << QList<QVariantMap>{{{"ElementArt", datenfeld}, {"DatenFeldName", "Zehntel"}, {"DatenTyp", "Zahl"}}}
        << QStringList{"62.9@0,400"};
    // Joined text as the last element of a row has nothing to join, so it is not drawn; the second
    // row, 50 tenths lower, begins with its own value.
    QTest::newRow("verbunden am Zeilenende wartet nicht auf die nächste Zeile")
        << QList<QVariantMap>{{{"ElementArt", datenfeld}, {"DatenFeldName", "Rang"}},
                              {{"ElementArt", fixerText}, {"Fixtext", "!"}, {"Zusammenhaengen", 1}}}
        << QStringList{"7@0,400", "7@0,450"};
}

void TstListenZeichnen::zusammenhaengen()
{
    QFETCH(QList<QVariantMap>, elemente);
    QFETCH(QStringList, erwartet);
    const QString name = QStringLiteral("Verbunden %1").arg(QTest::currentDataTag());
    format(m_db.db(), schuetzen, name);
    for (int i = 0; i < elemente.size(); ++i) {
        QVariantMap spalten = elemente[i];
        // take() removes the kind from the map, so only column values go to element().
        const QString art = spalten.take(QStringLiteral("ElementArt")).toString();
        element(m_db.db(), schuetzen, name, QString::number(i + 1), zeile, art, spalten);
    }
    auto liste = neueListe();
    // Only the last data row needs a second list row.
    const int zeilen = QTest::currentDataTag() == QByteArray("verbunden am Zeilenende wartet nicht auf die nächste Zeile") ? 2 : 1;
    // Every row carries the same extra columns: Rang 7, Leer NULL, Eins 1, Nein 0 and Zehntel as
    // DECIMAL(7,1).
    zeige(*liste, schuetzen, name,
          zahlenSql(zeilen, QStringLiteral("7 AS Rang, CAST(NULL AS INTEGER) AS Leer, 1 AS Eins, 0 AS Nein, "
                                           "CAST(62.9 AS DECIMAL(7,1)) AS Zehntel")));
    QCOMPARE(texteMitOrt(bildschirm(*liste)), erwartet);
}

void TstListenZeichnen::kopfTexte()
{
    const QString name = QStringLiteral("Kopftexte");
    format(m_db.db(), schuetzen, name);
    int nr = 0;
    // In the header, "&" takes ZusatzText as it stands, leading spaces included, and &Titel1 and
    // &Titel2 take the two titles from the settings, while &Titel3 is drawn literally.
    for (const char* text : {"&", "&Titel1", "&Titel2", "&Titel3"})
        element(m_db.db(), schuetzen, name, QString::number(++nr), kopf, fixerText, {{"Fixtext", text}});
    // In the column titles and the footer the same markers stay literal.
    element(m_db.db(), schuetzen, name, "5", QStringLiteral("KolonnenTitel"), fixerText, {{"Fixtext", "&"}});
    element(m_db.db(), schuetzen, name, "6", fuss, fixerText, {{"Fixtext", "&Titel1"}});
    auto liste = neueListe();
    liste->ZusatzText = QStringLiteral("  Stammsektionen");
    zeige(*liste, schuetzen, name, zahlenSql(1));
    QCOMPARE(bildschirm(*liste).texte(), (QStringList{"  Stammsektionen", "Eidg. Feldschiessen", "Rangliste",
                                                       "&Titel3", "&", "&Titel1"}));
}

void TstListenZeichnen::seitenumbruch_data()
{
    // oben is the top margin, hoeheZeile the row height and zeilenSeite1 the number of rows on
    // page 1.
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("hoeheZeile");
    QTest::addColumn<int>("zeilenSeite1");
    // Rows from y = top + 300 + 100; after row i the check asks y + 100 + 30 >= 2970.
    QTest::newRow("genau auf der Grenze") << 90 << 50 << 47;   // 490 + 47 x 50 = 2840
    // One tenth higher stays below the limit: after row 47 the check gives 2839 + 130 = 2969, so
    // row 48 still fits.
    QTest::newRow("knapp darunter") << 89 << 50 << 48;         // 489 + 47 x 50 = 2839
    // After row 23 the check gives 2800 + 130 = 2930, which leaves room; after row 24 it gives
    // 3030.
    QTest::newRow("hohe Zeilen") << 100 << 100 << 24;          // 500 + 24 x 100 = 2900
}

void TstListenZeichnen::seitenumbruch()
{
    QFETCH(int, oben);
    QFETCH(int, hoeheZeile);
    QFETCH(int, zeilenSeite1);
    const QString name = QStringLiteral("Umbruch %1").arg(QTest::currentDataTag());
    Geometrie g;
    g.oben = oben;
    g.zeile = hoeheZeile;
    format(m_db.db(), schuetzen, name, g);
    element(m_db.db(), schuetzen, name, "1", QStringLiteral("KolonnenTitel"), fixerText, {{"Fixtext", "Titel"}});
    element(m_db.db(), schuetzen, name, "2", zeile, datenfeld, {{"DatenFeldName", "N"}, {"RandX", 10}});
    auto liste = neueListe();
    zeige(*liste, schuetzen, name, zahlenSql(60));
    const ZeichenRekorder r = papier(*liste);

    // The data field sits at RandX 10 plus the left paper margin of 100, so x 110 picks out the
    // row values of page 1.
    QStringList seite1;
    for (const Eintrag& e : texteAufSeite(r, 1))
        if (e.kasten.x() == 110)
            seite1.append(e.text);
    QCOMPARE(seite1.size(), zeilenSeite1);
    QCOMPARE(seite1.last(), QString::number(zeilenSeite1));

    // Page 2: titles at the top margin, then the next row below them.
    const QVector<Eintrag> seite2 = texteAufSeite(r, 2);
    // Column titles are drawn again at the top margin of page 2, and the next row starts 100
    // lower.
    QCOMPARE(seite2.first().text, QStringLiteral("Titel"));
    QCOMPARE(seite2.first().kasten.y(), oben);
    QCOMPARE(seite2.at(1).text, QString::number(zeilenSeite1 + 1));
    QCOMPARE(seite2.at(1).kasten.y(), oben + 100);
}

void TstListenZeichnen::seitenNummern_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QStringList>("nummern");
    // A single page prints no page number.
    QTest::newRow("eine Seite") << 10 << QStringList{};
    // Page 1 breaks after row 47 at y 500 + 47 x 50; page 2 ends in its last 5 mm.
    QTest::newRow("zwei Seiten") << 60 << QStringList{"1@2850 S1", "2@2920 S2"};
}

void TstListenZeichnen::seitenNummern()
{
    QFETCH(int, zeilen);
    QFETCH(QStringList, nummern);
    const QString name = QStringLiteral("Nummern %1").arg(QTest::currentDataTag());
    format(m_db.db(), schuetzen, name);
    element(m_db.db(), schuetzen, name, "1", zeile, datenfeld, {{"DatenFeldName", "N"}});
    element(m_db.db(), schuetzen, name, "2", fuss, datenfeld, {{"DatenFeldName", "N"}, {"RandX", 700}});
    auto liste = neueListe();
    zeige(*liste, schuetzen, name, zahlenSql(zeilen));
    const ZeichenRekorder r = papier(*liste);
    QCOMPARE(gezeichneteSeitenNummern(r), nummern);
    // The footer shows the last row, once, and the job ends once.
    QCOMPARE(r.texte().last(), zeilen > 10 ? QStringLiteral("2") : QString::number(zeilen));
    // The footer follows the last row. On page 2, rows 48 to 60 start at 200, giving 200 + 13 x 50
    // = 850; on one page it is 500 + 10 x 50 = 1000. x is RandX 700 plus the margin of 100.
    QVERIFY(texteMitOrt(r).contains(QStringLiteral("%1@800,").arg(zeilen)
                                    + QString::number(zeilen > 10 ? 200 + 13 * 50 : 500 + 10 * 50)));
    QCOMPARE(r.alle(Art::Ende).size(), 1);
    // One page break for 60 rows, none for 10.
    QCOMPARE(r.alle(Art::NeueSeite).size(), zeilen > 10 ? 1 : 0);
}

void TstListenZeichnen::letzteSeiteEinsOhneFuss()
{
    const QString name = QStringLiteral("Nur Seite 1");
    format(m_db.db(), schuetzen, name);
    element(m_db.db(), schuetzen, name, "1", zeile, datenfeld, {{"DatenFeldName", "N"}});
    element(m_db.db(), schuetzen, name, "2", fuss, fixerText, {{"Fixtext", "Ende der Liste"}});
    auto liste = neueListe();
    zeige(*liste, schuetzen, name, zahlenSql(60));
    // letzteSeite 1 stops the job after page 1: there is no page break and no footer, Ende is
    // recorded last, and the 47 rows are followed by page number 1.
    const ZeichenRekorder r = papier(*liste, 1);
    QVERIFY(r.alle(Art::NeueSeite).isEmpty());
    QCOMPARE(r.alle(Art::Ende).size(), 1);
    QCOMPARE(r.eintraege.last().art, Art::Ende);
    QVERIFY(!r.texte().contains(QStringLiteral("Ende der Liste")));
    QCOMPARE(r.texte().last(), QStringLiteral("1"));
    QCOMPARE(r.texte().size(), 47 + 1);
}

void TstListenZeichnen::zwanzigstesTotal_data()
{
    QTest::addColumn<bool>("aufPapier");
    QTest::newRow("Bildschirm") << false;
    QTest::newRow("Papier") << true;
}

void TstListenZeichnen::zwanzigstesTotal()
{
    QFETCH(bool, aufPapier);
    const QString name = QStringLiteral("Zwanzig Totale");
    // The format is written once, on the first data row; spalten is rebuilt every time because
    // zeige needs it.
    static bool angelegt = false;
    QStringList spalten;
    for (int i = 1; i <= 20; ++i) {
        // Field names are zero-padded, F01 to F20. The element number is the field name, with S in
        // front for the footer element.
        const QString feld = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        spalten.append(QStringLiteral("N * %1 AS %2").arg(i).arg(feld));
        if (!angelegt) {
            if (i == 1)
                format(m_db.db(), schuetzen, name);
            const QVariantMap werte{{"DatenFeldName", feld}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1},
                                    {"AnzahlKommastellen", 1}, {"RandX", 60 * i}};
            element(m_db.db(), schuetzen, name, feld, zeile, datenfeld, werte);
            element(m_db.db(), schuetzen, name, QStringLiteral("S") + feld, fuss, datenfeld, werte);
        }
    }
    angelegt = true;
    auto liste = neueListe();
    // Rows 1, 2 and 3: field i totals 6 x i.
    zeige(*liste, schuetzen, name, zahlenSql(3, spalten.join(QStringLiteral(", "))));
    const ZeichenRekorder r = aufPapier ? papier(*liste) : bildschirm(*liste);
    const QStringList texte = r.texte();
    // The 3 rows of 20 values come first, so the 20 footer totals are texts 60 to 79.
    QStringList summen = texte.mid(60, 20);
    QStringList erwartet;
    // F01 to F19 total 6 x i with one decimal; the twentieth footer shows 0.0 because the totals
    // table has only 19 slots.
    for (int i = 1; i <= 19; ++i)
        erwartet.append(QString::number(6.0 * i, 'f', 1));
    erwartet.append(QStringLiteral("0.0"));
    QCOMPARE(summen, erwartet);
}

void TstListenZeichnen::issfFinal()
{
    Database& db = m_db.db();
    schuetze(db, "501", "Final", "Fritz", "Bern", "SV Bern");
    // Twenty shots of 10.1 to 12.0, each stored with the running sum kept in total.
    double total = 0;
    for (int k = 1; k <= 20; ++k) {
        const double wert = 10.0 + k / 10.0;
        total += wert;
        db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, "
                                  "SchussWert, AktTotal) VALUES ('501', 'Final', 1, %1, %2, %3)")
                       .arg(k).arg(sqlNumber(wert, 1), sqlNumber(total, 1)));
    }
    // A shoot-off shot recorded after shot 20 as shoot-off shot number 2.
    db.execute(QStringLiteral("INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, "
                              "StechSchussNr, SchussWert) VALUES ('501', 'Final', 1, 20, 2, 9.8)"));
    const QString name = QStringLiteral("Rangliste ISSF Final");
    format(db, schuetzen, name);
    // Twenty repetitions 40 wide with spacing 5, so shot k sits at x 400 + 45 (k - 1).
    element(db, schuetzen, name, "1", zeile, QStringLiteral("Datenfeld(er) mit SQL-Select in Fixtext"),
            {{"Fixtext", "&Einzelschuesse"}, {"DatenFeldName", "Nr"}, {"DatenTyp", "Text"},
             {"AnzahlElemente", 20}, {"Laenge", 40}, {"Abstand", 5}, {"RandX", 400}, {"AnzahlKommastellen", 1}});

    auto liste = neueListe();
    liste->EinzelschussAbfrage = {"SELECT * FROM EinzelSchuesse ", "WHERE StichName  = 'Final' ",
                                  "AND   DoppelNr   = 1 "};
    liste->StechschussAbfrage = {"SELECT * FROM StechSchuesse ", "WHERE StichName  = 'Final' ",
                                 "AND   DoppelNr   = 1 "};
    zeige(*liste, schuetzen, name, {"SELECT * FROM Standblatt", "WHERE Nr = '501'"});
    const QStringList gezeichnet = texteMitOrt(bildschirm(*liste));

    QStringList erwartet;
    total = 0;
    for (int k = 1; k <= 20; ++k) {
        const int x = 400 + 45 * (k - 1);
        total += 10.0 + k / 10.0;
        erwartet.append(QStringLiteral("%1@%2,400").arg(10.0 + k / 10.0, 0, 'f', 1).arg(x));
        // The running total appears under shots 3, 6, 8, 10 and every even shot up to 20, one row
        // lower and 20 tenths to the left of its shot.
        if (k == 3 || (k >= 6 && k % 2 == 0))
            erwartet.append(QStringLiteral("%1@%2,450").arg(total, 0, 'f', 1).arg(x - 20));
    }
    // The shoot-off shot stands in column 20 + 2 - 2, 10 mm lower.
    erwartet.append(QStringLiteral("9.8@%1,500").arg(400 + 45 * 20));
    QCOMPARE(gezeichnet, erwartet);
}

void TstListenZeichnen::einzelschuesseOhneAbfrage_data()
{
    QTest::addColumn<bool>("aufPapier");
    QTest::newRow("Bildschirm") << false;
    QTest::newRow("Papier") << true;
}

void TstListenZeichnen::einzelschuesseOhneAbfrage()
{
    QFETCH(bool, aufPapier);
    const QString name = QStringLiteral("Einzelschuesse leer");
    // Both data rows share one format, written on the first.
    static bool angelegt = false;
    if (!angelegt) {
        angelegt = true;
        format(m_db.db(), schuetzen, name);
        element(m_db.db(), schuetzen, name, "1", zeile, QStringLiteral("Datenfeld(er) mit SQL-Select in Fixtext"),
                {{"Fixtext", "&Einzelschuesse"}, {"DatenFeldName", "N"}, {"AnzahlElemente", 20}});
    }
    auto liste = neueListe();
    zeige(*liste, schuetzen, name, zahlenSql(3));
    // Cleared after zeige, so only messages from drawing count.
    m_dialoge.leeren();
    const ZeichenRekorder r = aufPapier ? papier(*liste) : bildschirm(*liste);
    // Lets messages that arrive through the event loop come in before the check.
    QCoreApplication::processEvents();
    // Without EinzelschussAbfrage the element draws nothing and raises no message on either
    // surface.
    QVERIFY(r.alle(Art::Text).isEmpty());
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
}

void TstListenZeichnen::formatFehlt_data()
{
    QTest::addColumn<bool>("aufPapier");
    QTest::newRow("Bildschirm") << false;
    QTest::newRow("Papier") << true;
}

void TstListenZeichnen::formatFehlt()
{
    QFETCH(bool, aufPapier);
    auto liste = neueListe();
    m_dialoge.leeren();
    // The format name does not exist, yet the 100 rows are still counted.
    zeige(*liste, schuetzen, QStringLiteral("Gibt es nicht"), zahlenSql(100));
    QCOMPARE(liste->AnzahlListenZeilen(), 100);
    const ZeichenRekorder r = aufPapier ? papier(*liste) : bildschirm(*liste);
    QCoreApplication::processEvents();
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
    // On paper a job is still opened and closed, with nothing in between; the screen records
    // nothing.
    if (aufPapier) {
        QCOMPARE(r.eintraege.size(), 2);
        QCOMPARE(r.eintraege.first().art, Art::Beginn);
        QCOMPARE(r.eintraege.last().art, Art::Ende);
    } else {
        QVERIFY(r.eintraege.isEmpty());
    }
}

void TstListenZeichnen::grafik()
{
    // A 40 x 20 picture saved in the database folder, where the element's bare file name is looked
    // up.
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QVERIFY(bild.save(QDir(m_db.ordner()).filePath(QStringLiteral("wappen.jpg")), "JPG"));
    const QString name = QStringLiteral("Mit Wappen");
    format(m_db.db(), schuetzen, name);
    element(m_db.db(), schuetzen, name, "1", kopf, QStringLiteral("Grafik (JPG)"),
            {{"GrafikDateiName", "wappen.jpg"}, {"AnzahlElemente", 2}, {"Laenge", 300}, {"Hoehe", 150}});
    auto liste = neueListe();
    m_dialoge.leeren();
    zeige(*liste, schuetzen, name, zahlenSql(1));
    const ZeichenRekorder r = papier(*liste);
    const auto bilder = r.alle(Art::Bild);
    QCOMPARE(bilder.size(), 2);
    // The second copy starts at 400: the left margin of 100 plus the width of 300.
    QCOMPARE(bilder[1].kasten, QRect(400, 100, 300, 150));
    // bildGroesse is the size of the picture file, not of the box it fills.
    QCOMPARE(bilder[0].bildGroesse, QSize(40, 20));
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
}

void TstListenZeichnen::fehlendeGrafik()
{
    const QString name = QStringLiteral("Ohne Wappen");
    format(m_db.db(), schuetzen, name);
    element(m_db.db(), schuetzen, name, "1", kopf, fixerText, {{"Fixtext", "vorher"}});
    element(m_db.db(), schuetzen, name, "2", kopf, QStringLiteral("Grafik (JPG)"), {{"GrafikDateiName", "fehlt.jpg"}});
    element(m_db.db(), schuetzen, name, "3", kopf, fixerText, {{"Fixtext", "nachher"}});
    element(m_db.db(), schuetzen, name, "4", zeile, datenfeld, {{"DatenFeldName", "N"}});
    auto liste = neueListe();
    m_dialoge.leeren();
    zeige(*liste, schuetzen, name, zahlenSql(2));
    const ZeichenRekorder r = bildschirm(*liste);
    // The list is drawn twice, but the missing file is expected to be reported once.
    bildschirm(*liste);
    // QTRY_COMPARE waits, since the message may arrive after drawing returns.
    QTRY_COMPARE(m_dialoge.fehlerTexte.size(), 1);
    QVERIFY(m_dialoge.fehlerTexte.first().contains(QStringLiteral("fehlt.jpg")));
    // The rest of the header is left out; the rows follow.
    QCOMPARE(r.texte(), (QStringList{"vorher", "1", "2"}));
}

void TstListenZeichnen::unbekannteArtUndFalscheWerte()
{
    const QString name = QStringLiteral("Falsche Werte");
    format(m_db.db(), schuetzen, name);
    // An unknown element kind, which is neither drawn nor reported.
    element(m_db.db(), schuetzen, name, "1", zeile, QStringLiteral("Kreis"), {{"Fixtext", "nie"}});
    element(m_db.db(), schuetzen, name, "2", zeile, datenfeld,
            {{"DatenFeldName", "Wert"}, {"DatenTyp", "Zahl"}, {"AnzahlKommastellen", 2}, {"TotalBilden", 1}});
    // This unknown field is reported once for both rows.
    element(m_db.db(), schuetzen, name, "3", zeile, datenfeld, {{"DatenFeldName", "GibtEsNicht"}});
    element(m_db.db(), schuetzen, name, "4", fuss, datenfeld,
            {{"DatenFeldName", "Wert"}, {"DatenTyp", "Zahl"}, {"AnzahlKommastellen", 2}, {"TotalBilden", 1}});
    element(m_db.db(), schuetzen, name, "5", fuss, datenfeld,
            {{"DatenFeldName", "Leer"}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1}});
    auto liste = neueListe();
    m_dialoge.leeren();
    // Row 1 holds text that is no number and row 2 holds the text 2.5; Leer is NULL in both.
    zeige(*liste, schuetzen, name,
          {"SELECT CAST('abc' AS VARCHAR(10)) AS Wert, CAST(NULL AS INTEGER) AS Leer FROM RDB$DATABASE UNION ALL",
           "SELECT '2.5', CAST(NULL AS INTEGER) FROM RDB$DATABASE"});
    const ZeichenRekorder r = papier(*liste);
    // Not a number: shown as it stands, not totalled; the NULL total is 0.
    QCOMPARE(r.texte(), (QStringList{"abc", "2.50", "2.50", "0"}));
    QCOMPARE(m_dialoge.fehlerTexte, QStringList{QStringLiteral("Unbekanntes Feld: GibtEsNicht")});
}

void TstListenZeichnen::barcodes()
{
    const QString name = QStringLiteral("Barcodes");
    format(m_db.db(), schuetzen, name);
    // Two copies, each 400 wide; a row whose code is empty draws the Fixtext LEER instead.
    element(m_db.db(), schuetzen, name, "1", zeile, QStringLiteral("Barcode"),
            {{"DatenFeldName", "Code"}, {"Fixtext", "LEER"}, {"AnzahlElemente", 2}, {"Laenge", 400}, {"Hoehe", 100}});
    auto liste = neueListe();
    m_dialoge.leeren();
    zeige(*liste, schuetzen, name,
          {"SELECT CAST('100234' AS VARCHAR(20)) AS Code FROM RDB$DATABASE UNION ALL",
           "SELECT '' FROM RDB$DATABASE UNION ALL SELECT NULL FROM RDB$DATABASE UNION ALL",
           "SELECT 'Preis 5 \u20AC' FROM RDB$DATABASE UNION ALL SELECT 'Preis 6 \u20AC' FROM RDB$DATABASE"});
    // Rows start at y 500 on paper, 50 apart: the code row at 500 and the empty row at 550. The
    // NULL row and the two rows with the euro sign draw no barcode.
    const ZeichenRekorder r = papier(*liste);
    QStringList texte;
    for (const Eintrag& e : r.alle(Art::Barcode))
        texte.append(QStringLiteral("%1@%2,%3").arg(e.text).arg(e.kasten.x()).arg(e.kasten.y()));
    QCOMPARE(texte, (QStringList{"100234@100,500", "100234@500,500", "LEER@100,550", "LEER@500,550"}));
    // Two rows fail alike: each message once.
    QCOMPARE(m_dialoge.fehlerTexte.size(), 2);
    // The two expected messages are each checked by their first line only.
    QVERIFY(m_dialoge.fehlerTexte[0].startsWith(QStringLiteral("Wrong character for this bar code type\r\n\r\n")));
    QVERIFY(m_dialoge.fehlerTexte[1].startsWith(QStringLiteral("BCCreate must be called before\r\n\r\n")));
}

void TstListenZeichnen::unterlistenNurNaheSichtbar_data()
{
    QTest::addColumn<int>("roll");
    // roll is in pixels; gruppenMitMitgliedern lists the groups whose members are drawn.
    QTest::addColumn<QStringList>("gruppenMitMitgliedern");
    // A group takes 50 + 6 x 50 + 50 = 400 tenths; rows start at 500.
    QTest::newRow("oben") << 0 << QStringList{"G01", "G02", "G03", "G04", "G05", "G06"};
    // 1000 pixels are 3250 tenths.
    QTest::newRow("gerollt") << 1000 << QStringList{"G06", "G07", "G08", "G09", "G10", "G11", "G12", "G13", "G14"};
}

void TstListenZeichnen::unterlistenNurNaheSichtbar()
{
    QFETCH(int, roll);
    QFETCH(QStringList, gruppenMitMitgliedern);
    const QString gruppen = QStringLiteral("Gruppen");
    const QString name = QStringLiteral("Gruppenrangliste1");
    static bool angelegt = false;
    if (!angelegt) {
        angelegt = true;
        Geometrie g;
        g.kopf = 400;
        format(m_db.db(), gruppen, name, g);
        // Groups sort by name ascending, so G01 to G40 keep their number order.
        element(m_db.db(), gruppen, name, "1", zeile, datenfeld,
                {{"DatenFeldName", "GruppenNameG"}, {"SortierPrioritaet", 1}, {"Aufsteigend", 1}});
        element(m_db.db(), gruppen, name, "2", QStringLiteral("Unterlistenzeile"), datenfeld,
                {{"DatenFeldName", "Name"}, {"RandX", 200}});
        // No Aufsteigend is given here, and the checks below expect the members best first.
        element(m_db.db(), gruppen, name, "3", QStringLiteral("Unterlistenzeile"), datenfeld,
                {{"DatenFeldName", "Resultat1"}, {"RandX", 600}, {"SortierPrioritaet", 1}});
    }
    auto liste = neueListe();
    zeige(*liste, gruppen, name, {"SELECT * FROM Gruppen", "WHERE VereinNameG = 'SV Alpen'"},
          QStringLiteral("GruppenSchuetzenDaten"), 6);
    // Only SV Alpen's 40 groups are main rows.
    QCOMPARE(liste->AnzahlListenZeilen(), 40);
    // Reads the sub-list query counter before drawing, so the difference counts this drawing
    // alone.
    const int vorher = liste->unterlistenAbfragen();
    const ZeichenRekorder r = bildschirm(*liste, roll);
    // Only groups near the visible part query their members: six at the top and nine when
    // scrolled.
    QCOMPARE(liste->unterlistenAbfragen() - vorher, gruppenMitMitgliedern.size());

    QStringList mitMitgliedern;
    QString gruppe;
    for (const Eintrag& e : r.alle(Art::Text)) {
        // x 0 is a group name, x 200 a member name.
        if (e.kasten.x() == 0) {
            gruppe = e.text;
            // Every group stands where it would stand with all sub-lists drawn.
            QCOMPARE(e.kasten.y(), 500 + 400 * (gruppe.mid(1).toInt() - 1));
        } else if (e.kasten.x() == 200 && !mitMitgliedern.contains(gruppe)) {
            mitMitgliedern.append(gruppe);
        }
    }
    QCOMPARE(mitMitgliedern, gruppenMitMitgliedern);
    // Members by result, best first, under their group.
    const int erste = 6 * (gruppenMitMitgliedern.first().mid(1).toInt() - 1);
    // The first six member names belong to the first group with members; erste is the index of its
    // first shooter, 6 x (g - 1).
    QStringList namen;
    for (const Eintrag& e : r.alle(Art::Text))
        if (e.kasten.x() == 200 && namen.size() < 6)
            namen.append(e.text);
    // Best first: member 6 of the group has the highest result, 60 + i, so it comes first and
    // member 1 comes last.
    QCOMPARE(namen.first(), QStringLiteral("Name%1").arg(1000 + erste + 6));
    QCOMPARE(namen.last(), QStringLiteral("Name%1").arg(1000 + erste + 1));
}

void TstListenZeichnen::gruppenMitgliederAufPapier()
{
    const QString gruppen = QStringLiteral("Gruppen");
    const QString name = QStringLiteral("Gruppen Quote");
    format(m_db.db(), gruppen, name);
    // A group of SV d'Alpen: the sub-list query has to carry its quoted names to find the members.
    element(m_db.db(), gruppen, name, "1", zeile, datenfeld, {{"DatenFeldName", "GruppenNameG"}});
    element(m_db.db(), gruppen, name, "2", QStringLiteral("Unterlistenzeile"), datenfeld,
            {{"DatenFeldName", "Name"}, {"RandX", 200}});
    element(m_db.db(), gruppen, name, "3", QStringLiteral("Unterlistenzeile"), QStringLiteral("Fortlaufende Nr"),
            {{"RandX", 100}});
    auto liste = neueListe();
    m_dialoge.leeren();
    zeige(*liste, gruppen, name, {"SELECT * FROM Gruppen", "WHERE VereinNameG = 'SV d''Alpen'"},
          QStringLiteral("GruppenSchuetzenDaten"), 4);
    const ZeichenRekorder r = papier(*liste);
    // No sub-list sort elements: the database's order; the other competition's member is left out.
    QStringList texte = r.texte();
    QCOMPARE(texte.first(), QStringLiteral("Sch'tzen"));
    // The group name, then a name and a running number for each of the three members; the member
    // of the other competition is absent.
    QCOMPARE(texte.size(), 1 + 3 * 2);
    QCOMPARE((QStringList{texte[2], texte[4], texte[6]}), (QStringList{"1", "2", "3"}));
    // The database order is not fixed, so the names are compared sorted.
    QStringList mitglieder{texte[1], texte[3], texte[5]};
    mitglieder.sort();
    QCOMPARE(mitglieder, (QStringList{"Quote901", "Quote902", "Quote903"}));
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
}

namespace {

// The bounding box of the dark pixels of a text drawn on the screen surface
// into a box of that width (tenths of a millimetre), right-aligned.
QRect tinte(int breiteZehntel)
{
    // A 400 x 100 pixel image; the box's right edge stays at 1000 tenths for every width, so only
    // the fit changes.
    QImage bild(400, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        BildschirmFlaeche flaeche(maler, bild.rect());
        TextArt art;
        art.ausrichtung = Qt::AlignRight;
        flaeche.text(QRect(1000 - breiteZehntel, 50, breiteZehntel, 80), QStringLiteral("15.00"), Schrift{}, art);
    }
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

void TstListenZeichnen::bildschirmZeigtZahlGanz()
{
    // A box the text does not fit on screen (its font is larger than the
    // paper's) shows the text smaller, whole: not its right part alone.
    const QRect ganz = tinte(400);
    // A 60 tenth box is far too narrow for the text at its screen size.
    const QRect eng = tinte(60);
    QVERIFY(!ganz.isEmpty() && !eng.isEmpty());
    QVERIFY(eng.width() < ganz.width());
    const double breiten = double(eng.width()) / ganz.width();
    const double hoehen = double(eng.height()) / ganz.height();
    // Shrunk text loses width and height in like measure and stays below 0.9 of the height; cut
    // text would keep its height.
    QVERIFY2(hoehen < 0.9 && qAbs(breiten - hoehen) < 0.25,
             qPrintable(QStringLiteral("width ratio %1, height ratio %2").arg(breiten).arg(hoehen)));
    // The ink stays within the box's pixels, with one pixel of leeway on each side.
    QVERIFY(Masseinheiten::pixelKasten(QRect(940, 50, 60, 80)).adjusted(-1, -1, 1, 1).contains(eng));
}

namespace {

// The bounding box of the dark pixels of a text that the list display
// draws by the element's rules, its box widened `breiter` times.
QRect tinteDerZelle(ListenElement e, const QString& text, int breiter)
{
    // e is a copy, so widening it leaves the format's element untouched.
    e.laenge *= breiter;
    QImage bild(1400, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        BildschirmFlaeche flaeche(maler, bild.rect());
        ElementZeichner zeichner(flaeche, QString());
        // The origin 100 - randX, 50 - randY puts the first box at 100, 50 whatever the element's
        // margins are, which the final check relies on.
        zeichner.text(e, ElementZeichner::kaesten(e, QPoint(100 - e.randX, 50 - e.randY)), text, 1.0);
    }
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

void TstListenZeichnen::zellenDerRanglisteGanz_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::newRow("Auszahlung 15.00") << "Auszahlung1" << "15.00";
    QTest::newRow("Auszahlung 125.50") << "Auszahlung1" << "125.50";
    QTest::newRow("Jahrgang 1987") << "Jahrgang" << "1987";
    QTest::newRow("Tiefschuss 100") << "Tiefschuss1" << "100";
    QTest::newRow("Resultat 1000") << "Resultat1" << "1000";
    QTest::newRow("Waffe Stgw 90") << "Waffe1" << "Stgw 90";
    QTest::newRow("Auszeichnung Kranz") << "AuszArt1" << "Kranz";
}

void TstListenZeichnen::zellenDerRanglisteGanz()
{
    // The delivered ranking's cells, whose boxes fit the paper's smaller font:
    // the display shows each value whole, smaller where it must, never its
    // right part alone (".5.00" for 15.00, "198" for 1987).
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    // The format is read from the test database; each data row names one of its row fields.
    const ListenFormat format = ListenFormat::lese(m_db.db(), QStringLiteral("Schuetzen"), QStringLiteral("Rangliste Stich 1"));
    const auto element = std::find_if(format.zeile.cbegin(), format.zeile.cend(),
                                      [&feld](const ListenElement& e) { return e.datenFeldName == feld; });
    QVERIFY(element != format.zeile.cend());
    const QRect ganz = tinteDerZelle(*element, wert, 8);
    const QRect zelle = tinteDerZelle(*element, wert, 1);
    QVERIFY(!ganz.isEmpty() && !zelle.isEmpty());
    // At its own size a text is as wide as in the wide box; made smaller, it
    // loses width and height alike; cut, it keeps its height and loses width.
    const double breiten = double(zelle.width()) / ganz.width();
    const double hoehen = double(zelle.height()) / ganz.height();
    // A height equal to the wide box's means the text is drawn at its own size, so the widths must
    // match within a pixel. Otherwise the text was shrunk, and the width and height ratios must
    // agree within 0.25.
    const bool ganzGezeigt = zelle.height() == ganz.height() ? qAbs(zelle.width() - ganz.width()) <= 1
                                                             : qAbs(breiten - hoehen) < 0.25;
    QVERIFY2(ganzGezeigt, qPrintable(QStringLiteral("width %1 of %2, height %3 of %4")
                                         .arg(zelle.width())
                                         .arg(ganz.width())
                                         .arg(zelle.height())
                                         .arg(ganz.height())));
    // The ink must stay inside the cell's own box at 100, 50, give or take a pixel.
    QVERIFY(Masseinheiten::pixelKasten(QRect(100, 50, element->laenge, element->hoehe))
                .adjusted(-1, -1, 1, 1)
                .contains(zelle));
}

QTEST_MAIN(TstListenZeichnen)
#include "tst_listen_zeichnen.moc"
