// The query window opened from the registration desk on a real event
// database: building criteria rows, lists through the list engine, saved
// queries, rejected criteria and labels printed into a PDF file.
#include "BildschirmLage.h"
#include "DruckTestHilfen.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "registrierung/TSFPrint.h"
#include "suche/TSFSuchen.h"

#include "liste/TSFList.h"
#include "text/SprachTabelle.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

// Needed so SuchAufruf can serve as a QTest data column in
// jedesAngeboteneFeldSuchtUndSortiert_data.
Q_DECLARE_METATYPE(SuchAufruf)

namespace {

// These texts must equal the window's items character for character, because setzeWert matches
// them exactly and case-sensitively.
const QString gleich = QStringLiteral("=    gleich");
const QString beginnend = QStringLiteral("[     beginnend mit");
const QString ab = QStringLiteral("v    absteigend");
const QString auf = QStringLiteral("^    aufsteigend");

// Chooses the item of a pick list as the operator does; none when there is no such item.
void setzeWert(QObject* fenster, const char* name, const QString& text)
{
    auto* box = control<QComboBox>(fenster, name);
    // findText returns -1 when no item matches, and setCurrentIndex(-1) then leaves the box with
    // no selection.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// Drives the search window as an operator would. Each slot gets a fresh main window and dialog
// script from init, on top of the shooters and formats that initTestCase writes once.
class TstSuchen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oeffnenVomHauptfenster();
    void zeilenEinfuegen();
    void sortierModus();
    void liste_data();
    void liste();
    void ohneSortierungInDerOrdnungDesFormats();
    void gespeicherteAbfrageGleicheZeilen();
    void speichernErsetztNurGleicheMaske();
    void abgewiesenesKriteriumFensterBleibtBedienbar_data();
    void abgewiesenesKriteriumFensterBleibtBedienbar();
    void etikettenAlsPdf_data();
    void etikettenAlsPdf();
    void jedesAngeboteneFeldSuchtUndSortiert_data();
    void jedesAngeboteneFeldSuchtUndSortiert();
    void felderInWortenGespeichertUnterIhremNamen_data();
    void felderInWortenGespeichertUnterIhremNamen();
    void listenFormatPasstZumFest_data();
    void listenFormatPasstZumFest();

private:
    // The search window is a child of the main window, found by object name; it is hidden between
    // uses rather than rebuilt.
    TSFSuchen* suchen() { return control<TSFSuchen>(m_fenster.get(), "TSFSuchen"); }
    TSFList* listenMaschine() { return m_fenster->findChild<TSFList*>(QStringLiteral("TSFList")); }
    QWidget* anzeige() { return control<QWidget>(m_fenster.get(), "TListDisplay"); }
    void oeffne();
    void fuegeEin(const QString& feldName, const QString& krit, const QString& wert = {});
    QStringList gridZeile(int zeile);
    // The shooter numbers of the list shown, in its order.
    QStringList listenNummern();
    void doppelklickeAbfrage(const QString& name);

    TestDatenbank m_db;
    // Scripted dialogs that record error texts, questions and information texts, and answer
    // questions from a queue. Created in init before the window and released in cleanup after it.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// Five shooters: three spellings of Muster for case folding, plus Hofmann and O'Brien. Two list
// formats, Namen and Adressen, each printing Name for the Schuetzen mask, and one format each for
// the Gruppen and Vereine masks.
void TstSuchen::initTestCase()
{
    Database& db = m_db.db();
    leereFest(db);
    const std::tuple<const char*, const char*, int> schuetzen[] = {
        {"1", "Muster", 1980}, {"2", "MUSTER", 1981}, {"3", "muster", 1982}, {"4", "Hofmann", 1995},
        {"5", "O'Brien", 1970}};
    for (const auto& [nr, name, jahrgang] : schuetzen) {
        Schuetze s;
        s.nr = QLatin1String(nr);
        s.lizenzNr = s.nr;
        s.name = QString::fromUtf8(name);
        s.vorname = QStringLiteral("V");
        s.jahrgang = jahrgang;
        fuegeSchuetzeEin(db, s);
    }
    // Only the test's own formats, without the delivered starter formats.
    db.execute("DELETE FROM ListElemente");
    db.execute("DELETE FROM ListDefinitionen");
    // Both formats belong to the Schuetzen mask, which is why the window opened from the main
    // window offers exactly two.
    for (const char* format : {"Namen", "Adressen"}) {
        db.execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, HoeheKopf, HoeheKolTitel, "
                                  "HoeheZeile, HoeheFuss) VALUES ('Schuetzen', %1, 200, 50, 50, 50)")
                       .arg(sqlText(QLatin1String(format))));
        db.execute(QStringLiteral("INSERT INTO ListElemente (MaskenName, FormatName, ReihenfolgeNr, ListenTeil, "
                                  "ElementArt, DatenFeldName) VALUES ('Schuetzen', %1, '1', 'Listenzeile', "
                                  "'Datenfeld aus der Maske', 'Name')")
                       .arg(sqlText(QLatin1String(format))));
    }
    // "Adressen" ranks by year, youngest first.
    db.execute("INSERT INTO ListElemente (MaskenName, FormatName, ReihenfolgeNr, ListenTeil, ElementArt, "
               "DatenFeldName, SortierPrioritaet, Aufsteigend) VALUES ('Schuetzen', 'Adressen', '2', 'Listenzeile', "
               "'Datenfeld aus der Maske', 'Jahrgang', 1, 0)");
    // Formats without elements; they only give the groups and clubs windows one format each to
    // offer.
    db.execute("INSERT INTO ListDefinitionen (MaskenName, FormatName) VALUES ('Gruppen', 'Nur Gruppen')");
    db.execute("INSERT INTO ListDefinitionen (MaskenName, FormatName) VALUES ('Vereine', 'Nur Vereine')");
}

