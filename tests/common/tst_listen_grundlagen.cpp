// The rules of the list engine that need no drawing: screen coordinates and
// rounding, the totals table, the order built from sort elements, the
// sub-list queries and the display height.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "db/DatabaseError.h"
#include "liste/ListenDurchlauf.h"
#include "liste/ListenSortierung.h"
#include "liste/ListenTotale.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "liste/UnterlistenAbfrage.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/Masseinheiten.h"

#include <QtTest>

using namespace ListenTest;

namespace {

// Builds a sort element that carries only the data field name and its direction; every other
// member of ListenElement keeps its default.
ListenElement sortElement(const QString& feld, bool aufsteigend)
{
    ListenElement e;
    e.datenFeldName = feld;
    e.aufsteigend = aufsteigend;
    return e;
}

// Turns a row given as a map into the ZeilenWert lookup that unterlistenSql takes. The lambda
// holds its own copy of the map, so it stays valid after the caller's temporary is gone, and an
// unknown column yields an invalid QVariant.
ZeilenWert werte(const QVariantMap& zeile)
{
    return [zeile](const QString& spalte) { return zeile.value(spalte); };
}

} // namespace

// QTest runs every private slot on this one object, in declaration order, so m_db and the rows
// written into it persist from one test function and one data row to the next; the data-driven
// tests guard their inserts with a static flag for that reason.
class TstListenGrundlagen : public QObject
{
    Q_OBJECT

private slots:
    void naechsteGanzzahl_data();
    void naechsteGanzzahl();
    void pixelKoordinaten_data();
    void pixelKoordinaten();
    void schriftHoehen_data();
    void schriftHoehen();
    void totale_data();
    void totale();
    void totaleNullenBehaeltNamen();
    void sortierKlausel_data();
    void sortierKlausel();
    void unzulaessigerSortierName();
    void gruppenUnterliste_data();
    void gruppenUnterliste();
    void schussUnterliste();
    void fremdeUnterTabelleOhneAbfrage();
    void bildschirmHoehe_data();
    void bildschirmHoehe();

    void datenSortiertHolen_data();
    void datenSortiertHolen();
    void abgelehnteAbfrageZeigtKeineListe();
    void unterlistenSortierung_data();
    void unterlistenSortierung();

private:
    // The test database lives as long as the test object, so formats added by one test stay
    // visible to the later ones.
    TestDatenbank m_db;
    // Settings left at their defaults and handed to every TSFList built here.
    AllgEinstellungen m_optionen;
};

void TstListenGrundlagen::naechsteGanzzahl_data()
{
    // The rows pin down rounding half to even. On the positive side 2.5 goes to 2 and 3.5 to 4; on
    // the negative side -2.5 goes to -2 and -3.5 to -4. Values off the half round to the nearest
    // integer as usual.
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("abrunden") << 2.4 << 2;
    QTest::newRow("aufrunden") << 2.6 << 3;
    QTest::newRow("halb zur geraden unten") << 2.5 << 2;
    QTest::newRow("halb zur geraden oben") << 3.5 << 4;
    QTest::newRow("negativ halb") << -2.5 << -2;
    QTest::newRow("negativ") << -33.3 << -33;
    QTest::newRow("negativ halb ungerade") << -3.5 << -4;
}

void TstListenGrundlagen::naechsteGanzzahl()
{
    QFETCH(double, x);
    QFETCH(int, erwartet);
    QCOMPARE(Masseinheiten::naechste(x), erwartet);
}

void TstListenGrundlagen::pixelKoordinaten_data()
{
    // A box in tenths of a millimetre, given as x, y, width and height, paired with the pixel box
    // that both conversion routines must produce for it, at 3.25 tenths per pixel.
    QTest::addColumn<QRect>("zehntel");
    QTest::addColumn<QRect>("pixel");
    // 325 tenths are 100 pixels: left 101, top 199, right 199, bottom 301.
    QTest::newRow("glatt") << QRect(325, 650, 325, 325) << QRect(101, 199, 98, 102);
    // 0 / 3.25 = 0, 200 / 3.25 = 61.5 -> 62, 50 / 3.25 = 15.38 -> 15
    QTest::newRow("Standardkasten") << QRect(0, 0, 200, 50) << QRect(1, -1, 60, 17);
}

