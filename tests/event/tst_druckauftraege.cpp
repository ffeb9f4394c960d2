// Every print job the event program's windows start, on the delivered print
// formats: each mask and activity a caller asks for is answered by exactly one
// delivered format, which prints the caller's records without an unknown
// field; a job that finds no active format says so and prints nothing.
#include "GruppenTestHilfen.h"
#include "SkriptDialoge.h"
#include "VereineTestHilfen.h"
#include "registrierung/TSFPrint.h"
#include "suche/TSFSuchen.h"

#include "zeichnen/ZeichenRekorder.h"

namespace {

// The windows and buttons that start a print job.
enum class Weg {
    Standblatt,
    Karte,
    SpezialDruck,
    GruppenEtikette,
    AlleGruppenEtiketten,
    VereinsEtikette,
    AlleVereinsEtiketten,
    SucheSchuetzen,
    SucheGruppen,
    SucheVereine,
};

} // namespace

// Q_DECLARE_METATYPE must stand at global scope, which is why the anonymous namespace is closed
// around it; it lets QTest::addColumn<Weg> and QFETCH carry a Weg in each data row.
Q_DECLARE_METATYPE(Weg)

namespace {

// Selects the item whose text matches exactly, case included; if none matches, findText gives -1
// and setCurrentIndex(-1) leaves the box with no selection.
void waehleText(const QObject* fenster, const char* name, const QString& text)
{
    auto* box = control<QComboBox>(fenster, name);
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// Each data row drives one print path through the real windows, with scripted dialogs in place of
// message boxes and a recorder in place of paper.
class TstDruckAuftraege : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jederAuftragFindetSeinFormat_data();
    void jederAuftragFindetSeinFormat();
    void ohneAktivesFormatWirdNichtsGedruckt_data();
    void ohneAktivesFormatWirdNichtsGedruckt();
    void benannteFormateGeliefert_data();
    void benannteFormateGeliefert();

private:
    void auftraege();
    void druckeUeber(Weg weg);
    // A search row "field = value" in the query window of the opener, printed as labels.
    void sucheEtiketten(const QObject* oeffner, const QString& feldName, const QString& wert);
    QStringList titel() const;

    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
    std::unique_ptr<ZeichenRekorder> m_rekorder;
};

// Runs before every row, so each row starts from the same group fest: one club in Bern, one club
// competition row, one member and the group 'Adler' of kind 'Sektion' whose chief and only member
// is shooter '1'.
void TstDruckAuftraege::init()
{
    Database& db = m_db.db();
    leereGruppenFest(db);
    setzeParameter(db, QStringLiteral("Standblattoptionen Nur 1 Standblatt"), 1);
    setzeParameter(db, QStringLiteral("Standblattoptionen Pro Stich 1 Standblatt"), 0);
    setzeParameter(db, QStringLiteral("Stichoptionen Auszeichnungen"), 0);
    // Gives every club the place 'Bern' and section number '1234', matching the competition row
    // inserted next and the place typed into the clubs window for the single club label.
    db.execute(QStringLiteral("UPDATE SFVereine SET PLZ = '3000', Ort = 'Bern', SSVSektNr = '1234'"));
    db.execute(QStringLiteral("DELETE FROM SFVereinsWettkampf"));
    db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, SSVSektNr, "
                              "Teilnehmer) VALUES ('Feldschützen', 'Bern', %1, '1234', 1)")
                   .arg(sqlText(gruppenStich)));
    fuegeGruppenArtEin(db, QStringLiteral("Sektion"), 5, 0);
    fuegeMitgliedEin(db, {QStringLiteral("1"), QStringLiteral("90")});
    db.execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, KategorieG, "
                              "GruppenChefNr) VALUES ('Adler', 'Bern', 'Feldschützen', 'Sektion', %1, '1')")
                   .arg(sqlText(katA)));
    db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, "
                              "SchuetzeNrGS) VALUES ('Adler', 'Sektion', 'Bern', 'Feldschützen', '1')"));
    // The dialogs exist before the window opens, and cleanup destroys the window first, the
    // reverse of creation.
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_fenster = starteFenster(m_db);
    m_rekorder = std::make_unique<ZeichenRekorder>(2970);
    // The window's print object draws into the recorder, so titel() and texte() can read what a
    // job printed.
    m_fenster->print().zeichneAuf(m_rekorder.get());
}

void TstDruckAuftraege::cleanup()
{
    m_fenster.reset();
    m_dialoge.reset();
}

