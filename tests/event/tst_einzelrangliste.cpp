// Individual rankings through the list engine on a real event database: the
// competition window's club ranking, category filters and home or guest
// sections; the ISSF window's formats, its club ranking only under the
// German criterion text, and an ISSF final on paper whose running totals a
// PDF text extractor reads back.
#include "DruckTestHilfen.h"
#include "SkriptDialoge.h"
#include "WettkampfTestHilfen.h"

#include "liste/Einzelrangliste.h"
#include "liste/TSFList.h"

#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

// Each test builds its own data on one shared database. init makes fresh scripted dialogs and the
// two clubs, and cleanup destroys the main window, so no window or error text reaches the next
// test. Each test that opens the window starts it only after its data is inserted, presses a
// ranking button and reads the list engine the window holds.
class TstEinzelrangliste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stichAuftrag_data();
    void stichAuftrag();
    void vereinsRangliste();
    void kategorie_data();
    void kategorie();
    void sektionen_data();
    void sektionen();
    void wettkampfFormat_data();
    void wettkampfFormat();
    void franzoesischNieVereinsRangliste();
    void finalAlsPdf();

private:
    // Shooters of two clubs with results in competition `nr` ("Stich 1", "Stich 2").
    void schuetzenMitResultaten(int nr, const QString& stichName, const QString& distanz = QStringLiteral("300 m"));
    // Looks up the list engine by object name among the window's children. findChild gives null
    // when none is found, so this is used only after a ranking button was pressed.
    TSFList* liste() const { return m_fenster->findChild<TSFList*>(QStringLiteral("TSFList")); }
    // The names of the rows the list engine holds, in its order.
    QStringList gelisteteNamen();
    // Picks the criterion by the text of language entry `eintrag`, so it works with whichever
    // language table is loaded. A failing QVERIFY here returns only from this helper; the calling
    // test goes on, already marked failed.
    void waehleKriterium(int eintrag);

    // Created once for the whole run, since QTEST_MAIN builds a single test object, so each test
    // adds its rows on top of what init prepares.
    TestDatenbank m_db;
    // Collects the error texts the window would show; every test that opens the window expects it
    // empty after its action.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Owned here; destroying it in cleanup also deletes the child list engine that liste() finds.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstEinzelrangliste::init()
{
    // A new object per test, so error texts from an earlier test never enter this one's
    // comparisons.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
    // The option starts off; sektionen() turns it on with a home or guest choice.
    setzeParameter(m_db.db(), QStringLiteral("Ranglistenoptionen 1"), 0);
    // Thun is added as a guest club and Bern becomes the home club, so home rankings hold the Bern
    // shooters and guest rankings the Thun ones.
    m_db.db().execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName, Stammsektion) VALUES ('Thun', "
                                     "'Stadtschützen', 0)"));
    m_db.db().execute(QStringLiteral("UPDATE SFVereine SET Stammsektion = 1 WHERE VereinOrt = 'Bern'"));
}

void TstEinzelrangliste::cleanup()
{
    m_fenster.reset();
}

// Each shooter gets one Resultate row for competition `nr`, double 1, and the same result as his
// overall result.
void TstEinzelrangliste::schuetzenMitResultaten(int nr, const QString& stichName, const QString& distanz)
{
    struct Zeile
    {
        const char* nr;
        const char* name;
        const char* ort;
        const char* waffe;
        const char* resultat;
    };
    // Results 95, 91 and 88 rank Caflisch, Ammann, Brunner; Dubach's 0 is dropped by every `> 0`
    // filter. The weapons decide the category: Stagw and Freigw are outside D, so A lists Caflisch
    // and Ammann and D lists Brunner.
    const Zeile zeilen[] = {{"1001", "Ammann", "Bern", "Stagw", "91"},
                            {"1002", "Brunner", "Bern", "Stgw-90", "88"},
                            {"1003", "Caflisch", "Thun", "Freigw", "95"},
                            {"1004", "Dubach", "Thun", "Stgw-57/02", "0"}};
    for (const Zeile& z : zeilen) {
        Schuetze s{QLatin1String(z.nr), QLatin1String(z.name), QStringLiteral("Hans")};
        s.vereinOrt = QLatin1String(z.ort);
        // Bern shooters join Feldschützen, Thun shooters the Stadtschützen that init inserted.
        s.vereinName = s.vereinOrt == u"Bern" ? QStringLiteral("Feldschützen") : QStringLiteral("Stadtschützen");
        s.gesamtResultat = QLatin1String(z.resultat);
        fuegeSchuetzeEin(m_db.db(), s);
        // The placeholders are filled in three calls: %1 and %2, then the competition number as
        // %3, then %4 to %6, because each arg() replaces the lowest numbers left. The result goes
        // in unquoted, as a number.
        m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                         "DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss) VALUES (%1, %2, %3, 0, "
                                         "1, %4, %5, %6, 0)")
                              .arg(sqlText(QLatin1String(z.nr)), sqlText(stichName))
                              .arg(nr)
                              .arg(sqlText(QLatin1String(z.waffe)), sqlText(distanz), QLatin1String(z.resultat)));
    }
}

