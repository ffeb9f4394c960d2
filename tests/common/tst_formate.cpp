// The starter list and print formats of the delivered database: every format
// the programs ask for is there, renders on a few festival rows without a
// message, on paper into a PDF file, and ranks in the order its sort
// elements give.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "registrierung/TSFPrint.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QFileInfo>
#include <QPrinter>
#include <QtTest>

namespace {

// Mask names: each is matched against MaskenName in the definition and element tables and passed
// as the mask to the list and print calls.
const QString schuetzen = QStringLiteral("Schuetzen");
const QString gruppen = QStringLiteral("Gruppen");
const QString vereine = QStringLiteral("Vereine");

// The first word of every drawn text that begins with one of the words given, in drawing order.
QStringList reihenfolge(const QStringList& texte, const QStringList& woerter)
{
    // Duplicates are kept and non-matching texts skipped, so a name drawn twice or out of order
    // makes the comparison fail. Example: drawn texts "Brunner Eva 95", "Total", "Ammann Urs 95"
    // with the words Brunner and Ammann give Brunner, Ammann. A text with a leading space has an
    // empty first word and is never kept.
    QStringList folge;
    for (const QString& text : texte) {
        const QString erstes = text.section(QLatin1Char(' '), 0, 0);
        if (woerter.contains(erstes))
            folge.append(erstes);
    }
    return folge;
}

// Texts of the recorded barcodes in drawing order; druckGedruckt compares the whole list, so both
// count and order matter.
QStringList barcodes(const ZeichenRekorder& rekorder)
{
    QStringList texte;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Barcode))
        texte.append(e.text);
    return texte;
}

// Substring match against any drawn text, so an expected piece is also found when it is drawn as
// part of a longer text; an empty list gives false.
bool enthaeltText(const QStringList& texte, const QString& teil)
{
    for (const QString& text : texte)
        if (text.contains(teil))
            return true;
    return false;
}

} // namespace

// Every slot works on the rows that initTestCase writes once into m_db. Each slot that checks for
// messages clears m_dialoge first, so only messages raised by its own row can fail it.
class TstFormate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatVorhanden_data();
    void formatVorhanden();
    void eindeutigAktiv_data();
    void eindeutigAktiv();
    void listeGedruckt_data();
    void listeGedruckt();
    void vvaExport();
    void druckGedruckt_data();
    void druckGedruckt();

private:
    // Adds the shooter through ListenTest, then fills in year, street, postcode and town, which
    // the cards and labels print, e.g. "3000 Bern" on the Spezial-Druck row and "3000 Thun" on the
    // label search.
    void schuetze(const QString& nr, const QString& name, const QString& vorname, const QString& ort,
                  const QString& verein);
    // The same result in every competition 1 to 5, with its tie-breaks.
    void resultate(const QString& nr, int resultat, int tiefschuss, const QString& sortiert, int innenzehner,
                   int passe1, int passe2);
    // Output files go into the test database's folder.
    QString pfad(const QString& datei) const { return QDir(m_db.ordner()).filePath(datei); }

    // m_dialoge collects the texts of error messages in fehlerTexte and answers file requests from
    // its dateien queue; vvaExport relies on the queue for its CSV path.
    TestDatenbank m_db;
    AllgEinstellungen m_optionen;
    SkriptDialoge m_dialoge;
};

void TstFormate::schuetze(const QString& nr, const QString& name, const QString& vorname, const QString& ort,
                          const QString& verein)
{
    ListenTest::schuetze(m_db.db(), nr, name, vorname, ort, verein);
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Jahrgang = 1980, Strasse = 'Hauptgasse 1', "
                                     "PLZ = '3000', Ort = %1 WHERE Nr = %2")
                          .arg(sqlText(ort), sqlText(nr)));
}

