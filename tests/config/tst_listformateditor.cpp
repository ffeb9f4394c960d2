// The list format editor TListDef with its element window TListElement on a
// real event database: saving, renaming and deleting formats, the element
// rules of the mask, copying elements from another format or folder, and the
// preview, whose drawing equals the event program's rendering on paper.
#include "FormatEditorTestHilfen.h"
#include "SkriptDialoge.h"
#include "TListDef.h"
#include "TListElement.h"
#include "TestDatenbank.h"

#include "../common/ListenTestHilfen.h"

#include "db/DatabaseCreator.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"
#include "zeichnen/PapierFlaeche.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include <climits>

namespace {

// Bundles the two windows of one editor session so that a test can hold and destroy them together.
// The members are destroyed in reverse order, so the element window goes before the format window.
struct Editor
{
    // The format window. It keeps a plain pointer to the element window below, so both must stay
    // alive together.
    std::unique_ptr<TListDef> def;
    // The element window. oeffne hands it to the format window and gives it the shared list engine
    // m_liste for its preview.
    std::unique_ptr<TListElement> elemente;
};

// Mask used by most tests. Formats saved for it get the table name Standblatt, as
// formatSpeichernAendernUndUmbenennen checks.
const QString maskeSchuetzen = QStringLiteral("Schuetzen");

} // namespace

// Qt test object whose private slots run as test functions. Slots ending in _data feed rows to the
// slot of the same name. initTestCase builds one database for the whole run, and init empties both
// list tables, so each test starts with no formats and no elements.
class TstListFormatEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void maskeFuelltTabellen();
    void formatSpeichernAendernUndUmbenennen();
    void formatPruefung_data();
    void formatPruefung();
    void meldungAusSprachTabelle();
    void clearSetztVorgabenUndLaesstSchalter();
    void formatLoeschenMitElementen_data();
    void formatLoeschenMitElementen();

    void feldListenAusDemWoerterbuch();
    void unterlistenFeldUndTeilWechsel();
    void sortierPrioritaet_data();
    void sortierPrioritaet();
    void artBestimmtGespeicherteAngaben_data();
    void artBestimmtGespeicherteAngaben();
    void elementPruefung_data();
    void elementPruefung();
    void zahlenWerdenNachsichtigGelesen();
    void doppelklickLaedtUnterlistenElement();
    void elementLoeschenFragtZuerst();

    void kopierenOhneQuelleLaesstZielUnveraendert();
    void kopierenErsetztNachRueckfrage_data();
    void kopierenErsetztNachRueckfrage();
    void kopierenAusAnderemOrdner();
    void kopierenAusOrdnerOhneDatenbank();

    void vorschauGleichtDemDruckDesFestprogramms();
    void vorschauDerSchussabrechnungAusSchussdatenbank();
    void vorschauExportiertInsArbeitsverzeichnis();
    void vorschauMitUngueltigerTabelle();

private:
    // Builds both windows on the test database. The format window is linked to the element window,
    // and the element window gets the list engine and connection, before either FormCreate runs.
    // Only the format window is shown.
    Editor oeffne();
    // The element window of a new format of the mask, saved through the format window.
    Editor mitFormat(const QString& maske, const QString& format);
    // Clears the element mask before typing, so values of a previously loaded or saved element do
    // not carry over into the new one.
    void speichereElement(TListElement& fenster, const Eingaben& eingaben);
    // Reads the first value of the query as an int. Used for both COUNT(*) results and single
    // stored numbers.
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }
    QVariant wert(const QString& sql) { return m_tdb->wert(sql); }
    // The shot database file sits in the same folder as the test database. initTestCase creates
    // it, and every element window opened by oeffne gets its path.
    QString schussDatenbank() const { return QDir(m_tdb->ordner()).filePath(QStringLiteral("sdb.fdb")); }

    // Lives for the whole run. m_dialoge and m_liste are rebuilt for each test by init and
    // released by cleanup.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Scripted dialogs. Tests queue answers in antworten and folders in ordner before the click
    // that asks for them, then read the questions shown from fragen and the error messages from
    // fehlerTexte.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // List engine in the Planwerk variant that the element window's preview draws into.
    std::unique_ptr<TSFList> m_liste;
    // Default settings shared by the preview engine and the second engine of the event-program
    // comparison.
    AllgEinstellungen m_optionen;
};

void TstListFormatEditor::initTestCase()
{
    // Created once, so the shooter rows below survive every test; init only empties ListElemente
    // and ListDefinitionen.
    m_tdb = std::make_unique<TestDatenbank>();
    // The shot database is created next to the main one. The SchussabrechnungSchuetzen preview
    // reads its MunSchuetzen table.
    DatabaseCreator::createShotDatabase(schussDatenbank());
    // Three shooters numbered 101 to 103, each with a town and a club. The two-row previews expect
    // the first two and never the third.
    ListenTest::schuetze(m_tdb->db(), QStringLiteral("101"), QStringLiteral("Ammann"), QStringLiteral("Urs"),
                         QStringLiteral("Bern"), QStringLiteral("SV"));
    ListenTest::schuetze(m_tdb->db(), QStringLiteral("102"), QStringLiteral("Brunner"), QStringLiteral("Eva"),
                         QStringLiteral("Thun"), QStringLiteral("FSG"));
    ListenTest::schuetze(m_tdb->db(), QStringLiteral("103"), QStringLiteral("Caflisch"), QStringLiteral("Jon"),
                         QStringLiteral("Chur"), QStringLiteral("SG"));
}

