// The print format editor TPrintdef with its element window TPrintElement and
// the preview TDruckbild on a real event database: the activity flags kept
// unique per mask, insert-or-replace, duplicating a label, copying, the
// element rules, and the preview, which draws what the event program's
// print engine prints and picks an element by a right-click.
#include "FormatEditorTestHilfen.h"
#include "SkriptDialoge.h"
#include "TDruckbild.h"
#include "TPrintElement.h"
#include "TPrintdef.h"
#include "registrierung/TSFPrint.h"
#include "TestDatenbank.h"

#include "../common/ListenTestHilfen.h"

#include "db/DatabaseCreator.h"
#include "db/SqlLiteral.h"
#include "zeichnen/Masseinheiten.h"

#include <QDir>
#include <QPrinter>
#include <QTableView>
#include <QtTest>

namespace {

// The three windows of one editor session. oeffne links them: the format window to the element
// window, and the element window to the preview.
struct Editor
{
    std::unique_ptr<TPrintdef> def;
    std::unique_ptr<TPrintElement> elemente;
    std::unique_ptr<TDruckbild> druckbild;
};

// The mask name used for shooting cards, and the one druckElement always writes.
const QString schuetzen = QStringLiteral("Schuetzen");

// Inserts one print format row. spalten and werte are ready-made, comma-separated SQL fragments
// that are added after FormatName and its value; when either is empty it adds nothing. For
// example, spalten "AktivPrint, AktivSpezPrint, AktivEtikPrint" with werte "1, 1, 1" sets all
// three flags.
void druckFormat(Database& db, const QString& maske, const QString& format, const QString& spalten = {},
                 const QString& werte = {})
{
    db.execute(QStringLiteral("INSERT INTO PrintDefinitionen (MaskenName, FormatName%1) VALUES (%2, %3%4)")
                   .arg(spalten.isEmpty() ? QString() : QStringLiteral(", ") + spalten, sqlText(maske),
                        sqlText(format), werte.isEmpty() ? QString() : QStringLiteral(", ") + werte));
}

// Inserts one element of mask Schuetzen. ReihenfolgeNr is a text column, so "5" and "B5" are
// different keys. The extra columns come from the map in key order, and their values are written
// through ListenTest::literal.
void druckElement(Database& db, const QString& format, const QString& nr, const QString& art,
                  const QVariantMap& spalten = {})
{
    QStringList namen{"MaskenName", "FormatName", "ReihenfolgeNr", "ElementArt"};
    QStringList werte{sqlText(schuetzen), sqlText(format), sqlText(nr), sqlText(art)};
    for (auto it = spalten.constBegin(); it != spalten.constEnd(); ++it) {
        namen.append(it.key());
        werte.append(ListenTest::literal(it.value()));
    }
    db.execute(QStringLiteral("INSERT INTO PrintElemente (%1) VALUES (%2)")
                   .arg(namen.join(QStringLiteral(", ")), werte.join(QStringLiteral(", "))));
}

// Counts only pixels that are exactly Qt::red, so blended edge pixels are not counted. 0 means no
// red outline is drawn.
int rotePunkte(const QImage& bild)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(Qt::red))
                ++anzahl;
    return anzahl;
}

} // namespace

// All tests share one database, made in initTestCase. init empties the format, element and club
// tables before each test.
class TstDruckFormatEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aktivFlagNurEinmalJeMaske_data();
    void aktivFlagNurEinmalJeMaske();
    void speichernErsetztZeile();
    void tabelleDerMaske();
    void angeboteneFelderStehenImDruckSatz_data();
    void angeboteneFelderStehenImDruckSatz();
    void clearSetztVorgaben();
    void duplizierenFuerZweiteEtikette();
    void duplizierenOhneVerschiebungTutNichts();
    void kopierenNurInLeeresFormat();
    void elementArtBestimmtGespeicherteAngaben_data();
    void elementArtBestimmtGespeicherteAngaben();
    void elementPruefung_data();
    void elementPruefung();

    void druckbildOhneMusterSatz();
    void druckbildGleichtDemDruck();
    void rechtsklickWaehltElement();
    void geladenesElementRotUmrandet();
    void druckbildFolgtDemUebergebenenFormat();

private:
    Editor oeffne();
    Editor mitFormat(const QString& format);
    // Reads the first value of the query as an int, for counts as well as single column values.
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }
    // The shot database lives next to the test database and is handed to the preview.
    QString schussDatenbank() const { return QDir(m_tdb->ordner()).filePath(QStringLiteral("sdb.fdb")); }

    std::unique_ptr<TestDatenbank> m_tdb;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