// Saved queries are deleted, criteria rows first and their names second, so every slot starts with
// an empty query grid.
void TstSuchen::init()
{
    m_db.db().execute("DELETE FROM SFAbfragen");
    m_db.db().execute("DELETE FROM SFAbfrageNamen");
    m_dialoge = std::make_unique<SkriptDialoge>();
    // A new main window per slot, so no search mode, rows or chosen format carry over from the
    // previous slot.
    m_fenster = starteFenster(m_db);
}

void TstSuchen::cleanup()
{
    // Released in reverse order of creation.
    m_fenster.reset();
    m_dialoge.reset();
}

void TstSuchen::oeffne()
{
    // From the main window the search opens on Standblatt with the Schuetzen list mask for
    // competition 1, as oeffnenVomHauptfenster checks.
    QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonSuchen"), Qt::LeftButton);
}

// The value is typed only when wert is not null. Sort rows pass the default null and leave the
// value field untouched, while an explicit "" clears it.
void TstSuchen::fuegeEin(const QString& feldName, const QString& krit, const QString& wert)
{
    // The field by its own name, whatever title the list shows for it.
    auto* felder = control<QComboBox>(suchen(), "FeldName");
    felder->setCurrentIndex(felder->findData(feldName));
    setzeWert(suchen(), "SuchKrit", krit);
    if (!wert.isNull())
        feld(suchen(), "SuchWert")->setText(wert);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonEinfuegen"), Qt::LeftButton);
}

// Reads the connector, field title, operator and value columns. An empty cell becomes an empty
// string, so an unused row reads as four empty texts.
QStringList TstSuchen::gridZeile(int zeile)
{
    auto* grid = control<QTableWidget>(suchen(), "Suchkriterien");
    QStringList zellen;
    for (int spalte = 0; spalte < 4; ++spalte)
        zellen.append(grid->item(zeile, spalte) ? grid->item(zeile, spalte)->text() : QString());
    return zellen;
}

// Reads the list engine's query from its first record, whatever record the display left current.
// An inactive query or one with no rows gives an empty list.
QStringList TstSuchen::listenNummern()
{
    SqlQuery& daten = listenMaschine()->UniQuerySF2();
    QStringList nr;
    if (!daten.isActive() || !daten.first())
        return nr;
    do
        nr.append(daten.value(QStringLiteral("Nr")).toString());
    while (daten.next());
    return nr;
}

