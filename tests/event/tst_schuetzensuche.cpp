// Finding shooters on the registration desk: the searches of the field menus
// and F8, the lookups by number, licence and register number, scanning into
// the remarks field, type-ahead and deleting a shooter.
#include "BildschirmLage.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The four seeded shooters in the order the unfiltered grid lists them; a search that filters
// nothing, or a check that leaves the list alone, expects exactly this list.
const QStringList alleNamen{"D'Alessandro", "Hasenmüller", "Meier", "Müller"};

} // namespace

// Like the save tests, the object and its database live across all slots, so init's inserts define
// each test's starting rows.
class TstSchuetzenSuche : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menueSuche_data();
    void menueSuche();
    void zahlFeldOhneZahl_data();
    void zahlFeldOhneZahl();
    void f8SuchtGleich_data();
    void f8SuchtGleich();
    void sucheMitNummer_data();
    void sucheMitNummer();
    void zeileInMaske();
    void sucheMitLizenz_data();
    void sucheMitLizenz();
    void sucheMitMatrikelNr_data();
    void sucheMitMatrikelNr();
    void scanInBemerkungen_data();
    void scanInBemerkungen();
    void namensanfang_data();
    void namensanfang();
    void loeschen_data();
    void loeschen();
    void loeschenGanzOderGar();
    void suchAnfrageFenster();

private:
    // Sets the numbering parameter before the window starts; tests that type numbers pass 0.
    void starte(int automatisch = 1);

    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// Four shooters chosen so that every search has something to tell apart: Müller has every column
// filled, Hasenmüller is a lady with an empty street and no result, Meier has the oldest year, and
// D'Alessandro has NULL in most columns.
void TstSchuetzenSuche::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_db.db();
    leereFest(db);
    fuegeVereinEin(db, QStringLiteral("Bern"), QStringLiteral("Feldschützen"));
    // The only shooter with GebDat, MatrikelNr, Grad, Einteilung, Bemerkungen, Tel and Mail;
    // zeileInMaske reads these back into the mask.
    db.execute(QStringLiteral(
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, GebDat, Alterskat, "
        "Altersrang, Strasse, PLZ, Ort, Dame, SDatum, GesamtResultat, Bemerkungen, Tel, Mail, MatrikelNr, Grad, "
        "Einteilung, TotalDoppel, TotalMunition) VALUES ('1012345641', 'Müller', 'Hans', 'Bern', 'Feldschützen', "
        "'123456', 1980, '03.04.1980', 'E', 46, 'Bahnhofstr. 1', '3000', 'Bern', 0, '2026.06.05', 87.5, "
        "'Stammgast', '031 111', 'h@m.ch', '123.4567.8901.23', 'Kpl', 'Stab', 25.5, 10)"));
    // Strasse is the empty string here but NULL for D'Alessandro, so the empty searches can be
    // checked on both.
    db.execute(QStringLiteral(
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Strasse, PLZ, Ort, "
        "Dame, SDatum, GesamtResultat, TotalDoppel, TotalMunition) VALUES ('2', 'Hasenmüller', 'Anna', 'Bern', "
        "'Feldschützen', '654321', 1995, '', '3600', 'Thun', 1, '2026.06.06', NULL, 12, 5)"));
    db.execute(QStringLiteral(
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Strasse, PLZ, Ort, "
        "GesamtResultat, TotalDoppel, TotalMunition) VALUES ('3', 'Meier', 'Fritz', 'Bern', 'Feldschützen', "
        "'123999', 1960, 'Gasse 3', '3000', 'Bern', 90, 0, 0)"));
    // The apostrophe is doubled inside the SQL literal; the stored name is D'Alessandro.
    db.execute(QStringLiteral(
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Ort, GesamtResultat) "
        "VALUES ('4', 'D''Alessandro', 'Luca', 'Bern', 'Feldschützen', '', NULL, 'Bern', NULL)"));
}

void TstSchuetzenSuche::cleanup()
{
    m_fenster.reset();
}

void TstSchuetzenSuche::starte(int automatisch)
{
    setzeParameter(m_db.db(), QStringLiteral("Schützen Nummer"), automatisch);
    // The window reads the parameter at startup, so it must be set first.
    m_fenster = starteFenster(m_db);
}