void TstListenGrundlagen::pixelKoordinaten()
{
    QFETCH(QRect, zehntel);
    QFETCH(QRect, pixel);
    QCOMPARE(Masseinheiten::pixelKasten(zehntel), pixel);
    // MachePixelKoordinaten takes the left, top, right and bottom edges with the vertical values
    // negated, so -y and -(y + height) are passed; both entry points must yield the identical
    // QRect for the same box.
    QCOMPARE(Masseinheiten::MachePixelKoordinaten(zehntel.x(), -zehntel.y(), zehntel.x() + zehntel.width(),
                                                  -(zehntel.y() + zehntel.height())),
             pixel);
}

void TstListenGrundlagen::schriftHoehen_data()
{
    QTest::addColumn<int>("grund");
    QTest::addColumn<double>("faktor");
    // hoehe is negative in every row: it is minus grund times faktor, rounded half to even, so 12
    // x 1.25 = 15 gives -15.
    QTest::addColumn<int>("hoehe");
    QTest::newRow("Papier normal") << 33 << 1.0 << -33;
    QTest::newRow("Papier 1.5") << 33 << 1.5 << -50;      // -49.5 to the even -50
    QTest::newRow("Bildschirm 1.25") << 12 << 1.25 << -15;
    QTest::newRow("Bildschirm 0.875") << 12 << 0.875 << -10; // -10.5 to the even -10
}

void TstListenGrundlagen::schriftHoehen()
{
    QFETCH(int, grund);
    QFETCH(double, faktor);
    QFETCH(int, hoehe);
    QCOMPARE(Masseinheiten::schriftHoehe(grund, faktor), hoehe);
}

void TstListenGrundlagen::totale_data()
{
    // felder is how many fields F1 to Fn are fed, gefragt is the name read back and erwartet is
    // its total.
    QTest::addColumn<int>("felder");
    QTest::addColumn<QString>("gefragt");
    QTest::addColumn<double>("erwartet");
    // Each field i receives i twice.
    QTest::newRow("erstes Feld") << 5 << "F1" << 2.0;
    // With 20 fields, F19 still receives 19 + 19 = 38.
    QTest::newRow("neunzehntes Feld") << 20 << "F19" << 38.0;
    // The expectations show a table of 19 named slots. A twentieth name finds no free slot, its
    // additions are dropped and reading it gives 0, just as for F21 or for a name that was never
    // added.
    QTest::newRow("zwanzigstes Feld bleibt aussen vor") << 20 << "F20" << 0.0;
    QTest::newRow("einundzwanzigstes") << 21 << "F21" << 0.0;
    QTest::newRow("unbekanntes Feld") << 3 << "Resultat1" << 0.0;
}

void TstListenGrundlagen::totale()
{
    QFETCH(int, felder);
    QFETCH(QString, gefragt);
    QFETCH(double, erwartet);
    ListenTotale totale;
    // Two passes over the same names. The second argument, runde + 1, differs between the passes,
    // yet the amounts add up, so field i ends at 2 x i.
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 1; i <= felder; ++i)
            totale.AddiereZuTotal(QStringLiteral("F%1").arg(i), runde + 1, i);
    QCOMPARE(totale.HoleTotal(gefragt), erwartet);
}

void TstListenGrundlagen::totaleNullenBehaeltNamen()
{
    ListenTotale totale;
    // Fills all 19 slots with distinct names.
    for (int i = 1; i <= 19; ++i)
        totale.AddiereZuTotal(QStringLiteral("F%1").arg(i), 1, 1);
    // nullen sets the amounts to zero but keeps the names, so the table stays full.
    totale.nullen();
    // The names still fill all slots a field may take.
    totale.AddiereZuTotal(QStringLiteral("Neu"), 1, 5);
    QCOMPARE(totale.HoleTotal(QStringLiteral("Neu")), 0.0);
    // A name kept through nullen starts again from zero: adding 7 gives exactly 7, not 1 + 7.
    totale.AddiereZuTotal(QStringLiteral("F3"), 1, 7);
    QCOMPARE(totale.HoleTotal(QStringLiteral("F3")), 7.0);
    // SetzeTotal replaces the amount instead of adding to it.
    totale.SetzeTotal(QStringLiteral("F3"), 2);
    QCOMPARE(totale.HoleTotal(QStringLiteral("F3")), 2.0);
    // leeren drops the names as well, so "Neu" now gets a slot and keeps its 5.
    totale.leeren();
    totale.AddiereZuTotal(QStringLiteral("Neu"), 1, 5);
    QCOMPARE(totale.HoleTotal(QStringLiteral("Neu")), 5.0);
}