// A single click first makes the row current, then the double click at the same point loads the
// saved query. Matching is on the name in column 0.
void TstSuchen::doppelklickeAbfrage(const QString& name)
{
    auto* grid = control<QTableView>(suchen(), "DBGridAbfragen");
    QAbstractItemModel* modell = grid->model();
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        if (modell->index(zeile, 0).data().toString() == name) {
            const QPoint punkt = grid->visualRect(modell->index(zeile, 0)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no saved query %1").arg(name)));
}

// Checks the state the main window opens the search in: the source and competition, one field per
// OstraItems row of Standblatt with the first one chosen, 11 search operators ending with "leer",
// the two Schuetzen formats with Adressen suggested, and a grid of 16 rows.
void TstSuchen::oeffnenVomHauptfenster()
{
    TSFSuchen* f = suchen();
    QVERIFY(!f->isVisible());
    oeffne();
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Suchabfrage"));
    QVERIFY(unterDemOeffner(f, m_fenster.get(), 145));
    QCOMPARE(f->aufruf().suchMaske, QStringLiteral("Standblatt"));
    QCOMPARE(f->aufruf().listenMaske, QStringLiteral("Schuetzen"));
    QCOMPARE(f->aufruf().stichNr, 1);

    auto* felder = control<QComboBox>(f, "FeldName");
    QCOMPARE(felder->count(), m_db.wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Standblatt'").toInt());
    QCOMPARE(felder->currentIndex(), 0);
    auto* krit = control<QComboBox>(f, "SuchKrit");
    QCOMPARE(krit->count(), 11);
    QCOMPARE(krit->itemText(10), QStringLiteral("...  leer"));
    auto* formate = control<QComboBox>(f, "ListenFormat");
    QCOMPARE(formate->count(), 2);
    QCOMPARE(formate->currentText(), QStringLiteral("Adressen"));
    auto* grid = control<QTableWidget>(f, "Suchkriterien");
    QCOMPARE(grid->rowCount(), 16);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Verknüpf."));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Suchwert"));

    // The groups and clubs windows fix their own sources.
    const SuchAufruf gruppen = SuchAufruf::gruppen("x", 2, "Gruppenstich");
    QCOMPARE(gruppen.anzahlUnterZeilen, 1);
    QCOMPARE(gruppen.unterMaske, QStringLiteral("GruppenSchuetzenDaten"));
    QCOMPARE(SuchAufruf::gruppen("5", 2, "G").anzahlUnterZeilen, 5);
    QCOMPARE(SuchAufruf::vereine(0, "").stichNr, 1);
    // Reopening the same window with the groups call replaces both the formats, now only "Nur
    // Gruppen", and the fields, now those of Gruppen.
    f->Oeffnen(gruppen, m_fenster.get(), 15);
    QCOMPARE(formate->count(), 1);
    QCOMPARE(felder->count(), m_db.wert("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Gruppen'").toInt());
}

// The first row never has a connector and later rows default to UND. ButtonOder switches every row
// after the first, including rows added later, and ButtonUnd switches them back.
void TstSuchen::zeilenEinfuegen()
{
    oeffne();
    fuegeEin("Name", gleich, "A");
    fuegeEin("Vorname", gleich, "B");
    fuegeEin("Jahrgang", gleich, "1");
    QCOMPARE(gridZeile(0), (QStringList{"", "Name", gleich, "A"}));
    QCOMPARE(gridZeile(1), (QStringList{"UND", "Vorname", gleich, "B"}));
    QCOMPARE(gridZeile(2), (QStringList{"UND", "Jahrgang", gleich, "1"}));
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonOder"), Qt::LeftButton);
    QCOMPARE(gridZeile(1).first(), QStringLiteral("ODER"));
    QCOMPARE(gridZeile(2).first(), QStringLiteral("ODER"));
    fuegeEin("Nr", gleich, "4");
    QCOMPARE(gridZeile(3).first(), QStringLiteral("ODER"));
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonUnd"), Qt::LeftButton);
    QCOMPARE(gridZeile(3).first(), QStringLiteral("UND"));

    // No field chosen: the row is incomplete.
    control<QComboBox>(suchen(), "FeldName")->setCurrentIndex(-1);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonEinfuegen"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Eingabe des Kriteriums ist unvollständig"});
    QCOMPARE(suchen()->anzahlZeilen(), 4);

    // Sixteen rows at most; the seventeenth is not added.
    for (int i = 5; i <= 17; ++i)
        fuegeEin("Nr", gleich, QString::number(i));
    QCOMPARE(suchen()->anzahlZeilen(), 16);
    QCOMPARE(gridZeile(15).last(), QStringLiteral("16"));

    // F11 in a field clears all.
    QTest::keyClick(feld(suchen(), "SuchWert"), Qt::Key_F11);
    QCOMPARE(suchen()->anzahlZeilen(), 0);
    QCOMPARE(gridZeile(15), (QStringList{"", "", "", ""}));
    QCOMPARE(control<QComboBox>(suchen(), "FeldName")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(suchen(), "ListenFormat")->currentIndex(), -1);
    QCOMPARE(feld(suchen(), "SuchWert")->text(), QString());
}

// The sort button switches the window to sort mode: the button, value field and label are hidden,
// the labels change, and the operator box holds only the two directions. Sort rows are numbered
// "Sortiere n." and carry no value.
void TstSuchen::sortierModus()
{
    oeffne();
    TSFSuchen* f = suchen();
    fuegeEin("Name", gleich, "A");
    QTest::mouseClick(control<QPushButton>(f, "ButtonSortierKrit"), Qt::LeftButton);
    QVERIFY(!control<QPushButton>(f, "ButtonSortierKrit")->isVisible());
    QVERIFY(!feld(f, "SuchWert")->isVisible());
    QVERIFY(!control<QLabel>(f, "LabelSuchWert")->isVisible());
    QCOMPARE(control<QPushButton>(f, "ButtonEinfuegen")->text(), QStringLiteral("Sortierkriterium anfügen"));
    QCOMPARE(control<QLabel>(f, "LabelFeldName")->text(), QStringLiteral("Sortiere nach Feld"));
    QCOMPARE(control<QLabel>(f, "LabelSuchKrit")->text(), QStringLiteral("Auf-/Absteigend"));
    QCOMPARE(control<QComboBox>(f, "SuchKrit")->count(), 2);
    fuegeEin("Jahrgang", ab);
    fuegeEin("Name", QStringLiteral("^    aufsteigend"));
    QCOMPARE(gridZeile(1), (QStringList{"Sortiere 1.", "Jahrgang", ab, ""}));
    QCOMPARE(gridZeile(2).first(), QStringLiteral("Sortiere 2."));
    QCOMPARE(f->anzahlSortierZeilen(), 2);

    // Shown anew, the window is back in search mode.
    f->hide();
    oeffne();
    QVERIFY(control<QPushButton>(f, "ButtonSortierKrit")->isVisible());
    QCOMPARE(control<QComboBox>(f, "SuchKrit")->count(), 11);
    QCOMPARE(f->anzahlZeilen(), 0);
}