// The shot database and the single shooter 4711 are created once. init never deletes shooters, so
// every test can use this shooter as its sample record.
void TstDruckFormatEditor::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
    DatabaseCreator::createShotDatabase(schussDatenbank());
    ListenTest::schuetze(m_tdb->db(), QStringLiteral("4711"), QStringLiteral("Ammann"), QStringLiteral("Urs"),
                         QStringLiteral("Bern"), QStringLiteral("SV"));
}

// Also removes the OstraTabellen entry for GruppenStandblatt that two tests add, so
// tabelleDerMaske starts without it.
void TstDruckFormatEditor::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    for (const char* tabelle : {"PrintElemente", "PrintDefinitionen", "SFVereine"})
        m_tdb->db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    m_tdb->db().execute(QStringLiteral("DELETE FROM OstraTabellen WHERE TabelleName = 'GruppenStandblatt'"));
}

// Only the dialogs are replaced per test; the database lives for the whole test case.
void TstDruckFormatEditor::cleanup()
{
    m_dialoge.reset();
}

// The windows are linked before FormCreate runs. Only the format window is shown; the element
// window and the preview stay hidden until the test opens them.
Editor TstDruckFormatEditor::oeffne()
{
    Editor e;
    e.def = std::make_unique<TPrintdef>(m_tdb->datenbankName(), nullptr);
    e.elemente = std::make_unique<TPrintElement>(m_tdb->datenbankName(), nullptr);
    e.druckbild = std::make_unique<TDruckbild>(m_tdb->datenbankName(), schussDatenbank(), m_tdb->ordner(), nullptr);
    e.def->setzeElementFenster(e.elemente.get());
    e.elemente->setzeDruckbild(e.druckbild.get());
    e.def->FormCreate();
    e.elemente->FormCreate();
    e.def->show();
    return e;
}

// Saves a Schuetzen format under the given name, then opens its elements through ButtonElemente,
// the path a user takes.
Editor TstDruckFormatEditor::mitFormat(const QString& format)
{
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", format}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    return e;
}

// Each row ticks one of the three activity flags for the new format. The last row leaves the label
// flag unticked.
void TstDruckFormatEditor::aktivFlagNurEinmalJeMaske_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("spalte");
    QTest::addColumn<bool>("angekreuzt");
    QTest::newRow("Druck") << "CheckBoxAktivDrucken" << "AktivPrint" << true;
    QTest::newRow("Spezial") << "CheckBoxAktivSpezial" << "AktivSpezPrint" << true;
    QTest::newRow("Etiketten") << "CheckBoxAktivEtiketten" << "AktivEtikPrint" << true;
    QTest::newRow("Etiketten nicht angekreuzt") << "CheckBoxAktivEtiketten" << "AktivEtikPrint" << false;
}

// Format Alt of the same mask and a format of mask Vereine both carry all three flags before the
// new format is saved.
void TstDruckFormatEditor::aktivFlagNurEinmalJeMaske()
{
    QFETCH(QString, box);
    QFETCH(QString, spalte);
    QFETCH(bool, angekreuzt);
    const QString alle = QStringLiteral("AktivPrint, AktivSpezPrint, AktivEtikPrint");
    druckFormat(m_tdb->db(), schuetzen, QStringLiteral("Alt"), alle, QStringLiteral("1, 1, 1"));
    druckFormat(m_tdb->db(), QStringLiteral("Vereine"), QStringLiteral("Verein"), alle, QStringLiteral("1, 1, 1"));
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", "Neu"}, {"CheckBoxAktivDrucken", false},
                        {"CheckBoxAktivSpezial", false}, {"CheckBoxAktivEtiketten", false}});
    setzeWert(e.def.get(), box.toLatin1().constData(), angekreuzt);
    klicke(e.def.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Reads one flag column of the row with the given format name.
    const auto flag = [&](const char* format, const QString& s) {
        return anzahl(QStringLiteral("SELECT %1 FROM PrintDefinitionen WHERE FormatName = '%2'").arg(s,
                                                                                                    QLatin1String(format)));
    };
    // A ticked flag moves from Alt to Neu. An unticked one stays on Alt, and the other mask's
    // format is never touched.
    QCOMPARE(flag("Neu", spalte), angekreuzt ? 1 : 0);
    QCOMPARE(flag("Alt", spalte), angekreuzt ? 0 : 1);
    QCOMPARE(flag("Verein", spalte), 1);
    // The other flags of the mask stay.
    for (const QString& andere : alle.split(QStringLiteral(", ")))
        if (andere != spalte)
            QCOMPARE(flag("Alt", andere), 1);
    // However the box was set, exactly one format of the mask holds the flag afterwards.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintDefinitionen WHERE MaskenName = 'Schuetzen' AND %1 = 1")
                        .arg(spalte)),
             1);
}