void TstFormate::resultate(const QString& nr, int resultat, int tiefschuss, const QString& sortiert,
                           int innenzehner, int passe1, int passe2)
{
    // One row per competition 1 to 5, with StichNr and StichNrProgramm both taking %3. The first
    // arg call fills %1 to %8 from its eight values. The separate arg then fills %9, the lowest
    // marker left, with passe2.
    for (int stich = 1; stich <= 5; ++stich)
        m_db.db().execute(
            QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                           "WaffenName, Distanz, Resultat, Tiefschuss, SchuesseSortiert, AnzahlInnenzehner, "
                           "PassenTotal01, PassenTotal02, AuszeichnungArt, Auszahlung, AK) "
                           "VALUES (%1, %2, %3, %3, 1, 'Stgw-90', '300 m', %4, %5, %6, %7, %8, %9, 'KK', 12.50, 1)")
                .arg(sqlText(nr), sqlText(QStringLiteral("Stich %1").arg(stich)), sqlNumber(stich),
                     sqlNumber(resultat), sqlNumber(tiefschuss), sqlText(sortiert), sqlNumber(innenzehner),
                     sqlNumber(passe1))
                .arg(sqlNumber(passe2)));
}

void TstFormate::initTestCase()
{
    m_optionen.ranglistentitel1 = QStringLiteral("Schützenfest Musterdorf");
    Database& db = m_db.db();
    // Two pairs of equal results: the deep shot decides the first, the sorted shots the second.
    schuetze("101", "Ammann", "Urs", "Bern", "SV Bern");
    schuetze("102", "Brunner", "Eva", "Bern", "SV Bern");
    schuetze("103", "Caflisch", "Gion", "Thun", "SV Thun");
    schuetze("104", "Dubach", "Lea", "Thun", "SV Thun");
    // Traced: 101 and 102 tie at 95, and 102 has the higher deep shot, 98 against 90. 103 and 104
    // tie at 90 with a deep shot of 80 each, and 104's sorted shots 10 10 9 8 beat 10 9 9 9. This
    // gives Brunner, Ammann, Dubach, Caflisch, the alle order that listeGedruckt expects.
    resultate("101", 95, 90, "10 10 10  9 ", 3, 45, 50);
    resultate("102", 95, 98, "10 10 10  9 ", 5, 45, 50);
    resultate("103", 90, 80, "10  9  9  9 ", 2, 50, 40);
    resultate("104", 90, 80, "10 10  9  8 ", 2, 40, 50);
    // Ten shots of 10.4 for 102 in Stich 1, DoppelNr 1, with AktTotal as the running sum at one
    // decimal: the third is 10.4 × 3, which rounds to 31.2. The ISSF Final row looks for 10.4 and
    // 31.2.
    for (int schuss = 1; schuss <= 10; ++schuss)
        db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, "
                                  "AktTotal) VALUES ('102', 'Stich 1', 1, %1, 10.4, %2)")
                       .arg(sqlNumber(schuss), sqlNumber(10.4 * schuss, 1)));
    // Shots in tenths: the shot column of a card shows one decimal.
    db.execute("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxSchussWert) "
               "VALUES ('Stich 1', 1, '300 m', 'A10', 10.9)");
    // A shoot-off shot of 10.9 for 102, keyed to Stich 1 and DoppelNr 1, which is what the
    // StechschussAbfrage set by listeGedruckt for the two ISSF formats selects.
    db.execute("INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, StechSchussNr, SchussWert) "
               "VALUES ('102', 'Stich 1', 1, 10, 1, 10.9)");

    // SV Bern gets a full address with a contact person; the Vereins-Etiketten row expects "Hans
    // Muster" from it.
    db.execute("INSERT INTO SFVereine (VereinName, VereinOrt, ZuHanden, Strasse, PLZ, Ort) "
               "VALUES ('SV Bern', 'Bern', 'Hans Muster', 'Postfach', '3000', 'Bern')");
    // SV Thun gets only name and place, and its label is expected to read "SV Thun Thun". In the
    // club competition below, Chur leads with 93.0. Bern and Thun tie at 91.5, and Thun with 12
    // participants precedes Bern with 10, giving Chur, Thun, Bern. SV Chur has no SFVereine row.
    db.execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('SV Thun', 'Thun')");
    // Equal averages: more participants rank first.
    for (const auto& [verein, ort, teilnehmer, resultat] :
         {std::tuple{"SV Bern", "Bern", 10, 91.5}, std::tuple{"SV Thun", "Thun", 12, 91.5},
          std::tuple{"SV Chur", "Chur", 8, 93.0}})
        db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer, "
                                  "Resultat) VALUES (%1, %2, 'Stich 1', %3, %4)")
                       .arg(sqlText(verein), sqlText(ort), sqlNumber(teilnehmer), sqlNumber(resultat, 3)));

    // Equal group results: the deep shots decide.
    for (const auto& [gruppe, ort, verein, resultat, tiefschuesse, chef] :
         {std::tuple{"Falken", "Thun", "SV Thun", 180, "90 80", "104"},
          std::tuple{"Bären", "Thun", "SV Thun", 190, "80 80", "103"},
          std::tuple{"Adler", "Bern", "SV Bern", 190, "98 90", "101"}})
        db.execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
                                  "KategorieG, ResultatG, AnzahlSchuetzenG, TiefschuesseG, GruppenChefNr) "
                                  "VALUES (%1, %2, %3, 'Standard', 'A', %4, 2, %5, %6)")
                       .arg(sqlText(gruppe), sqlText(ort), sqlText(verein), sqlNumber(resultat),
                            sqlText(tiefschuesse), sqlText(chef)));
    // Only Adler and Bären get members, so the long group lists end on Falken. Falken's leader 104
    // is the "Lea Dubach" expected on the group labels. Ranking: Adler and Bären tie at 190,
    // Adler's deep shots 98 90 beat 80 80, and Falken with 180 comes last.
    for (const auto& [gruppe, ort, verein, nr] :
         {std::tuple{"Adler", "Bern", "SV Bern", "101"}, std::tuple{"Adler", "Bern", "SV Bern", "102"},
          std::tuple{"Bären", "Thun", "SV Thun", "103"}, std::tuple{"Bären", "Thun", "SV Thun", "104"}})
        db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, "
                                  "VereinNameGS, SchuetzeNrGS) VALUES (%1, 'Standard', %2, %3, %4)")
                       .arg(sqlText(gruppe), sqlText(ort), sqlText(verein), sqlText(nr)));
}

