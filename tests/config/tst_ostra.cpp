// The field dictionary's windows on real event databases: tables and items
// with their checks, the copy of a table's items (also from another
// festival's database), and the generated CREATE TABLE and DROP.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TOstraItem.h"
#include "TOstraItemRegeln.h"
#include "TOstraTabelle.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QTableView>

namespace {

// Collects the combo box's entry texts in index order, so a test can ask whether a table name is
// offered at all, whichever entry is current.
QStringList liste(const QComboBox* box)
{
    QStringList eintraege;
    for (int i = 0; i < box->count(); ++i)
        eintraege.append(box->itemText(i));
    return eintraege;
}

} // namespace

// Drives the tables window and the items window of the field dictionary against one TestDatenbank
// made once for the whole run. The windows, the dialog recorder and the test's own rows are
// rebuilt around each test function and each data row. Results are read back three ways: straight
// from the database, from the windows' fields, and from their grids.
class TstOstra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabelleSpeichernUndLaden();
    void tabellePruefung_data();
    void tabellePruefung();
    void tabelleLoeschenMitItems();
    void itemPruefungUndSpeichern_data();
    void itemPruefungUndSpeichern();
    void itemLeerenUndDoppelklick();
    void itemLoeschen();
    void tabellenAnweisung_data();
    void tabellenAnweisung();
    void tabelleErzeugenUndLoeschen();
    void erzeugenMitFalschenSchluesselnZeigtAnweisung();
    void kopieren_data();
    void kopieren();
    void kopierenAusAnderemOrdner();

private:
    // Fills every field of the items window as a user would, then saves. Validation problems end
    // up in m_dialoge->fehlerTexte instead of failing here, so each caller checks that list
    // itself.
    void neuesItem(const QString& tabelle, const QString& item, const QString& typ, const QString& laenge,
                   const QString& dezimalen, const QString& pmk, const QString& bedingung, const QString& reihenfolge);
    void speichereTabelle(const QString& name);
    // Chooses a table in the items window as the user does.
    void waehleTabelle(const QString& tabelle);
    // Double-clicks the list row whose column holds the text.
    void doppelklicke(QWidget* fenster, const QString& spalte, const QString& text);
    // Returns every row's text in the grid column whose header, under SpaltenNameRolle, matches
    // the name in any case.
    QStringList gridSpalte(QWidget* fenster, const QString& spalte);

    // Made once in initTestCase, so rows survive from one test to the next; init removes only the
    // names the tests themselves use.
    std::unique_ptr<TestDatenbank> m_db;
    // Recreated per test so its lists of questions, errors and folders start empty. Its queues
    // supply the answers the windows receive, in the order queued.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Parent of both windows: resetting it in cleanup deletes them. m_tabellen and m_items
    // therefore point at live windows only between init and cleanup.
    std::unique_ptr<QWidget> m_haupt;
    TOstraTabelle* m_tabellen = nullptr;
    TOstraItem* m_items = nullptr;
};

// The database is built once; rebuilding it per test would also throw away the delivered
// dictionary that tabelleSpeichernUndLaden expects.
void TstOstra::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
}

void TstOstra::init()
{
    // The delivered dictionary stays; what the tests add goes.
    const QString eigene = QStringLiteral("('Probe', 'Leer', 'Neu', 'Spaeter', 'Nie', 'X')");
    // Items are removed together with their tables, so a name deleted last time cannot come back
    // with stale items.
    m_db->db().execute(QStringLiteral("DELETE FROM OstraItems WHERE TabelleName IN %1").arg(eigene));
    m_db->db().execute(QStringLiteral("DELETE FROM OstraTabellen WHERE TabelleName IN %1").arg(eigene));
    // Probe and Leer are stored before the windows are built, so they already exist when
    // FormCreate runs. Spaeter is stored only later, inside kopieren; Nie is never stored.
    m_db->db().execute("INSERT INTO OstraTabellen (TabelleName, Reihenfolge) VALUES ('Probe', '20')");
    m_db->db().execute("INSERT INTO OstraTabellen (TabelleName, Reihenfolge) VALUES ('Leer', '21')");
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_haupt = std::make_unique<QWidget>();
    // Both windows open the same database file by name. FormCreate must run before the window is
    // used.
    m_tabellen = new TOstraTabelle(m_db->datenbankName(), m_haupt.get());
    m_tabellen->FormCreate();
    m_items = new TOstraItem(m_db->datenbankName(), m_haupt.get());
    m_items->FormCreate();
    // Links the two windows; kopieren checks the items grid after a copy started in the tables
    // window.
    m_tabellen->setzeItemFenster(m_items);
    // Shown so that doppelklicke can compute visible row rectangles and click them.
    m_tabellen->show();
    m_items->show();
}