void TstSchuetzenSuche::menueSuche_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QStringList>("namen");

    // Both names contain "müller", which checks that contains and ends-with ignore case over the
    // umlaut.
    const QStringList muellers{"Hasenmüller", "Müller"};
    QTest::newRow("Name enthält mül") << "SchuetzeName" << "mül" << "sb_cont" << muellers;
    // Upper case with Ü still matches Müller: the equal search ignores case.
    QTest::newRow("Name gleich, Gross/klein egal") << "SchuetzeName" << "MÜLLER" << "sb_eq" << QStringList{"Müller"};
    QTest::newRow("Name ungleich") << "SchuetzeName" << "meier" << "sb_noteq"
                                   << QStringList{"D'Alessandro", "Hasenmüller", "Müller"};
    QTest::newRow("Name beginnt mit") << "SchuetzeName" << "me" << "sb_beg" << QStringList{"Meier"};
    QTest::newRow("Name endet mit") << "SchuetzeName" << "LER" << "sb_end" << muellers;
    // Hasenmüller and Müller both end in "ller"; if the underscore matched any character they
    // would be found, so an empty list shows it is taken literally.
    QTest::newRow("Name endet mit _, das ein Zeichen ist") << "SchuetzeName" << "_LER" << "sb_end" << QStringList{};
    QTest::newRow("Name enthält nicht") << "SchuetzeName" << "mül" << "sb_notcont"
                                        << QStringList{"D'Alessandro", "Meier"};
    QTest::newRow("Name mit Hochkomma") << "SchuetzeName" << "d'a" << "sb_cont" << QStringList{"D'Alessandro"};
    // Comparison ignores case: "m" sorts below Meier and Müller but above D'Alessandro and
    // Hasenmüller.
    QTest::newRow("Name grösser") << "SchuetzeName" << "m" << "sb_gt" << QStringList{"Meier", "Müller"};
    QTest::newRow("Name kleiner") << "SchuetzeName" << "h" << "sb_less" << QStringList{"D'Alessandro"};
    QTest::newRow("Vorname") << "SchuetzeVorname" << "anna" << "sb_eq" << QStringList{"Hasenmüller"};
    // 1995 and 1980 are above 1979; Meier's 1960 is not, and D'Alessandro's NULL year is never
    // found by a comparison.
    QTest::newRow("Jahrgang grösser") << "SchuetzeJahrgang" << "1979" << "sb_gt" << muellers;
    QTest::newRow("Jahrgang kleiner oder gleich") << "SchuetzeJahrgang" << "1960" << "sb_lesseq"
                                                  << QStringList{"Meier"};
    QTest::newRow("Jahrgang grösser oder gleich") << "SchuetzeJahrgang" << "1980" << "sb_gteq" << muellers;
    QTest::newRow("Jahrgang kleiner") << "SchuetzeJahrgang" << "1980" << "sb_less" << QStringList{"Meier"};
    QTest::newRow("Jahrgang grösser auf dem Wert") << "SchuetzeJahrgang" << "1980" << "sb_gt"
                                                   << QStringList{"Hasenmüller"};
    QTest::newRow("Jahrgang kleiner oder gleich auf dem Wert") << "SchuetzeJahrgang" << "1980" << "sb_lesseq"
                                                               << QStringList{"Meier", "Müller"};
    QTest::newRow("Jahrgang gleich") << "SchuetzeJahrgang" << "1980" << "sb_eq" << QStringList{"Müller"};
    QTest::newRow("Jahrgang ungleich") << "SchuetzeJahrgang" << "1980" << "sb_noteq"
                                       << QStringList{"Hasenmüller", "Meier"};
    // Only a NULL year counts as empty; there is no other shooter without a year.
    QTest::newRow("Jahrgang leer") << "SchuetzeJahrgang" << "" << "sb_empty" << QStringList{"D'Alessandro"};
    // The empty search finds both the NULL street and the empty string.
    QTest::newRow("Strasse leer") << "SchuetzeStrasse" << "" << "sb_empty"
                                  << QStringList{"D'Alessandro", "Hasenmüller"};
    QTest::newRow("Strasse beginnt") << "SchuetzeStrasse" << "BAHN" << "sb_beg" << QStringList{"Müller"};
    // "Bern" ends in "ern"; Hasenmüller lives in Thun.
    QTest::newRow("Ort endet mit") << "SchuetzeOrt" << "ern" << "sb_end"
                                   << QStringList{"D'Alessandro", "Meier", "Müller"};
    QTest::newRow("PLZ gleich") << "SchuetzePLZ" << "3000" << "sb_eq" << QStringList{"Meier", "Müller"};
    QTest::newRow("PLZ endet mit") << "SchuetzePLZ" << "600" << "sb_end" << QStringList{"Hasenmüller"};
    QTest::newRow("Bemerkungen") << "Bemerkungen" << "STAMM" << "sb_cont" << QStringList{"Müller"};
    QTest::newRow("Telefon") << "Tel" << "031 111" << "sb_eq" << QStringList{"Müller"};
    QTest::newRow("Mail") << "Mail" << "h@" << "sb_beg" << QStringList{"Müller"};
    QTest::newRow("Alterskategorie") << "SchuetzeAlterskategorie" << "E" << "sb_eq" << QStringList{"Müller"};
    QTest::newRow("Gesamtresultat grösser") << "GesamtResultat" << "88" << "sb_gt" << QStringList{"Meier"};
    // A decimal typed with a point must find the stored 87.5.
    QTest::newRow("Gesamtresultat dezimal") << "GesamtResultat" << "87.5" << "sb_eq" << QStringList{"Müller"};
    QTest::newRow("Gesamtresultat leer") << "GesamtResultat" << "" << "sb_empty"
                                         << QStringList{"D'Alessandro", "Hasenmüller"};
    QTest::newRow("Geldtotal") << "TotalDoppel" << "25.5" << "sb_gteq" << QStringList{"Müller"};
    QTest::newRow("Munition") << "TotalMunition" << "5" << "sb_eq" << QStringList{"Hasenmüller"};
    // The typed day without padding is compared with the stored 2026.06.06.
    QTest::newRow("Datum") << "SchuetzeDatum" << "6.6.2026" << "sb_eq" << QStringList{"Hasenmüller"};
    // Only Müller's 2026.06.05 is earlier; Meier and D'Alessandro have no date and are not found.
    QTest::newRow("Datum kleiner") << "SchuetzeDatum" << "06.06.2026" << "sb_less" << QStringList{"Müller"};
    QTest::newRow("Dame") << "Dame" << "1" << "sb_eq" << QStringList{"Hasenmüller"};
    // The birth date field does not search: the grid keeps all four shooters.
    QTest::newRow("Geburtsdatum sucht nicht") << "SchuetzeGebDat" << "03.04.1980" << "sb_eq" << alleNamen;
}