// 35 rows in all: four rankings for each competition 1 to 5, five further list formats of the
// shooter mask, one each for the group and club masks, and eight print formats.
void TstFormate::formatVorhanden_data()
{
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("format");
    const QString liste = QStringLiteral("ListDefinitionen");
    const QString druck = QStringLiteral("PrintDefinitionen");
    for (int n = 1; n <= 5; ++n) {
        for (const QString& name : {QStringLiteral("Rangliste Stich %1"), QStringLiteral("Rangliste Verein Stich %1")})
            QTest::addRow("%s", qPrintable(name.arg(n))) << liste << schuetzen << name.arg(n);
        for (const QString& name : {QStringLiteral("Gruppenrangliste%1"), QStringLiteral("Gruppenrangliste%1 kurz")})
            QTest::addRow("%s", qPrintable(name.arg(n))) << liste << gruppen << name.arg(n);
    }
    for (const char* name : {"Rangliste ISSF Final", "Rangliste ISSF Wettkampf", "Rangliste ISSF Wettkampf 10tels",
                             "Rangliste Wettkampf Verein", "VVA_Import"})
        QTest::newRow(name) << liste << schuetzen << QString::fromUtf8(name);
    QTest::newRow("Gruppenrangliste ISSF 1") << liste << gruppen << "Gruppenrangliste ISSF 1";
    QTest::newRow("Vereinsrangliste") << liste << vereine << "Vereinsrangliste";
    for (const char* name : {"Standblatt Obligatorisch", "Standblatt Feldschiessen", "Anerkennungskarte Obligatorisch",
                             "Anerkennungskarte Feldschiessen", "Standblatt mittelperforiert Passe 1",
                             "Standblatt mittelperforiert Passe 2", "Standblatt mittelperforiert Passe 3",
                             "Standblatt mittelperforiert Passe 4"})
        QTest::newRow(name) << druck << schuetzen << QString::fromUtf8(name);
}