void TstOstra::cleanup()
{
    // The windows are deleted before the dialog recorder that they report to.
    m_haupt.reset();
    m_dialoge.reset();
}

void TstOstra::neuesItem(const QString& tabelle, const QString& item, const QString& typ, const QString& laenge,
                         const QString& dezimalen, const QString& pmk, const QString& bedingung,
                         const QString& reihenfolge)
{
    // The table is chosen first; the remaining fields are then set and saved for that table.
    waehleTabelle(tabelle);
    setzeWert(m_items, "ItemName", item);
    setzeWert(m_items, "Typ", typ);
    setzeWert(m_items, "Laenge", laenge);
    setzeWert(m_items, "Dezimalen", dezimalen);
    setzeWert(m_items, "PMKNr", pmk);
    setzeWert(m_items, "Plausibilitaeten", bedingung);
    setzeWert(m_items, "Reihenfolge", reihenfolge);
    klicke(m_items, "ButtonSpeichern");
}

void TstOstra::waehleTabelle(const QString& tabelle)
{
    setzeWert(m_items, "TabelleName", tabelle);
    auto* liste = control<QComboBox>(m_items, "TabelleName");
    // Setting the text from code does not make QComboBox emit activated, so the signal is sent by
    // hand to run the window's handler for a user's choice.
    emit liste->activated(liste->currentIndex());
}

void TstOstra::speichereTabelle(const QString& name)
{
    setzeWert(m_tabellen, "TabelleName", name);
    klicke(m_tabellen, "ButtonSpeichern");
}

QStringList TstOstra::gridSpalte(QWidget* fenster, const QString& spalte)
{
    auto* grid = control<QTableView>(fenster, "DBGridOstra");
    QAbstractItemModel* modell = grid->model();
    // Models may hand out rows in batches; fetching until canFetchMore is false makes rowCount
    // cover every stored row.
    while (modell->canFetchMore({}))
        modell->fetchMore({});
    // If no header matches, the index stays -1 and every value read becomes an empty string,
    // because the model index is invalid. If several headers match, the last one wins.
    int index = -1;
    for (int s = 0; s < modell->columnCount(); ++s)
        if (modell->headerData(s, Qt::Horizontal, SpaltenNameRolle).toString().compare(spalte, Qt::CaseInsensitive) == 0)
            index = s;
    QStringList werte;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        werte.append(modell->index(zeile, index).data().toString());
    return werte;
}

void TstOstra::doppelklicke(QWidget* fenster, const QString& spalte, const QString& text)
{
    auto* grid = control<QTableView>(fenster, "DBGridOstra");
    // Position of the first row holding the text. If it is -1 the QVERIFY2 records the failure and
    // leaves this helper only, so the calling test goes on.
    const int zeile = gridSpalte(fenster, spalte).indexOf(text);
    QVERIFY2(zeile >= 0, qPrintable(text));
    // Column 0 is clicked whatever column was searched, since the row alone decides what gets
    // loaded.
    const QModelIndex index = grid->model()->index(zeile, 0);
    // Scrolling first keeps visualRect inside the viewport for rows beyond the visible part.
    grid->scrollTo(index);
    const QPoint punkt = grid->visualRect(index).center();
    // A single click selects the row before the double click, as with a real mouse.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
}

