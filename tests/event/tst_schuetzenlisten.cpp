// The grid of the registration desk: alphabetical list and ranking, the four
// selections, loading a row, on a real event database with the window offscreen.
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"

#include "ui/SeitenGridModell.h"
#include "text/SpaltenTitel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

#include <numeric>

namespace {

} // namespace

// Each test slot runs with data freshly rebuilt by init and a new window opened by starteFenster.
// Each _data slot feeds the rows of the slot of the same name. Checks on the grid go through
// gridSpalte, which reads one column of the grid model top to bottom.
class TstSchuetzenListen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listen_data();
    void listen();
    void umschaltenZwischenListen_data();
    void umschaltenZwischenListen();
    void spaltenUeberschriften_data();
    void spaltenUeberschriften();
    void spaltenTitelUndSortieren();
    void gruppenAnsichtUebergibtSchuetzen();
    void vereinswechselLeertMaske_data();
    void vereinswechselLeertMaske();
    void zeileLaden_data();
    void zeileLaden();
    void speichernBleibtBeimSchuetzen();
    void langeListeNachDemSpeichern();
    void issfNurWettkampf_data();
    void issfNurWettkampf();

private:
    // The event database is kept for the whole class. init empties it and fills it again, so no
    // test sees shooters, groups or results left by another.
    TestDatenbank m_db;
    // Rebuilt in init before any window opens. Tests read its fehlerTexte to require that no error
    // message came up during the steps.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Owned here so cleanup can destroy the window after every test row, before init rewrites the
    // database for the next one.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstSchuetzenListen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_db.db();
    // Five shooters are entered with results 87.5, 90, none (NULL), 95 and 0. The ranking checks
    // below rely on these: only the three with a result above zero rank, from highest down. That
    // gives Amrein 95, Meier 90, Müller 87.5.
    leereFest(db);
    // Without this, a German language table written by umschaltenZwischenListen would stay on disk
    // and change button texts in later tests.
    QFile::remove(QDir(m_db.ordner()).filePath(QStringLiteral("SPRACH_TABELLE.DEU")));
    // The club name holds apostrophes, so the list queries are checked with a quote inside the
    // selected club.
    const QString aarau = QStringLiteral("Schützen 'Alte Garde'");
    fuegeVereinEin(db, QStringLiteral("Bern"), QStringLiteral("Feldschützen"));
    fuegeVereinEin(db, QStringLiteral("Aarau"), aarau);
    fuegeSchuetzeEin(db, {"1", "Müller", "Hans", "Bern", "Feldschützen", "", 1980, "87.5"});
    fuegeSchuetzeEin(db, {"2", "Meier", "Fritz", "Bern", "Feldschützen", "", 1960, "90"});
    fuegeSchuetzeEin(db, {"3", "Zaugg", "Ueli", "Bern", "Feldschützen", "", 1990, "NULL"});
    fuegeSchuetzeEin(db, {"4", "Amrein", "Eva", "Aarau", aarau, "", 1985, "95"});
    fuegeSchuetzeEin(db, {"5", "Keller", "Rolf", "Aarau", aarau, "", 1970, "0"});
    // Shooter 1 (Müller) goes into two groups of the Bern club. The group view therefore lists him
    // twice, once per group, while Meier and Zaugg appear once with an empty group.
    for (const char* gruppe : {"Adler", "Bären"})
        db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, "
                                  "VereinNameGS, SchuetzeNrGS) VALUES ('%1', 'Art %1', 'Bern', 'Feldschützen', '1')")
                       .arg(QString::fromUtf8(gruppe)));
}

void TstSchuetzenListen::cleanup()
{
    // Destroying the window here, not at the next assignment, means no window from a failed row is
    // still open when init changes the data.
    m_fenster.reset();
}