void TstListenGrundlagen::sortierKlausel_data()
{
    // Columns: the sort elements, the prefix written before them, the key fields appended after
    // them and the whole clause expected back.
    QTest::addColumn<QVector<ListenElement>>("elemente");
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QStringList>("zuletzt");
    QTest::addColumn<QString>("klausel");
    // Elements keep their given order, joined by ", ". A descending element gets " DESC" and an
    // ascending one nothing, and the clause always ends in " ;".
    QTest::newRow("Verein auf, Resultat ab")
        << QVector<ListenElement>{sortElement("VereinName", true), sortElement("Resultat1", false)}
        << "ORDER BY " << QStringList{} << "ORDER BY VereinName, Resultat1 DESC ;";
    // Without elements or keys the prefix is dropped and only " ;" remains.
    QTest::newRow("ohne Sortierelemente") << QVector<ListenElement>{} << "ORDER BY " << QStringList{} << " ;";
    // The prefix is used as given, leading space included, as in the sub-list clauses below.
    QTest::newRow("Unterliste") << QVector<ListenElement>{sortElement("Resultat1", false)} << " ORDER BY "
                                << QStringList{} << " ORDER BY Resultat1 DESC ;";
    // Key fields come after all elements, without a direction of their own, so ties are broken by
    // them.
    QTest::newRow("Gleiche nach Schütze") << QVector<ListenElement>{sortElement("Resultat1", false)} << "ORDER BY "
                                          << QStringList{"Nr", "DoppelNr1"}
                                          << "ORDER BY Resultat1 DESC, Nr, DoppelNr1 ;";
    // Keys alone still bring in the prefix.
    QTest::newRow("nur Schlüssel") << QVector<ListenElement>{} << "ORDER BY " << QStringList{"Nr"}
                                   << "ORDER BY Nr ;";
}

void TstListenGrundlagen::sortierKlausel()
{
    QFETCH(QVector<ListenElement>, elemente);
    QFETCH(QString, anfang);
    QFETCH(QStringList, zuletzt);
    QFETCH(QString, klausel);
    QCOMPARE(::sortierKlausel(elemente, anfang, zuletzt), klausel);
}

void TstListenGrundlagen::unzulaessigerSortierName()
{
    // A field name holding a semicolon and further SQL makes sortierKlausel throw DatabaseError
    // instead of returning a clause; the check covers the key list as well as the elements.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             ::sortierKlausel({sortElement("Name; DELETE FROM SFSchuetzen", true)},
                                              QStringLiteral("ORDER BY ")));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ::sortierKlausel({}, QStringLiteral("ORDER BY "),
                                                             {QStringLiteral("Nr; DROP TABLE SFSchuetzen")}));
}

void TstListenGrundlagen::gruppenUnterliste_data()
{
    // sortierung is the clause built for the sub-list, mitWettkampf says whether the competition
    // condition is added and sql holds the expected query lines.
    QTest::addColumn<QString>("sortierung");
    QTest::addColumn<bool>("mitWettkampf");
    QTest::addColumn<QStringList>("sql");
    // Values are taken from the row and written as quoted literals, with each single quote
    // doubled; the row's G columns feed the GS columns of GruppenSchuetzenDaten.
    const QStringList anfang{"SELECT * FROM GruppenSchuetzenDaten", "WHERE GruppenNameGS = 'Sch''tzen Gruppe' ",
                             "AND   GruppenArtGS  = 'Sektion' "};
    const QStringList verein{"AND   VereinOrtGS   = 'Chur' ", "AND   VereinNameGS  = 'SV d''Alpen' "};
    // A built clause becomes the last line exactly as given. The 2 in StichName2 matches
    // kontext.stichNr.
    QTest::newRow("Sortierung des Formats")
        << " ORDER BY Resultat2 DESC ;" << true
        << anfang + QStringList{"AND   StichName2 = 'Gruppen''stich' "} + verein
               + QStringList{" ORDER BY Resultat2 DESC ;"};
    // " ;" counts as built, so the database order is kept and no fallback ordering is added.
    QTest::newRow("ohne Sortierelemente: Datenbankreihenfolge")
        << " ;" << true << anfang + QStringList{"AND   StichName2 = 'Gruppen''stich' "} + verein + QStringList{" ;"};
    // An empty string means no clause was built; the query then ends in its own ORDER BY Resultat3
    // DESC.
    QTest::newRow("nie gebaut: Ersatzreihenfolge")
        << "" << true
        << anfang + QStringList{"AND   StichName2 = 'Gruppen''stich' "} + verein
               + QStringList{"ORDER BY Resultat3 DESC ;"};
    // Without a competition the StichName condition is left out and the rest of the query is
    // unchanged.
    QTest::newRow("Vorschau ohne Wettkampf") << "" << false
                                             << anfang + verein + QStringList{"ORDER BY Resultat3 DESC ;"};
}