void TstOstra::tabelleSpeichernUndLaden()
{
    // FormCreate shows the delivered dictionary, with a Reihenfolge of "01" in the form.
    QVERIFY(gridSpalte(m_tabellen, "TabelleName").contains("Standblatt"));
    QCOMPARE(wertVon(m_tabellen, "Reihenfolge").toString(), QStringLiteral("01"));
    // A newline and an apostrophe must come back unchanged, which shows the text is quoted when
    // stored.
    setzeWert(m_tabellen, "Bemerkungen", "Zeile 1\nO'Neill");
    speichereTabelle("Neu");
    QCOMPARE(m_db->wert("SELECT Bemerkungen FROM OstraTabellen WHERE TabelleName = 'Neu'").toString(),
             QStringLiteral("Zeile 1\nO'Neill"));
    setzeWert(m_tabellen, "Reihenfolge", "07");
    // A second save under the same name updates the row: the count stays 1 and Reihenfolge becomes
    // "07".
    klicke(m_tabellen, "ButtonSpeichern");
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraTabellen WHERE TabelleName = 'Neu'").toInt(), 1);
    QCOMPARE(m_db->wert("SELECT Reihenfolge FROM OstraTabellen WHERE TabelleName = 'Neu'").toString(),
             QStringLiteral("07"));
    QVERIFY(gridSpalte(m_tabellen, "TabelleName").contains("Neu"));

    // After clearing, only the double click can bring the values back, and they must come from the
    // stored row.
    klicke(m_tabellen, "ButtonClear");
    QCOMPARE(wertVon(m_tabellen, "TabelleName").toString(), QString());
    doppelklicke(m_tabellen, "TabelleName", "Neu");
    QCOMPARE(wertVon(m_tabellen, "TabelleName").toString(), QStringLiteral("Neu"));
    QCOMPARE(wertVon(m_tabellen, "Reihenfolge").toString(), QStringLiteral("07"));
    QCOMPARE(wertVon(m_tabellen, "Bemerkungen").toString(), QStringLiteral("Zeile 1\nO'Neill"));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The items window offers tables of the start only.
    QVERIFY(!liste(control<QComboBox>(m_items, "TabelleName")).contains("Neu"));
}

void TstOstra::tabellePruefung_data()
{
    // Each row expects exactly one message, and no table row may be added.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reihenfolge");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne Name") << "" << "" << "Der TabelleName darf nicht leer sein";
    QTest::newRow("ohne Reihenfolge") << "X" << "" << "Die Reihenfolge (alfanumerisch) darf nicht leer sein";
}

void TstOstra::tabellePruefung()
{
    QFETCH(QString, name);
    QFETCH(QString, reihenfolge);
    QFETCH(QString, meldung);
    // Counting before and after shows that a refused save inserts nothing.
    const int vorher = m_db->wert("SELECT COUNT(*) FROM OstraTabellen").toInt();
    // Reihenfolge is set before speichereTabelle, which sets the name and saves at once.
    setzeWert(m_tabellen, "Reihenfolge", reihenfolge);
    speichereTabelle(name);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraTabellen").toInt(), vorher);
}

void TstOstra::tabelleLoeschenMitItems()
{
    neuesItem("Probe", "Nr", "INTEGER", "1", "0", "1", "NOT NULL", "01");
    setzeWert(m_tabellen, "TabelleName", "Probe");
    // The first No keeps both the table row and its item; the question mentions the fields.
    m_dialoge->antworten.enqueue(false);
    klicke(m_tabellen, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich den Eintrag inkl. Felder in der Datenbank löschen ?"});
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 1);
    m_dialoge->antworten.enqueue(true);
    klicke(m_tabellen, "ButtonLoeschen");
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraTabellen WHERE TabelleName = 'Probe'").toInt(), 0);
    QCOMPARE(wertVon(m_tabellen, "TabelleName").toString(), QString());
    // A name not in the dictionary asks nothing.
    setzeWert(m_tabellen, "TabelleName", "Probe");
    // The name was just deleted, so no question is added: the count stays 2.
    klicke(m_tabellen, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), 2);
    // The items window still offers the name, without items.
    waehleTabelle("Probe");
    // The combo box list is filled at init, so the deleted name is still offered, now with no
    // items in the grid.
    QCOMPARE(wertVon(m_items, "TabelleName").toString(), QStringLiteral("Probe"));
    QCOMPARE(gridSpalte(m_items, "ItemName"), QStringList{});
}