void TstSchuetzenListen::listen_data()
{
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<QString>("verein");
    QTest::addColumn<bool>("rangliste");
    QTest::addColumn<QStringList>("namen");
    // Criterion 0 is all shooters in name order. With the ranking, Keller (0) and Zaugg (no
    // result) drop out.
    QTest::newRow("alle, alfabetisch") << 0 << "" << false
                                       << QStringList{"Amrein", "Keller", "Meier", "Müller", "Zaugg"};
    QTest::newRow("alle, Rangliste") << 0 << "" << true << QStringList{"Amrein", "Meier", "Müller"};
    QTest::newRow("ein Verein") << 1 << "Bern Feldschützen" << false << QStringList{"Meier", "Müller", "Zaugg"};
    // Expects the apostrophe club to match its two shooters, so the quote must reach the database
    // as part of the name.
    QTest::newRow("ein Verein mit Hochkomma") << 1 << "Aarau Schützen 'Alte Garde'" << false
                                              << QStringList{"Amrein", "Keller"};
    QTest::newRow("ein Verein, Rangliste") << 1 << "Bern Feldschützen" << true << QStringList{"Meier", "Müller"};
    // Criterion 2 is the club with its groups. Müller comes twice, once for Adler and once for
    // Bären. In the ranking he appears only once.
    QTest::newRow("Verein mit Gruppen: zweimal Müller")
        << 2 << "Bern Feldschützen" << false << QStringList{"Meier", "Müller", "Müller", "Zaugg"};
    QTest::newRow("Verein mit Gruppen, Rangliste") << 2 << "Bern Feldschützen" << true
                                                   << QStringList{"Meier", "Müller"};
    // Criterion 1 with no club chosen must give an empty list and a count of 0, not every shooter.
    QTest::newRow("ein Verein, keiner gewählt") << 1 << "" << false << QStringList{};
}

void TstSchuetzenListen::listen()
{
    QFETCH(int, kriterium);
    QFETCH(QString, verein);
    QFETCH(bool, rangliste);
    QFETCH(QStringList, namen);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // An empty club string leaves the combo box as the window opened it.
    if (!verein.isEmpty())
        control<QComboBox>(f, "SchuetzeVerein")->setCurrentText(verein);
    // The criterion is set after the club, so the list is built for the club already chosen.
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(kriterium);
    if (rangliste)
        QTest::mouseClick(control<QPushButton>(f, "ButtonSortieren"), Qt::LeftButton);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
    // The count label must match the rows shown, including the second Müller row in the group
    // view.
    QCOMPARE(control<QLabel>(f, "AnzahlRecords")->text(), QString::number(namen.size()));
    if (kriterium == 2 && !rangliste)
        QCOMPARE(gridSpalte(f, QStringLiteral("GruppenNameGS")), (QStringList{"", "Adler", "Bären", ""}));
}

void TstSchuetzenListen::umschaltenZwischenListen_data()
{
    QTest::addColumn<bool>("sprachDatei");
    QTest::addColumn<QStringList>("knopf");
    QTest::addColumn<QStringList>("label");
    // With the table, the button text alternates at each click. The expected texts come from
    // entries 352 and 353 written in the test.
    QTest::newRow("mit Sprachtabelle") << true << QStringList{"Alfabetisch -->", "Resultate -->", "Alfabetisch -->"}
                                       << QStringList{"Alfabetische Liste", "Rangliste", "Alfabetische Liste"};
    // With no table, the button keeps the text "Resultate -->" at every step, while the label
    // still changes. The label texts come from elsewhere than this file.
    QTest::newRow("leere Sprachtabelle") << false
                                         << QStringList{"Resultate -->", "Resultate -->", "Resultate -->"}
                                         << QStringList{"Alfabetische Liste", "Rangliste", "Alfabetische Liste"};
}

