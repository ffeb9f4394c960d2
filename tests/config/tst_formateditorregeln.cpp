// The rules of the list and print format editors without their windows:
// tables of the masks, what an element stores, the copy and duplicate
// statements, and the preview's outline and hit test.
#include "FormatEditorRegeln.h"

#include "zeichnen/Masseinheiten.h"

#include <QtTest>

using namespace FormatEditor;

// Each slot checks one rule of the format editors through plain functions and value types, so no
// editor window is created; data-driven slots take their cases from the matching _data slot.
class TstFormatEditorRegeln : public QObject
{
    Q_OBJECT

private slots:
    void listenTabellenDerMasken_data();
    void listenTabellenDerMasken();
    void druckTabellenDerMasken_data();
    void druckTabellenDerMasken();
    void gespeicherteAngabenNachArt_data();
    void gespeicherteAngabenNachArt();
    void sortierPrioritaetNachTeil_data();
    void sortierPrioritaetNachTeil();
    void vokabularDerEditoren();
    void kopieBehaeltSpaltenUndRundetSchrift();
    void duplikatVerschiebtUndSetztBDavor();
    void markierungNachRichtungUndArt_data();
    void markierungNachRichtungUndArt();
    void trefferUeberspringtZusammenhaengende();
    void bezeichner_data();
    void bezeichner();
};

// Each mask name maps to a main table and, for some masks, a sub-table; a mask outside the known
// names yields empty strings for both.
void TstFormatEditorRegeln::listenTabellenDerMasken_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("unter");
    QTest::newRow("Schuetzen") << "Schuetzen" << "Standblatt" << "";
    QTest::newRow("Vereine") << "Vereine" << "SFVereinsWettkampf" << "";
    QTest::newRow("Gruppen") << "Gruppen" << "Gruppen" << "GruppenSchuetzenDaten";
    QTest::newRow("MunSchuetzen") << "SchussabrechnungSchuetzen" << "MunSchuetzen" << "";
    QTest::newRow("MunVereine") << "SchussabrechnungVereine" << "MunVereine" << "";
    QTest::newRow("Passen") << "SchussabrechnungPassen" << "SchuetzenPasse" << "Schuesse";
    QTest::newRow("unbekannt") << "Anderes" << "" << "";
}

void TstFormatEditorRegeln::listenTabellenDerMasken()
{
    QFETCH(QString, maske);
    const ListenTabellen t = listenTabellen(maske);
    QTEST(t.tabelle, "tabelle");
    QTEST(t.unterTabelle, "unter");
}

// The print editor reads from a different table than the list editor for Vereine (SFVereine rather
// than SFVereinsWettkampf) and Gruppen (GruppenMitChef rather than Gruppen); the other masks use
// the same table in both editors.
void TstFormatEditorRegeln::druckTabellenDerMasken_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("tabelle");
    QTest::newRow("Schuetzen") << "Schuetzen" << "Standblatt";
    QTest::newRow("Vereine") << "Vereine" << "SFVereine";
    QTest::newRow("Gruppen") << "Gruppen" << "GruppenMitChef";
    QTest::newRow("MunSchuetzen") << "SchussabrechnungSchuetzen" << "MunSchuetzen";
    QTest::newRow("MunVereine") << "SchussabrechnungVereine" << "MunVereine";
    QTest::newRow("Passen") << "SchussabrechnungPassen" << "SchuetzenPasse";
}

void TstFormatEditorRegeln::druckTabellenDerMasken()
{
    QFETCH(QString, maske);
    QTEST(druckTabelle(maske), "tabelle");
}

// Three flags per editor and element type: whether a field name is required, whether it is stored,
// and whether the data type is stored. Barcode is the case that tells the editors apart: the list
// editor requires its field name, while the print editor only stores it; neither editor stores its
// data type.
void TstFormatEditorRegeln::gespeicherteAngabenNachArt_data()
{
    QTest::addColumn<bool>("liste");
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("verlangt");
    QTest::addColumn<bool>("feld");
    QTest::addColumn<bool>("typ");
    QTest::newRow("Liste Datenfeld") << true << "Datenfeld aus der Maske" << true << true << true;
    QTest::newRow("Liste SQL") << true << "Datenfeld(er) mit SQL-Select in Fixtext" << true << true << true;
    QTest::newRow("Liste Barcode") << true << "Barcode" << true << true << false;
    QTest::newRow("Liste Fixtext") << true << "Fixer Text" << false << false << false;
    QTest::newRow("Liste Linie") << true << "Linie" << false << false << false;
    QTest::newRow("Druck Datenfeld") << false << "Datenfeld aus der Maske" << true << true << true;
    QTest::newRow("Druck Barcode") << false << "Barcode" << false << true << false;
    QTest::newRow("Druck Grafik") << false << "Grafik (JPG)" << false << false << false;
}