void TstOstra::itemPruefungUndSpeichern_data()
{
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("laenge");
    QTest::addColumn<QString>("dezimalen");
    QTest::addColumn<QString>("pmk");
    QTest::addColumn<QString>("reihenfolge");
    QTest::addColumn<QStringList>("meldungen");
    // Each value is "length/decimals/key number", for example "7/2/1" for DECIMAL(7,2) with key 1.
    QTest::addColumn<QString>("gespeichert"); // length/decimals/key as stored; empty: nothing stored

    // DATE forces the length to 1 but keeps decimals 3; VARCHAR forces the decimals to 0.
    QTest::newRow("DATE mit Länge 40 wird 1") << "Probe" << "DATE" << "40" << "3" << "0" << "01" << QStringList{}
                                              << "1/3/0";
    QTest::newRow("VARCHAR mit Dezimalen 3 wird 0")
        << "Probe" << "VARCHAR" << "20" << "3" << "0" << "01" << QStringList{} << "20/0/0";
    QTest::newRow("DECIMAL Länge 0") << "Probe" << "DECIMAL" << "0" << "1" << "0" << "01"
                                     << QStringList{"Die Länge muss grösser als 0 sein"} << "";
    QTest::newRow("DECIMAL ohne Dezimalen") << "Probe" << "DECIMAL" << "7" << "" << "0" << "01"
                                            << QStringList{"Die Dezimalen dürfen nicht leer sein"} << "";
    QTest::newRow("DECIMAL 7,2") << "Probe" << "DECIMAL" << "7" << "2" << "1" << "01" << QStringList{} << "7/2/1";
    QTest::newRow("CHAR Länge 0") << "Probe" << "CHAR" << "0" << "0" << "0" << "01"
                                  << QStringList{"Die Länge muss grösser als 0 sein"} << "";
    QTest::newRow("Länge leer") << "Probe" << "INTEGER" << "" << "0" << "0" << "01"
                                << QStringList{"Die Länge darf nicht leer sein"} << "";
    // The key number must lie in 0..9: 10 and -1 are refused, 9 is stored.
    QTest::newRow("PMK 10") << "Probe" << "INTEGER" << "1" << "0" << "10" << "01"
                            << QStringList{"Die PMK-Nr. muss zwischen 0 (kein PMK) und 9 sein"} << "";
    QTest::newRow("PMK -1") << "Probe" << "INTEGER" << "1" << "0" << "-1" << "01"
                            << QStringList{"Die PMK-Nr. muss zwischen 0 (kein PMK) und 9 sein"} << "";
    QTest::newRow("PMK 9") << "Probe" << "INTEGER" << "1" << "0" << "9" << "01" << QStringList{} << "1/0/9";
    QTest::newRow("PMK leer") << "Probe" << "INTEGER" << "1" << "0" << "" << "01"
                              << QStringList{"Die PMKNr darf nicht leer sein"} << "";
    QTest::newRow("PMK keine Zahl") << "Probe" << "INTEGER" << "1" << "0" << "x1" << "01"
                                    << QStringList{"\"x1\" ist keine gültige ganze Zahl"} << "";
    QTest::newRow("ohne Reihenfolge") << "Probe" << "INTEGER" << "1" << "0" << "0" << ""
                                      << QStringList{"Die Reihenfolge (alfanumerisch) darf nicht leer sein"} << "";
    // Missing table and missing type give two messages in this order, so all checks run before any
    // refusal.
    QTest::newRow("ohne Tabelle und Typ: zwei Meldungen")
        << "" << "" << "1" << "0" << "0" << ""
        << QStringList{"Der TabellenName darf nicht leer sein", "Der Typ darf nicht leer sein"} << "";
    // Decimals left empty on a type that does not use them are stored as 0.
    QTest::newRow("ungebrauchte Dezimalen leer") << "Probe" << "DATE" << "1" << "" << "0" << "01" << QStringList{}
                                                 << "1/0/0";
}