// The format name contains single quotes, so saving must quote it. The second save with the same
// mask and name replaces the row rather than adding one.
void TstDruckFormatEditor::speichernErsetztZeile()
{
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen},
                        {"FormatName", "Standblatt 'A5'"},
                        {"LinkerRand", "50"},
                        {"ObererRand", "80"},
                        {"BasisSchriftGroesse", "0.9"},
                        {"CheckBoxQuerformat", true},
                        {"AlternativDrucker", "Etiketten-Drucker"},
                        {"EtikAnzahlKolonnen", "2"}});
    klicke(e.def.get(), "ButtonSpeichern");
    // "120 " and "x40" must come back as 120 and 40.
    tippe(e.def.get(), {{"LinkerRand", "120 "}, {"ObererRand", "x40"}});
    klicke(e.def.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QList<QVariantMap> gespeichert = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM PrintDefinitionen"));
    QCOMPARE(gespeichert.size(), 1);
    const QVariantMap z = gespeichert.first();
    QCOMPARE(z.value("LINKERRAND").toInt(), 120);
    QCOMPARE(z.value("OBERERRAND").toInt(), 40);
    QCOMPARE(z.value("BASISSCHRIFTGROESSE").toDouble(), 0.9);
    QCOMPARE(z.value("QUERFORMAT").toInt(), 1);
    QCOMPARE(z.value("ALTERNATIVDRUCKER").toString(), QStringLiteral("Etiketten-Drucker"));
    QCOMPARE(z.value("ETIKKOLONNEN").toInt(), 2);
    // The label rows and length were never typed; 8 and 700 are also the defaults checked in
    // clearSetztVorgaben.
    QCOMPARE(z.value("ETIKZEILEN").toInt(), 8);
    QCOMPARE(z.value("ETIKLAENGE").toInt(), 700);
    QCOMPARE(z.value("AKTIVPRINT").toInt(), 1);
    QCOMPARE(z.value("AKTIVETIKPRINT").toInt(), 0);
    QCOMPARE(gridZeilen(e.def.get()), 1);
    klicke(e.def.get(), "ButtonClear");
    // After ButtonClear, a double-click on the grid row loads the saved values back into the
    // fields.
    QVERIFY(doppelklickeZeileMit(e.def.get(), {{"FormatName", "Standblatt 'A5'"}}));
    QCOMPARE(wertVon(e.def.get(), "ObererRand").toString(), QStringLiteral("40"));
    QCOMPARE(wertVon(e.def.get(), "CheckBoxAktivDrucken").toBool(), true);
}

// TabellenName follows the selected mask: Schuetzen gives Standblatt and Gruppen gives
// GruppenMitChef. The second editor is opened after the OstraTabellen entry is inserted, so it
// reads that entry.
void TstDruckFormatEditor::tabelleDerMaske()
{
    Editor ohne = oeffne();
    setzeWert(ohne.def.get(), "MaskenName", schuetzen);
    QCOMPARE(wertVon(ohne.def.get(), "TabellenName").toString(), QStringLiteral("Standblatt"));
    setzeWert(ohne.def.get(), "MaskenName", "Gruppen");
    QCOMPARE(wertVon(ohne.def.get(), "TabellenName").toString(), QStringLiteral("GruppenMitChef"));
    // The group view described as a user table changes nothing: cards print from the shooting card view.
    m_tdb->db().execute(QStringLiteral("INSERT INTO OstraTabellen (TabelleName) VALUES ('GruppenStandblatt')"));
    Editor mit = oeffne();
    setzeWert(mit.def.get(), "MaskenName", schuetzen);
    QCOMPARE(wertVon(mit.def.get(), "TabellenName").toString(), QStringLiteral("Standblatt"));
}

void TstDruckFormatEditor::angeboteneFelderStehenImDruckSatz_data()
{
    // Each row pairs a mask with the SELECT lines that the print engine's callers put into its
    // query.
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QStringList>("satz");
    // The records as the callers of the print engine select them.
    QTest::newRow("Standblatt") << schuetzen
                                << QStringList{"SELECT * FROM Standblatt ",
                                               "LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) ",
                                               "WHERE Nr = '4711' ;"};
    QTest::newRow("Vereinsetikette") << "Vereine"
                                     << QStringList{"SELECT * FROM SFVereine WHERE VereinName = 'SV' "
                                                    "AND VereinOrt = 'Bern' ;"};
    QTest::newRow("Gruppenetikette") << "Gruppen"
                                     << QStringList{"SELECT * FROM GruppenMitChef WHERE Nr = '4711' "
                                                    "AND GruppenNameG = 'Adler' ;"};
}