void TstFormate::formatVorhanden()
{
    QFETCH(QString, tabelle);
    QFETCH(QString, maske);
    QFETCH(QString, format);
    // Both names are quoted with sqlText, and the same WHERE clause selects the definition and its
    // elements.
    const QString wo = QStringLiteral(" WHERE MaskenName = %1 AND FormatName = %2").arg(sqlText(maske), sqlText(format));
    // Exactly one definition is required, so a duplicate fails just as a missing one does.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle + wo).toInt(), 1);
    const QString elemente = tabelle == QLatin1String("ListDefinitionen") ? QStringLiteral("ListElemente")
                                                                          : QStringLiteral("PrintElemente");
    QVERIFY(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM ") + elemente + wo).toInt() > 0);
}

void TstFormate::eindeutigAktiv_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("spalte");
    QTest::newRow("Standblatt") << schuetzen << "AktivPrint";
    QTest::newRow("Karte") << schuetzen << "AktivSpezPrint";
    QTest::newRow("Spezial-Druck") << schuetzen << "AktivEtikPrint";
    QTest::newRow("Gruppen") << gruppen << "AktivPrint";
    QTest::newRow("Vereine") << vereine << "AktivPrint";
}

void TstFormate::eindeutigAktiv()
{
    QFETCH(QString, maske);
    QFETCH(QString, spalte);
    // spalte goes into the SQL unquoted as a column name, while the mask is quoted; each mask and
    // column must mark exactly one print definition as active.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM PrintDefinitionen WHERE MaskenName = %1 AND %2 = 1")
                           .arg(sqlText(maske), spalte))
                 .toInt(),
             1);
}

void TstFormate::listeGedruckt_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("unterTabelle");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<int>("unterZeilen");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("abfrage");
    QTest::addColumn<QStringList>("erwartet");

    const QStringList alle{"Brunner", "Ammann", "Dubach", "Caflisch"};
    const QStringList bern{"Brunner", "Ammann"};
    // Appended as a second query line, this continues the first line's WHERE with the club, so the
    // club rows expect only the two Bern shooters.
    const QString vereinBern = QStringLiteral("AND VereinOrt = 'Bern' AND VereinName = 'SV Bern'");
    for (int n = 1; n <= 5; ++n) {
        QTest::addRow("Rangliste Stich %d", n)
            << schuetzen << QString() << n << 0 << QStringLiteral("Rangliste Stich %1").arg(n)
            << QStringList{QStringLiteral("SELECT * FROM Standblatt%1 WHERE Resultat%1 > 0").arg(n)} << alle;
        QTest::addRow("Rangliste Verein Stich %d", n)
            << schuetzen << QString() << n << 0 << QStringLiteral("Rangliste Verein Stich %1").arg(n)
            << QStringList{QStringLiteral("SELECT * FROM Standblatt WHERE Resultat%1 > 0 AND StichName%1 = 'Stich %1'")
                               .arg(n),
                           vereinBern}
            << bern;
        const QStringList gruppenAbfrage{"SELECT * FROM Gruppen WHERE GruppenArtG = 'Standard' AND KategorieG = 'A'"};
        // The members of a group rank by their own result within it.
        QTest::addRow("Gruppenrangliste%d", n)
            << gruppen << "GruppenSchuetzenDaten" << n << 2 << QStringLiteral("Gruppenrangliste%1").arg(n)
            << gruppenAbfrage << QStringList{"Adler", "Brunner", "Ammann", "Bären", "Dubach", "Caflisch", "Falken"};
        // The short form passes 0 sub-rows and expects only the group names, where the long form
        // above passes 2 and also expects the members.
        QTest::addRow("Gruppenrangliste%d kurz", n)
            << gruppen << "GruppenSchuetzenDaten" << n << 0 << QStringLiteral("Gruppenrangliste%1 kurz").arg(n)
            << gruppenAbfrage << QStringList{"Adler", "Bären", "Falken"};
    }
    // The ISSF rows read only Stich 1, DoppelNr 1, the keys of the single and shoot-off shots that
    // initTestCase writes.
    const QStringList issf{"SELECT * FROM Standblatt1 WHERE Resultat1 > 0 AND StichName1 = 'Stich 1' AND DoppelNr1 = 1"};
    for (const char* format : {"Rangliste ISSF Wettkampf", "Rangliste ISSF Wettkampf 10tels", "Rangliste ISSF Final"})
        QTest::newRow(format) << schuetzen << QString() << 1 << 0 << QString::fromUtf8(format) << issf << alle;
    QTest::newRow("Rangliste Wettkampf Verein")
        << schuetzen << QString() << 1 << 0 << "Rangliste Wettkampf Verein" << (QStringList(issf) << vereinBern)
        << bern;
    QTest::newRow("Gruppenrangliste ISSF 1")
        << gruppen << "GruppenSchuetzenDaten" << 1 << 2 << "Gruppenrangliste ISSF 1"
        << QStringList{"SELECT * FROM Gruppen WHERE GruppenArtG = 'Standard' AND KategorieG = 'A' AND ResultatG > 0"}
        << QStringList{"Adler", "Brunner", "Ammann", "Bären", "Dubach", "Caflisch", "Falken"};
    // reihenfolge compares first words, so the club list must draw texts that begin with the
    // place.
    QTest::newRow("Vereinsrangliste")
        << vereine << QString() << 1 << 0 << "Vereinsrangliste"
        << QStringList{"SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND StichName = 'Stich 1'"}
        << QStringList{"Chur", "Thun", "Bern"};
    // Expected in the shooters' number order, which here matches name order, and not by result as
    // in the rankings.
    QTest::newRow("VVA_Import") << schuetzen << QString() << 1 << 0 << "VVA_Import"
                                << QStringList{"SELECT * FROM Standblatt1 WHERE Resultat1 > 0"}
                                << QStringList{"Ammann", "Brunner", "Caflisch", "Dubach"};
}