void TstOstra::itemPruefungUndSpeichern()
{
    QFETCH(QString, tabelle);
    QFETCH(QString, typ);
    QFETCH(QString, laenge);
    QFETCH(QString, dezimalen);
    QFETCH(QString, pmk);
    QFETCH(QString, reihenfolge);
    QFETCH(QStringList, meldungen);
    QFETCH(QString, gespeichert);
    neuesItem(tabelle, "Feld", typ, laenge, dezimalen, pmk, "", reihenfolge);
    QCOMPARE(m_dialoge->fehlerTexte, meldungen);
    // The `::` is needed because the local `zeilen` is already in scope inside its own
    // initializer. Rows are read for Probe even when no table was given, which proves nothing at
    // all was stored.
    const auto zeilen = ::zeilen(m_db->db(), "SELECT * FROM OstraItems WHERE TabelleName = 'Probe'");
    if (gespeichert.isEmpty()) {
        QVERIFY(zeilen.isEmpty());
        return;
    }
    QCOMPARE(zeilen.size(), 1);
    const QVariantMap z = zeilen.first();
    // Three stored columns are joined into one string, so one comparison covers them; the keys are
    // upper case as the result columns are named.
    QCOMPARE(QStringLiteral("%1/%2/%3").arg(z["ITEMLAENGE"].toString(), z["DEZIMALEN"].toString(),
                                            z["PMKNR"].toString()),
             gespeichert);
    QCOMPARE(z["ITEMTYP"].toString(), typ);
    // The empty condition passed by the test is stored as NULL, not as an empty string.
    QVERIFY(z["PLAUSIBILITAETEN"].isNull());
    QCOMPARE(gridSpalte(m_items, "ItemName"), QStringList{"Feld"});
    // The fields keep their values after saving.
    QCOMPARE(wertVon(m_items, "ItemName").toString(), QStringLiteral("Feld"));
}

void TstOstra::itemLeerenUndDoppelklick()
{
    neuesItem("Probe", "Alt", "VARCHAR", "12", "0", "0", "UNIQUE", "05");
    // Clearing keeps the chosen table and resets type, length and condition to CHAR, 40 and empty.
    klicke(m_items, "ButtonClear");
    QCOMPARE(wertVon(m_items, "TabelleName").toString(), QStringLiteral("Probe"));
    QCOMPARE(wertVon(m_items, "Typ").toString(), QStringLiteral("CHAR"));
    QCOMPARE(wertVon(m_items, "Laenge").toString(), QStringLiteral("40"));
    QCOMPARE(wertVon(m_items, "Plausibilitaeten").toString(), QString());
    setzeWert(m_items, "ItemName", "Neu");
    setzeWert(m_items, "Reihenfolge", "06");
    klicke(m_items, "ButtonSpeichern");
    // value(0) yields an empty map if the row is missing, so the checks below fail instead of
    // reading past the end.
    const QVariantMap neu = zeilen(m_db->db(), "SELECT * FROM OstraItems WHERE ItemName = 'Neu'").value(0);
    QCOMPARE(neu["ITEMTYP"].toString(), QStringLiteral("CHAR"));
    QCOMPARE(neu["ITEMLAENGE"].toInt(), 40);
    QCOMPARE(neu["DEZIMALEN"].toInt(), 0);
    QCOMPARE(neu["PMKNR"].toInt(), 0);
    QVERIFY(neu["PLAUSIBILITAETEN"].isNull());

    // Saved again with another condition: updated, not added.
    doppelklicke(m_items, "ItemName", "Alt");
    QCOMPARE(wertVon(m_items, "ItemName").toString(), QStringLiteral("Alt"));
    QCOMPARE(wertVon(m_items, "Typ").toString(), QStringLiteral("VARCHAR"));
    QCOMPARE(wertVon(m_items, "Laenge").toString(), QStringLiteral("12"));
    QCOMPARE(wertVon(m_items, "Plausibilitaeten").toString(), QStringLiteral("UNIQUE"));
    QCOMPARE(wertVon(m_items, "Reihenfolge").toString(), QStringLiteral("05"));
    setzeWert(m_items, "Plausibilitaeten", "");
    klicke(m_items, "ButtonSpeichern");
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 2);
    // Saving the double-clicked item updates it; an emptied condition becomes NULL.
    QVERIFY(m_db->wert("SELECT Plausibilitaeten FROM OstraItems WHERE ItemName = 'Alt'").isNull());
    // Listed by creation order as text: "10" before "9".
    neuesItem("Probe", "Neun", "INTEGER", "1", "0", "0", "", "9");
    neuesItem("Probe", "Zehn", "INTEGER", "1", "0", "0", "", "10");
    // The expected order matches the Reihenfolge values "05", "06", "10", "9" compared as text,
    // where "10" comes before "9".
    QCOMPARE(gridSpalte(m_items, "ItemName"), (QStringList{"Alt", "Neu", "Zehn", "Neun"}));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstOstra::itemLoeschen()
{
    neuesItem("Probe", "Weg", "INTEGER", "1", "0", "0", "", "01");
    // One Yes answers the single question; afterwards the item is gone and its name field is
    // empty.
    m_dialoge->antworten.enqueue(true);
    klicke(m_items, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich den Eintrag in der Datenbank löschen ?"});
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 0);
    QCOMPARE(wertVon(m_items, "ItemName").toString(), QString());
}