// Walks the engine's own query from its first row. With no rows first() fails and the list stays
// empty instead of reading from an invalid row.
QStringList TstEinzelrangliste::gelisteteNamen()
{
    SqlQuery& daten = liste()->UniQuerySF2();
    QStringList namen;
    if (!daten.first())
        return namen;
    // do-while, because first() already put the cursor on the first row.
    do
        namen << daten.value(QStringLiteral("Name")).toString();
    while (daten.next());
    return namen;
}

void TstEinzelrangliste::waehleKriterium(int eintrag)
{
    auto* box = control<QComboBox>(m_fenster.get(), "AuswahlKriterium");
    // findText gives -1 for a text the box lacks, and the check below catches that.
    box->setCurrentIndex(box->findText(m_fenster->sprache().eintrag(eintrag)));
    QVERIFY(box->currentIndex() >= 0);
}

void TstEinzelrangliste::stichAuftrag_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("verein");
    QTest::addColumn<bool>("sektionen");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("sql");
    // Without a club or sections, only the competition's own result column filters, and the extra
    // text is a single space.
    QTest::newRow("alle") << 3 << false << false << "" << "Rangliste Stich 3" << " "
                          << "SELECT * FROM Standblatt3 WHERE Resultat3 > 0";
    // For competition 1 a club ranking filters on GesamtResultat, not Resultat1, and the
    // apostrophe of O'Bern appears doubled.
    QTest::newRow("Verein Stich 1")
        << 1 << true << false << "" << "Rangliste Verein Stich 1" << " "
        << "SELECT * FROM Standblatt1 WHERE GesamtResultat > 0 AND VereinOrt = 'O''Bern' AND VereinName = 'Feld'";
    // With a club chosen, splitting sections adds nothing, while category D adds one exclusion for
    // each weapon outside it.
    QTest::newRow("Verein Stich 2 mit D")
        << 2 << true << true << "D" << "Rangliste Verein Stich 2" << "  Kategorie D"
        << "SELECT * FROM Standblatt2 WHERE Resultat2 > 0 AND VereinOrt = 'O''Bern' AND VereinName = 'Feld' AND "
           "Waffe2 <> 'Stagw' AND Waffe2 <> 'Freigw'";
    // Sections without a club: the text names the guest sections and the query joins SFVereine on
    // place and name. Category A adds neither text nor filter.
    QTest::newRow("Gastsektionen ohne Filter")
        << 4 << false << true << "A" << "Rangliste Stich 4" << "  Gastsektionen"
        << "SELECT * FROM Standblatt4, SFVereine WHERE Resultat4 > 0 AND Standblatt4.VereinOrt = SFVereine.VereinOrt "
           "AND Standblatt4.VereinName = SFVereine.VereinName AND Stammsektion = 0";
    // A lower-case a is not taken as a category.
    QTest::newRow("Kategorie klein") << 5 << false << false << "a" << "Rangliste Stich 5" << " "
                                     << "SELECT * FROM Standblatt5 WHERE Resultat5 > 0";
    // An empty format marks the one row where no order is expected.
    QTest::newRow("Nummer 6") << 6 << false << false << "" << "" << "" << "";
}