void TstListFormatEditor::init()
{
    // A fresh script per test, so queued answers and recorded questions or errors from one test
    // cannot leak into the next.
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Both list tables are emptied so that grids and counts start from zero. The shooter rows
    // stay.
    m_tdb->db().execute(QStringLiteral("DELETE FROM ListElemente"));
    m_tdb->db().execute(QStringLiteral("DELETE FROM ListDefinitionen"));
    // A new preview engine per test, bound to the current database and folder.
    m_liste = std::make_unique<TSFList>(m_tdb->db(), m_optionen, m_tdb->ordner(), TSFList::Variante::Planwerk);
}

void TstListFormatEditor::cleanup()
{
    // Releases the per-test objects; m_tdb stays open for the next test.
    m_liste.reset();
    m_dialoge.reset();
}

Editor TstListFormatEditor::oeffne()
{
    Editor e;
    // The windows get the database name, not the open connection. The copy test below checks that
    // the editor's own connection keeps working.
    e.def = std::make_unique<TListDef>(m_tdb->datenbankName(), nullptr);
    e.elemente = std::make_unique<TListElement>(m_tdb->datenbankName(), schussDatenbank(), nullptr);
    e.def->setzeElementFenster(e.elemente.get());
    e.elemente->setzeListe(*m_liste, m_tdb->db());
    e.def->FormCreate();
    e.elemente->FormCreate();
    e.def->show();
    return e;
}

Editor TstListFormatEditor::mitFormat(const QString& maske, const QString& format)
{
    // Both margins are typed as zero. The save creates the format row, and ButtonElemente then
    // opens the element window with mask and format already filled in, as
    // feldListenAusDemWoerterbuch checks.
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", maske}, {"FormatName", format}, {"LinkerRand", "0"}, {"ObererRand", "0"}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    return e;
}

void TstListFormatEditor::speichereElement(TListElement& fenster, const Eingaben& eingaben)
{
    klicke(&fenster, "ButtonClear");
    tippe(&fenster, eingaben);
    klicke(&fenster, "ButtonSpeichern");
}

void TstListFormatEditor::maskeFuelltTabellen()
{
    Editor e = oeffne();
    // Choosing a mask fills the table and sub-table names. For SchussabrechnungSchuetzen the table
    // is MunSchuetzen and the sub-table stays empty, because that mask has no sub-list.
    setzeWert(e.def.get(), "MaskenName", "Gruppen");
    QCOMPARE(wertVon(e.def.get(), "TabellenName").toString(), QStringLiteral("Gruppen"));
    QCOMPARE(wertVon(e.def.get(), "SubTabellenName").toString(), QStringLiteral("GruppenSchuetzenDaten"));
    setzeWert(e.def.get(), "MaskenName", "SchussabrechnungSchuetzen");
    QCOMPARE(wertVon(e.def.get(), "TabellenName").toString(), QStringLiteral("MunSchuetzen"));
    QCOMPARE(wertVon(e.def.get(), "SubTabellenName").toString(), QString());
}

void TstListFormatEditor::formatSpeichernAendernUndUmbenennen()
{
    Editor e = oeffne();
    // The inputs mix a unit suffix, a decimal point and an apostrophe in the name, to check how
    // the save reads and quotes them.
    tippe(e.def.get(), {{"MaskenName", "Schuetzen"},
                        {"FormatName", "Rangliste 'A'"},
                        {"BasisSchriftGroesse", "1.5"},
                        {"HoeheListenKopf", "250 mm"},
                        {"CheckBoxQuerformat", true}});
    klicke(e.def.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // After saving, the fields show normalised values: "250 mm" becomes 250 and "1.5" becomes
    // "1.50".
    QCOMPARE(wertVon(e.def.get(), "HoeheListenKopf").toString(), QStringLiteral("250"));
    QCOMPARE(wertVon(e.def.get(), "BasisSchriftGroesse").toString(), QStringLiteral("1.50"));
    const QList<QVariantMap> gespeichert = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM ListDefinitionen"));
    QCOMPARE(gespeichert.size(), 1);
    const QVariantMap z = gespeichert.first();
    // Fields left untyped are stored with the defaults of the cleared mask: row height 50, bottom
    // margin 100, page numbers on.
    QCOMPARE(z.value("TABELLENNAME").toString(), QStringLiteral("Standblatt"));
    QCOMPARE(z.value("BASISSCHRIFTGROESSE").toDouble(), 1.5);
    QCOMPARE(z.value("HOEHEKOPF").toInt(), 250);
    QCOMPARE(z.value("HOEHEZEILE").toInt(), 50);
    QCOMPARE(z.value("SEITENNRDRUCKEN").toInt(), 1);
    QCOMPARE(z.value("QUERFORMAT").toInt(), 1);
    QCOMPARE(z.value("UNTERERRAND").toInt(), 100);
    QCOMPARE(gridZeilen(e.def.get()), 1);
    // Written straight into the database, so that the later rename can be shown to leave this
    // element with the old name.
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Rangliste 'A'"), QStringLiteral("1"),
                        QStringLiteral("Listenkopf"), QStringLiteral("Fixer Text"));

    // Saved again: the same row changes.
    setzeWert(e.def.get(), "HoeheListenZeile", "60");
    klicke(e.def.get(), "ButtonSpeichern");
    // Same mask and format name again, so the save updates the existing row instead of adding a
    // second one.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListDefinitionen")), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT HoeheZeile FROM ListDefinitionen")), 60);

    // Renamed: a second format, the first keeps its elements.
    setzeWert(e.def.get(), "FormatName", "Rangliste B");
    klicke(e.def.get(), "ButtonSpeichern");
    // A new format name makes the save add a row. The grid then lists two formats, and the element
    // still belongs only to the old name.
    QCOMPARE(gridErsteSpalte(e.def.get()), (QStringList{"Schuetzen", "Schuetzen"}));
    // The apostrophes of the name are doubled inside the SQL literal.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Rangliste ''A'''")), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Rangliste B'")), 0);

    // Double-clicking a grid row reloads that format into the fields, including the row height and
    // landscape flag changed above.
    QVERIFY(doppelklickeZeileMit(e.def.get(), {{"FormatName", "Rangliste 'A'"}}));
    QCOMPARE(wertVon(e.def.get(), "HoeheListenZeile").toString(), QStringLiteral("60"));
    QCOMPARE(wertVon(e.def.get(), "CheckBoxQuerformat").toBool(), true);
}