// The four columns are parallel lists, one entry per row. A descending operator turns its row and
// every later row into sort rows.
void TstSuchen::liste_data()
{
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QStringList>("kriterien");
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QStringList>("erwartet");
    // "mUSTER" matches all three spellings in a list search; descending by year gives 3 (1982), 2,
    // 1.
    QTest::newRow("gleich ohne Gross/Klein, absteigend nach Jahrgang")
        << QStringList{"Name", "Jahrgang"} << QStringList{gleich, ab} << QStringList{"mUSTER", ""}
        << QStringList{"3", "2", "1"};
    QTest::newRow("Hochkomma im Wert")
        << QStringList{"Name"} << QStringList{gleich} << QStringList{"O'Brien"} << QStringList{"5"};
    // A name starting with "hof" OR with "o'" gives 4 and 5; descending by Nr this becomes 5, 4.
    QTest::newRow("beginnend, ODER, sortiert")
        << QStringList{"Name", "Name", "Nr"} << QStringList{beginnend, beginnend, ab}
        << QStringList{"hof", "o'", ""} << QStringList{"5", "4"};
}

void TstSuchen::liste()
{
    QFETCH(QStringList, felder);
    QFETCH(QStringList, kriterien);
    QFETCH(QStringList, werte);
    QFETCH(QStringList, erwartet);
    oeffne();
    bool sortiert = false;
    for (int i = 0; i < felder.size(); ++i) {
        // Of the texts used here only ab starts with 'v'. Sort mode is entered once and then stays
        // for the remaining rows.
        if (kriterien.at(i).startsWith('v') && !sortiert) {
            QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSortierKrit"), Qt::LeftButton);
            sortiert = true;
        }
        fuegeEin(felder.at(i), kriterien.at(i), werte.at(i));
    }
    // Sets ODER for every row; it only matters for data rows that have more than one search row.
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonOder"), Qt::LeftButton);
    setzeWert(suchen(), "ListenFormat", "Namen");
    feld(suchen(), "ListenZusatzText")->setText("Suche");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QVERIFY(anzeige()->isVisible());
    // The list engine receives the chosen format, the mask the window was opened with, and the
    // typed extra text.
    QCOMPARE(listenMaschine()->ListenFormat(), QStringLiteral("Namen"));
    QCOMPARE(listenMaschine()->ListenMaske(), QStringLiteral("Schuetzen"));
    QCOMPARE(listenMaschine()->ZusatzText, QStringLiteral("Suche"));
    QCOMPARE(listenMaschine()->ListenFormatNr, 1);
    QStringList nr = listenNummern();
    // Without a sort row the Namen format imposes no order, so the numbers are compared after
    // sorting.
    if (!sortiert)
        nr.sort();
    QCOMPARE(nr, erwartet);
}

// A search without sort criteria lists its rows in the format's order; with
// its own, in that order.
void TstSuchen::ohneSortierungInDerOrdnungDesFormats()
{
    oeffne();
    fuegeEin(QStringLiteral("Name"), gleich, QStringLiteral("muster"));
    setzeWert(suchen(), "ListenFormat", "Adressen");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Without its own sort rows the search keeps Adressen' year-descending order.
    QCOMPARE(listenNummern(), (QStringList{"3", "2", "1"}));

    // An ascending year sort of the search itself replaces the format's order on the next start,
    // giving 1, 2, 3.
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSortierKrit"), Qt::LeftButton);
    fuegeEin(QStringLiteral("Jahrgang"), auf);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QCOMPARE(listenNummern(), (QStringList{"1", "2", "3"}));
}