void TstEinzelrangliste::stichAuftrag()
{
    QFETCH(int, nr);
    QFETCH(bool, verein);
    QFETCH(bool, sektionen);
    QFETCH(QString, kategorie);
    QFETCH(QString, format);
    QFETCH(QString, zusatz);
    QFETCH(QString, sql);
    StichRanglistenWahl wahl;
    wahl.stichNr = nr;
    wahl.nurEinVerein = verein;
    wahl.verein = {QStringLiteral("O'Bern"), QStringLiteral("Feld")};
    wahl.sektionenTrennen = sektionen;
    wahl.kategorie = kategorie;
    // An empty optional means no order; the test expects one exactly when the row's format is not
    // empty.
    const auto auftrag = StichRangliste(wahl);
    QCOMPARE(auftrag.has_value(), !format.isEmpty());
    if (!auftrag)
        return;
    QCOMPARE(auftrag->format, format);
    QCOMPARE(auftrag->zusatzText, zusatz);
    // The query parts joined with single spaces must match the expected text exactly.
    QCOMPARE(auftrag->datenAbfrage.join(QLatin1Char(' ')), sql);
    // Competition rankings carry no single-shot query, unlike the ISSF final in wettkampfFormat.
    QVERIFY(auftrag->einzelschussAbfrage.isEmpty());
    // Equal results follow the shooter and his purchase.
    QCOMPARE(auftrag->zeilenSchluessel, (QStringList{"Nr", QStringLiteral("DoppelNr%1").arg(nr)}));
}

void TstEinzelrangliste::vereinsRangliste()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    schuetzenMitResultaten(1, QStringLiteral("Kunst"));
    m_fenster = starteFenster(m_db);
    // Entry 463 is the single-club criterion, as the French table in
    // franzoesischNieVereinsRangliste shows.
    waehleKriterium(463);
    waehleVerein(m_fenster.get(), QStringLiteral("Bern Feldschützen"));
    tickeStich(m_fenster.get(), 1);
    QTest::mouseClick(control<QPushButton>(stich(m_fenster.get(), 1), "ButtonEinzelRangliste"), Qt::LeftButton);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(liste()->ListenFormat(), QStringLiteral("Rangliste Verein Stich 1"));
    QVERIFY(liste()->UniQuerySF2().sql().contains(QStringLiteral("GesamtResultat > 0")));
    // The order's row keys close the query, after the result column.
    QVERIFY(liste()->UniQuerySF2().sql().trimmed().endsWith(QStringLiteral(", Nr, DoppelNr1 ;")));
    // Only the two Bern shooters with a result, best first.
    QCOMPARE(gelisteteNamen(), (QStringList{"Ammann", "Brunner"}));
}

void TstEinzelrangliste::kategorie_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("A") << "A" << "  Kategorie A" << QStringList{"Caflisch", "Ammann"};
    QTest::newRow("D") << "D" << "  Kategorie D" << QStringList{"Brunner"};
    QTest::newRow("leer") << "" << " " << QStringList{"Caflisch", "Ammann", "Brunner"};
}

void TstEinzelrangliste::kategorie()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, zusatz);
    QFETCH(QStringList, namen);
    // Competition 2 is ranked while competition 1 exists beside it without results.
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    fuegeStichEin(m_db.db(), {QStringLiteral("Feld"), 2});
    schuetzenMitResultaten(2, QStringLiteral("Feld"));
    m_fenster = starteFenster(m_db);
    tickeStich(m_fenster.get(), 2);
    // The category is typed into the competition's result field before the button is pressed; an
    // empty field ranks all three shooters.
    stichFeld(m_fenster.get(), 2, "Resultat")->setText(eingabe);
    QTest::mouseClick(control<QPushButton>(stich(m_fenster.get(), 2), "ButtonEinzelRangliste"), Qt::LeftButton);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(liste()->ListenFormat(), QStringLiteral("Rangliste Stich 2"));
    QCOMPARE(liste()->ZusatzText, zusatz);
    QCOMPARE(gelisteteNamen(), namen);
}

void TstEinzelrangliste::sektionen_data()
{
    QTest::addColumn<int>("stamm");
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("Stammsektionen") << 1 << 461 << "  Stammsektionen" << "Rangliste Stich 1"
                                    << QStringList{"Ammann", "Brunner"};
    QTest::newRow("Gastsektionen") << 0 << 461 << "  Gastsektionen" << "Rangliste Stich 1" << QStringList{"Caflisch"};
    // With the single-club criterion the split is ignored: the format names the club and the extra
    // text is a single space.
    QTest::newRow("ein Verein: keine Sektionen")
        << 0 << 463 << " " << "Rangliste Verein Stich 1" << QStringList{"Ammann", "Brunner"};
}