void TstSchuetzenSuche::menueSuche()
{
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(QString, aktion);
    QFETCH(QStringList, namen);
    starte();
    auto* f = m_fenster.get();
    // Every field name in the data is an object name of the window; a missing one would make
    // control fail before the search.
    QWidget* suchFeld = control<QWidget>(f, feldName.toLatin1().constData());
    // The lady checkbox is searched by its checked state, so "1" ticks it and anything else
    // unticks it.
    if (auto* box = qobject_cast<QCheckBox*>(suchFeld))
        box->setChecked(wert == QLatin1String("1"));
    else
        qobject_cast<QLineEdit*>(suchFeld)->setText(wert);
    // These fields open the numeric menu, the rest the text menu; the lady checkbox and the birth
    // date belong to the numeric one.
    const bool zahlFeld = QStringList{"SchuetzeJahrgang", "GesamtResultat", "TotalDoppel", "TotalMunition",
                                      "SchuetzeDatum", "Dame", "SchuetzeGebDat"}
                              .contains(feldName);
    auto* menue = control<QMenu>(f, zahlFeld ? "PopupSuchkritNum" : "PopupSuchkritText");
    // The right click marks the field the menu action will search on.
    QTest::mouseClick(suchFeld, Qt::RightButton, {}, QPoint(5, 5));
    // The action is found by object name, such as sb_cont, and triggered directly instead of
    // choosing it in an opened menu.
    control<QAction>(menue, aktion.toLatin1().constData())->trigger();

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
    // The count label shows the number of rows found.
    QCOMPARE(control<QLabel>(f, "AnzahlRecords")->text(), QString::number(namen.size()));
    if (feldName == QLatin1String("SchuetzeDatum"))
        QCOMPARE(feld(f, "SchuetzeDatum")->text().size(), 10);
    // The menu acts on the field of the last mouse press, once.
    if (auto* box = qobject_cast<QCheckBox*>(suchFeld))
        box->toggle();
    else
        qobject_cast<QLineEdit*>(suchFeld)->setText(QStringLiteral("zzz"));
    // The field now holds another value, but without a new right click the grid must stay as it
    // is.
    control<QAction>(menue, aktion.toLatin1().constData())->trigger();
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
}

void TstSchuetzenSuche::zahlFeldOhneZahl_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    // Each row is a value that is not a number; the apostrophe also checks that it never reaches
    // the SQL text.
    QTest::newRow("Jahrgang") << "SchuetzeJahrgang" << "abc";
    QTest::newRow("Jahrgang mit Hochkomma") << "SchuetzeJahrgang" << "19'80";
    QTest::newRow("Munition") << "TotalMunition" << "1x";
}

void TstSchuetzenSuche::zahlFeldOhneZahl()
{
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    starte();
    auto* f = m_fenster.get();
    QLineEdit* suchFeld = feld(f, feldName.toLatin1().constData());
    suchFeld->setText(wert);
    QTest::keyClick(suchFeld, Qt::Key_F8);
    // One error dialog and no search: the grid still lists all four shooters.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(!m_dialoge->fehlerTexte.first().isEmpty());
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), alleNamen);
}