// Every field the element window offers for the mask becomes a Text element, numbered from 1000
// upward. Printing that format on the row's record must succeed without an error, so each offered
// field exists in the record.
void TstDruckFormatEditor::angeboteneFelderStehenImDruckSatz()
{
    QFETCH(QString, maske);
    QFETCH(QStringList, satz);
    Database& db = m_tdb->db();
    // The field dictionary as delivered, with the group view of the shooting card.
    db.execute(QStringLiteral("INSERT INTO OstraTabellen (TabelleName) VALUES ('GruppenStandblatt')"));
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('SV', 'Bern')"));
    db.execute(QStringLiteral("DELETE FROM Gruppen"));
    db.execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, KategorieG, "
                              "GruppenChefNr) VALUES ('Adler', 'Bern', 'SV', 'Sektion', 'A', '4711')"));
    const QString format = QStringLiteral("Alle Felder");
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", maske}, {"FormatName", format}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    // The combo is filled when ButtonElemente opens the window for the saved format.
    auto* felder = control<QComboBox>(e.elemente.get(), "DatenFeldName");
    QVERIFY(felder->count() > 0);
    for (int i = 0; i < felder->count(); ++i)
        db.execute(QStringLiteral("INSERT INTO PrintElemente (MaskenName, FormatName, ReihenfolgeNr, ElementArt, "
                                  "DatenFeldName, DatenTyp) VALUES (%1, %2, %3, 'Datenfeld aus der Maske', %4, "
                                  "'Text')")
                       .arg(sqlText(maske), sqlText(format), sqlText(QString::number(1000 + i)),
                            sqlText(felder->itemText(i))));

    QPrinter drucker(QPrinter::HighResolution);
    TSFPrint print(db, drucker, m_tdb->ordner());
    // The record is selected by setting the query's lines and opening it, as the engine's callers
    // do.
    print.UniQuerySF2().lines() = satz;
    print.UniQuerySF2().open();
    ZeichenRekorder papier;
    // The engine draws into the recorder instead of onto the printer, so the texts can be read
    // back.
    print.zeichneAuf(&papier);
    // No format is named here. "Alle Felder" was saved with CheckBoxAktivDrucken at its ticked
    // default, so it is the mask's only format holding AktivPrint.
    QVERIFY(print.PrintNormal(maske, 0, QStringLiteral("AktivPrint"), false));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Bern is in all three records: as the shooter's place, the club's place and the group's club
    // place.
    QVERIFY(papier.texte().contains(QStringLiteral("Bern")));
}

// Fills fields with values other than the defaults, then checks that ButtonClear sets each field
// back. An invalid QVariant for MaskenName means no mask is selected.
void TstDruckFormatEditor::clearSetztVorgaben()
{
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", "Vereine"}, {"FormatName", "X"}, {"CheckBoxAktivDrucken", false},
                        {"CheckBoxAktivEtiketten", true}, {"CheckBoxQuerformat", true}, {"EtikHoehe", "1"},
                        {"AlternativDrucker", "P"}, {"KopierDirectory", "/tmp"}});
    klicke(e.def.get(), "ButtonClear");
    const Eingaben vorgaben{{"MaskenName", QVariant()},      {"FormatName", ""},
                            {"TabellenName", ""},            {"BasisSchriftGroesse", "1.00"},
                            {"CheckBoxAktivDrucken", true},  {"CheckBoxAktivSpezial", false},
                            {"CheckBoxAktivEtiketten", false}, {"CheckBoxQuerformat", true},
                            {"LinkerRand", "0"},             {"ObererRand", "0"},
                            {"EtikAnzahlKolonnen", "3"},     {"EtikAnzahlZeilen", "8"},
                            {"EtikBreite", "700"},           {"EtikHoehe", "360"},
                            {"EtikAbEtiketteNr", "1"},       {"EtikDruckAnzahl", "1"},
                            {"AlternativDrucker", ""},       {"KopierFormat", ""},
                            {"KopierDirectory", ""}};
    for (const auto& [name, erwartet] : vorgaben)
        QVERIFY2(wertVon(e.def.get(), name) == erwartet, name);
}