void TstFormatEditorRegeln::gespeicherteAngabenNachArt()
{
    QFETCH(bool, liste);
    QFETCH(QString, art);
    const Art editor = liste ? Art::Liste : Art::Druck;
    QTEST(verlangtFeldName(editor, art), "verlangt");
    QTEST(speichertFeldName(editor, art), "feld");
    QTEST(speichertDatenTyp(editor, art), "typ");
}

// A sort priority survives only on list rows and sub-list rows, and only for the values the rows
// keep (5, 3 and 99). Both 150 and -1 are stored as 0, and header, column title and footer store 0
// whatever is entered.
void TstFormatEditorRegeln::sortierPrioritaetNachTeil_data()
{
    QTest::addColumn<QString>("teil");
    QTest::addColumn<int>("eingabe");
    QTest::addColumn<int>("gespeichert");
    QTest::newRow("Zeile 5") << "Listenzeile" << 5 << 5;
    QTest::newRow("Zeile 99") << "Listenzeile" << 99 << 99;
    QTest::newRow("Zeile 150") << "Listenzeile" << 150 << 0;
    QTest::newRow("Zeile -1") << "Listenzeile" << -1 << 0;
    QTest::newRow("Unterzeile 3") << "Unterlistenzeile" << 3 << 3;
    QTest::newRow("Kopf") << "Listenkopf" << 3 << 0;
    QTest::newRow("Titel") << "KolonnenTitel" << 3 << 0;
    QTest::newRow("Fuss") << "Listenfuss" << 3 << 0;
}

void TstFormatEditorRegeln::sortierPrioritaetNachTeil()
{
    QFETCH(QString, teil);
    QFETCH(int, eingabe);
    QTEST(sortierPrioritaet(teil, eingabe), "gespeichert");
}

// Fixes the size of each editor's vocabulary: the number of element types, the colours (the print
// editor ends with yellow), the six masks and the element table columns.
void TstFormatEditorRegeln::vokabularDerEditoren()
{
    QCOMPARE(elementArten(Art::Liste).size(), 12);
    QCOMPARE(elementArten(Art::Druck).size(), 10);
    QVERIFY(!elementArten(Art::Druck).contains(QStringLiteral("Fortlaufende Nr")));
    QCOMPARE(farben(Art::Liste), (QStringList{"schwarz", "rot", "blau", "grün"}));
    QCOMPARE(farben(Art::Druck).last(), QStringLiteral("gelb"));
    QCOMPARE(maskenNamen().size(), 6);
    // The list table lacks nothing the print table has, and has four columns more.
    const EditorTabelle liste = elementTabelle(Art::Liste);
    const EditorTabelle druck = elementTabelle(Art::Druck);
    QCOMPARE(liste.felder.size(), 28);
    QCOMPARE(druck.felder.size(), 24);
    // The key columns come out in this order, and copy and duplicate statements list them first.
    QCOMPARE(liste.schluesselSpalten(), (QStringList{"MaskenName", "FormatName", "ReihenfolgeNr"}));
}

// The source row uses upper-case keys, but the statement writes the table's own column names in
// the table's order. Only columns present in the row appear, so 9 of the print table's 24 columns
// are written. The mask and format name come from the arguments, the apostrophe in "Neu's" is
// doubled, "07" stays quoted text with its leading zero, a null QVariant becomes NULL, integers
// are written unquoted and 1.5 is written with two decimals as 1.50.
void TstFormatEditorRegeln::kopieBehaeltSpaltenUndRundetSchrift()
{
    const ElementZeile quelle{{"MASKENNAME", "Schuetzen"},     {"FORMATNAME", "Alt"},
                              {"REIHENFOLGENR", "07"},         {"ELEMENTART", "Fixer Text"},
                              {"FIXTEXT", "Rang 'A'"},         {"RANDX", 120},
                              {"SCHRIFTGROESSE", 1.5},         {"DATENFELDNAME", QVariant()},
                              {"HORIZONTAL", 0}};
    const QStringList sql = kopieAnweisung(elementTabelle(Art::Druck), quelle, "Schuetzen", "Neu's");
    // The column list and the VALUES part come back as two separate strings, and the second one
    // ends in " ;".
    QCOMPARE(sql.size(), 2);
    QCOMPARE(sql.at(0), QStringLiteral("INSERT INTO PrintElemente (MaskenName, FormatName, ReihenfolgeNr, ElementArt, "
                                       "DatenFeldName, Fixtext, Horizontal, RandX, SchriftGroesse)"));
    QCOMPARE(sql.at(1), QStringLiteral("VALUES ('Schuetzen', 'Neu''s', '07', 'Fixer Text', NULL, 'Rang ''A''', 0, 120, "
                                       "1.50) ;"));
}