void TstSchuetzenSuche::f8SuchtGleich_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<int>("zusatz");
    QTest::addColumn<QStringList>("namen");
    // F8 searches for equal values, ignoring case: "meier" finds Meier.
    QTest::newRow("Name") << "meier" << "" << "SchuetzeName" << int(Qt::NoModifier) << QStringList{"Meier"};
    // With a first name filled in, both must match; here F8 is pressed in the first name field.
    QTest::newRow("Name und Vorname") << "müller" << "HANS" << "SchuetzeVorname" << int(Qt::NoModifier)
                                      << QStringList{"Müller"};
    // Meier's first name is Fritz, so name and first name together match no row.
    QTest::newRow("Vorname passt nicht zum Namen") << "meier" << "hans" << "SchuetzeVorname" << int(Qt::NoModifier)
                                                   << QStringList{};
    // Shift+F8 does not search, and the grid keeps all names.
    QTest::newRow("Shift+F8 sucht nicht") << "meier" << "" << "SchuetzeName" << int(Qt::ShiftModifier) << alleNamen;
}

void TstSchuetzenSuche::f8SuchtGleich()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, feldName);
    QFETCH(int, zusatz);
    QFETCH(QStringList, namen);
    starte();
    auto* f = m_fenster.get();
    feld(f, "SchuetzeName")->setText(name);
    feld(f, "SchuetzeVorname")->setText(vorname);
    QTest::keyClick(feld(f, feldName.toLatin1().constData()), Qt::Key_F8, Qt::KeyboardModifiers(zusatz));
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), namen);
}

void TstSchuetzenSuche::sucheMitNummer_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<bool>("mitEnter");
    QTest::addColumn<QString>("nummerDanach");
    QTest::addColumn<QString>("name");
    // Leaving the field and Enter both look the number up; the data differ in what the grid shows
    // afterwards.
    QTest::newRow("vorhanden, Feld verlassen") << "3" << false << "3" << "Meier";
    QTest::newRow("vorhanden, Enter") << "3" << true << "3" << "Meier";
    // An unknown number is cleared from the field and no error is shown.
    QTest::newRow("unbekannt") << "99" << false << "" << "";
    QTest::newRow("unbekannt, Enter") << "99" << true << "" << "";
    QTest::newRow("leer") << "" << false << "" << "";
    // A number with an apostrophe finds nothing and gives no error dialog.
    QTest::newRow("mit Hochkomma") << "3'" << false << "" << "";
}

void TstSchuetzenSuche::sucheMitNummer()
{
    QFETCH(QString, nummer);
    QFETCH(bool, mitEnter);
    QFETCH(QString, nummerDanach);
    QFETCH(QString, name);
    // Manual numbering, so the number field is where a number is typed in to look it up.
    starte(0);
    auto* f = m_fenster.get();
    QLineEdit* nummerFeld = feld(f, "SchuetzeNr");
    nummerFeld->setFocus();
    // Typed with the focus in the field, so leaving it or Enter triggers the lookup.
    QTest::keyClicks(nummerFeld, nummer);
    if (mitEnter)
        QTest::keyClick(nummerFeld, Qt::Key_Return);
    else
        feld(f, "SchuetzeName")->setFocus();
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(nummerFeld->text(), nummerDanach);
    QCOMPARE(feld(f, "SchuetzeName")->text(), name);
    // The delete button shows only when a shooter was found.
    QCOMPARE(control<QPushButton>(f, "ButtonSchuetzeLoeschen")->isVisible(), !name.isEmpty());
    // Leaving the field shows the whole list again; Enter leaves the shooter found.
    if (!mitEnter)
        QCOMPARE(gridSpalte(f, QStringLiteral("Name")), alleNamen);
}