void TstDruckAuftraege::auftraege()
{
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<QString>("maske");
    // The name of the PrintDefinitionen column that marks a format active for this activity; it is
    // put into the SQL as a column name, not as a value.
    QTest::addColumn<QString>("aktiv");
    // A text of the record every format shows.
    QTest::addColumn<QString>("gedruckt");
    const QString schuetzen = QStringLiteral("Schuetzen");
    const QString gruppen = QStringLiteral("Gruppen");
    const QString vereine = QStringLiteral("Vereine");
    const QString druck = QStringLiteral("AktivPrint");
    const QString etiketten = QStringLiteral("AktivEtikPrint");
    // Example: the Standblatt path looks for a format of mask 'Schuetzen' with AktivPrint = 1 and
    // expects "Name1", the name druckeUeber types in.
    QTest::newRow("Standblatt") << Weg::Standblatt << schuetzen << druck << "Name1";
    QTest::newRow("Karte") << Weg::Karte << schuetzen << QStringLiteral("AktivSpezPrint") << "Name1";
    QTest::newRow("Spezial-Druck") << Weg::SpezialDruck << schuetzen << etiketten << "Name1";
    QTest::newRow("Gruppen-Etikette") << Weg::GruppenEtikette << gruppen << druck << "Adler";
    QTest::newRow("alle Gruppen-Etiketten") << Weg::AlleGruppenEtiketten << gruppen << druck << "Adler";
    QTest::newRow("Vereins-Etikette") << Weg::VereinsEtikette << vereine << druck << "Feldschützen";
    QTest::newRow("alle Vereins-Etiketten") << Weg::AlleVereinsEtiketten << vereine << druck << "Feldschützen";
    QTest::newRow("Suchabfrage der Schützen") << Weg::SucheSchuetzen << schuetzen << etiketten << "Name1";
    QTest::newRow("Suchabfrage der Gruppen") << Weg::SucheGruppen << gruppen << etiketten << "Adler";
    QTest::newRow("Suchabfrage der Vereine") << Weg::SucheVereine << vereine << etiketten << "Feldschützen";
}

// Opens the query window from the opener's search button, sets one criterion row, inserts it and
// prints its result as labels.
void TstDruckAuftraege::sucheEtiketten(const QObject* oeffner, const QString& feldName, const QString& wert)
{
    QTest::mouseClick(control<QPushButton>(oeffner, "ButtonSuchen"), Qt::LeftButton);
    auto* suchen = m_fenster->findChild<TSFSuchen*>(QStringLiteral("TSFSuchen"));
    QVERIFY(suchen->isVisible());
    // The fields are offered by their titles; each item holds its column's name.
    auto* felder = control<QComboBox>(suchen, "FeldName");
    // findData gives -1 if no item holds that column name, leaving no field selected.
    felder->setCurrentIndex(felder->findData(feldName));
    // The criterion is matched by its full text, including the spaces between "=" and "gleich".
    waehleText(suchen, "SuchKrit", QStringLiteral("=    gleich"));
    feld(suchen, "SuchWert")->setText(wert);
    QTest::mouseClick(control<QPushButton>(suchen, "ButtonEinfuegen"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(suchen, "ButtonDrucken"), Qt::LeftButton);
}

// Starts exactly one print job for the path; each case returns right after its click, so no later
// case runs.
void TstDruckAuftraege::druckeUeber(Weg weg)
{
    TSFSchuetzen* f = m_fenster.get();
    switch (weg) {
    case Weg::Standblatt:
    case Weg::Karte:
    case Weg::SpezialDruck: {
        fuelleSchuetze(f, QStringLiteral("Name1"), QStringLiteral("Vorname1"), QStringLiteral("1980"));
        feld(f, "SchuetzeNr")->setText(QStringLiteral("1"));
        // Standblatt prints through ButtonSpStblDrucken, Karte through ButtonSpeichernDrucken, and
        // the special print through ButtonSpeichernDruckenSpezial.
        const char* knopf = weg == Weg::Standblatt ? "ButtonSpStblDrucken"
                            : weg == Weg::Karte    ? "ButtonSpeichernDrucken"
                                                   : "ButtonSpeichernDruckenSpezial";
        klicke(f, knopf);
        return;
    }
    case Weg::GruppenEtikette:
    case Weg::AlleGruppenEtiketten: {
        TSFGruppen* g = oeffneGruppen(f);
        if (weg == Weg::AlleGruppenEtiketten) {
            // The answer is queued before the click because the group window asks a yes/no
            // question while the click runs; the club path queues none.
            m_dialoge->antworten.enqueue(true);
            klicke(g, "ButtonAlleEtiketten");
            return;
        }
        // Name and chief number identify the group inserted in init.
        feld(g, "GruppeName")->setText(QStringLiteral("Adler"));
        feld(g, "GruppenChefNr")->setText(QStringLiteral("1"));
        klicke(g, "ButtonEtikette");
        return;
    }
    case Weg::VereinsEtikette:
    case Weg::AlleVereinsEtiketten: {
        TSFVereine* v = oeffneVereine(f);
        if (weg == Weg::AlleVereinsEtiketten) {
            klicke(v, "ButtonAlleEtiketten");
            return;
        }
        feld(v, "VereinName")->setText(QStringLiteral("Feldschützen"));
        feld(v, "VereinOrt")->setText(QStringLiteral("Bern"));
        klicke(v, "ButtonEtikette");
        return;
    }
    case Weg::SucheSchuetzen:
        sucheEtiketten(f, QStringLiteral("Nr"), QStringLiteral("1"));
        return;
    case Weg::SucheGruppen:
        sucheEtiketten(oeffneGruppen(f), QStringLiteral("GruppenNameG"), QStringLiteral("Adler"));
        return;
    case Weg::SucheVereine:
        sucheEtiketten(oeffneVereine(f), QStringLiteral("VereinName"), QStringLiteral("Feldschützen"));
        return;
    }
}

// One Beginn entry is recorded per print job started; the tests expect its text to be the format's
// name.
QStringList TstDruckAuftraege::titel() const
{
    QStringList liste;
    for (const ZeichenRekorder::Eintrag& e : m_rekorder->alle(ZeichenRekorder::Art::Beginn))
        liste.append(e.text);
    return liste;
}

void TstDruckAuftraege::jederAuftragFindetSeinFormat_data()
{
    auftraege();
}

void TstDruckAuftraege::jederAuftragFindetSeinFormat()
{
    QFETCH(Weg, weg);
    QFETCH(QString, maske);
    QFETCH(QString, aktiv);
    QFETCH(QString, gedruckt);
    // For the Karte row this reads "MaskenName = 'Schuetzen' AND AktivSpezPrint = 1"; the count of
    // 1 proves exactly one format answers the job.
    const QString bedingung =
        QStringLiteral("FROM PrintDefinitionen WHERE MaskenName = %1 AND %2 = 1").arg(sqlText(maske), aktiv);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) ") + bedingung).toInt(), 1);
    const QString format = m_db.wert(QStringLiteral("SELECT FormatName ") + bedingung).toString();

    druckeUeber(weg);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Exactly one job was started, and it used that format.
    QCOMPARE(titel(), QStringList{format});
    // On failure the message lists every drawn text, separated by '|'.
    QVERIFY2(m_rekorder->texte().join(' ').contains(gedruckt), qPrintable(m_rekorder->texte().join('|')));
}