void TstFormate::listeGedruckt()
{
    QFETCH(QString, maske);
    QFETCH(QString, unterTabelle);
    QFETCH(int, stichNr);
    QFETCH(int, unterZeilen);
    QFETCH(QString, format);
    QFETCH(QStringList, abfrage);
    QFETCH(QStringList, erwartet);

    // Cleared for each row, so a message from an earlier row cannot fail this one.
    m_dialoge.leeren();
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    liste.ZusatzText = QStringLiteral("  Stammsektionen");
    liste.ListenFormatNr = stichNr;
    // Only these two formats get queries for the single and shoot-off shots; the other formats run
    // without them.
    if (format == QLatin1String("Rangliste ISSF Final") || format == QLatin1String("Gruppenrangliste ISSF 1")) {
        liste.EinzelschussAbfrage = {"SELECT * FROM EinzelSchuesse ", "WHERE StichName  = 'Stich 1' ",
                                     "AND   DoppelNr   = 1 "};
        liste.StechschussAbfrage = {"SELECT * FROM StechSchuesse ", "WHERE StichName  = 'Stich 1' ",
                                    "AND   DoppelNr   = 1 "};
    }
    // The row's query replaces the list's query lines as a whole.
    liste.UniQuerySF2().lines() = abfrage;
    liste.ListeAnzeigen(maske, unterTabelle, QStringLiteral("Stich %1").arg(stichNr), stichNr, false, unterZeilen,
                        format);
    // Messages are checked after each stage (display, drawing and printing), so a failure points
    // to the step that raised it.
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));

    // The page is drawn into a recorder that keeps the drawn texts for the checks below.
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, 999);
    const QStringList texte = rekorder.texte();
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    // Comparing the filtered order with the expected list fails on a missing, repeated or
    // misplaced name alike.
    QCOMPARE(reihenfolge(texte, erwartet), erwartet);
    // VVA_Import is not checked for the title from m_optionen or for ZusatzText; every other
    // format must draw both as exact texts, leading spaces included.
    if (format != QLatin1String("VVA_Import")) {
        QVERIFY(texte.contains(QStringLiteral("Schützenfest Musterdorf")));
        QVERIFY(texte.contains(QStringLiteral("  Stammsektionen")));
    }
    // 10.4 is the first single shot, 31.2 the running total after three shots, and 10.9 the
    // shoot-off shot.
    if (format == QLatin1String("Rangliste ISSF Final")) {
        QVERIFY(texte.contains(QStringLiteral("10.4")));
        QVERIFY(texte.contains(QStringLiteral("31.2")));
        QVERIFY(texte.contains(QStringLiteral("10.9")));
    }

    // One PDF per format, named after it, in the database folder; a non-zero size shows that
    // printing wrote output.
    const QString pdf = pfad(format + QStringLiteral(".pdf"));
    liste.drucker().setOutputFormat(QPrinter::PdfFormat);
    liste.drucker().setOutputFileName(pdf);
    liste.ListeDrucken(maske, unterTabelle, 999, format);
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TstFormate::vvaExport()
{
    m_dialoge.leeren();
    const QString datei = pfad(QStringLiteral("vva.csv"));
    // The queued name answers the export's file request, so the CSV is written to vva.csv in the
    // database folder.
    m_dialoge.dateien.enqueue(datei);
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt1 WHERE Resultat1 > 0")};
    liste.ListeAnzeigen(schuetzen, QString(), QStringLiteral("Stich 1"), 1, false, 0, QStringLiteral("VVA_Import"));
    liste.ListeExportieren(schuetzen, QString(), QStringLiteral("VVA_Import"));
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));

    QFile file(datei);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as Latin-1 and split on CRLF; SkipEmptyParts drops empty lines, including the piece
    // after the final break.
    const QStringList zeilen = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Eight lines with one per shooter: four precede the data, then 101 at index 4 through 104 at
    // index 7.
    QCOMPARE(zeilen.size(), 8);
    QCOMPARE(zeilen.at(0), QStringLiteral("VVA_Import;;;;;;;;;"));
    QCOMPARE(zeilen.at(2),
             QStringLiteral("LizenzNr;Name;Vorname;Jahrgang;VereinOrt;VereinName;StichName1;Resultat1;Jahr;"));
    // A data line starts with the license number prefixed by L, then the columns in header order;
    // the 1980 comes from the UPDATE in schuetze.
    QVERIFY2(zeilen.at(4).startsWith(QStringLiteral("L101;Ammann;Urs;1980;Bern;SV Bern;Stich 1;95")),
             qPrintable(zeilen.at(4)));
    QVERIFY(zeilen.at(7).startsWith(QStringLiteral("L104;Dubach;")));
}