void TstSchuetzenSuche::zeileInMaske()
{
    starte(0);
    auto* f = m_fenster.get();
    // Müller's ten-digit number, the shooter whose every column is filled.
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1012345641"));
    QTest::keyClick(feld(f, "SchuetzeNr"), Qt::Key_Return);
    // Every field the lookup fills, with the text it must show: 25.5 is shown as 25.50, the result
    // as 87.5, the date padded.
    const std::pair<const char*, const char*> erwartet[] = {
        {"SchuetzeNr", "1012345641"}, {"LizenzNr", "123456"},  {"SchuetzeName", "Müller"},
        {"SchuetzeVorname", "Hans"},  {"SchuetzeGebDat", "03.04.1980"}, {"SchuetzeJahrgang", "1980"},
        {"SchuetzeAlterskategorie", "E"}, {"SchuetzeAltersrang", "46"}, {"SchuetzeStrasse", "Bahnhofstr. 1"},
        {"SchuetzePLZ", "3000"},      {"SchuetzeOrt", "Bern"},  {"GesamtResultat", "87.5"},
        {"TotalDoppel", "25.50"},     {"TotalMunition", "10"},  {"Bemerkungen", "Stammgast"},
        {"Tel", "031 111"},           {"Mail", "h@m.ch"},       {"MatrikelNr", "123.4567.8901.23"},
        {"Grad", "Kpl"},              {"Einteilung", "Stab"},   {"SchuetzeDatum", "05.06.2026"}};
    for (const auto& [name, text] : erwartet)
        QVERIFY2(feld(f, name)->text() == QString::fromUtf8(text), name);
    QVERIFY(!control<QCheckBox>(f, "Dame")->isChecked());
    QCOMPARE(control<QComboBox>(f, "SchuetzeVerein")->currentText(), QStringLiteral("Bern Feldschützen"));

    // A shooter without result or totals and with a club saved since start-up.
    fuegeVereinEin(m_db.db(), QStringLiteral("Thun"), QStringLiteral("Stadtschützen"));
    // NULL totals check how the mask shows a shooter who has none.
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET VereinOrt = 'Thun', VereinName = 'Stadtschützen', "
                                     "TotalDoppel = NULL, TotalMunition = NULL WHERE Nr = '2'"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("2"));
    QTest::keyClick(feld(f, "SchuetzeNr"), Qt::Key_Return);
    QCOMPARE(feld(f, "GesamtResultat")->text(), QString());
    // NULL totals appear as 0.00 and 0, while a NULL result stays an empty field.
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("0.00"));
    QCOMPARE(feld(f, "TotalMunition")->text(), QStringLiteral("0"));
    // Hasenmüller has no birth date, so the field left by Müller must be cleared, not kept.
    QCOMPARE(feld(f, "SchuetzeGebDat")->text(), QString());
    QVERIFY(control<QCheckBox>(f, "Dame")->isChecked());
    // The combo box shows the club added since startup.
    QCOMPARE(control<QComboBox>(f, "SchuetzeVerein")->currentText(), QStringLiteral("Thun Stadtschützen"));
}

void TstSchuetzenSuche::sucheMitLizenz_data()
{
    QTest::addColumn<QString>("lizenz");
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fragen");
    QTest::addColumn<QStringList>("fehler");
    QTest::addColumn<QStringList>("uebernommen");

    // The question names the club's town and name from VVAVereine.
    const QString frage = QStringLiteral("Schütze nicht vorhanden! Möchten Sie seinen Verein Thun SG Thun laden?");
    // The licence is searched by its beginning: 12345 finds Müller's 123456 but not Meier's
    // 123999.
    QTest::newRow("Anfang der Lizenz") << "12345" << QList<bool>{} << "Müller" << QStringList{} << QStringList{}
                                       << QStringList{};
    // Found only in the VVA copy, whose section 4711 exists: answering yes asks the window to take
    // over the club, and the shooter the signal handler adds is then shown.
    QTest::newRow("VVA-Kopie, Verein laden") << "5555" << QList<bool>{true} << "Zaugg" << QStringList{frage}
                                             << QStringList{} << QStringList{"4711"};
    // Answering no takes over nothing and leaves the mask without a name.
    QTest::newRow("VVA-Kopie, nicht laden") << "5555" << QList<bool>{false} << "" << QStringList{frage}
                                            << QStringList{} << QStringList{};
    // Section 9999 has no club in VVAVereine, so nothing is asked and nothing is reported.
    QTest::newRow("VVA-Kopie ohne Verein") << "6666" << QList<bool>{} << "" << QStringList{} << QStringList{}
                                           << QStringList{};
    // A licence found neither in the event nor in the VVA copy gives exactly this error.
    QTest::newRow("nirgends") << "777" << QList<bool>{} << "" << QStringList{}
                              << QStringList{"Schütze nicht vorhanden (auch in der VVA-Kopie nicht)!"}
                              << QStringList{};
}