// The two numbers shift the position: RandX 100 + 700 = 800, and RandY 40 + 0 stays 40. Laenge
// keeps its value of 300, and the order number "5" becomes "B5".
void TstFormatEditorRegeln::duplikatVerschiebtUndSetztBDavor()
{
    const ElementZeile quelle{{"MASKENNAME", "Schuetzen"}, {"FORMATNAME", "Etikette"}, {"REIHENFOLGENR", "5"},
                              {"RANDX", 100},              {"RANDY", 40},              {"LAENGE", 300}};
    const QStringList sql = duplikatAnweisung(elementTabelle(Art::Druck), quelle, 700, 0);
    QCOMPARE(sql.at(0), QStringLiteral("INSERT INTO PrintElemente (MaskenName, FormatName, ReihenfolgeNr, RandX, RandY, "
                                       "Laenge)"));
    QCOMPARE(sql.at(1), QStringLiteral("VALUES ('Schuetzen', 'Etikette', 'B5', 800, 40, 300) ;"));
}

void TstFormatEditorRegeln::markierungNachRichtungUndArt_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("horizontal");
    // The rows vary only the element type and the direction; the first box is the same in every
    // row and is checked in the test slot.
    QTest::addColumn<QRect>("zweiter");
    // Three repetitions of 200 x 50 with a gap of 10 from (100, 40).
    QTest::newRow("Rechteck waagrecht") << "Rechteck" << true << QRect(310, 40, 200, 50);
    QTest::newRow("Rechteck senkrecht") << "Rechteck" << false << QRect(100, 100, 200, 50);
    QTest::newRow("Fixtext senkrecht") << "Fixer Text" << false << QRect(310, 40, 200, 50);
    QTest::newRow("Datenfeld senkrecht") << "Datenfeld aus der Maske" << false << QRect(310, 40, 200, 50);
    QTest::newRow("Barcode senkrecht") << "Barcode" << false << QRect(100, 100, 200, 50);
}

void TstFormatEditorRegeln::markierungNachRichtungUndArt()
{
    QFETCH(QString, art);
    QFETCH(bool, horizontal);
    // Length and height are left at their defaults, and the first box is 200 x 50 with them.
    FormatElement e;
    e.elementArt = art;
    e.horizontal = horizontal;
    e.anzahlElemente = 3;
    e.abstand = 10;
    e.randX = 100;
    e.randY = 40;
    const QVector<QRect> kaesten = markierungsKaesten(e);
    QCOMPARE(kaesten.size(), 3);
    QCOMPARE(kaesten.first(), QRect(100, 40, 200, 50));
    QTEST(kaesten.at(1), "zweiter");
}

// All three elements cover the same box. The hit at (50, 50) returns index 1, so the first
// element, which has zusammenhaengen set, is passed over. The list holding only that element
// returns -1, so it is not hit even alone.
void TstFormatEditorRegeln::trefferUeberspringtZusammenhaengende()
{
    FormatElement verbunden;
    verbunden.reihenfolgeNr = QStringLiteral("1");
    verbunden.randX = 0;
    verbunden.randY = 0;
    verbunden.laenge = 650;
    verbunden.hoehe = 325;
    verbunden.zusammenhaengen = true;
    FormatElement folgend = verbunden;
    folgend.reihenfolgeNr = QStringLiteral("2");
    folgend.zusammenhaengen = false;
    FormatElement weiter = folgend;
    weiter.reihenfolgeNr = QStringLiteral("3");
    const QVector<FormatElement> elemente{verbunden, folgend, weiter};
    // 650 x 325 tenths are 200 x 100 pixels.
    QCOMPARE(getroffenesElement(elemente, QPoint(50, 50)), 1);
    // x = 250 lies beyond the pixel box, whose right edge is at 1 + 198 - 1 = 198, so nothing is
    // hit.
    QCOMPARE(getroffenesElement(elemente, QPoint(250, 50)), -1);
    QCOMPARE(getroffenesElement({verbunden}, QPoint(50, 50)), -1);
    // The pixel box is inset by one pixel on the left and widened by one pixel above and below the
    // 200 x 100 outline, and hit tests use it.
    QCOMPARE(Masseinheiten::pixelKasten(QRect(0, 0, 650, 325)), QRect(1, -1, 198, 102));
}

// A valid name may contain underscores and a dollar sign after its first character. An empty name,
// a space, a semicolon with a second statement, and a leading digit are all refused.
void TstFormatEditorRegeln::bezeichner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("Tabelle") << "Standblatt" << true;
    QTest::newRow("mit Unterstrich") << "Mun_Vereine$1" << true;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("Leerschlag") << "Standblatt x" << false;
    QTest::newRow("Anweisung") << "Standblatt; DELETE FROM SFSchuetzen" << false;
    QTest::newRow("Ziffer vorne") << "1Tabelle" << false;
}

void TstFormatEditorRegeln::bezeichner()
{
    QFETCH(QString, name);
    QTEST(istBezeichner(name), "gueltig");
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which is enough because none of them
// builds a widget.
QTEST_GUILESS_MAIN(TstFormatEditorRegeln)
#include "tst_formateditorregeln.moc"