// The label width 700 shifts the copy to the right and the height 0 leaves it at the same height.
// Element 5 at RandX 100 therefore becomes B5 at 800, and all other columns are copied unchanged.
void TstDruckFormatEditor::duplizierenFuerZweiteEtikette()
{
    druckFormat(m_tdb->db(), schuetzen, QStringLiteral("Etikette"));
    druckElement(m_tdb->db(), QStringLiteral("Etikette"), QStringLiteral("5"), QStringLiteral("Datenfeld aus der Maske"),
                 {{"RandX", 100}, {"RandY", 30}, {"DatenFeldName", "Name"}, {"SchriftGroesse", 1.25}});
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", "Etikette"}, {"EtikBreite", "700"},
                        {"EtikHoehe", "0"}});
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonDuplizieren");
    QCOMPARE(m_dialoge->fragen, QStringList{FormatMeldungen().duplizieren});
    const QVariantMap kopie = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM PrintElemente WHERE ReihenfolgeNr = 'B5'"))
                                  .value(0);
    QCOMPARE(kopie.value("RANDX").toInt(), 800);
    QCOMPARE(kopie.value("RANDY").toInt(), 30);
    QCOMPARE(kopie.value("DATENFELDNAME").toString(), QStringLiteral("Name"));
    QCOMPARE(kopie.value("SCHRIFTGROESSE").toDouble(), 1.25);

    // Again: B5 exists, the database refuses, and nothing is added.
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonDuplizieren");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintElemente")), 2);

    // Without B5 the second pass repeats the copy with "BB".
    m_tdb->db().execute(QStringLiteral("DELETE FROM PrintElemente WHERE ReihenfolgeNr = '5'"));
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonDuplizieren");
    QCOMPARE(anzahl(QStringLiteral("SELECT RandX FROM PrintElemente WHERE ReihenfolgeNr = 'BB5'")), 1500);
}

// A width of 0 and a non-number height give no shift. Both clicks ask the question: the first is
// answered Yes and still copies nothing, the second, with width 10, is answered No. A single
// element remains.
void TstDruckFormatEditor::duplizierenOhneVerschiebungTutNichts()
{
    druckFormat(m_tdb->db(), schuetzen, QStringLiteral("Etikette"));
    druckElement(m_tdb->db(), QStringLiteral("Etikette"), QStringLiteral("1"), QStringLiteral("Linie"));
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", "Etikette"}, {"EtikBreite", "0"},
                        {"EtikHoehe", "hoch"}});
    m_dialoge->antworten << true << false;
    klicke(e.def.get(), "ButtonDuplizieren");
    setzeWert(e.def.get(), "EtikBreite", "10");
    klicke(e.def.get(), "ButtonDuplizieren");
    QCOMPARE(m_dialoge->fragen.size(), 2);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintElemente")), 1);
}

// Voll has an element even without a format row, which is enough for the copy to refuse it. The
// question is asked before the target is checked.
void TstDruckFormatEditor::kopierenNurInLeeresFormat()
{
    druckFormat(m_tdb->db(), schuetzen, QStringLiteral("Quelle"));
    druckElement(m_tdb->db(), QStringLiteral("Quelle"), QStringLiteral("1"), QStringLiteral("Fixer Text"),
                 {{"Fixtext", "Standblatt"}});
    druckElement(m_tdb->db(), QStringLiteral("Quelle"), QStringLiteral("2"), QStringLiteral("Rechteck"));
    druckElement(m_tdb->db(), QStringLiteral("Voll"), QStringLiteral("9"), QStringLiteral("Linie"));
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", "Voll"}, {"KopierFormat", "Quelle"}});
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonKopieren");
    QCOMPARE(m_dialoge->fragen, QStringList{FormatMeldungen().druckKopieren});
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{FormatMeldungen().zielHatElemente});
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintElemente WHERE FormatName = 'Voll'")), 1);

    // The recorded questions and errors are cleared, so the second copy's checks see only its own.
    m_dialoge->leeren();
    setzeWert(e.def.get(), "FormatName", "Leer");
    m_dialoge->antworten.enqueue(true);
    klicke(e.def.get(), "ButtonKopieren");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintElemente WHERE FormatName = 'Leer'")), 2);
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT Fixtext FROM PrintElemente WHERE FormatName = 'Leer' AND "
                                        "ReihenfolgeNr = '1'")).toString(),
             QStringLiteral("Standblatt"));
}

// For each element kind, the field name and data type typed in are either kept or stored empty. A
// data field keeps both, a barcode keeps only the field, and fixed text and ellipse keep neither.
void TstDruckFormatEditor::elementArtBestimmtGespeicherteAngaben_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("typ");
    QTest::newRow("Datenfeld") << "Datenfeld aus der Maske" << "Name" << "Zahl";
    QTest::newRow("Barcode") << "Barcode" << "Name" << "";
    QTest::newRow("Fixtext") << "Fixer Text" << "" << "";
    QTest::newRow("Ellipse") << "Ellipse" << "" << "";
}