void TstSchuetzenListen::umschaltenZwischenListen()
{
    QFETCH(bool, sprachDatei);
    QFETCH(QStringList, knopf);
    QFETCH(QStringList, label);
    if (sprachDatei) {
        QFile datei(QDir(m_db.ordner()).filePath(QStringLiteral("SPRACH_TABELLE.DEU")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // The helper sprachDatei turns the number–text pairs into file content. The file is
        // written before starteFenster, so the window reads it when it opens.
        datei.write(::sprachDatei({{352, "Resultate -->"}, {353, "Alfabetisch -->"}, {467, "Alfabetische Liste"},
                                   {468, "Rangliste"}}));
    }
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* sortieren = control<QPushButton>(f, "ButtonSortieren");
    const QStringList listen[] = {{"Amrein", "Keller", "Meier", "Müller", "Zaugg"}, {"Amrein", "Meier", "Müller"}};
    // Step 0 is the list as opened, and steps 1 and 2 follow one click each. With schritt % 2,
    // steps 0 and 2 expect the alphabetical list and step 1 the ranking.
    for (int schritt = 0; schritt < 3; ++schritt) {
        if (schritt > 0)
            QTest::mouseClick(sortieren, Qt::LeftButton);
        QCOMPARE(gridSpalte(f, QStringLiteral("Name")), listen[schritt % 2]);
        QCOMPARE(sortieren->text(), knopf.at(schritt));
        QCOMPARE(control<QLabel>(f, "LabelPickliste")->text(), label.at(schritt));
    }
}

void TstSchuetzenListen::spaltenUeberschriften_data()
{
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<QStringList>("titel");
    // Only the first six titles are checked. In the group view "Gruppe" takes column 4 and pushes
    // the club place to column 5.
    QTest::newRow("alle") << 0 << QStringList{"Res.", "Name", "Vorname", "Jahrgang", "Vereinsort", "Verein"};
    QTest::newRow("mit Gruppen") << 2 << QStringList{"Res.", "Name", "Vorname", "Jahrgang", "Gruppe", "Vereinsort"};
}

void TstSchuetzenListen::spaltenUeberschriften()
{
    QFETCH(int, kriterium);
    QFETCH(QStringList, titel);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // The window is shown so the grid gets a real viewport width. The width checks below depend on
    // it.
    f->show();
    // Index 0 picks the first club in the box. The titles of criterion 2 are then checked for a
    // chosen club.
    control<QComboBox>(f, "SchuetzeVerein")->setCurrentIndex(0);
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(kriterium);
    auto* grid = control<QTableView>(f, "DBGridSF");
    QStringList gelesen;
    for (int spalte = 0; spalte < 6; ++spalte)
        gelesen << grid->model()->headerData(spalte, Qt::Horizontal).toString();
    QCOMPARE(gelesen, titel);

    // A result of four digits and the year show whole, and so does every
    // title; where the six columns need more than the list has, it scrolls
    // sideways, else they fill it, and a wider window widens the names alone.
    const auto breiten = [grid] {
        QList<int> b;
        for (int spalte = 0; spalte < 6; ++spalte)
            b << grid->columnWidth(spalte);
        return b;
    };
    const auto summe = [&breiten] {
        const QList<int> b = breiten();
        return std::accumulate(b.cbegin(), b.cend(), 0);
    };
    const QFontMetrics schrift = grid->fontMetrics();
    // "1888.8" stands for a result of four digits with one decimal. The results column must be
    // wider than that text.
    QVERIFY(grid->columnWidth(0) > schrift.horizontalAdvance(QStringLiteral("1888.8")));
    QVERIFY(grid->columnWidth(3) > schrift.horizontalAdvance(QStringLiteral("Jahrgang")));
    for (int spalte = 0; spalte < 6; ++spalte)
        QVERIFY2(grid->columnWidth(spalte) > grid->horizontalHeader()->fontMetrics().horizontalAdvance(titel.at(spalte)),
                 qPrintable(titel.at(spalte)));
    // The six columns together are at least as wide as the viewport, and the horizontal scroll bar
    // is not switched off, so the grid can scroll when they do not fit.
    QVERIFY(summe() >= grid->viewport()->width());
    QVERIFY(grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    const QList<int> vorher = breiten();
    // Widening by 600 pixels gives the columns more room than they need. QTRY_COMPARE waits for
    // the resize events until the columns sum to the viewport width exactly.
    f->resize(f->width() + 600, f->height());
    QTRY_COMPARE(summe(), grid->viewport()->width());
    const QList<int> nachher = breiten();
    // The results and year columns keep their width. Only columns 1 and 5 grow, the name column
    // and the last of the six.
    QCOMPARE(nachher.at(0), vorher.at(0));
    QCOMPARE(nachher.at(3), vorher.at(3));
    QVERIFY(nachher.at(1) > vorher.at(1) && nachher.at(5) > vorher.at(5));
}

void TstSchuetzenListen::spaltenTitelUndSortieren()
{
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* grid = control<QTableView>(f, "DBGridSF");
    // Looks a column up by its database name through SpaltenNameRolle and returns its shown title.
    // If no column matches, the returned "keine Spalte" makes the comparison fail with a readable
    // value.
    const auto titel = [grid](const char* spalte) {
        const QAbstractItemModel* modell = grid->model();
        for (int i = 0; i < modell->columnCount(); ++i)
            if (modell->headerData(i, Qt::Horizontal, SpaltenNameRolle).toString() == QLatin1String(spalte))
                return modell->headerData(i, Qt::Horizontal).toString();
        return QStringLiteral("keine Spalte");
    };
    // Beyond the six columns the window names, every column has a title in words.
    QCOMPARE(titel("NR"), QStringLiteral("Schützen-Nr."));
    QCOMPARE(titel("LIZENZNR"), QStringLiteral("Lizenz-Nr."));
    QCOMPARE(titel("TOTALMUNITION"), QStringLiteral("Patronen"));

    // A click on a title orders the list by it, a second click the other way round.
    const int jahrgang = 3;
    QCOMPARE(gridSpalte(f, QStringLiteral("NAME")), (QStringList{"Amrein", "Keller", "Meier", "Müller", "Zaugg"}));
    const QPoint mitte(grid->horizontalHeader()->sectionViewportPosition(jahrgang) + 10, 5);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, mitte);
    // First click: ascending by year, so 1960 Meier, 1970 Keller, 1980 Müller, 1985 Amrein, 1990
    // Zaugg.
    QCOMPARE(gridSpalte(f, QStringLiteral("JAHRGANG")), (QStringList{"1960", "1970", "1980", "1985", "1990"}));
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, mitte);
    // The second click reverses the order: 1990 Zaugg first and 1960 Meier last.
    QCOMPARE(gridSpalte(f, QStringLiteral("NAME")), (QStringList{"Zaugg", "Amrein", "Müller", "Keller", "Meier"}));
    // Type-ahead still finds a name in the order shown.
    feld(f, "SchuetzeName")->setText(QStringLiteral("K"));
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_E);
    QCOMPARE(aktuelleGridZeile(f), 3);

    // In French the titles follow the language table.
    QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/SPRACH_TABELLE.FRA"),
                        QDir(m_db.ordner()).filePath(QStringLiteral("SPRACH_TABELLE.FRA"))));
    // Loading the table alone is not enough. WechsleSprache must follow it for the grid titles to
    // change.
    f->sprache().LadeSprachTabelle(2);
    f->WechsleSprache();
    QCOMPARE(titel("TOTALMUNITION"), QStringLiteral("Cartouches"));
    QCOMPARE(titel("DAME"), QStringLiteral("Dame"));
}