// Saves a query with an apostrophe in its value, extra text and name, then reloads it by double
// click and checks that the rows, sort count, fields and resulting list all match what was run
// before.
void TstSuchen::gespeicherteAbfrageGleicheZeilen()
{
    oeffne();
    fuegeEin("Name", gleich, "o'brien");
    fuegeEin("Name", beginnend, "MUS");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonOder"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSortierKrit"), Qt::LeftButton);
    fuegeEin("Jahrgang", ab);
    setzeWert(suchen(), "ListenFormat", "Namen");
    feld(suchen(), "ListenZusatzText")->setText("Zusatz 'mit' Hochkomma");
    feld(suchen(), "AbfrageName")->setText("Muster's Abfrage");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSpeichern"), Qt::LeftButton);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    const auto gespeichert = zeilen(m_db.db(), "SELECT * FROM SFAbfragen ORDER BY AbfrageZeile");
    // Two search rows and one sort row, in grid order, all under the Standblatt mask; the value is
    // stored as typed, not escaped.
    QCOMPARE(gespeichert.size(), 3);
    QCOMPARE(gespeichert.at(0).value("SUCHWERT").toString(), QStringLiteral("o'brien"));
    QCOMPARE(gespeichert.at(1).value("VERKNUEPFUNG").toString(), QStringLiteral("ODER"));
    QCOMPARE(gespeichert.at(1).value("KRITERIUMART").toString(), QStringLiteral("SuchKriterium"));
    QCOMPARE(gespeichert.at(2).value("KRITERIUMART").toString(), QStringLiteral("SortierPrioritaet"));
    QCOMPARE(gespeichert.at(2).value("ABFRAGEMASKE").toString(), QStringLiteral("Standblatt"));
    // Positioned on the saved name.
    auto* abfragen = control<QTableView>(suchen(), "DBGridAbfragen");
    // init removed every other saved query, so row 0 is the one just saved.
    QCOMPARE(abfragen->currentIndex().row(), 0);

    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    const QStringList vorher = listenNummern();
    // "o'brien" OR names starting with "MUS", descending by year: 3 (1982), 2 (1981), 1 (1980), 5
    // (1970).
    QCOMPARE(vorher, (QStringList{"3", "2", "1", "5"}));
    const QList<SuchKriterium> kriterienVorher = suchen()->kriterien();

    suchen()->close();
    anzeige()->close();
    oeffne();
    QCOMPARE(suchen()->anzahlZeilen(), 0);
    doppelklickeAbfrage("Muster's Abfrage");
    QCOMPARE(suchen()->kriterien(), kriterienVorher);
    QCOMPARE(suchen()->anzahlSortierZeilen(), 1);
    QCOMPARE(feld(suchen(), "AbfrageName")->text(), QStringLiteral("Muster's Abfrage"));
    QCOMPARE(feld(suchen(), "ListenZusatzText")->text(), QStringLiteral("Zusatz 'mit' Hochkomma"));
    QCOMPARE(control<QComboBox>(suchen(), "ListenFormat")->currentText(), QStringLiteral("Namen"));
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QCOMPARE(listenNummern(), vorher);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());

    // A search row added to a loaded query goes before its sort rows.
    fuegeEin("Nr", gleich, "4");
    QCOMPARE(gridZeile(2), (QStringList{"ODER", "Schützen-Nr.", gleich, "4"}));
    QCOMPARE(suchen()->kriterien().at(2).datenFeld, QStringLiteral("Nr"));
    QCOMPARE(gridZeile(3).first(), QStringLiteral("Sortiere 1."));
}

// Beforehand a query named Q exists for the Gruppen mask. Saving Q twice from Standblatt must
// leave one Standblatt query holding the latest row and format, keep the Gruppen one intact, and
// list only this mask's query.
void TstSuchen::speichernErsetztNurGleicheMaske()
{
    m_db.db().execute("INSERT INTO SFAbfrageNamen (SuchAbfrageName, SuchAbfrageMaske, ListenFormat) "
                      "VALUES ('Q', 'Gruppen', 'Nur Gruppen')");
    m_db.db().execute("INSERT INTO SFAbfragen (AbfrageName, AbfrageMaske, AbfrageZeile, DatenFeld, Kriterium, "
                      "KriteriumArt) VALUES ('Q', 'Gruppen', 1, 'GruppenNameG', '=    gleich', 'SuchKriterium')");
    oeffne();
    // Without a name or a format nothing is saved.
    feld(suchen(), "AbfrageName")->setText("Q");
    control<QComboBox>(suchen(), "ListenFormat")->setCurrentIndex(-1);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSpeichern"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Abfrage-Name und Listenformat dürfen nicht leer sein"});
    setzeWert(suchen(), "ListenFormat", "Namen");
    fuegeEin("Name", gleich, "a");
    fuegeEin("Name", gleich, "b");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSpeichern"), Qt::LeftButton);
    // F11 also clears the format, so the name and format are set again before the second save.
    QTest::keyClick(feld(suchen(), "SuchWert"), Qt::Key_F11);
    feld(suchen(), "AbfrageName")->setText("Q");
    setzeWert(suchen(), "ListenFormat", "Adressen");
    fuegeEin("Nr", gleich, "c");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSpeichern"), Qt::LeftButton);
    QCOMPARE(m_db.wert("SELECT COUNT(*) FROM SFAbfragen WHERE AbfrageMaske = 'Standblatt'").toInt(), 1);
    QCOMPARE(m_db.wert("SELECT ListenFormat FROM SFAbfrageNamen WHERE SuchAbfrageMaske = 'Standblatt'").toString(),
             QStringLiteral("Adressen"));
    QCOMPARE(m_db.wert("SELECT COUNT(*) FROM SFAbfragen WHERE AbfrageMaske = 'Gruppen'").toInt(), 1);
    QCOMPARE(control<QTableView>(suchen(), "DBGridAbfragen")->model()->rowCount(), 1);

    // Deleting asks; No keeps it, Yes deletes only this mask's query.
    m_dialoge->antworten.enqueue(false);
    QTest::mouseClick(control<QPushButton>(suchen(), "BUttonLoeschen"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie die Abfrage wirklich löschen ?"});
    QCOMPARE(m_db.wert("SELECT COUNT(*) FROM SFAbfrageNamen").toInt(), 2);
    m_dialoge->antworten.enqueue(true);
    QTest::mouseClick(control<QPushButton>(suchen(), "BUttonLoeschen"), Qt::LeftButton);
    QCOMPARE(m_db.wert("SELECT COUNT(*) FROM SFAbfrageNamen").toInt(), 1);
    QCOMPARE(m_db.wert("SELECT COUNT(*) FROM SFAbfragen").toInt(), 1);
    QCOMPARE(m_db.wert("SELECT SuchAbfrageMaske FROM SFAbfrageNamen").toString(), QStringLiteral("Gruppen"));
    QCOMPARE(control<QTableView>(suchen(), "DBGridAbfragen")->model()->rowCount(), 0);
}

// Jahrgang with "19x0" is refused before the statement runs. GibtEsNicht is a field the window
// offers but the database lacks, so its message comes from the database and holds the name in
// upper case, hence the case-insensitive check.
void TstSuchen::abgewiesenesKriteriumFensterBleibtBedienbar_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Text im Zahlenfeld")
        << "Jahrgang" << "19x0" << "Der Suchwert \"19x0\" für das Datenfeld Jahrgang ist keine Zahl";
    QTest::newRow("Feld, das die Datenbank nicht kennt") << "GibtEsNicht" << "x" << "GIBTESNICHT";
}