void TstListenGrundlagen::gruppenUnterliste()
{
    QFETCH(QString, sortierung);
    QFETCH(bool, mitWettkampf);
    QFETCH(QStringList, sql);
    UnterlistenKontext kontext;
    kontext.stichNr = 2;
    // The quote in the name checks that the StichName literal is doubled as well.
    kontext.stichName = QStringLiteral("Gruppen'stich");
    kontext.listenFormatNr = 3;
    kontext.sortierung = sortierung;
    kontext.mitWettkampf = mitWettkampf;
    const QVariantMap zeile{{"GruppenNameG", "Sch'tzen Gruppe"}, {"GruppenArtG", "Sektion"},
                            {"VereinOrtG", "Chur"}, {"VereinNameG", "SV d'Alpen"}};
    QCOMPARE(unterlistenSql(QStringLiteral("GruppenSchuetzenDaten"), werte(zeile), kontext), sql);
}

void TstListenGrundlagen::schussUnterliste()
{
    // Zeit is given as a string, yet all three values are expected unquoted in the Schuesse query.
    const QVariantMap zeile{{"ScheibeNr", 12}, {"Datum", 20240615}, {"Zeit", QStringLiteral("93015")}};
    UnterlistenKontext kontext;
    // With no clause built, the shots come ordered by Zeit.
    QCOMPARE(unterlistenSql(QStringLiteral("Schuesse"), werte(zeile), kontext),
             (QStringList{"SELECT * FROM Schuesse ", "WHERE ScheibeNr = 12 ", "AND   Datum     = 20240615 ",
                          "AND   Zeit      = 93015 ", "ORDER BY Zeit ;"}));
    // A built clause replaces that default as the last line.
    kontext.sortierung = QStringLiteral(" ORDER BY SchussNr ;");
    QCOMPARE(unterlistenSql(QStringLiteral("Schuesse"), werte(zeile), kontext).last(),
             QStringLiteral(" ORDER BY SchussNr ;"));
}

void TstListenGrundlagen::fremdeUnterTabelleOhneAbfrage()
{
    // Resultate has no sub-list form, so the result is an empty list.
    QVERIFY(unterlistenSql(QStringLiteral("Resultate"), werte({}), UnterlistenKontext{}).isEmpty());
}

void TstListenGrundlagen::bildschirmHoehe_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("unterZeilen");
    // zeilen are main rows, unterZeilen the sub-list rows under each one and pixel the expected
    // height; the heights come from the ListDefinition set below.
    QTest::addColumn<int>("pixel");
    // 300 + 100 + 100 + 10 x 50 = 1000 tenths -> 307.7 -> 308 pixels
    QTest::newRow("ohne Unterlisten") << 10 << 0 << 308;
    // 500 + 2 x 10 x 50 + 6 x 10 x 40 = 3900 -> 1200 pixels
    QTest::newRow("mit Unterlisten") << 10 << 6 << 1200;
    // No rows leaves header, column titles and footer: 500 tenths / 3.25 = 153.8, rounded to 154
    // pixels.
    QTest::newRow("leer") << 0 << 0 << 154;
}