void TstSchuetzenSuche::sucheMitLizenz()
{
    QFETCH(QString, lizenz);
    QFETCH(QList<bool>, antworten);
    QFETCH(QString, name);
    QFETCH(QStringList, fragen);
    QFETCH(QStringList, fehler);
    QFETCH(QStringList, uebernommen);
    Database& db = m_db.db();
    // Section 4711 is the one club in the VVA copy.
    db.execute(QStringLiteral("INSERT INTO VVAVereine (SSVSektNr, VereinOrt, VereinName) VALUES ('4711', 'Thun', "
                              "'SG Thun')"));
    // Licence 555501 begins with 5555 and belongs to section 4711.
    db.execute(QStringLiteral("INSERT INTO VVASchuetzen (LizenzNr, SSVSektNr, SName, SVorname, GebDat) VALUES "
                              "('555501', '4711', 'Zaugg', 'Ueli', '01.02.1970')"));
    // Licence 666601 belongs to section 9999, which has no club row.
    db.execute(QStringLiteral("INSERT INTO VVASchuetzen (LizenzNr, SSVSektNr, SName, SVorname) VALUES ('666601', "
                              "'9999', 'Ohne', 'Verein')"));
    starte();
    auto* f = m_fenster.get();
    // Each answer is used by one question in order; rows without a question enqueue none.
    for (const bool antwort : antworten)
        m_dialoge->antworten.enqueue(antwort);
    // What the clubs window does with the section: the club's shooters arrive.
    QStringList sektionen;
    // The lambda captures sektionen by reference; the connection ends when the window is destroyed
    // in cleanup, before the list goes out of scope.
    connect(f, &TSFSchuetzen::VVAVereinUebernehmen, this, [&](const QString& sektion) {
        sektionen << sektion;
        // Stores shooter 9 with licence 555501, so the search after taking over the club finds
        // Zaugg among the event's shooters.
        fuegeSchuetzeEin(m_db.db(), {QStringLiteral("9"), QStringLiteral("Zaugg"), QStringLiteral("Ueli"),
                                     QStringLiteral("Thun"), QStringLiteral("SG Thun"), QStringLiteral("555501")});
    });
    // A number is put in the field first, so the rows without a find can show that it is cleared.
    feld(f, "SchuetzeNr")->setText(QStringLiteral("3"));
    feld(f, "LizenzNr")->setText(lizenz);
    QTest::keyClick(feld(f, "LizenzNr"), Qt::Key_F8);
    QCOMPARE(m_dialoge->fragen, fragen);
    QCOMPARE(m_dialoge->fehlerTexte, fehler);
    QCOMPARE(sektionen, uebernommen);
    QCOMPARE(feld(f, "SchuetzeName")->text(), name);
    // Without a find the number typed beforehand is cleared.
    if (name.isEmpty())
        QCOMPARE(feld(f, "SchuetzeNr")->text(), QString());
}

void TstSchuetzenSuche::sucheMitMatrikelNr_data()
{
    QTest::addColumn<QString>("matrikel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fehler");
    // The register number is searched with contains: 123.45 lies inside Müller's 123.4567.8901.23.
    QTest::newRow("Anfang") << "123.45" << "Müller" << QStringList{};
    // An unknown register number gives this error and puts the cursor into the name field.
    QTest::newRow("unbekannt") << "999" << "" << QStringList{"Schütze nicht vorhanden!"};
    // An empty field searches for nothing and shows no error.
    QTest::newRow("leer") << "" << "" << QStringList{};
}

void TstSchuetzenSuche::sucheMitMatrikelNr()
{
    QFETCH(QString, matrikel);
    QFETCH(QString, name);
    QFETCH(QStringList, fehler);
    starte();
    auto* f = m_fenster.get();
    feld(f, "MatrikelNr")->setText(matrikel);
    // Right-click first, so the menu action below applies to the register number field.
    QTest::mouseClick(feld(f, "MatrikelNr"), Qt::RightButton, {}, QPoint(5, 5));
    control<QAction>(control<QMenu>(f, "PopupSuchkritText"), "sb_cont")->trigger();
    QCOMPARE(m_dialoge->fehlerTexte, fehler);
    QCOMPARE(feld(f, "SchuetzeName")->text(), name);
    if (!fehler.isEmpty())
        QCOMPARE(QApplication::focusWidget(), feld(f, "SchuetzeName"));
}

void TstSchuetzenSuche::scanInBemerkungen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("zusatz");
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bemerkungen");
    QTest::newRow("Schützennummer, 11 Zeichen") << "I1012345641" << int(Qt::NoModifier) << "SchuetzeNr"
                                                << "1012345641" << "Müller" << "Stammgast";
    // C with eight characters fills the licence with the six after the letter; "C1234567" gives
    // 123456, the final character is not kept.
    QTest::newRow("Lizenz, 8 Zeichen") << "C1234567" << int(Qt::NoModifier) << "LizenzNr" << "123456" << "Müller"
                                       << "Stammgast";
    // A licence code of the wrong length is not a code: the text stays in the remarks and nothing
    // is looked up.
    QTest::newRow("Lizenz, 6 Zeichen: kein Code") << "C12345" << int(Qt::NoModifier) << "LizenzNr" << "" << ""
                                                  << "C12345";
    // R with thirteen digits is written in groups of 3, 4, 4 and 2: 1234567890123 becomes
    // 123.4567.8901.23.
    QTest::newRow("Matrikel, 14 Zeichen") << "R1234567890123" << int(Qt::NoModifier) << "MatrikelNr"
                                          << "123.4567.8901.23" << "Müller" << "Stammgast";
    QTest::newRow("Matrikel, 13 Zeichen: kein Code") << "R123456789012" << int(Qt::NoModifier) << "MatrikelNr" << ""
                                                     << "" << "R123456789012";
    // A well-formed code with an unknown number leaves all three fields empty.
    QTest::newRow("unbekannte Nummer") << "I9999999999" << int(Qt::NoModifier) << "SchuetzeNr" << "" << "" << "";
    // Shift+F3 does not scan: the typed text stays in the remarks.
    QTest::newRow("Shift+F3") << "I1012345641" << int(Qt::ShiftModifier) << "SchuetzeNr" << "" << ""
                              << "I1012345641";
}