// Also checks the ten element kinds offered and the values stored for colour, justification and
// line width when none are typed.
void TstDruckFormatEditor::elementArtBestimmtGespeicherteAngaben()
{
    QFETCH(QString, art);
    Editor e = mitFormat(QStringLiteral("Karte"));
    TPrintElement& el = *e.elemente;
    QVERIFY(control<QComboBox>(&el, "Farbe")->findText(QStringLiteral("gelb")) >= 0);
    QCOMPARE(control<QComboBox>(&el, "ElementArt")->count(), 10);
    tippe(&el, {{"ReihenfolgeNr", "1"}, {"ElementArt", art}, {"DatenFeldName", "Name"}, {"DatenTyp", "Zahl"}});
    klicke(&el, "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QVariantMap z = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM PrintElemente")).value(0);
    QTEST(z.value("DATENFELDNAME").toString(), "feld");
    QTEST(z.value("DATENTYP").toString(), "typ");
    QCOMPARE(z.value("FARBE").toString(), QString());
    QCOMPARE(z.value("JUSTIERUNG").toString(), QStringLiteral("linksbündig"));
    QCOMPARE(z.value("LINIENDICKE").toInt(), 4);
}

// Each row leaves out one required input and expects only its message.
void TstDruckFormatEditor::elementPruefung_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("meldungen");
    const FormatMeldungen m;
    QTest::newRow("ohne Art") << "" << "Name" << "Text" << QStringList{m.keineElementArt};
    QTest::newRow("ohne Feld") << "Datenfeld aus der Maske" << "" << "Text" << QStringList{m.keinFeldName};
    QTest::newRow("ohne Typ") << "Datenfeld aus der Maske" << "Name" << "" << QStringList{m.keinDatenTyp};
}

// A rejected element must not be written.
void TstDruckFormatEditor::elementPruefung()
{
    QFETCH(QString, art);
    QFETCH(QString, feld);
    QFETCH(QString, typ);
    Editor e = mitFormat(QStringLiteral("Karte"));
    tippe(e.elemente.get(), {{"ReihenfolgeNr", "1"}, {"ElementArt", art}, {"DatenFeldName", feld}, {"DatenTyp", typ}});
    klicke(e.elemente.get(), "ButtonSpeichern");
    QTEST(m_dialoge->fehlerTexte, "meldungen");
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PrintElemente")), 0);
}

// init empties SFVereine, so the club mask has no sample record. Ticking the preview box then
// shows the error, keeps the preview hidden and unticks the box again.
void TstDruckFormatEditor::druckbildOhneMusterSatz()
{
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", "Vereine"}, {"FormatName", "Vereinsetikette"}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    setzeWert(e.elemente.get(), "CheckBoxDruckbild", true);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{FormatMeldungen().keinMusterSatz});
    QVERIFY(!e.druckbild->isVisible());
    QCOMPARE(wertVon(e.elemente.get(), "CheckBoxDruckbild").toBool(), false);
}