void TstDruckAuftraege::ohneAktivesFormatWirdNichtsGedruckt_data()
{
    auftraege();
}

void TstDruckAuftraege::ohneAktivesFormatWirdNichtsGedruckt()
{
    QFETCH(Weg, weg);
    QFETCH(QString, maske);
    QFETCH(QString, aktiv);
    // Clears the activity flag on every format of the mask, so the job finds none.
    m_db.db().execute(
        QStringLiteral("UPDATE PrintDefinitionen SET %1 = 0 WHERE MaskenName = %2").arg(aktiv, sqlText(maske)));
    druckeUeber(weg);
    // Expects one error message naming the mask in double quotes and the flag column, and no job
    // begun.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    QVERIFY2(meldung.contains(QLatin1Char('"') + maske + QLatin1Char('"')) && meldung.contains(aktiv),
             qPrintable(meldung));
    QCOMPARE(titel(), QStringList{});
}

void TstDruckAuftraege::benannteFormateGeliefert_data()
{
    // The formats the registration desk names in the mandatory-programme and
    // field-shooting modes and per pass.
    QTest::addColumn<QString>("format");
    for (const char* name : {"Standblatt Obligatorisch", "Standblatt Feldschiessen", "Anerkennungskarte Obligatorisch",
                             "Anerkennungskarte Feldschiessen", "Standblatt mittelperforiert Passe 1",
                             "Standblatt mittelperforiert Passe 2", "Standblatt mittelperforiert Passe 3",
                             "Standblatt mittelperforiert Passe 4"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TstDruckAuftraege::benannteFormateGeliefert()
{
    QFETCH(QString, format);
    // Each named format must exist exactly once under the 'Schuetzen' mask and have at least one
    // print element.
    const QString bedingung = QStringLiteral("WHERE MaskenName = 'Schuetzen' AND FormatName = ") + sqlText(format);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM PrintDefinitionen ") + bedingung).toInt(), 1);
    QVERIFY(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM PrintElemente ") + bedingung).toInt() > 0);
}

QTEST_MAIN(TstDruckAuftraege)
#include "tst_druckauftraege.moc"