void TstSchuetzenListen::gruppenAnsichtUebergibtSchuetzen()
{
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    control<QComboBox>(f, "SchuetzeVerein")->setCurrentText(QStringLiteral("Bern Feldschützen"));
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(2);
    QSignalSpy uebergeben(f, &TSFSchuetzen::GruppenMitgliedGewaehlt);
    auto* grid = control<QTableView>(f, "DBGridSF");
    // In the group view, rows 1 and 2 are the two Müller rows, Adler and Bären. Column 1 is the
    // name.
    for (const int zeile : {1, 2}) {
        grid->setCurrentIndex(grid->model()->index(zeile, 1));
        QTest::keyClick(grid, Qt::Key_Return);
    }
    // Each Return emits the signal once. Both carry the same shooter number, club place and club
    // name, whichever group row was chosen.
    QCOMPARE(uebergeben.size(), 2);
    for (const QList<QVariant>& argumente : uebergeben)
        QCOMPARE(argumente, (QList<QVariant>{"1", "Bern", "Feldschützen"}));
    // He is handed over, not loaded; the list stands on him again.
    QCOMPARE(feld(f, "SchuetzeName")->text(), QString());
    QCOMPARE(aktuelleGridZeile(f), 1);
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")).size(), 4);
}

void TstSchuetzenListen::vereinswechselLeertMaske_data()
{
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QString>("name");
    // For a single club, choosing Aarau narrows the list to its two shooters and clears the typed
    // name.
    QTest::newRow("ein Verein") << 1 << QStringList{"Amrein", "Keller"} << "";
    // With all shooters the list does not change, and the typed "Neu" stays. The club choice
    // itself is still shown afterwards.
    QTest::newRow("alle: nur die Auswahl") << 0 << QStringList{"Amrein", "Keller", "Meier", "Müller", "Zaugg"}
                                           << "Neu";
}