// Seven elements entered through the form cover text, data fields including a vertical one,
// barcodes, a repeated rectangle and a line. The preview of shooter 4711 must draw the same
// operations as the event program's engine.
void TstDruckFormatEditor::druckbildGleichtDemDruck()
{
    const QString format = QStringLiteral("Standblatt Test");
    Editor e = oeffne();
    tippe(e.def.get(), {{"MaskenName", schuetzen}, {"FormatName", format}, {"BasisSchriftGroesse", "1.2"}});
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    TPrintElement& el = *e.elemente;
    const QList<Eingaben> elemente{
        {{"ReihenfolgeNr", "1"}, {"ElementArt", "Fixer Text"}, {"Fixtext", "Standblatt"}, {"CheckBoxFett", true},
         {"SchriftGroesse", "2"}, {"Laenge", "800"}, {"Hoehe", "100"}},
        {{"ReihenfolgeNr", "2"}, {"ElementArt", "Datenfeld aus der Maske"}, {"DatenFeldName", "Name"},
         {"DatenTyp", "Text"}, {"RandY", "150"}, {"Laenge", "500"}},
        {{"ReihenfolgeNr", "3"}, {"ElementArt", "Datenfeld aus der Maske"}, {"DatenFeldName", "Vorname"},
         {"DatenTyp", "Text"}, {"RandX", "1500"}, {"RandY", "150"}, {"RadioVertikal", true}},
        {{"ReihenfolgeNr", "4"}, {"ElementArt", "Barcode"}, {"DatenFeldName", "Nr"}, {"RandY", "300"},
         {"Laenge", "600"}, {"Hoehe", "150"}},
        {{"ReihenfolgeNr", "5"}, {"ElementArt", "Rechteck"}, {"RandY", "500"}, {"Laenge", "100"},
         {"Hoehe", "100"}, {"AnzahlElemente", "4"}, {"Abstand", "20"}, {"LinienDicke", "6"}},
        {{"ReihenfolgeNr", "6"}, {"ElementArt", "Linie"}, {"RandY", "700"}, {"Laenge", "1800"}},
        {{"ReihenfolgeNr", "7"}, {"ElementArt", "Barcode"}, {"DatenFeldName", "Nr"}, {"Fixtext", "&Anzeigetafel"},
         {"RandX", "1500"}, {"RandY", "300"}, {"Laenge", "300"}, {"Hoehe", "300"}},
    };
    for (const Eingaben& eingaben : elemente) {
        klicke(&el, "ButtonClear");
        tippe(&el, eingaben);
        klicke(&el, "ButtonSpeichern");
    }
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QString adresse = QStringLiteral("https://resultate.festname.ch");
    // Stores the results address in the general settings before the preview is opened. The engine
    // below instead gets the address through its AnzeigetafelAdresse field.
    m_tdb->db().execute(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParText) VALUES (?, ?) "
                                       "MATCHING (ParParameter)"),
                        {QStringLiteral("Anzeigetafel Adresse"), adresse});
    setzeWert(&el, "CheckBoxDruckbild", true);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QVERIFY(e.druckbild->isVisible());
    QCOMPARE(e.druckbild->elemente().size(), elemente.size());
    ZeichenRekorder vorschau;
    e.druckbild->zeichne(vorschau);
    QVERIFY(vorschau.texte().contains(QStringLiteral("Ammann")));
    // The QR code to the shooter's page, with the check digits of 4711 (1174 read from the right).
    QCOMPARE(vorschau.alle(ZeichenRekorder::Art::Barcode).last().text, adresse + QStringLiteral("/s/4711-67"));

    // The event program's print engine prints the same record with the same format.
    QPrinter drucker(QPrinter::HighResolution);
    TSFPrint print(m_tdb->db(), drucker, m_tdb->ordner());
    print.AnzeigetafelAdresse = adresse;
    print.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt WHERE Nr = '4711' ;")};
    print.UniQuerySF2().open();
    ZeichenRekorder papier;
    print.zeichneAuf(&papier);
    QVERIFY(print.PrintNormal(schuetzen, 1, format, false));
    QCOMPARE(zeichenOperationen(vorschau), zeichenOperationen(papier));
    // Ten operations: one for each element, plus four for the rectangle repeated by AnzahlElemente
    // 4.
    QCOMPARE(zeichenOperationen(vorschau).size(), 1 + 1 + 1 + 1 + 4 + 1 + 1);

    // Unticked, the preview goes away.
    setzeWert(&el, "CheckBoxDruckbild", false);
    QVERIFY(!e.druckbild->isVisible());
}