void TstSchuetzenSuche::scanInBemerkungen()
{
    QFETCH(QString, code);
    QFETCH(int, zusatz);
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(QString, name);
    QFETCH(QString, bemerkungen);
    starte();
    auto* f = m_fenster.get();
    QLineEdit* bemerkungenFeld = feld(f, "Bemerkungen");
    bemerkungenFeld->setFocus();
    // The scanner's characters arrive like key strokes into the remarks field, and F3 ends the
    // code.
    QTest::keyClicks(bemerkungenFeld, code);
    QTest::keyClick(bemerkungenFeld, Qt::Key_F3, Qt::KeyboardModifiers(zusatz));
    QCOMPARE(feld(f, feldName.toLatin1().constData())->text(), wert);
    QCOMPARE(feld(f, "SchuetzeName")->text(), name);
    // When a shooter is found the remarks show his stored remark instead of the scanned code.
    QCOMPARE(bemerkungenFeld->text(), bemerkungen);
}

void TstSchuetzenSuche::namensanfang_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("zeile");
    // The grid is sorted by name: 0 D'Alessandro, 1 Hasenmüller, 2 Meier, 3 Müller.
    QTest::newRow("h") << "h" << 1;
    QTest::newRow("M") << "M" << 2;
    // "mü" stays on row 2 because the ü does not move the cursor; "mül" then reaches Müller on row
    // 3.
    QTest::newRow("Umlaut zählt nicht als Buchstabe") << "mü" << 2;
    QTest::newRow("mül") << "mül" << 3;
    // "mei" reaches Meier, and a fourth letter no longer moves the cursor.
    QTest::newRow("vierter Buchstabe ändert nichts") << "meil" << 2;
    // With no name matching, the cursor goes to row 0.
    QTest::newRow("kein Treffer") << "x" << 0;
}

void TstSchuetzenSuche::namensanfang()
{
    QFETCH(QString, getippt);
    QFETCH(int, zeile);
    starte();
    auto* f = m_fenster.get();
    QLineEdit* name = feld(f, "SchuetzeName");
    name->setFocus();
    for (const QChar zeichen : getippt) {
        const Qt::Key taste = zeichen == QChar(0xfc) ? Qt::Key_Udiaeresis : Qt::Key(zeichen.toUpper().unicode());
        // The event carries both the key code and the character itself, so the field receives ü as
        // text.
        QTest::sendKeyEvent(QTest::Click, name, taste, QString(zeichen), Qt::NoModifier);
    }
    QCOMPARE(aktuelleGridZeile(f), zeile);
}