void TstOstra::tabellenAnweisung_data()
{
    QTest::addColumn<QList<OstraItem>>("items");
    QTest::addColumn<QStringList>("zeilen");
    // Fields in the order of neuesItem's arguments: name, type, length, decimals, key number,
    // condition.
    const OstraItem nr{"Nr", "INTEGER", 1, 0, 1, "NOT NULL"};
    const OstraItem name{"Name", "VARCHAR", 40, 0, 0, ""};
    // Items with a key number above 0 are listed again under PRIMARY KEY. INTEGER shows no length,
    // VARCHAR shows (40), and an empty condition leaves " ," behind.
    QTest::newRow("mit Schlüssel") << QList<OstraItem>{nr, name}
                                   << QStringList{"CREATE TABLE T(", "Nr INTEGER NOT NULL,", "Name VARCHAR(40) ,",
                                                  "PRIMARY KEY (", "Nr));"};
    OstraItem nrOhne = nr;
    nrOhne.pmkNr = 0;
    // With no key, the last item closes the statement with " );".
    QTest::newRow("ohne Schlüssel") << QList<OstraItem>{nrOhne, name}
                                    << QStringList{"CREATE TABLE T(", "Nr INTEGER NOT NULL,", "Name VARCHAR(40) );"};
    const OstraItem betrag{"Betrag", "DECIMAL", 7, 2, 2, ""};
    // Two keys in item order: every key line but the last ends in a comma.
    QTest::newRow("zwei Schlüssel, DECIMAL")
        << QList<OstraItem>{nr, betrag}
        << QStringList{"CREATE TABLE T(", "Nr INTEGER NOT NULL,", "Betrag DECIMAL(7,2) ,", "PRIMARY KEY (", "Nr,",
                       "Betrag));"};
}

void TstOstra::tabellenAnweisung()
{
    QFETCH(QList<OstraItem>, items);
    QFETCH(QStringList, zeilen);
    // The statement builder is called directly, with "T" as the table name and no window involved.
    QCOMPARE(TabellenAnweisung("T", items), zeilen);
}

void TstOstra::tabelleErzeugenUndLoeschen()
{
    neuesItem("Probe", "Nr", "INTEGER", "1", "0", "1", "NOT NULL", "01");
    neuesItem("Probe", "Name", "VARCHAR", "40", "0", "0", "", "02");
    m_items->ButtonTabelleErzeugenClick();
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The lookup uses the upper-case name under which the unquoted table name is stored.
    QVERIFY(m_db->db().exists("PROBE"));
    // The window shows the generated lines joined by newlines.
    QCOMPARE(wertVon(m_items, "QueryInhalt").toString(),
             QStringLiteral("CREATE TABLE Probe(\nNr INTEGER NOT NULL,\nName VARCHAR(40) ,\nPRIMARY KEY (\nNr));"));
    // A row is inserted so the drop below removes a table that holds data.
    m_db->db().execute("INSERT INTO Probe (Nr, Name) VALUES (1, 'x')");
    // Created twice: the database refuses.
    m_items->ButtonTabelleErzeugenClick();
    // The database refuses the second CREATE, and that is reported as one error.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);

    // Dropping asks twice; a No keeps it.
    m_dialoge->antworten.clear();
    m_dialoge->antworten << true << false;
    m_items->ButtonTabelleLoeschenClick();
    QCOMPARE(m_dialoge->fragen,
             (QStringList{"Wollen Sie wirklich die bestehende Tabelle Probe löschen (DROP) ?",
                          "Letzte Warnung: Wollen Sie wirklich die Tabelle Probe löschen ?"}));
    // Reconnecting before each check makes the lookup run on a fresh connection.
    m_db->db().close();
    m_db->db().open();
    QVERIFY(m_db->db().exists("PROBE"));
    m_dialoge->antworten.clear();
    m_dialoge->antworten << true << true;
    m_items->ButtonTabelleLoeschenClick();
    m_db->db().close();
    m_db->db().open();
    QVERIFY(!m_db->db().exists("PROBE"));
    // Dropping the table keeps its two dictionary items.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 2);
    // A table without items creates nothing.
    waehleTabelle("Leer");
    m_items->ButtonTabelleErzeugenClick();
    QVERIFY(!m_db->db().exists("LEER"));
    // The count stays at the single error from the second create, so a table without items is
    // skipped without a message.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
}