// The two text elements cover the same 200 by 100 pixel box; the rectangle at 975 tenths covers
// 300 to 400 pixels on both axes.
void TstDruckFormatEditor::rechtsklickWaehltElement()
{
    Editor e = mitFormat(QStringLiteral("Klick"));
    // 650 x 325 tenths are 200 x 100 pixels; the first is joined to the second.
    druckElement(m_tdb->db(), QStringLiteral("Klick"), QStringLiteral("1"), QStringLiteral("Fixer Text"),
                 {{"Laenge", 650}, {"Hoehe", 325}, {"Zusammenhaengen", 1}, {"Fixtext", "Herr "}});
    druckElement(m_tdb->db(), QStringLiteral("Klick"), QStringLiteral("2"), QStringLiteral("Fixer Text"),
                 {{"Laenge", 650}, {"Hoehe", 325}, {"Fixtext", "Ammann"}});
    druckElement(m_tdb->db(), QStringLiteral("Klick"), QStringLiteral("3"), QStringLiteral("Rechteck"),
                 {{"RandX", 975}, {"RandY", 975}, {"Laenge", 325}, {"Hoehe", 325}});
    TPrintElement& el = *e.elemente;
    // Reloads the elements, which were written straight into the database after the window was
    // opened.
    el.InitDaten();
    setzeWert(&el, "CheckBoxDruckbild", true);
    QWidget* bereich = e.druckbild->zeichenBereich();
    auto* grid = control<QTableView>(&el, "DBGridSF");

    // The point lies on both text elements, and element 2 is loaded, in the fields and as the
    // current grid row.
    QTest::mouseClick(bereich, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(wertVon(&el, "ReihenfolgeNr").toString(), QStringLiteral("2"));
    QCOMPARE(wertVon(&el, "Fixtext").toString(), QStringLiteral("Ammann"));
    QCOMPARE(el.geladenesElement(), QStringLiteral("2"));
    QCOMPARE(grid->currentIndex().row(), 1);

    // A left click selects nothing; only the right button picks an element.
    QTest::mouseClick(bereich, Qt::LeftButton, {}, QPoint(350, 350));
    QCOMPARE(wertVon(&el, "ReihenfolgeNr").toString(), QStringLiteral("2"));
    QTest::mouseClick(bereich, Qt::RightButton, {}, QPoint(350, 350));
    QCOMPARE(wertVon(&el, "ReihenfolgeNr").toString(), QStringLiteral("3"));
    QCOMPARE(wertVon(&el, "ElementArt").toString(), QStringLiteral("Rechteck"));

    // Nothing under the mouse: the grid goes back to the element shown.
    grid->selectRow(0);
    QTest::mouseClick(bereich, Qt::RightButton, {}, QPoint(600, 900));
    QCOMPARE(wertVon(&el, "ReihenfolgeNr").toString(), QStringLiteral("3"));
    QCOMPARE(grid->currentIndex().row(), 2);
}

// A rectangle of 325 tenths repeated twice with Horizontal 0. The red outline appears only while
// an element is loaded, and ButtonClear removes it.
void TstDruckFormatEditor::geladenesElementRotUmrandet()
{
    Editor e = mitFormat(QStringLiteral("Rot"));
    druckElement(m_tdb->db(), QStringLiteral("Rot"), QStringLiteral("1"), QStringLiteral("Rechteck"),
                 {{"RandX", 975}, {"RandY", 975}, {"Laenge", 325}, {"Hoehe", 325}, {"AnzahlElemente", 2},
                  {"Horizontal", 0}});
    TPrintElement& el = *e.elemente;
    el.InitDaten();
    setzeWert(&el, "CheckBoxDruckbild", true);
    QWidget* bereich = e.druckbild->zeichenBereich();
    QCOMPARE(rotePunkte(bereich->grab().toImage()), 0);

    QVERIFY(doppelklickeZeileMit(&el, {{"ReihenfolgeNr", "1"}}));
    const QImage bild = bereich->grab().toImage();
    QVERIFY(rotePunkte(bild) > 0);
    // Both repetitions, one below the other, as the vertical rectangle repeats.
    const QRect zweiter = Masseinheiten::pixelKasten(QRect(975, 1300, 325, 325));
    QCOMPARE(bild.pixelColor(zweiter.center().x(), zweiter.bottom()), QColor(Qt::red));

    klicke(&el, "ButtonClear");
    QCOMPARE(rotePunkte(bereich->grab().toImage()), 0);
}

// The elements of Zweites are written before that format's row exists; the save creates the row.
// Saving it and opening its elements must switch the preview and the grid to the new format.
void TstDruckFormatEditor::druckbildFolgtDemUebergebenenFormat()
{
    Editor e = mitFormat(QStringLiteral("Erstes"));
    druckElement(m_tdb->db(), QStringLiteral("Erstes"), QStringLiteral("1"), QStringLiteral("Fixer Text"),
                 {{"Fixtext", "eins"}});
    druckElement(m_tdb->db(), QStringLiteral("Zweites"), QStringLiteral("1"), QStringLiteral("Fixer Text"),
                 {{"Fixtext", "zwei"}});
    e.elemente->InitDaten();
    setzeWert(e.elemente.get(), "CheckBoxDruckbild", true);
    ZeichenRekorder erstes;
    e.druckbild->zeichne(erstes);
    QCOMPARE(erstes.texte(), QStringList{"eins"});

    setzeWert(e.def.get(), "FormatName", "Zweites");
    klicke(e.def.get(), "ButtonSpeichern");
    klicke(e.def.get(), "ButtonElemente");
    ZeichenRekorder zweites;
    e.druckbild->zeichne(zweites);
    QCOMPARE(zweites.texte(), QStringList{"zwei"});
    QCOMPARE(gridErsteSpalte(e.elemente.get()).size(), 1);
}

QTEST_MAIN(TstDruckFormatEditor)
#include "tst_druckformateditor.moc"