void TstEinzelrangliste::sektionen()
{
    QFETCH(int, stamm);
    QFETCH(int, kriterium);
    QFETCH(QString, zusatz);
    QFETCH(QString, format);
    QFETCH(QStringList, namen);
    // Turns the section split on; `stamm` 1 gives the home sections (Bern), 0 the guest sections
    // (Thun).
    setzeParameter(m_db.db(), QStringLiteral("Ranglistenoptionen 1"), 1, stamm);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    schuetzenMitResultaten(1, QStringLiteral("Kunst"));
    m_fenster = starteFenster(m_db);
    waehleKriterium(kriterium);
    waehleVerein(m_fenster.get(), QStringLiteral("Bern Feldschützen"));
    tickeStich(m_fenster.get(), 1);
    QTest::mouseClick(control<QPushButton>(stich(m_fenster.get(), 1), "ButtonEinzelRangliste"), Qt::LeftButton);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(liste()->ListenFormat(), format);
    QCOMPARE(liste()->ZusatzText, zusatz);
    QCOMPARE(gelisteteNamen(), namen);
}

void TstEinzelrangliste::wettkampfFormat_data()
{
    QTest::addColumn<int>("final");
    QTest::addColumn<QString>("maxWert");
    QTest::addColumn<bool>("verein");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("Final") << 1 << "10.9" << false << "Rangliste ISSF Final"
                           << QStringList{"Caflisch", "Ammann", "Brunner"};
    QTest::newRow("Zehntel") << 0 << "10.9" << false << "Rangliste ISSF Wettkampf 10tels"
                             << QStringList{"Caflisch", "Ammann", "Brunner"};
    QTest::newRow("ganze Punkte") << 0 << "10" << false << "Rangliste ISSF Wettkampf"
                                  << QStringList{"Caflisch", "Ammann", "Brunner"};
    QTest::newRow("Nur 1 Verein") << 1 << "10.9" << true << "Rangliste Wettkampf Verein"
                                  << QStringList{"Ammann", "Brunner"};
}

void TstEinzelrangliste::wettkampfFormat()
{
    QFETCH(int, final);
    QFETCH(QString, maxWert);
    QFETCH(bool, verein);
    QFETCH(QString, format);
    QFETCH(QStringList, namen);
    // ISSF options on, so the competition tab's button builds ISSF formats.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 1);
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Luftgewehr"));
    // A top shot value of 10.9 gives the tenths format and 10 the whole-point one. final = 1 gives
    // the final format, unless one club is chosen.
    w.stich.maxSchussWert = maxWert;
    w.final = final;
    fuegeWettkampfEin(m_db.db(), w);
    schuetzenMitResultaten(1, QStringLiteral("Luftgewehr"), QStringLiteral("10 m G"));
    // A second double and another competition are not ranked.
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1004"), QStringLiteral("Luftgewehr"), 2, QStringLiteral("99"));
    // Either 99 would lead the list if it were counted; the expected names stay the same three.
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1004"), QStringLiteral("Andere"), 1, QStringLiteral("99"));
    m_fenster = starteFenster(m_db);
    waehleWettkampf(m_fenster.get(), QStringLiteral("Luftgewehr"));
    if (verein) {
        waehleKriterium(463);
        waehleVerein(m_fenster.get(), QStringLiteral("Bern Feldschützen"));
    }
    QTest::mouseClick(control<QPushButton>(m_fenster->wettkampf(), "ButtonEinzelRangliste"), Qt::LeftButton);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(liste()->ListenFormat(), format);
    // The list keeps the competition's name and number 1.
    QCOMPARE(liste()->StichName(), QStringLiteral("Luftgewehr"));
    QCOMPARE(liste()->StichNr(), 1);
    QCOMPARE(gelisteteNamen(), namen);
    if (final) {
        // The final carries a single-shot query for double 1 of this competition, spaced exactly
        // as built.
        QCOMPARE(liste()->EinzelschussAbfrage,
                 (QStringList{"SELECT * FROM EinzelSchuesse ", "WHERE StichName  = 'Luftgewehr' ",
                              "AND   DoppelNr   = 1 "}));
        QCOMPARE(liste()->StechschussAbfrage.value(0), QStringLiteral("SELECT * FROM StechSchuesse "));
    }
}