void TstOstra::erzeugenMitFalschenSchluesselnZeigtAnweisung()
{
    // Key numbers 2 and 1 put A in the key list, close it, and leave "B," trailing. The database
    // refuses that, while the text stays in QueryInhalt.
    neuesItem("Probe", "A", "INTEGER", "1", "0", "2", "NOT NULL", "01");
    neuesItem("Probe", "B", "INTEGER", "1", "0", "1", "NOT NULL", "02");
    m_items->ButtonTabelleErzeugenClick();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(wertVon(m_items, "QueryInhalt").toString().endsWith("PRIMARY KEY (\nA));\nB,"));
    // A name the database would read as more than a name is not sent.
    neuesItem("Probe", "C) ; x", "INTEGER", "1", "0", "0", "", "03");
    m_items->ButtonTabelleErzeugenClick();
    // The last error names the bad item name exactly as entered.
    QCOMPARE(m_dialoge->fehlerTexte.last(), QStringLiteral("Ungültiger Name für die Datenbank: C) ; x"));
}

void TstOstra::kopieren_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<QStringList>("fehler");
    QTest::addColumn<QStringList>("zielItems");
    // Answers are queued in order: the first one meets the duplication question, a second one the
    // question about items already in the target.
    QTest::newRow("in leere Tabelle") << "Leer" << "Probe" << QList<bool>{true} << QStringList{}
                                      << QStringList{"Nr", "Name"};
    QTest::newRow("Nein kopiert nichts") << "Leer" << "Probe" << QList<bool>{false} << QStringList{} << QStringList{};
    // A source without items gives a message and copies nothing.
    QTest::newRow("Quelle ohne Items") << "Leer" << "Nichts" << QList<bool>{true}
                                       << QStringList{"Tabelle Nichts existiert nicht"} << QStringList{};
    // Copying onto itself asks the extra question, and the target ends with the same two items.
    QTest::newRow("auf sich selbst ändert nichts") << "Probe" << "Probe" << QList<bool>{true, true} << QStringList{}
                                                   << QStringList{"Nr", "Name"};
    // Spaeter is inserted straight into the database after the windows were built and is still
    // accepted. Nie, which was never stored, is refused.
    QTest::newRow("Ziel nach dem Start gespeichert")
        << "Spaeter" << "Probe" << QList<bool>{true} << QStringList{} << QStringList{"Nr", "Name"};
    QTest::newRow("Ziel nie gespeichert") << "Nie" << "Probe" << QList<bool>{true}
                                          << QStringList{"Die Zieltabelle \"Nie\" ist nicht gespeichert"}
                                          << QStringList{};
}