void TstListFormatEditor::formatPruefung_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // Each row leaves one field invalid. The fokus column names the field the check must focus.
    QTest::newRow("ohne Maske") << "" << "Liste" << FormatMeldungen().keineMaske << "MaskenName";
    QTest::newRow("ohne Name") << "Vereine" << "  " << FormatMeldungen().keinFormat << "FormatName";
    // The message column is empty here, so only the count of errors, the focus and the empty table
    // are checked, not the text.
    QTest::newRow("Zahl mit Minus hinten") << "Vereine" << "Liste" << "" << "HoeheListenZeile";
}

void TstListFormatEditor::formatPruefung()
{
    QFETCH(QString, maske);
    QFETCH(QString, format);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    Editor e = oeffne();
    // QApplication::focusWidget only reports a widget of the active window, so the window is
    // activated before the check moves the focus.
    QApplication::setActiveWindow(e.def.get());
    tippe(e.def.get(), {{"MaskenName", maske}, {"FormatName", format}});
    if (meldung.isEmpty())
        setzeWert(e.def.get(), "HoeheListenZeile", "5-");
    klicke(e.def.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    if (!meldung.isEmpty())
        QCOMPARE(m_dialoge->fehlerTexte.first(), meldung);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
    // In every row the failed check leaves ListDefinitionen empty.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListDefinitionen")), 0);
}

void TstListFormatEditor::meldungAusSprachTabelle()
{
    Editor e = oeffne();
    SprachTabelle sprache;
    sprache.setzeEintrag(747, QStringLiteral("Nom du format manquant"));
    sprache.setzeEintrag(701, QStringLiteral("Éléments"));
    // The window takes its texts from the table passed here. Both the save's error and the caption
    // of the elements button must show the entries set above.
    e.def->ZeigeFelderInSpracheAn(sprache);
    // Only the mask is chosen, so the save stops at the missing format name.
    setzeWert(e.def.get(), "MaskenName", "Vereine");
    klicke(e.def.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Nom du format manquant"});
    QCOMPARE(control<QPushButton>(e.def.get(), "ButtonElemente")->text(), QStringLiteral("Éléments"));
}

void TstListFormatEditor::clearSetztVorgabenUndLaesstSchalter()
{
    Editor e = oeffne();
    // A newly opened window has page numbers on and landscape off.
    QCOMPARE(wertVon(e.def.get(), "CheckBoxSeitenNr").toBool(), true);
    QCOMPARE(wertVon(e.def.get(), "CheckBoxQuerformat").toBool(), false);
    tippe(e.def.get(), {{"MaskenName", "Gruppen"}, {"FormatName", "X"}, {"HoeheListenKopf", "1"},
                        {"BasisSchriftGroesse", "2"}, {"UntererRand", "7"}, {"KopierFormat", "Y"},
                        {"CheckBoxSeitenNr", false}, {"CheckBoxQuerformat", true}});
    klicke(e.def.get(), "ButtonClear");
    // After Clear, every text field is back at its default and the mask has no selection (an
    // invalid QVariant). The two check boxes keep the values typed above: page numbers off,
    // landscape on.
    const Eingaben vorgaben{{"MaskenName", QVariant()},         {"FormatName", ""},
                            {"TabellenName", ""},               {"SubTabellenName", ""},
                            {"BasisSchriftGroesse", "1.00"},    {"HoeheListenKopf", "300"},
                            {"HoeheKolonnenTitel", "100"},      {"HoeheListenZeile", "50"},
                            {"HoeheUnterListenZeile", "50"},    {"HoeheListenFuss", "100"},
                            {"LinkerRand", "100"},              {"ObererRand", "100"},
                            {"UntererRand", "100"},             {"KopierFormat", ""},
                            {"KopierDirectory", ""},            {"CheckBoxSeitenNr", false},
                            {"CheckBoxQuerformat", true}};
    // Compared as QVariant, so the mask's empty selection must stay invalid rather than an empty
    // string. A failure message names the field.
    for (const auto& [name, erwartet] : vorgaben)
        QVERIFY2(wertVon(e.def.get(), name) == erwartet, name);
}

void TstListFormatEditor::formatLoeschenMitElementen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TstListFormatEditor::formatLoeschenMitElementen()
{
    QFETCH(bool, ja);
    // Two formats: Weg with elements 1 and 2, and Bleibt with element 1, which must survive either
    // answer.
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Weg"));
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Bleibt"));
    for (const char* nr : {"1", "2"})
        ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Weg"), QLatin1String(nr),
                            QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Bleibt"), QStringLiteral("1"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    Editor e = oeffne();
    // InitDaten fills the grid with the stored formats before a row can be double-clicked.
    e.def->InitDaten();
    QVERIFY(doppelklickeZeileMit(e.def.get(), {{"FormatName", "Weg"}}));
    // The answer is queued before the click, since the delete asks exactly one question.
    m_dialoge->antworten.enqueue(ja);
    klicke(e.def.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{FormatMeldungen().loeschen});
    // Yes removes the format row and both of its elements and clears the name field. No leaves the
    // rows and the loaded name as they were.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Weg'")), ja ? 0 : 2);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListDefinitionen WHERE FormatName = 'Weg'")), ja ? 0 : 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Bleibt'")), 1);
    QCOMPARE(wertVon(e.def.get(), "FormatName").toString(), ja ? QString() : QStringLiteral("Weg"));
}

void TstListFormatEditor::feldListenAusDemWoerterbuch()
{
    Editor e = mitFormat(QStringLiteral("Gruppen"), QStringLiteral("Gruppenliste"));
    TListElement& el = *e.elemente;
    QVERIFY(el.isVisible());
    QCOMPARE(wertVon(&el, "MaskenName").toString(), QStringLiteral("Gruppen"));
    QCOMPARE(wertVon(&el, "FormatName").toString(), QStringLiteral("Gruppenliste"));
    auto* felder = control<QComboBox>(&el, "DatenFeldName");
    auto* unterFelder = control<QComboBox>(&el, "SubDatenFeldName");
    // Each combo lists every OstraItems entry of its table: the main combo those of Gruppen, the
    // sub-combo those of GruppenSchuetzenDaten.
    QCOMPARE(felder->count(), anzahl(QStringLiteral("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Gruppen'")));
    QCOMPARE(unterFelder->count(),
             anzahl(QStringLiteral("SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'GruppenSchuetzenDaten'")));
    QVERIFY(unterFelder->findText(QStringLiteral("GruppenNameGS")) >= 0);
    // The entries come sorted, so the first text is less than the last.
    QVERIFY(felder->itemText(0) < felder->itemText(felder->count() - 1));
    QVERIFY(!felder->isHidden());
    // Only one of the two combos is visible at a time, chosen by ListenTeil. Unterlistenzeile
    // shows the sub-fields, and Listenfuss switches back to the main fields.
    QVERIFY(unterFelder->isHidden());
    setzeWert(&el, "ListenTeil", "Unterlistenzeile");
    QVERIFY(felder->isHidden());
    QVERIFY(!unterFelder->isHidden());
    setzeWert(&el, "ListenTeil", "Listenfuss");
    QVERIFY(!felder->isHidden());
}

void TstListFormatEditor::unterlistenFeldUndTeilWechsel()
{
    Editor e = mitFormat(QStringLiteral("Gruppen"), QStringLiteral("Gruppenliste"));
    TListElement& el = *e.elemente;
    // Reads the field name stored for element 10. ReihenfolgeNr is compared as text.
    const QString gespeichertesFeld = QStringLiteral("SELECT DatenFeldName FROM ListElemente WHERE ReihenfolgeNr = '10'");
    speichereElement(el, {{"ReihenfolgeNr", "10"},
                          {"ListenTeil", "Unterlistenzeile"},
                          {"ElementArt", "Datenfeld aus der Maske"},
                          {"SubDatenFeldName", "GruppenNameGS"},
                          {"DatenTyp", "Text"}});
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(wert(gespeichertesFeld).toString(), QStringLiteral("GruppenNameGS"));

    // Another part takes the row's list, where nothing is chosen: the check stops the save.
    setzeWert(&el, "ListenTeil", "Listenzeile");
    klicke(&el, "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{FormatMeldungen().keinFeldName});
    // The failed check leaves the stored row unchanged.
    QCOMPARE(wert(gespeichertesFeld).toString(), QStringLiteral("GruppenNameGS"));

    // With a main field chosen, the save overwrites the same element (same number), so the grid
    // still has one row and the part changes to Listenzeile.
    setzeWert(&el, "DatenFeldName", "GruppenNameG");
    klicke(&el, "ButtonSpeichern");
    QCOMPARE(wert(gespeichertesFeld).toString(), QStringLiteral("GruppenNameG"));
    QCOMPARE(wert(QStringLiteral("SELECT ListenTeil FROM ListElemente")).toString(), QStringLiteral("Listenzeile"));
    QCOMPARE(gridZeilen(&el), 1);
}

void TstListFormatEditor::sortierPrioritaet_data()
{
    QTest::addColumn<QString>("teil");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("gespeichert");
    // A sort priority is kept only for Listenzeile and only inside the accepted range. 150 and -3
    // are stored as 0, and header or footer elements get 0 whatever is typed.
    QTest::newRow("Zeile 7") << "Listenzeile" << "7" << 7;
    QTest::newRow("Zeile 150") << "Listenzeile" << "150" << 0;
    QTest::newRow("Zeile -3") << "Listenzeile" << "-3" << 0;
    QTest::newRow("Kopf 5") << "Listenkopf" << "5" << 0;
    QTest::newRow("Fuss 5") << "Listenfuss" << "5" << 0;
}

void TstListFormatEditor::sortierPrioritaet()
{
    QFETCH(QString, teil);
    QFETCH(QString, eingabe);
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Sortiert"));
    speichereElement(*e.elemente, {{"ReihenfolgeNr", "1"},
                                   {"ListenTeil", teil},
                                   {"ElementArt", "Datenfeld aus der Maske"},
                                   {"DatenFeldName", "Name"},
                                   {"DatenTyp", "Text"},
                                   {"SortierPrioritaet", eingabe}});
    // QTEST compares with the gespeichert column; the database and the redisplayed field must
    // agree.
    QTEST(anzahl(QStringLiteral("SELECT SortierPrioritaet FROM ListElemente")), "gespeichert");
    QTEST(wertVon(e.elemente.get(), "SortierPrioritaet").toString().toInt(), "gespeichert");
}

void TstListFormatEditor::artBestimmtGespeicherteAngaben_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("typ");
    // Expected stored field and type per kind: data field and SQL keep both, Barcode keeps the
    // field but not the type, and fixed text and rectangle keep neither.
    QTest::newRow("Datenfeld") << "Datenfeld aus der Maske" << "Name" << "Zahl";
    QTest::newRow("SQL") << "Datenfeld(er) mit SQL-Select in Fixtext" << "Name" << "Zahl";
    QTest::newRow("Barcode") << "Barcode" << "Name" << "";
    QTest::newRow("Fixtext") << "Fixer Text" << "" << "";
    QTest::newRow("Rechteck") << "Rechteck" << "" << "";
}

void TstListFormatEditor::artBestimmtGespeicherteAngaben()
{
    QFETCH(QString, art);
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Arten"));
    // Every row types the same inputs, so any difference in the stored row comes from the element
    // kind alone.
    speichereElement(*e.elemente, {{"ReihenfolgeNr", "3"},
                                   {"ListenTeil", "Listenzeile"},
                                   {"ElementArt", art},
                                   {"DatenFeldName", "Name"},
                                   {"DatenTyp", "Zahl"},
                                   {"Fixtext", "Kranz"},
                                   {"RadioVertikal", true},
                                   {"CheckBoxTotal", true}});
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QVariantMap z = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM ListElemente")).value(0);
    QTEST(z.value("DATENFELDNAME").toString(), "feld");
    QTEST(z.value("DATENTYP").toString(), "typ");
    // The vertical radio button is stored as Horizontal 0. Total and fixed text are kept for every
    // kind.
    QCOMPARE(z.value("HORIZONTAL").toInt(), 0);
    QCOMPARE(z.value("TOTALBILDEN").toInt(), 1);
    QCOMPARE(z.value("FIXTEXT").toString(), QStringLiteral("Kranz"));
    // Untyped values get their defaults: left-justified, black, size 1.0, length 200.
    QCOMPARE(z.value("JUSTIERUNG").toString(), QStringLiteral("linksbündig"));
    QCOMPARE(z.value("FARBE").toString(), QStringLiteral("schwarz"));
    QCOMPARE(z.value("SCHRIFTGROESSE").toDouble(), 1.0);
    QCOMPARE(z.value("LAENGE").toInt(), 200);
}

void TstListFormatEditor::elementPruefung_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("meldungen");
    const FormatMeldungen m;
    // A blank number makes the save do nothing, without a message.
    QTest::newRow("ohne Nummer still") << " " << "Fixer Text" << "" << "" << QStringList();
    QTest::newRow("ohne Art") << "1" << "" << "" << "" << QStringList{m.keineElementArt};
    QTest::newRow("ohne Feld") << "1" << "Datenfeld aus der Maske" << "" << "Text" << QStringList{m.keinFeldName};
    // A barcode with a field but no data type.
    QTest::newRow("ohne Typ") << "1" << "Barcode" << "Name" << "" << QStringList{m.keinDatenTyp};
}

void TstListFormatEditor::elementPruefung()
{
    QFETCH(QString, nr);
    QFETCH(QString, art);
    QFETCH(QString, feld);
    QFETCH(QString, typ);
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Pruefung"));
    speichereElement(*e.elemente, {{"ReihenfolgeNr", nr},
                                   {"ListenTeil", "Listenzeile"},
                                   {"ElementArt", art},
                                   {"DatenFeldName", feld},
                                   {"DatenTyp", typ}});
    QTEST(m_dialoge->fehlerTexte, "meldungen");
    // No row of the table stores an element.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente")), 0);
}

void TstListFormatEditor::zahlenWerdenNachsichtigGelesen()
{
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Zahlen"));
    // Numbers with a unit suffix, a thousands apostrophe, three decimals and an empty count.
    speichereElement(*e.elemente, {{"ReihenfolgeNr", "1"},
                                   {"ListenTeil", "Listenkopf"},
                                   {"ElementArt", "Linie"},
                                   {"RandX", "12 mm"},
                                   {"Laenge", "1'800"},
                                   {"SchriftGroesse", "1.234"},
                                   {"AnzahlElemente", ""}});
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QVariantMap z = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM ListElemente")).value(0);
    // "12 mm" is read as 12, "1'800" as 1800 and an empty count as 0. 1.234 is stored and shown
    // rounded to 1.23.
    QCOMPARE(z.value("RANDX").toInt(), 12);
    QCOMPARE(z.value("LAENGE").toInt(), 1800);
    QCOMPARE(z.value("ANZAHLELEMENTE").toInt(), 0);
    QCOMPARE(z.value("SCHRIFTGROESSE").toDouble(), 1.23);
    QCOMPARE(wertVon(e.elemente.get(), "SchriftGroesse").toString(), QStringLiteral("1.23"));
}

void TstListFormatEditor::doppelklickLaedtUnterlistenElement()
{
    Editor e = mitFormat(QStringLiteral("Gruppen"), QStringLiteral("Geladen"));
    // Element 2 is a sub-list data field with Horizontal 0 and size 1.5; element 1 is plain fixed
    // text.
    ListenTest::element(m_tdb->db(), QStringLiteral("Gruppen"), QStringLiteral("Geladen"), QStringLiteral("2"),
                        QStringLiteral("Unterlistenzeile"), QStringLiteral("Datenfeld aus der Maske"),
                        {{"DatenFeldName", "GruppenNameGS"}, {"DatenTyp", "Text"}, {"Horizontal", 0},
                         {"SchriftGroesse", 1.5}});
    ListenTest::element(m_tdb->db(), QStringLiteral("Gruppen"), QStringLiteral("Geladen"), QStringLiteral("1"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    TListElement& el = *e.elemente;
    // The rows were written after the window opened, so InitDaten reloads the grid.
    el.InitDaten();
    QCOMPARE(gridZeilen(&el), 2);
    QVERIFY(doppelklickeZeileMit(&el, {{"ReihenfolgeNr", "2"}}));
    // geladenesElement reports the number of the element loaded by the double-click.
    QCOMPARE(el.geladenesElement(), QStringLiteral("2"));
    QCOMPARE(wertVon(&el, "SubDatenFeldName").toString(), QStringLiteral("GruppenNameGS"));
    // A sub-list element leaves the main field combo without a selection.
    QCOMPARE(wertVon(&el, "DatenFeldName"), QVariant());
    QVERIFY(control<QRadioButton>(&el, "RadioVertikal")->isChecked());
    QCOMPARE(wertVon(&el, "SchriftGroesse").toString(), QStringLiteral("1.50"));
    // Clear forgets the loaded element and resets the orientation to horizontal, but keeps the
    // mask name.
    klicke(&el, "ButtonClear");
    QCOMPARE(el.geladenesElement(), QString());
    QVERIFY(control<QRadioButton>(&el, "RadioHorizontal")->isChecked());
    QCOMPARE(wertVon(&el, "MaskenName").toString(), QStringLiteral("Gruppen"));
}

void TstListFormatEditor::elementLoeschenFragtZuerst()
{
    // Written directly. mitFormat then saves the same mask and name, which updates this row, and
    // the element window opened through the format window already lists both elements.
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Loeschen"));
    for (const char* nr : {"1", "2"})
        ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Loeschen"), QLatin1String(nr),
                            QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Loeschen"));
    QVERIFY(doppelklickeZeileMit(e.elemente.get(), {{"ReihenfolgeNr", "2"}}));
    // Yes is queued. Exactly one question is asked, only element 2 goes, the number field empties
    // and the grid shrinks to one row.
    m_dialoge->antworten.enqueue(true);
    klicke(e.elemente.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente")), 1);
    QCOMPARE(wertVon(e.elemente.get(), "ReihenfolgeNr").toString(), QString());
    QCOMPARE(gridZeilen(e.elemente.get()), 1);
}

void TstListFormatEditor::kopierenOhneQuelleLaesstZielUnveraendert()
{
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Ziel"));
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Ziel"), QStringLiteral("1"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    Editor e = oeffne();
    // The source format named in KopierFormat does not exist.
    tippe(e.def.get(), {{"MaskenName", maskeSchuetzen}, {"FormatName", "Ziel"}, {"KopierFormat", "Gibts nicht"}});
    // Both answers are used: the copy question and the replace question come before the missing
    // source is reported.
    m_dialoge->antworten << true << true;
    klicke(e.def.get(), "ButtonKopieren");
    QCOMPARE(m_dialoge->fragen, (QStringList{FormatMeldungen().listeKopieren, FormatMeldungen().elementeErsetzen}));
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Format Gibts nicht existiert nicht"});
    // The target keeps its element even though replacing was confirmed.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Ziel'")), 1);
}

void TstListFormatEditor::kopierenErsetztNachRueckfrage_data()
{
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QStringList>("nummern");
    // First answer: copy at all; second: replace the target's elements. Declining the replace
    // leaves the target as it was, and declining the copy asks nothing more.
    QTest::newRow("Ja, ersetzen") << QList<bool>{true, true} << 2 << QStringList{"10", "20"};
    QTest::newRow("Ja, nicht ersetzen") << QList<bool>{true, false} << 2 << QStringList{"1"};
    QTest::newRow("Nein") << QList<bool>{false} << 1 << QStringList{"1"};
}

void TstListFormatEditor::kopierenErsetztNachRueckfrage()
{
    QFETCH(QList<bool>, antworten);
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Quelle"));
    ListenTest::format(m_tdb->db(), maskeSchuetzen, QStringLiteral("Ziel"));
    // Source elements 10 and 20 carry values that are checked after copying. The target has its
    // own element 1.
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Quelle"), QStringLiteral("10"),
                        QStringLiteral("Listenkopf"), QStringLiteral("Fixer Text"),
                        {{"Fixtext", "Rangliste"}, {"SchriftGroesse", 1.5}, {"RandX", 120}});
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Quelle"), QStringLiteral("20"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Datenfeld aus der Maske"),
                        {{"DatenFeldName", "Name"}, {"SortierPrioritaet", 2}, {"Aufsteigend", 1}});
    ListenTest::element(m_tdb->db(), maskeSchuetzen, QStringLiteral("Ziel"), QStringLiteral("1"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"));
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", maskeSchuetzen}, {"FormatName", "Ziel"}, {"KopierFormat", "Quelle"}});
    for (bool antwort : antworten)
        m_dialoge->antworten.enqueue(antwort);
    klicke(e.def.get(), "ButtonKopieren");
    QTEST(int(m_dialoge->fragen.size()), "fragen");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QStringList nummern;
    // Compared as text, "10" sorts before "20", and "1" alone covers the rows where nothing was
    // copied.
    for (const QVariantMap& z : zeilen(m_tdb->db(), QStringLiteral("SELECT ReihenfolgeNr FROM ListElemente WHERE "
                                                                   "FormatName = 'Ziel' ORDER BY ReihenfolgeNr")))
        nummern.append(z.value("REIHENFOLGENR").toString());
    QTEST(nummern, "nummern");
    // Only when the copy happened, the copied values of both elements are checked one by one.
    if (nummern.size() == 2) {
        const QVariantMap kopf = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM ListElemente WHERE FormatName = "
                                                                     "'Ziel' AND ReihenfolgeNr = '10'")).value(0);
        QCOMPARE(kopf.value("FIXTEXT").toString(), QStringLiteral("Rangliste"));
        QCOMPARE(kopf.value("SCHRIFTGROESSE").toDouble(), 1.5);
        QCOMPARE(kopf.value("RANDX").toInt(), 120);
        QCOMPARE(anzahl(QStringLiteral("SELECT Aufsteigend FROM ListElemente WHERE FormatName = 'Ziel' AND "
                                       "ReihenfolgeNr = '20'")), 1);
    }
    // The source keeps both elements in every row.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Quelle'")), 2);
}

void TstListFormatEditor::kopierenAusAnderemOrdner()
{
    // A second database in its own folder. Its elements are emptied, and it holds the one source
    // element of format Vorjahr.
    TestDatenbank andere;
    andere.db().execute(QStringLiteral("DELETE FROM ListElemente"));
    ListenTest::element(andere.db(), maskeSchuetzen, QStringLiteral("Vorjahr"), QStringLiteral("5"),
                        QStringLiteral("Listenzeile"), QStringLiteral("Fixer Text"), {{"Fixtext", "aus 2025"}});
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", maskeSchuetzen}, {"FormatName", "Neu"}, {"KopierFormat", "Vorjahr"}});
    // The folder is queued for the folder dialog, and ButtonDirectory writes the choice into
    // KopierDirectory.
    m_dialoge->ordner.enqueue(andere.ordner());
    klicke(e.def.get(), "ButtonDirectory");
    QCOMPARE(wertVon(e.def.get(), "KopierDirectory").toString(), andere.ordner());
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonKopieren");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The copied element lands in the current database under the new name.
    QCOMPARE(wert(QStringLiteral("SELECT Fixtext FROM ListElemente WHERE FormatName = 'Neu'")).toString(),
             QStringLiteral("aus 2025"));
    // The editor's own connection still works on the current database.
    setzeWert(e.def.get(), "KopierDirectory", "");
    tippe(e.def.get(), {{"FormatName", "Neu 2"}, {"KopierFormat", "Neu"}});
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonKopieren");
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente WHERE FormatName = 'Neu 2'")), 1);
}

void TstListFormatEditor::kopierenAusOrdnerOhneDatenbank()
{
    // An empty temporary folder with no database file; it is removed at the end of the test.
    QTemporaryDir leer;
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", maskeSchuetzen}, {"FormatName", "Neu"}, {"KopierFormat", "Vorjahr"},
                        {"KopierDirectory", leer.path()}});
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonKopieren");
    // One error naming the folder, and nothing copied.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains(leer.path()));
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM ListElemente")), 0);
}