void TstSuchen::abgewiesenesKriteriumFensterBleibtBedienbar()
{
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(QString, meldung);
    // UPDATE OR INSERT lets the second data row find the item already present without adding it
    // twice; the row is deleted again at the end.
    m_db.db().execute("UPDATE OR INSERT INTO OstraItems (TabelleName, ItemName, ItemTyp) "
                      "VALUES ('Standblatt', 'GibtEsNicht', 'VARCHAR')");
    oeffne();
    fuegeEin(feldName, gleich, wert);
    setzeWert(suchen(), "ListenFormat", "Namen");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(meldung, Qt::CaseInsensitive),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // After a refused search no list is shown, and printing the same rows is refused as well,
    // adding a second error.
    QVERIFY(!anzeige()->isVisible());
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonDrucken"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 2);

    // Cleared, the next query runs.
    QTest::keyClick(feld(suchen(), "SuchWert"), Qt::Key_F11);
    setzeWert(suchen(), "ListenFormat", "Namen");
    fuegeEin("Nr", gleich, "4");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 2);
    QVERIFY(anzeige()->isVisible());
    QCOMPARE(listenNummern(), QStringList{"4"});
    m_db.db().execute("DELETE FROM OstraItems WHERE ItemName = 'GibtEsNicht'");
}

void TstSuchen::etikettenAlsPdf_data()
{
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QStringList>("gedruckt");
    QTest::addColumn<QStringList>("nichtGedruckt");
    // Labels compare in the stored case, so only "Muster" is printed, not MUSTER or muster.
    QTest::newRow("nur gleiche Schreibweise") << "Muster" << QStringList{"Muster"} << QStringList{"MUSTER", "muster"};
    QTest::newRow("Hochkomma") << "O'Brien" << QStringList{"O'Brien"} << QStringList{"Muster"};
    // With no matching row no PDF file is written and no information text appears.
    QTest::newRow("keine Zeile: nichts gedruckt") << "Niemand" << QStringList{} << QStringList{};
}

void TstSuchen::etikettenAlsPdf()
{
    QFETCH(QString, wert);
    QFETCH(QStringList, gedruckt);
    QFETCH(QStringList, nichtGedruckt);
    Database& db = m_db.db();
    // Print formats are replaced by one label format for Schuetzen, two columns by four rows, that
    // prints Name.
    db.execute("DELETE FROM PrintElemente");
    db.execute("DELETE FROM PrintDefinitionen");
    DruckTest::format(db, "Schuetzen", "Etiketten", {{"AktivEtikPrint", 1}, {"EtikKolonnen", 2}, {"EtikZeilen", 4}});
    DruckTest::element(db, "Schuetzen", "Etiketten", "1", "Datenfeld aus der Maske",
                       {{"DatenFeldName", "Name"}, {"RandX", 10}, {"RandY", 20}, {"Laenge", 500}});
    const QString pdf = m_db.ordner() + QStringLiteral("/etiketten.pdf");
    // The old file is removed first so that the existence check in the empty case tests this run.
    QFile::remove(pdf);
    m_fenster->drucker().setOutputFormat(QPrinter::PdfFormat);
    m_fenster->drucker().setOutputFileName(pdf);

    oeffne();
    fuegeEin("Name", gleich, wert);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonDrucken"), Qt::LeftButton);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    if (gedruckt.isEmpty()) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    const QString text = DruckTest::pdfText(pdf);
    for (const QString& name : gedruckt)
        QVERIFY2(text.contains(name), qPrintable(text));
    for (const QString& name : nichtGedruckt)
        QVERIFY2(!text.contains(name), qPrintable(text));
}