void TstOstra::kopieren()
{
    QFETCH(QString, ziel);
    QFETCH(QString, quelle);
    QFETCH(QList<bool>, antworten);
    QFETCH(QStringList, fehler);
    QFETCH(QStringList, zielItems);
    // Probe gets the same two items in every run; init removed them after the last one.
    neuesItem("Probe", "Nr", "INTEGER", "1", "0", "1", "NOT NULL", "01");
    neuesItem("Probe", "Name", "VARCHAR", "40", "0", "0", "", "02");
    m_db->db().execute("INSERT INTO OstraTabellen (TabelleName, Reihenfolge) VALUES ('Spaeter', '22')");
    for (bool antwort : antworten)
        m_dialoge->antworten.enqueue(antwort);
    setzeWert(m_tabellen, "TabelleName", ziel);
    setzeWert(m_tabellen, "KopierTabelle", quelle);
    klicke(m_tabellen, "ButtonKopieren");
    // value(0) gives an empty string if nothing was asked, so the comparison also catches a
    // missing question.
    QCOMPARE(m_dialoge->fragen.value(0), QStringLiteral("Wollen Sie wirklich die Tabelle duplizieren ?"));
    if (ziel == quelle)
        QCOMPARE(m_dialoge->fragen.value(1),
                 QStringLiteral("Es hat bereits Items in der Tabelle. Wollen Sie trotzdem duplizieren ?"));
    QCOMPARE(m_dialoge->fehlerTexte, fehler);
    QStringList items;
    // Target items are read in Reihenfolge order, with the name quoted by sqlText.
    for (const QVariantMap& z : zeilen(m_db->db(), QStringLiteral("SELECT * FROM OstraItems WHERE TabelleName = %1 "
                                                                  "ORDER BY Reihenfolge")
                                                       .arg(sqlText(ziel))))
        items.append(z["ITEMNAME"].toString());
    QCOMPARE(items, zielItems);
    if (!zielItems.isEmpty()) {
        // After a copy the items grid shows the target's items, and the condition "NOT NULL" was
        // copied too.
        QCOMPARE(gridSpalte(m_items, "ItemName"), zielItems);
        QCOMPARE(m_db->wert(QStringLiteral("SELECT Plausibilitaeten FROM OstraItems WHERE TabelleName = %1 "
                                           "AND ItemName = 'Nr'").arg(sqlText(ziel))).toString(),
                 QStringLiteral("NOT NULL"));
    }
}

void TstOstra::kopierenAusAnderemOrdner()
{
    // A second database in its own folder, holding only Fremd's item Fx with length 9.
    TestDatenbank anderes;
    anderes.db().execute("INSERT INTO OstraItems (TabelleName, ItemName, ItemTyp, ItemLaenge, Reihenfolge) "
                         "VALUES ('Fremd', 'Fx', 'VARCHAR', 9, '01')");
    // An item of the target that the source lacks stays; one of the same name is overwritten.
    neuesItem("Probe", "Bleibt", "INTEGER", "1", "0", "0", "", "01");
    neuesItem("Probe", "Fx", "INTEGER", "1", "0", "0", "", "02");
    // The folder dialog takes the queued folder, and the tables window shows it in
    // KopierDirectory.
    m_dialoge->ordner.enqueue(anderes.ordner());
    klicke(m_tabellen, "ButtonDirectory");
    QCOMPARE(wertVon(m_tabellen, "KopierDirectory").toString(), anderes.ordner());
    m_dialoge->antworten.clear();
    // Two Yes answers: Probe already has items, so the second question is asked.
    m_dialoge->antworten << true << true;
    setzeWert(m_tabellen, "TabelleName", "Probe");
    setzeWert(m_tabellen, "KopierTabelle", "Fremd");
    klicke(m_tabellen, "ButtonKopieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Fx is overwritten with the source's length 9, and Bleibt is kept, for two items in all.
    QCOMPARE(m_db->wert("SELECT ItemLaenge FROM OstraItems WHERE TabelleName = 'Probe' AND ItemName = 'Fx'").toInt(), 9);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 2);
    // The copy writes only to the current database; the source gains nothing under Probe.
    QCOMPARE(anderes.wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Probe'").toInt(), 0);
    // The first connection is back on the current database.
    QCOMPARE(m_items->datenbank().databaseName(), m_db->datenbankName());
    QCOMPARE(gridSpalte(m_items, "ItemName"), (QStringList{"Bleibt", "Fx"}));

    // A folder without an event database: its message, and back on the current one.
    m_dialoge->ordner.enqueue(anderes.ordner() + QStringLiteral("/fehlt"));
    klicke(m_tabellen, "ButtonDirectory");
    m_dialoge->antworten.clear();
    m_dialoge->antworten << true << true;
    klicke(m_tabellen, "ButtonKopieren");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QCOMPARE(m_items->datenbank().databaseName(), m_db->datenbankName());
    QCOMPARE(gridSpalte(m_items, "ItemName"), (QStringList{"Bleibt", "Fx"}));

    // Cancelling the folder dialog empties the folder: the next copy reads the current database.
    klicke(m_tabellen, "ButtonDirectory");
    QCOMPARE(wertVon(m_tabellen, "KopierDirectory").toString(), QString());
}

// Creates the application and runs every private slot in order, with init and cleanup around each
// test function and each data row.
QTEST_MAIN(TstOstra)
#include "tst_ostra.moc"