void TstListenGrundlagen::bildschirmHoehe()
{
    QFETCH(int, zeilen);
    QFETCH(int, unterZeilen);
    QFETCH(int, pixel);
    ListDefinition d;
    // All heights are in tenths of a millimetre: header 300, column titles 100, footer 100, row 50
    // and sub-list row 40.
    d.hoeheKopf = 300;
    d.hoeheKolTitel = 100;
    d.hoeheFuss = 100;
    d.hoeheZeile = 50;
    d.hoeheUnterZeile = 40;
    QCOMPARE(ListenDurchlauf::bildschirmHoehe(d, zeilen, unterZeilen), pixel);
}

void TstListenGrundlagen::datenSortiertHolen_data()
{
    // formatName picks one of the formats stored below, and ausSuche says whether the main query
    // already carries its own ORDER BY line. letzteZeile is the line the query must end with, and
    // reihenfolge lists the Nr values in reading order, empty when the order is not checked.
    QTest::addColumn<QString>("formatName");
    QTest::addColumn<bool>("ausSuche");
    QTest::addColumn<QString>("letzteZeile");
    QTest::addColumn<QStringList>("reihenfolge");
    // Priority 1 is VereinName ascending and priority 2 is Resultat1 descending; the Listenkopf
    // element with priority 3 is not part of the clause. So SV Alpen's shooter 3 comes first, then
    // SV Bern by result, 95 for shooter 1 before 88 for shooter 2.
    QTest::newRow("Verein auf, Resultat ab") << "Sortiert" << false << "ORDER BY VereinName, Resultat1 DESC ;"
                                             << QStringList{"3", "1", "2"};
    // A format without elements appends only " ;", leaving the order to the database.
    QTest::newRow("ohne Sortierelemente") << "Unsortiert" << false << " ;" << QStringList{};
    // When the query comes from a search, its own last line stays and the format's order is not
    // added, so the shooters come by Nr descending.
    QTest::newRow("Suche bringt eigene Ordnung") << "Sortiert" << true << "ORDER BY Nr DESC ;"
                                                 << QStringList{"3", "2", "1"};
}

void TstListenGrundlagen::datenSortiertHolen()
{
    QFETCH(QString, formatName);
    QFETCH(bool, ausSuche);
    QFETCH(QString, letzteZeile);
    QFETCH(QStringList, reihenfolge);
    // The rows and formats go into the shared database once; later data rows of this test find
    // them already there.
    static bool angelegt = false;
    if (!angelegt) {
        angelegt = true;
        Database& db = m_db.db();
        schuetze(db, "1", "Ammann", "Urs", "Bern", "SV Bern");
        schuetze(db, "2", "Brunner", "Eva", "Bern", "SV Bern");
        schuetze(db, "3", "Caflisch", "Gion", "Chur", "SV Alpen");
        resultat(db, "1", "Feld", 1, 95);
        resultat(db, "2", "Feld", 1, 88);
        resultat(db, "3", "Feld", 1, 91);
        format(db, "Schuetzen", "Sortiert");
        // Priority 2 stored first: the priority decides, not the element number.
        element(db, "Schuetzen", "Sortiert", "1", "Listenzeile", "Datenfeld aus der Maske",
                {{"DatenFeldName", "Resultat1"}, {"SortierPrioritaet", 2}, {"Aufsteigend", 0}});
        element(db, "Schuetzen", "Sortiert", "2", "Listenzeile", "Datenfeld aus der Maske",
                {{"DatenFeldName", "VereinName"}, {"SortierPrioritaet", 1}, {"Aufsteigend", 1}});
        element(db, "Schuetzen", "Sortiert", "3", "Listenkopf", "Datenfeld aus der Maske",
                {{"DatenFeldName", "Name"}, {"SortierPrioritaet", 3}});
        format(db, "Schuetzen", "Unsortiert");
    }
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    // The query starts with two lines. DatenSortiertHolen appends one, or keeps the search's
    // third, which is why exactly three lines are expected.
    QStringList sql{"SELECT * FROM Standblatt", "WHERE Resultat1 IS NOT NULL"};
    if (ausSuche)
        sql.append(letzteZeile);
    // lines() gives access to the query text itself, so this assignment replaces whatever was
    // there.
    liste.UniQuerySF2().lines() = sql;
    QVERIFY(liste.DatenSortiertHolen(QStringLiteral("Schuetzen"), formatName, ausSuche));
    QCOMPARE(liste.UniQuerySF2().lines().size(), 3);
    QCOMPARE(liste.UniQuerySF2().lines().last(), letzteZeile);
    // All three shooters have a Resultat1, so all of them pass the WHERE line.
    QCOMPARE(liste.AnzahlListenZeilen(), 3);
    if (reihenfolge.isEmpty())
        return;
    QStringList gelesen;
    // The query stands on its first row after DatenSortiertHolen, so that row is read before
    // next() is first called.
    gelesen.append(liste.UniQuerySF2().value(QStringLiteral("Nr")).toString());
    while (liste.UniQuerySF2().next())
        gelesen.append(liste.UniQuerySF2().value(QStringLiteral("Nr")).toString());
    QCOMPARE(gelesen, reihenfolge);
}