void TstSuchen::jedesAngeboteneFeldSuchtUndSortiert_data()
{
    QTest::addColumn<SuchAufruf>("aufruf");
    QTest::newRow("Hauptfenster") << SuchAufruf::schuetzen();
    QTest::newRow("Gruppenfenster") << SuchAufruf::gruppen("5", 1, "Gruppenstich");
    QTest::newRow("Vereinsfenster") << SuchAufruf::vereine(1, "Kunst");
}

// For every source and every field offered: one "leer" search row and one descending sort row on
// that field, run as a list and printed as labels, without any error text.
void TstSuchen::jedesAngeboteneFeldSuchtUndSortiert()
{
    QFETCH(SuchAufruf, aufruf);
    TSFSuchen* f = suchen();
    f->Oeffnen(aufruf, m_fenster.get(), 145);
    auto* felder = control<QComboBox>(f, "FeldName");
    QStringList angeboten;
    for (int i = 0; i < felder->count(); ++i)
        angeboten.append(felder->itemData(i).toString());
    QVERIFY(!angeboten.isEmpty());
    // Each field offered as a search row and as a sort row, as a list and as labels.
    ZeichenRekorder etiketten;
    // Label drawing goes to the local recorder and is detached again after the loop, so the print
    // object keeps no pointer to it once the function returns.
    m_fenster->print().zeichneAuf(&etiketten);
    for (const QString& feldName : angeboten) {
        // Reopening for each field empties the rows left by the previous field.
        f->Oeffnen(aufruf, m_fenster.get(), 145);
        // "leer" needs no value, so it suits text and number fields alike; an empty number value
        // would be rejected.
        fuegeEin(feldName, QStringLiteral("...  leer"));
        QTest::mouseClick(control<QPushButton>(f, "ButtonSortierKrit"), Qt::LeftButton);
        fuegeEin(feldName, ab);
        control<QComboBox>(f, "ListenFormat")->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(f, "ButtonStarten"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(f, "ButtonDrucken"), Qt::LeftButton);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(),
                 qPrintable(feldName + QStringLiteral(": ") + m_dialoge->fehlerTexte.join('\n')));
    }
    m_fenster->print().zeichneAuf(nullptr);
}

// Language 1 is German, 2 French and 3 Italian, matching the locale list in the test. Column names
// ending in the number of competition 2 are titled with its name, Kunst, while a number without a
// defined competition keeps its number.
void TstSuchen::felderInWortenGespeichertUnterIhremNamen_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("titel");
    QTest::newRow("de Nummer") << 1 << "Nr" << "Schützen-Nr.";
    QTest::newRow("de Karte des Kunststichs") << 1 << "AK2" << "Karte (Kunst)";
    QTest::newRow("de Resultat ohne Wettkampf") << 1 << "Resultat3" << "Resultat (Wettkampf 3)";
    QTest::newRow("de Kranzlimite") << 1 << "Limite_2" << "Kranzlimite (Kunst)";
    QTest::newRow("de Passe") << 1 << "PassenTot04" << "Passe 04";
    QTest::newRow("fr Karte gedruckt") << 2 << "AKGedruckt1" << "Carte imprimée (Concours 1)";
    QTest::newRow("fr Resultat") << 2 << "Resultat2" << "Résultat (Kunst)";
    QTest::newRow("it Jahrgang") << 3 << "Jahrgang" << "Anno";
    QTest::newRow("it Abloesung") << 3 << "AbloeseNr1" << "Turno (Gara 1)";
}