void TstListFormatEditor::vorschauGleichtDemDruckDesFestprogramms()
{
    const QString format = QStringLiteral("Teilnehmer");
    Editor e = oeffne();
    // Margins 150 and 120. The paper comparison below shifts them back out.
    tippe(e.def.get(), {{"MaskenName", maskeSchuetzen}, {"FormatName", format}, {"LinkerRand", "150"},
                        {"ObererRand", "120"}, {"HoeheListenKopf", "200"}, {"HoeheListenZeile", "60"}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    TListElement& el = *e.elemente;
    // Eight elements covering header, column title (text and line), list row (running number, two
    // data fields, three rectangles spaced 10 apart) and footer.
    const QList<Eingaben> elemente{
        {{"ReihenfolgeNr", "01"}, {"ListenTeil", "Listenkopf"}, {"ElementArt", "Fixer Text"},
         {"Fixtext", "Teilnehmerliste"}, {"SchriftGroesse", "2"}, {"CheckBoxFett", true}, {"Laenge", "1200"},
         {"Hoehe", "100"}},
        {{"ReihenfolgeNr", "02"}, {"ListenTeil", "KolonnenTitel"}, {"ElementArt", "Fixer Text"}, {"Fixtext", "Name"},
         {"RandX", "100"}},
        {{"ReihenfolgeNr", "03"}, {"ListenTeil", "KolonnenTitel"}, {"ElementArt", "Linie"}, {"RandY", "90"},
         {"Laenge", "1800"}, {"LinienDicke", "6"}},
        {{"ReihenfolgeNr", "04"}, {"ListenTeil", "Listenzeile"}, {"ElementArt", "Fortlaufende Nr"},
         {"Laenge", "80"}, {"Justierung", "rechtsbündig"}},
        {{"ReihenfolgeNr", "05"}, {"ListenTeil", "Listenzeile"}, {"ElementArt", "Datenfeld aus der Maske"},
         {"DatenFeldName", "Name"}, {"DatenTyp", "Text"}, {"RandX", "100"}, {"Laenge", "400"},
         {"CheckBoxKursiv", true}},
        {{"ReihenfolgeNr", "06"}, {"ListenTeil", "Listenzeile"}, {"ElementArt", "Datenfeld aus der Maske"},
         {"DatenFeldName", "VereinOrt"}, {"DatenTyp", "Text"}, {"RandX", "520"}, {"Justierung", "zentriert"}},
        {{"ReihenfolgeNr", "07"}, {"ListenTeil", "Listenzeile"}, {"ElementArt", "Rechteck"}, {"RandX", "900"},
         {"Laenge", "40"}, {"Hoehe", "40"}, {"AnzahlElemente", "3"}, {"Abstand", "10"}},
        {{"ReihenfolgeNr", "08"}, {"ListenTeil", "Listenfuss"}, {"ElementArt", "Fixer Text"},
         {"Fixtext", "Ende der Liste"}, {"RandY", "20"}},
    };
    for (const Eingaben& eingaben : elemente)
        speichereElement(el, eingaben);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Every save succeeded, so the grid has one row per element.
    QCOMPARE(gridZeilen(&el), elemente.size());

    // The preview: the first two rows of the table on the screen.
    setzeWert(&el, "CheckBoxAnzeige", true);
    // Ticking the preview shows the display. The Planwerk engine draws only the first two list
    // rows.
    QVERIFY(m_liste->anzeige().isVisible());
    QCOMPARE(m_liste->AnzahlListenZeilen(), 2);
    ZeichenRekorder vorschau;
    m_liste->zeichneBildschirm(vorschau, 0);
    QVERIFY(vorschau.texte().contains(QStringLiteral("Ammann")));
    QVERIFY(vorschau.texte().contains(QStringLiteral("Brunner")));
    QVERIFY(!vorschau.texte().contains(QStringLiteral("Caflisch")));

    // The event program renders the same rows with its own list engine.
    TSFList festprogramm(m_tdb->db(), m_optionen, m_tdb->ordner());
    // The statement's ROWS 2 limits paper to the same two rows as the preview.
    festprogramm.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt "), QStringLiteral("ROWS 2 ; ")};
    festprogramm.ListeAnzeigen(maskeSchuetzen, QString(), true, 0, format);
    ZeichenRekorder papier(2970);
    festprogramm.zeichnePapier(papier, INT_MAX);
    // No page break was recorded, so everything fits on one page.
    QCOMPARE(papier.alle(ZeichenRekorder::Art::NeueSeite).size(), 0);
    // On paper everything sits inside the margins.
    QCOMPARE(zeichenOperationen(papier, QPoint(-150, -120)), zeichenOperationen(vorschau));
    // Worked count: 1 header text, 2 column-title items, 2 rows of 3 fields plus 3 rectangles
    // each, and 1 footer text, which gives 1 + 2 + 12 + 1 = 16.
    QCOMPARE(zeichenOperationen(vorschau).size(), 1 + 2 + 2 * (3 + 3) + 1);

    const QString pdf = QDir(m_tdb->ordner()).filePath(QStringLiteral("teilnehmer.pdf"));
    festprogramm.drucker().setOutputFormat(QPrinter::PdfFormat);
    festprogramm.drucker().setOutputFileName(pdf);
    festprogramm.ListeDrucken(maskeSchuetzen, QString(), format);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QProcess text;
    // pdftotext writes the PDF's text to standard output ("-").
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    // simplified collapses the layout's whitespace, so the words can be matched regardless of line
    // breaks.
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char* erwartet : {"Teilnehmerliste", "Ammann", "Bern", "Brunner", "Thun", "Ende der Liste"})
        QVERIFY2(inhalt.contains(QLatin1String(erwartet)), erwartet);

    // A changed element shows at once in the open preview.
    QVERIFY(doppelklickeZeileMit(&el, {{"ReihenfolgeNr", "08"}}));
    setzeWert(&el, "Fixtext", "Schluss");
    klicke(&el, "ButtonSpeichern");
    ZeichenRekorder neu;
    m_liste->zeichneBildschirm(neu, 0);
    QVERIFY(neu.texte().contains(QStringLiteral("Schluss")));
    // Unticking the box hides the display again.
    setzeWert(&el, "CheckBoxAnzeige", false);
    QVERIFY(!m_liste->anzeige().isVisible());
}

void TstListFormatEditor::vorschauDerSchussabrechnungAusSchussdatenbank()
{
    {
        // The block ends the shot-database object before the editor opens.
        Database schuss(schussDatenbank());
        schuss.open();
        schuss.execute(QStringLiteral("INSERT INTO MunSchuetzen (Nr, Name, Vorname) VALUES ('7', 'Zuber', 'Ida')"));
    }
    // The main database has no MunSchuetzen table, so the previewed row can only come from the
    // shot database.
    QVERIFY(!m_tdb->db().exists(QStringLiteral("MUNSCHUETZEN")));
    Editor e = mitFormat(QStringLiteral("SchussabrechnungSchuetzen"), QStringLiteral("Munition"));
    speichereElement(*e.elemente, {{"ReihenfolgeNr", "1"},
                                   {"ListenTeil", "Listenzeile"},
                                   {"ElementArt", "Datenfeld aus der Maske"},
                                   {"DatenFeldName", "Name"},
                                   {"DatenTyp", "Text"}});
    setzeWert(e.elemente.get(), "CheckBoxAnzeige", true);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    ZeichenRekorder vorschau;
    m_liste->zeichneBildschirm(vorschau, 0);
    // Exactly the one row inserted above is drawn.
    QCOMPARE(vorschau.texte(), QStringList{"Zuber"});
}

void TstListFormatEditor::vorschauExportiertInsArbeitsverzeichnis()
{
    Editor e = mitFormat(maskeSchuetzen, QStringLiteral("Export"));
    speichereElement(*e.elemente, {{"ReihenfolgeNr", "1"},
                                   {"ListenTeil", "Listenzeile"},
                                   {"ElementArt", "Datenfeld aus der Maske"},
                                   {"DatenFeldName", "Vorname"},
                                   {"DatenTyp", "Text"},
                                   {"Fixtext", "Vorname"}});
    setzeWert(e.elemente.get(), "CheckBoxAnzeige", true);
    // The display's BitBtn2 writes Export.XLS into the test database's folder. It must hold the
    // first names of the two previewed rows and not the third.
    klicke(&m_liste->anzeige(), "BitBtn2");
    const QByteArray export_ = dateiInhalt(QDir(m_tdb->ordner()).filePath(QStringLiteral("Export.XLS")));
    QVERIFY(export_.contains("Urs"));
    QVERIFY(export_.contains("Eva"));
    QVERIFY(!export_.contains("Jon"));
}

void TstListFormatEditor::vorschauMitUngueltigerTabelle()
{
    // A row written by other means: its table name is not put into a statement.
    m_tdb->db().execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, TabellenName) "
                                       "VALUES ('Schuetzen', 'Fremd', 'Standblatt; DELETE FROM SFSchuetzen')"));
    Editor e = oeffne();
    // The row was written directly, so InitDaten loads it into the grid before the double-click.
    e.def->InitDaten();
    QVERIFY(doppelklickeZeileMit(e.def.get(), {{"FormatName", "Fremd"}}));
    klicke(e.def.get(), "ButtonElemente");
    // Ticking the preview must report one error that quotes the stored table name and must leave
    // the display hidden.
    setzeWert(e.elemente.get(), "CheckBoxAnzeige", true);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains(QStringLiteral("DELETE FROM SFSchuetzen")));
    QVERIFY(!m_liste->anzeige().isVisible());
    // SFSchuetzen still holds the three rows written by initTestCase.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")), 3);
}

// Runs the private slots in declared order, each data slot feeding the test of the same name, with
// init before and cleanup after each one.
QTEST_MAIN(TstListFormatEditor)
#include "tst_listformateditor.moc"