void TstListenGrundlagen::abgelehnteAbfrageZeigtKeineListe()
{
    Database& db = m_db.db();
    // The format sorts by a field that the query does not provide.
    format(db, "Schuetzen", "Falsches Feld");
    element(db, "Schuetzen", "Falsches Feld", "1", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "GibtEsNicht"}, {"SortierPrioritaet", 1}});
    // dialoge gathers the error texts raised while the list is shown.
    SkriptDialoge dialoge;
    TSFList liste(db, m_optionen, m_db.ordner());
    liste.UniQuerySF2().lines() = {"SELECT * FROM Standblatt"};
    liste.ListeAnzeigen("Schuetzen", "", "Feld", 1, false, 0, "Falsches Feld");
    // Exactly one message is expected, naming the field regardless of letter case, and the display
    // stays hidden.
    QCOMPARE(dialoge.fehlerTexte.size(), 1);
    QVERIFY(dialoge.fehlerTexte.first().contains(QStringLiteral("GIBTESNICHT"), Qt::CaseInsensitive));
    QVERIFY(!liste.anzeige().isVisible());
}

void TstListenGrundlagen::unterlistenSortierung_data()
{
    QTest::addColumn<QString>("formatName");
    QTest::addColumn<bool>("ausSuche");
    QTest::addColumn<QString>("sortierung");
    // Only Unterlistenzeile elements count: Resultat1 descending by priority 1, then Name
    // ascending by priority 2. The Listenzeile element ResultatG is left out, and the clause
    // carries a leading space.
    QTest::newRow("Unterlistenelemente") << "Gruppen sortiert" << false << " ORDER BY Resultat1 DESC, Name ;";
    QTest::newRow("ohne Elemente") << "Gruppen roh" << false << " ;";
    // The sub-list order is the same whether or not the main query came from a search.
    QTest::newRow("Suche folgt dem Format") << "Gruppen sortiert" << true << " ORDER BY Resultat1 DESC, Name ;";
}

void TstListenGrundlagen::unterlistenSortierung()
{
    QFETCH(QString, formatName);
    QFETCH(bool, ausSuche);
    QFETCH(QString, sortierung);
    static bool angelegt = false;
    if (!angelegt) {
        angelegt = true;
        Database& db = m_db.db();
        format(db, "Gruppen", "Gruppen sortiert");
        element(db, "Gruppen", "Gruppen sortiert", "1", "Unterlistenzeile", "Datenfeld aus der Maske",
                {{"DatenFeldName", "Name"}, {"SortierPrioritaet", 2}, {"Aufsteigend", 1}});
        element(db, "Gruppen", "Gruppen sortiert", "2", "Unterlistenzeile", "Datenfeld aus der Maske",
                {{"DatenFeldName", "Resultat1"}, {"SortierPrioritaet", 1}, {"Aufsteigend", 0}});
        element(db, "Gruppen", "Gruppen sortiert", "3", "Listenzeile", "Datenfeld aus der Maske",
                {{"DatenFeldName", "ResultatG"}, {"SortierPrioritaet", 1}});
        format(db, "Gruppen", "Gruppen roh");
    }
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    // A fresh list holds no sub-list clause until UnterlisteSortierungHolen has run.
    QVERIFY(liste.UnterlistenSortierung().isEmpty());
    liste.UnterlisteSortierungHolen(QStringLiteral("Gruppen"), formatName, ausSuche);
    QCOMPARE(liste.UnterlistenSortierung(), sortierung);
}

QTEST_MAIN(TstListenGrundlagen)
#include "tst_listen_grundlagen.moc"