// The operator picks fields by their titles in the festival's language, a
// competition's columns named by the competition; the query is saved and read
// back with the fields' own names, which the statement uses.
void TstSuchen::felderInWortenGespeichertUnterIhremNamen()
{
    QFETCH(int, sprache);
    QFETCH(QString, feldName);
    QFETCH(QString, titel);
    m_db.db().execute("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                      "VALUES ('Kunst', 2, '300m', 'A10')");
    // Removes the competition inserted above even when a check fails, so the other data rows see
    // none.
    const auto aufraeumen = qScopeGuard([this] { m_db.db().execute("DELETE FROM StichDefinitionen"); });
    // Loads the language, then sets every delivered entry numbered from 1, so the titles come from
    // the delivered table of that language.
    m_fenster->sprache().LadeSprachTabelle(sprache);
    const QStringList eintraege = SprachTabelle::geliefert(sprache);
    for (int nr = 1; nr <= eintraege.size(); ++nr)
        m_fenster->sprache().setzeEintrag(nr, eintraege.at(nr - 1));
    oeffne();

    auto* felder = control<QComboBox>(suchen(), "FeldName");
    QCOMPARE(felder->itemText(felder->findData(feldName)), titel);
    // No column of a competition is offered under its own name, and the
    // titles stand in the order of the language.
    QCollator ordnung(QLocale(QList<QLocale::Language>{QLocale::German, QLocale::French, QLocale::Italian}.at(sprache - 1)));
    ordnung.setCaseSensitivity(Qt::CaseInsensitive);
    for (int i = 0; i < felder->count(); ++i) {
        const QString name = felder->itemData(i).toString();
        // A field whose name ends in a digit must never be shown under its own name.
        QVERIFY2(!name.back().isDigit() || felder->itemText(i) != name, qPrintable(name));
        if (i > 0)
            QVERIFY2(ordnung.compare(felder->itemText(i - 1), felder->itemText(i)) <= 0, qPrintable(felder->itemText(i)));
    }

    fuegeEin(feldName, QStringLiteral("...  leer"));
    QCOMPARE(gridZeile(0).at(1), titel);
    feld(suchen(), "AbfrageName")->setText(QStringLiteral("Titel"));
    setzeWert(suchen(), "ListenFormat", "Namen");
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonSpeichern"), Qt::LeftButton);
    // The saved row holds the field's name, not the title chosen in the box.
    QCOMPARE(m_db.wert("SELECT DatenFeld FROM SFAbfragen WHERE AbfrageName = 'Titel'").toString(), feldName);
    QTest::mouseClick(control<QPushButton>(suchen(), "ButtonStarten"), Qt::LeftButton);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));

    // The rows are cleared first so the double click alone restores the title in the grid and the
    // field name in the criterion.
    QTest::keyClick(feld(suchen(), "SuchWert"), Qt::Key_F11);
    doppelklickeAbfrage(QStringLiteral("Titel"));
    QCOMPARE(gridZeile(0).at(1), titel);
    QCOMPARE(suchen()->kriterien().value(0).datenFeld, feldName);
}

// The expected value names the suggested format. With ISSF the ISSF final list comes first,
// otherwise the competition number picks the matching list, and the short group lists are used
// only when nothing else fits.
void TstSuchen::listenFormatPasstZumFest_data()
{
    QTest::addColumn<QStringList>("formate");
    QTest::addColumn<bool>("issf");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<QString>("vorgeschlagen");
    const QStringList schuetzen{"Rangliste ISSF Final",    "Rangliste ISSF Wettkampf", "Rangliste ISSF Wettkampf 10tels",
                                "Rangliste Stich 1",       "Rangliste Stich 2",        "Rangliste Verein Stich 1",
                                "Rangliste Verein Stich 2", "Rangliste Wettkampf Verein", "VVA_Import"};
    QTest::newRow("Fest ohne ISSF") << schuetzen << false << 1 << "Rangliste Stich 1";
    QTest::newRow("zweiter Wettkampf") << schuetzen << false << 2 << "Rangliste Stich 2";
    QTest::newRow("Fest mit ISSF") << schuetzen << true << 1 << "Rangliste ISSF Final";
    const QStringList gruppen{"Gruppenrangliste ISSF 1", "Gruppenrangliste1", "Gruppenrangliste1 kurz",
                              "Gruppenrangliste2", "Gruppenrangliste2 kurz"};
    QTest::newRow("Gruppen") << gruppen << false << 2 << "Gruppenrangliste2";
    QTest::newRow("Gruppen ISSF") << gruppen << true << 1 << "Gruppenrangliste ISSF 1";
    QTest::newRow("Gruppen eines Wettkampfs ohne Format") << gruppen << false << 4 << "Gruppenrangliste1";
    QTest::newRow("kurze Gruppenliste") << QStringList{"Gruppenrangliste1 kurz", "Gruppenrangliste2 kurz"} << false << 2
                                        << "Gruppenrangliste2 kurz";
    QTest::newRow("Zehntel sind kein Wettkampf") << QStringList{"Rangliste 10tels", "Rangliste Stich 3"} << false << 3
                                                 << "Rangliste 10tels";
    QTest::newRow("nur ISSF ohne ISSF") << QStringList{"Rangliste ISSF Final"} << false << 1 << "Rangliste ISSF Final";
    QTest::newRow("keine") << QStringList{} << false << 1 << "";
}

// The list format offered first suits the festival's mode and the competition
// the window is opened for.
void TstSuchen::listenFormatPasstZumFest()
{
    QFETCH(QStringList, formate);
    QFETCH(bool, issf);
    QFETCH(int, stichNr);
    QFETCH(QString, vorgeschlagen);
    // The returned index is read with value(), so an index outside the list yields the empty text
    // that the "keine" row expects.
    QCOMPARE(formate.value(vorgeschlagenesListenFormat(formate, issf, stichNr)), vorgeschlagen);
}

QTEST_MAIN(TstSuchen)
#include "tst_suchen.moc"