void TstEinzelrangliste::franzoesischNieVereinsRangliste()
{
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 1);
    fuegeWettkampfEin(m_db.db(), wettkampfDefinition(QStringLiteral("Luftgewehr")));
    schuetzenMitResultaten(1, QStringLiteral("Luftgewehr"), QStringLiteral("10 m G"));
    // The language file is written before the window starts, so table 2 can be loaded from it.
    schreibeDatei(m_db.ordner() + QStringLiteral("/SPRACH_TABELLE.FRA"),
                  sprachDatei({{461, "Tous les tireurs"}, {462, "Seulement concours"}, {463, "Une seule soci\xe9t\xe9"},
                               {464, "Soci\xe9t\xe9 + groupes"}}));
    m_fenster = starteFenster(m_db);
    // Loads the French table and redraws the field texts, so the criterion box lists the French
    // entries.
    m_fenster->sprache().LadeSprachTabelle(2);
    m_fenster->ZeigeFelderInSpracheAn();
    waehleWettkampf(m_fenster.get(), QStringLiteral("Luftgewehr"));
    waehleKriterium(463);
    QCOMPARE(m_fenster->auswahlText(), QStringLiteral("Une seule société"));
    // The French text still maps to the single-club choice.
    QCOMPARE(m_fenster->auswahl(), Auswahl::NurEinVerein);
    waehleVerein(m_fenster.get(), QStringLiteral("Bern Feldschützen"));
    QTest::mouseClick(control<QPushButton>(m_fenster->wettkampf(), "ButtonEinzelRangliste"), Qt::LeftButton);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // Yet the ISSF ranking ignores the club: the tenths format with no club in it, and shooters of
    // both clubs.
    QCOMPARE(liste()->ListenFormat(), QStringLiteral("Rangliste ISSF Wettkampf 10tels"));
    QCOMPARE(gelisteteNamen(), (QStringList{"Caflisch", "Ammann", "Brunner"}));
}

void TstEinzelrangliste::finalAlsPdf()
{
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 1);
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Final Luftgewehr"));
    w.stich.anzahlSchuesse = 20;
    w.final = 1;
    fuegeWettkampfEin(m_db.db(), w);
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("1001"), QStringLiteral("Ammann"), QStringLiteral("Hans")});
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), 1,
                              QStringLiteral("206.0"));
    QStringList totale;
    QStringList andere;
    double total = 0;
    // Every shot is 10.3 and stores the running total. The totals after shots 3, 6, 8, 10 and
    // every even shot up to 20 must be printed, and the others from shot 2 on must not. For
    // example shot 3 gives 30.9, shot 8 gives 82.4 and shot 20 gives 206.0. Shot 1 is in neither
    // list, because its total reads like a shot value.
    for (int schuss = 1; schuss <= 20; ++schuss) {
        total += 10.3;
        fuegeEinzelschussEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), schuss, 10.3,
                             total);
        // One decimal, as printed. This also hides the drift of adding 10.3 repeatedly, such as
        // 30.900000000000002 after three shots.
        const QString text = QString::number(total, 'f', 1);
        if (schuss == 3 || schuss == 6 || (schuss >= 8 && schuss % 2 == 0))
            totale << text;
        else if (schuss > 1)
            andere << text;
    }
    m_fenster = starteFenster(m_db);
    waehleWettkampf(m_fenster.get(), QStringLiteral("Final Luftgewehr"));
    QTest::mouseClick(control<QPushButton>(m_fenster->wettkampf(), "ButtonEinzelRangliste"), Qt::LeftButton);
    QCOMPARE(liste()->ListenFormat(), QStringLiteral("Rangliste ISSF Final"));

    const QString pdf = m_db.ordner() + QStringLiteral("/final.pdf");
    // The engine's printer writes a PDF into the database folder so that its text can be read
    // back.
    liste()->drucker().setOutputFormat(QPrinter::PdfFormat);
    liste()->drucker().setOutputFileName(pdf);
    liste()->ListeDrucken(QStringLiteral("Schuetzen"), QString(), 999, QStringLiteral("Rangliste ISSF Final"));
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());

    const QString text = DruckTest::pdfText(pdf);
    QStringList gelesen;
    // Keeps, in document order, the words that equal an expected total, up to as many as expected.
    // These must appear in shot order; later repeats of a total are not checked.
    for (const QString& wort : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (totale.contains(wort) && gelesen.size() < totale.size())
            gelesen << wort;
    QCOMPARE(gelesen, totale);
    // Exactly the 20 shot values. A printed total after shot 1 would also read 10.3 and raise the
    // count, while no later total contains 10.3 as text; 103.0, for example, does not.
    QCOMPARE(text.count(QStringLiteral("10.3")), 20);
    for (const QString& ohne : andere)
        QVERIFY2(!text.contains(ohne), qPrintable(ohne));
    QVERIFY(text.contains(QStringLiteral("Ammann")));
}

QTEST_MAIN(TstEinzelrangliste)
#include "tst_einzelrangliste.moc"