void TstSchuetzenListen::vereinswechselLeertMaske()
{
    QFETCH(int, kriterium);
    QFETCH(QStringList, namen);
    QFETCH(QString, name);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* gruppen = control<QWidget>(f, "TSFGruppen");
    // The group view is opened first, so the check can show that choosing a club hides it.
    gruppen->show();
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(kriterium);
    feld(f, "SchuetzeName")->setText(QStringLiteral("Neu"));
    // The club is chosen through the helper waehleVerein, not through setCurrentText as in the
    // other tests.
    waehleVerein(f, QStringLiteral("Aarau Schützen 'Alte Garde'"));
    QVERIFY(!gruppen->isVisible());
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
    QCOMPARE(feld(f, "SchuetzeName")->text(), name);
    QCOMPARE(control<QComboBox>(f, "SchuetzeVerein")->currentText(), QStringLiteral("Aarau Schützen 'Alte Garde'"));
}

void TstSchuetzenListen::zeileLaden_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("Doppelklick") << "doppelklick";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Leertaste") << "leertaste";
}

void TstSchuetzenListen::zeileLaden()
{
    QFETCH(QString, art);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* grid = control<QTableView>(f, "DBGridSF");
    // Row 2 of the alphabetical list is Meier, after Amrein and Keller. Column 1 holds the name.
    const QModelIndex meier = grid->model()->index(2, 1);
    grid->setCurrentIndex(meier);
    if (art == QLatin1String("doppelklick")) {
        // A double-click is a click and a second press that the system marks as double.
        const QPoint punkt = grid->visualRect(meier).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
    } else {
        QTest::keyClick(grid, art == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
    }
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Meier"));
    QCOMPARE(feld(f, "SchuetzeNr")->text(), QStringLiteral("2"));
    // Meier's stored result 90 comes back into the mask with one decimal, as "90.0".
    QCOMPARE(feld(f, "GesamtResultat")->text(), QStringLiteral("90.0"));
    QCOMPARE(control<QComboBox>(f, "SchuetzeVerein")->currentText(), QStringLiteral("Bern Feldschützen"));
    // After a load, the delete button shows.
    QVERIFY(control<QPushButton>(f, "ButtonSchuetzeLoeschen")->isVisible());
}

// After F5 the cursor stands on the shooter saved, also beside a namesake,
// and follows him where a new name moves him in the list.
void TstSchuetzenListen::speichernBleibtBeimSchuetzen()
{
    // A second Meier Fritz, Nr 6, born 1975. In name order the Meiers take rows 2 and 3, and Nr 6
    // is expected on row 3.
    fuegeSchuetzeEin(m_db.db(), {"6", "Meier", "Fritz", "Bern", "Feldschützen", "", 1975, "NULL"});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* grid = control<QTableView>(f, "DBGridSF");
    // Reads the number on the cursor row. This checks the shooter, not just the row index, which
    // could be right by chance.
    const auto nrAmCursor = [&] { return gridSpalte(f, QStringLiteral("Nr")).value(aktuelleGridZeile(f)); };
    grid->setCurrentIndex(grid->model()->index(3, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(feld(f, "SchuetzeNr")->text(), QStringLiteral("6"));

    feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Feldweg 1"));
    f->ButtonSpeichernClick();
    // Saving only a street does not move him. He stays on row 3 and does not jump to his namesake
    // on row 2.
    QCOMPARE(aktuelleGridZeile(f), 3);
    QCOMPARE(nrAmCursor(), QStringLiteral("6"));

    feld(f, "SchuetzeName")->setText(QStringLiteral("Zbinden"));
    f->ButtonSpeichernClick();
    // As Zbinden he sorts after Zaugg, which makes him the last of six rows, row 5.
    QCOMPARE(aktuelleGridZeile(f), 5);
    QCOMPARE(nrAmCursor(), QStringLiteral("6"));
    // Both saves are checked in the database through one concatenated value: the street from the
    // first, the name from the second.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Strasse || Name FROM SFSchuetzen WHERE Nr = '6'")).toString(),
             QStringLiteral("Feldweg 1Zbinden"));
}

// A list longer than a page: after F5 of a shooter far down the grid holds
// the rows around him, his row selected and on screen, and scrolls up to the
// list's start; the next shooter registered in the same window is counted
// without the list being counted again, and a name typed finds its row.
void TstSchuetzenListen::langeListeNachDemSpeichern()
{
    // One statement inserts numbers 1001 to 2000, named Lang0001 to Lang1000. LPAD pads to four
    // digits, so the names sort in number order between Keller and Meier. That makes 1005 shooters
    // in all.
    m_db.db().execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 1000) DO BEGIN "
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, Jahrgang, VereinOrt, VereinName, LizenzNr) "
        "VALUES (1000 + :i, 'Lang' || LPAD(:i, 4, '0'), 'Anna', 1970, 'Bern', 'Feldschützen', 1000 + :i); "
        "i = i + 1; END END"));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* grid = control<QTableView>(f, "DBGridSF");
    auto* modell = qobject_cast<SeitenGridModell*>(grid->model());
    QVERIFY(modell);
    auto* anzahl = control<QLabel>(f, "AnzahlRecords");
    QCOMPARE(anzahl->text(), QStringLiteral("1005"));
    QList<Database::Statement> anweisungen;
    // Every statement the window sends from here on is recorded. The loop near the end checks that
    // none of them counts the list again. The scope guard stops the recording even when a check
    // fails early.
    f->datenbank().setRecording(&anweisungen);
    const auto aufzeichnungEnde = qScopeGuard([f] { f->datenbank().setRecording(nullptr); });
    // The cursor's number is read from the model, because only part of the long list is held in
    // it.
    const auto nrAmCursor = [&] { return modell->wert(grid->currentIndex().row(), QStringLiteral("Nr")).toString(); };
    // The cursor row must intersect the visible viewport and also be selected.
    const auto aufDemSchirm = [grid] {
        return grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex()))
               && grid->selectionModel()->isRowSelected(grid->currentIndex().row());
    };

    feld(f, "SchuetzeNr")->setText(QStringLiteral("1500"));
    // Nr 1500 is the 500th inserted shooter, so the name found is Lang0500.
    f->SucheSchuetzeMitNr();
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Lang0500"));
    feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Weg 5"));
    f->ButtonSpeichernClick();
    QCOMPARE(nrAmCursor(), QStringLiteral("1500"));
    QVERIFY(aufDemSchirm());
    // Fewer rows than the list holds: after the save, the model keeps only the rows around him.
    // The label still shows the full count of 1005.
    QVERIFY(modell->rowCount() < 1005);
    QCOMPARE(anzahl->text(), QStringLiteral("1005"));
    // The cursor on the first row held: the page above is read, the cursor
    // stays on its shooter.
    grid->setCurrentIndex(modell->index(0, 1));
    const QString oben = nrAmCursor();
    QCoreApplication::processEvents();
    QVERIFY(grid->currentIndex().row() > 0);
    QCOMPARE(nrAmCursor(), oben);
    // Scrolled to the top the grid reads on upwards, to the list's start; he
    // stays where the whole list has him (Amrein and Keller come first).
    for (int versuch = 0; versuch < 20 && !modell->amAnfang(); ++versuch) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->minimum());
        QCoreApplication::processEvents();
    }
    QVERIFY(modell->amAnfang());
    // Amrein and Keller come first, then Lang0001 to Lang0500 fill rows 2 to 501. Nr 1500 is on
    // row 501.
    QCOMPARE(modell->findeZeile(QStringLiteral("Nr"), QStringLiteral("1500")), 501);
    QCOMPARE(nrAmCursor(), oben);
    QCOMPARE(modell->wert(0, QStringLiteral("Name")).toString(), QStringLiteral("Amrein"));
    QCOMPARE(modell->wert(2, QStringLiteral("Name")).toString(), QStringLiteral("Lang0001"));

    // The next shooter, new, in the same window.
    QTest::keyClick(feld(f, "SchuetzeVorname"), Qt::Key_F11);
    feld(f, "SchuetzeName")->setText(QStringLiteral("Lang0550"));
    feld(f, "SchuetzeVorname")->setText(QStringLiteral("Beat"));
    feld(f, "SchuetzeJahrgang")->setText(QStringLiteral("1975"));
    waehleVerein(f, QStringLiteral("Bern Feldschützen"));
    f->ButtonSpeichernClick();
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    const QString neu = feld(f, "SchuetzeNr")->text();
    QVERIFY(!neu.isEmpty());
    QCOMPARE(nrAmCursor(), neu);
    QVERIFY(aufDemSchirm());
    // The row just above the new shooter holds the existing Lang0550 (first name Anna), so the new
    // Lang0550 is placed right after his namesake.
    QCOMPARE(modell->wert(grid->currentIndex().row() - 1, QStringLiteral("Name")).toString(),
             QStringLiteral("Lang0550"));
    // The label goes from 1005 to 1006 and the database agrees. The recorded statements show that
    // this count was not read again from the database.
    QCOMPARE(anzahl->text(), QStringLiteral("1006"));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 1006);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Strasse FROM SFSchuetzen WHERE Nr = '1500'")).toString(),
             QStringLiteral("Weg 5"));
    for (const Database::Statement& anweisung : std::as_const(anweisungen)) {
        QVERIFY2(!anweisung.sql.contains(QLatin1String("COUNT(")), qPrintable(anweisung.sql));
        // " ROWS " with spaces matches a row-window clause. The list must not be read that way
        // either.
        QVERIFY2(!anweisung.sql.contains(QLatin1String(" ROWS ")), qPrintable(anweisung.sql));
    }

    // A name typed finds its row far down, and the save after it stays on him.
    QTest::keyClick(feld(f, "SchuetzeVorname"), Qt::Key_F11);
    QLineEdit* name = feld(f, "SchuetzeName");
    name->setFocus();
    // The keys "L", "a", "n" go in one at a time. After "Lan", the cursor stands on the first
    // matching name, Lang0001.
    for (const char* taste : {"L", "a", "n"})
        QTest::keyClick(name, taste[0]);
    QCOMPARE(modell->wert(grid->currentIndex().row(), QStringLiteral("Name")).toString(), QStringLiteral("Lang0001"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1599"));
    f->SucheSchuetzeMitNr();
    f->ButtonSpeichernClick();
    QCOMPARE(nrAmCursor(), QStringLiteral("1599"));
    QVERIFY(aufDemSchirm());
    QCOMPARE(anzahl->text(), QStringLiteral("1006"));
    // Ctrl+End and Ctrl+Home go to the list's last and first shooters, far
    // beyond the rows held around him.
    QVERIFY(!modell->amAnfang() && modell->canFetchMore({}));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    // By name, the list ends with Zaugg, after Meier and Müller.
    QCOMPARE(modell->wert(grid->currentIndex().row(), QStringLiteral("Name")).toString(), QStringLiteral("Zaugg"));
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(modell->wert(grid->currentIndex().row(), QStringLiteral("Name")).toString(), QStringLiteral("Amrein"));
}

void TstSchuetzenListen::issfNurWettkampf_data()
{
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<bool>("rangliste");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("alle") << 0 << false << QStringList{"Amrein", "Keller", "Meier", "Müller", "Zaugg"};
    QTest::newRow("nur Wettkampf") << 1 << false << QStringList{"Meier", "Müller"};
    QTest::newRow("nur Wettkampf, Rangliste") << 1 << true << QStringList{"Meier", "Müller"};
}

void TstSchuetzenListen::issfNurWettkampf()
{
    QFETCH(int, kriterium);
    QFETCH(bool, rangliste);
    QFETCH(QStringList, namen);
    Database& db = m_db.db();
    // The ISSF parameter is switched on before the window opens. It makes the competition box
    // apply and puts "Wettkampf" in column 4 of the plain list.
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 1);
    for (const char* stich : {"Luftgewehr 60", "Final"})
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('%1', 1, '10 m', 'A10')")
                       .arg(QLatin1String(stich)));
    // Meier (2) and Müller (1) have results in Luftgewehr 60, and Amrein (4) only in Final. Only
    // the first two belong to the chosen competition.
    for (const auto& [nr, stich] : {std::pair{"1", "Luftgewehr 60"}, {"2", "Luftgewehr 60"}, {"4", "Final"}})
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz) VALUES ('%1', '%2', 1, 1, 1, 'LG', '10 m')")
                       .arg(QLatin1String(nr), QLatin1String(stich)));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // The competition is chosen before the criterion, so criterion 1 filters on it.
    control<QComboBox>(f, "WettkampfName")->setCurrentText(QStringLiteral("Luftgewehr 60"));
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(kriterium);
    if (rangliste)
        QTest::mouseClick(control<QPushButton>(f, "ButtonSortieren"), Qt::LeftButton);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
    // Column 4 reads "Wettkampf" in the list and "Vereinsort" in the ranking. The ranking keeps
    // Meier 90 ahead of Müller 87.5.
    QCOMPARE(gridModell(f)->headerData(4, Qt::Horizontal).toString(),
             rangliste ? QStringLiteral("Vereinsort") : QStringLiteral("Wettkampf"));
}

// Creates the application the widgets need and runs every slot of the class, each data row in
// turn.
QTEST_MAIN(TstSchuetzenListen)
#include "tst_schuetzenlisten.moc"