// For spezial 0, wahl names one of the active-flag columns checked in eindeutigAktiv; for spezial
// 1 it holds a format name. etiketten chooses PrintEtiketten over PrintNormal, and codes lists the
// expected barcode texts in order.
void TstFormate::druckGedruckt_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<int>("spezial");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<bool>("etiketten");
    QTest::addColumn<QString>("abfrage");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QStringList>("codes");

    // Selects only shooter 102, Brunner Eva, a member of group Adler.
    const QString eine = QStringLiteral("SELECT * FROM Standblatt WHERE Nr = '102' ;");
    QTest::newRow("Standblatt") << schuetzen << 0 << "AktivPrint" << false << eine
                                << QStringList{"Standblatt", "Brunner Eva", "Gruppe: Adler", "Stich 5"}
                                << QStringList{"102"};
    QTest::newRow("alle Standblätter") << schuetzen << 0 << "AktivPrint" << true
                                       << "SELECT * FROM Standblatt ORDER BY Nr ;"
                                       << QStringList{"Ammann Urs", "Dubach Lea"}
                                       << QStringList{"101", "102", "103", "104"};
    QTest::newRow("Karte") << schuetzen << 0 << "AktivSpezPrint" << false << eine
                           << QStringList{"Kranzkarte", "Eva Brunner", "KK"} << QStringList{};
    QTest::newRow("Spezial-Druck") << schuetzen << 0 << "AktivEtikPrint" << false << eine
                                   << QStringList{"Eva Brunner", "3000 Bern"} << QStringList{};
    QTest::newRow("Suche Etiketten") << schuetzen << 0 << "AktivEtikPrint" << true
                                     << "SELECT * FROM Standblatt ORDER BY Nr ;"
                                     << QStringList{"Urs Ammann", "Lea Dubach", "3000 Thun"} << QStringList{};
    QTest::newRow("Standblatt Obligatorisch")
        << schuetzen << 1 << "Standblatt Obligatorisch" << false << eine
        << QStringList{"Obligatorisches Programm", "X", "10.4", "ja"} << QStringList{"102"};
    QTest::newRow("Standblatt Feldschiessen") << schuetzen << 1 << "Standblatt Feldschiessen" << false << eine
                                              << QStringList{"Feldschiessen", "X"} << QStringList{"102"};
    QTest::newRow("Anerkennungskarte Obligatorisch")
        << schuetzen << 1 << "Anerkennungskarte Obligatorisch" << false << eine
        << QStringList{"Anerkennungskarte", "Obligatorisches Programm", "95 Punkte"} << QStringList{};
    QTest::newRow("Anerkennungskarte Feldschiessen")
        << schuetzen << 1 << "Anerkennungskarte Feldschiessen" << false << eine
        << QStringList{"Anerkennungskarte", "Feldschiessen", "95 Punkte"} << QStringList{};
    // Each of the four perforated sheets expects shooter 102's number drawn as a barcode twice.
    for (int k = 1; k <= 4; ++k)
        QTest::addRow("Passe %d", k) << schuetzen << 1 << QStringLiteral("Standblatt mittelperforiert Passe %1").arg(k)
                                     << false << eine
                                     << QStringList{QStringLiteral("Stich %1").arg(k), "Schützen-Abschnitt",
                                                    "Büro-Abschnitt", "Waffe: Stgw-90"}
                                     << QStringList{"102", "102"};
    QTest::newRow("Gruppen-Etikette") << gruppen << 0 << "AktivPrint" << false
                                      << "SELECT * FROM GruppenMitChef WHERE Nr = '101' AND GruppenNameG = 'Adler' ;"
                                      << QStringList{"Adler", "Urs Ammann"} << QStringList{};
    // Lea Dubach is drawn as the leader of Falken, the group without members.
    QTest::newRow("alle Gruppen-Etiketten") << gruppen << 0 << "AktivPrint" << true
                                            << "SELECT * FROM GruppenMitChef WHERE Nr <> '' ;"
                                            << QStringList{"Adler", "Bären", "Falken", "Lea Dubach"} << QStringList{};
    QTest::newRow("Vereins-Etiketten") << vereine << 0 << "AktivPrint" << true
                                       << "SELECT * FROM SFVereine ORDER BY VereinOrt ;"
                                       << QStringList{"SV Bern Bern", "Hans Muster", "SV Thun Thun"} << QStringList{};
}