void TstSchuetzenSuche::loeschen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TstSchuetzenSuche::loeschen()
{
    QFETCH(bool, ja);
    Database& db = m_db.db();
    // Shooter 2 gets the same related rows as 3, so the checks can see that only 3's rows go.
    for (const QString& nr : {QStringLiteral("3"), QStringLiteral("2")}) {
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz) VALUES ('%1', 'Stich', 1, 1, 1, 'Stgw-90', '300 m')")
                       .arg(nr));
        db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr) "
                                  "VALUES ('%1', 'Stich', 1, 1)")
                       .arg(nr));
        db.execute(QStringLiteral("INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, "
                                  "StechSchussNr) VALUES ('%1', 'Stich', 1, 1, 1)")
                       .arg(nr));
        db.execute(QStringLiteral("INSERT INTO Passen (SchuetzeNr, StichName, DoppelNr, PasseNr, PassenTotal) "
                                  "VALUES ('%1', 'Stich', 1, 1, 98.5)")
                       .arg(nr));
        // The group row links the shooter through SchuetzeNrGS, not SchuetzeNr.
        db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, "
                                  "VereinNameGS, SchuetzeNrGS) VALUES ('G1', 'Gruppe', 'Bern', 'Feldschützen', '%1')")
                       .arg(nr));
    }
    // Manual numbering, so Enter in the number field loads shooter 3.
    starte(0);
    auto* f = m_fenster.get();
    // The answer to the delete question: yes deletes, no keeps everything.
    m_dialoge->antworten.enqueue(ja);
    feld(f, "SchuetzeNr")->setText(QStringLiteral("3"));
    QTest::keyClick(feld(f, "SchuetzeNr"), Qt::Key_Return);
    auto* knopf = control<QPushButton>(f, "ButtonSchuetzeLoeschen");
    QVERIFY(knopf->isVisible());
    QTest::mouseClick(knopf, Qt::LeftButton);

    // The question is asked once, with this text, whatever the answer.
    QCOMPARE(m_dialoge->fragen,
             QStringList{"Wollen Sie diesen Schützen mit allen Resultaten wirklich löschen ?"});
    // Rows of shooter 3 expected after the answer: none after yes, one after no.
    const int bleibt = ja ? 0 : 1;
    for (const QString& abfrage : {QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE Nr = '%1'"),
                                   QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE SchuetzeNr = '%1'"),
                                   QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse WHERE SchuetzeNr = '%1'"),
                                   QStringLiteral("SELECT COUNT(*) FROM StechSchuesse WHERE SchuetzeNr = '%1'"),
                                   QStringLiteral("SELECT COUNT(*) FROM Passen WHERE SchuetzeNr = '%1'"),
                                   QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzen WHERE SchuetzeNrGS = '%1'")}) {
        QCOMPARE(m_db.wert(abfrage.arg(QStringLiteral("3"))).toInt(), bleibt);
        // Shooter 2 keeps his row in every table in both cases.
        QCOMPARE(m_db.wert(abfrage.arg(QStringLiteral("2"))).toInt(), 1);
    }
    if (!ja) {
        // After no the mask still shows Meier and nothing else is checked.
        QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Meier"));
        return;
    }
    QCOMPARE(feld(f, "SchuetzeNr")->text(), QString());
    QCOMPARE(feld(f, "SchuetzeName")->text(), QString());
    QVERIFY(!knopf->isVisible());
    // Meier is gone from the grid, the other three keep their order.
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), (QStringList{"D'Alessandro", "Hasenmüller", "Müller"}));
    // The cursor stands where his name was: on the first name beginning like it.
    QCOMPARE(aktuelleGridZeile(f), 0);
    // After the deletion the cursor waits in the club field.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SchuetzeVerein"));
}

// A refusal on his last rows leaves the shooter whole: the deletion is one transaction.
void TstSchuetzenSuche::loeschenGanzOderGar()
{
    Database& db = m_db.db();
    db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz) VALUES ('3', 'Stich', 1, 1, 1, 'Stgw-90', '300 m')"));
    db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, "
                              "SchuetzeNrGS) VALUES ('G1', 'Gruppe', 'Bern', 'Feldschützen', '3')"));
    db.execute(QStringLiteral("CREATE EXCEPTION GRUPPE_GESPERRT 'Gruppe gesperrt'"));
    // Refuses every delete on the group table, so the deletion fails after the shooter's results
    // come up.
    db.execute(QStringLiteral("CREATE TRIGGER GRUPPE_BLEIBT FOR GruppenSchuetzen BEFORE DELETE AS "
                              "BEGIN EXCEPTION GRUPPE_GESPERRT; END"));
    // Drops the trigger and exception even when a check returns early, since the database is
    // shared by the following tests.
    const auto aufraeumen = qScopeGuard([&db] {
        db.execute(QStringLiteral("DROP TRIGGER GRUPPE_BLEIBT"));
        db.execute(QStringLiteral("DROP EXCEPTION GRUPPE_GESPERRT"));
    });
    starte(0);
    auto* f = m_fenster.get();
    m_dialoge->antworten.enqueue(true);
    feld(f, "SchuetzeNr")->setText(QStringLiteral("3"));
    QTest::keyClick(feld(f, "SchuetzeNr"), Qt::Key_Return);
    QTest::mouseClick(control<QPushButton>(f, "ButtonSchuetzeLoeschen"), Qt::LeftButton);
    // One error dialog reports the refusal.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE Nr = '3'")).toInt(), 1);
    // The result row is still there, so the deletes made before the refusal were undone with it.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE SchuetzeNr = '3'")).toInt(), 1);
    // The mask keeps the shooter it showed.
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Meier"));
}

void TstSchuetzenSuche::suchAnfrageFenster()
{
    starte();
    auto* f = m_fenster.get();
    // The search request window is a child of the window, found by its object name, and starts
    // hidden.
    auto* suchen = control<QWidget>(f, "TSFSuchen");
    QVERIFY(!suchen->isVisible());
    QTest::mouseClick(control<QPushButton>(f, "ButtonSuchen"), Qt::LeftButton);
    QVERIFY(suchen->isVisible());
    // The opened window must lie below the window that opened it, as unterDemOeffner checks with
    // 145.
    QVERIFY(unterDemOeffner(suchen, f, 145));
}

QTEST_MAIN(TstSchuetzenSuche)
#include "tst_schuetzensuche.moc"