void TstFormate::druckGedruckt()
{
    QFETCH(QString, maske);
    QFETCH(int, spezial);
    QFETCH(QString, wahl);
    QFETCH(bool, etiketten);
    QFETCH(QString, abfrage);
    QFETCH(QStringList, texte);
    QFETCH(QStringList, codes);

    m_dialoge.leeren();
    QPrinter drucker;
    TSFPrint print(m_db.db(), drucker, m_db.ordner());
    print.ZusatzText = QStringLiteral("Adler");
    // The query is set and reopened on every call, so the PDF run starts from the same rows as the
    // recorded run.
    auto drucke = [&] {
        print.UniQuerySF2().lines() = {abfrage};
        print.UniQuerySF2().open();
        return etiketten ? print.PrintEtiketten(maske, spezial, wahl) : print.PrintNormal(maske, spezial, wahl, false);
    };

    ZeichenRekorder rekorder(2970);
    // The first run is drawn onto the recorder, the second, after zeichneAuf(nullptr), onto the
    // printer set to PDF.
    print.zeichneAuf(&rekorder);
    QVERIFY(drucke());
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QVERIFY(!print.FormatName().endsWith(QStringLiteral(" drucken")));
    for (const QString& text : texte)
        QVERIFY2(enthaeltText(rekorder.texte(), text), qPrintable(text));
    // An empty codes list requires that no barcode is drawn at all.
    QCOMPARE(barcodes(rekorder), codes);

    print.zeichneAuf(nullptr);
    const QString pdf = pfad(QStringLiteral("druck.pdf"));
    // Every row writes druck.pdf, so the old file is removed to keep a previous row's output from
    // passing the size check.
    QFile::remove(pdf);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    QVERIFY(drucke());
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

QTEST_MAIN(TstFormate)
#include "tst_formate.moc"
