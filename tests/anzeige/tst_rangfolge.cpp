// A ranking's order read once and sorted by the results server: the same rows
// in the same order as the database's own order clause gives them to the
// desk and the export, with equal results, empty values, texts differing in
// trailing blanks, numbers that are texts and several purchases of one
// shooter; the footer's totals as the database sums them; the position of a
// row and the keys of a page.
#include "TestDatenbank.h"

#include "ListenSeite.h"
#include "Rangfolge.h"

#include "db/SqlQuery.h"
#include "liste/Einzelrangliste.h"
#include "liste/ListenFormat.h"
#include "liste/ListenSortierung.h"

#include <QtTest>

namespace {

// One purchase in Resultate; the text fields are SQL literals pasted into the INSERT as they
// stand, so NULL, numbers and quoted texts all work.
struct Schuss
{
    const char* nr;
    // Purchase number, stored as DoppelNr.
    int doppel;
    const char* resultat;     // SQL: a number or NULL
    const char* tiefschuss;   // SQL: a number or NULL
    const char* sortiert;     // SQL: a text or NULL
    const char* auszahlung;   // SQL: a number or NULL
};

using Schuesse = QVector<Schuss>;

// Both tests read through this one job, so Rangfolge and the reference query share format, query
// and row key for the ranking of Stich 1.
ListenAuftrag stichAuftrag()
{
    StichRanglistenWahl wahl;
    wahl.stichNr = 1;
    const RanglistenAuftrag rangliste = *StichRangliste(wahl);
    ListenAuftrag auftrag;
    auftrag.maske = QStringLiteral("Schuetzen");
    auftrag.format = rangliste.format;
    auftrag.abfrage = rangliste.datenAbfrage;
    auftrag.zeilenSchluessel = rangliste.zeilenSchluessel;
    return auftrag;
}

} // namespace

Q_DECLARE_METATYPE(Schuesse)

class TstRangfolge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void wieDieDatenbank_data();
    void wieDieDatenbank();
    void positionUndSeite();

private:
    TestDatenbank m_testDb;
};

void TstRangfolge::initTestCase()
{
    // Stich 1 is defined once; init clears only results and shooters, so the definition survives
    // every case.
    m_testDb.db().execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                                         "MaxAnzahlDoppel, AnzahlSchuesse, AnzahlProbe, DoppelGeld) "
                                         "VALUES ('Stich 1', 1, '300 m', 'A', 3, 10, 2, 15)"));
}

// Each case on a festival of its own shooters.
void TstRangfolge::init()
{
    m_testDb.db().execute(QStringLiteral("DELETE FROM Resultate"));
    m_testDb.db().execute(QStringLiteral("DELETE FROM SFSchuetzen"));
}

void TstRangfolge::wieDieDatenbank_data()
{
    QTest::addColumn<Schuesse>("schuesse");
    // Three results of 90 are split by Tiefschuss, the one without it last; shooter 5 has result
    // 0.
    QTest::newRow("gleiche Resultate, Tiefschuss entscheidet, leerer zuletzt")
        << Schuesse{{"1", 1, "90", "80", "NULL", "5"},
                    {"2", 1, "90", "NULL", "NULL", "NULL"},
                    {"3", 1, "90", "95", "NULL", "2.5"},
                    {"4", 1, "95", "10", "NULL", "10"},
                    {"5", 1, "0", "100", "NULL", "99"}};
    // '10 10 9' and '10 10 9 ' must rank as equal, and '10 10 9 8' is a longer text than both.
    QTest::newRow("Schussbilder als Text, Leerzeichen am Ende zählen nicht")
        << Schuesse{{"1", 1, "90", "90", "'10 10 9'", "0"},
                    {"2", 1, "90", "90", "'10 10 9 '", "0"},
                    {"3", 1, "90", "90", "'10 9 9'", "0"},
                    {"4", 1, "90", "90", "NULL", "0"},
                    {"5", 1, "90", "90", "'9 9 9'", "0"},
                    {"6", 1, "90", "90", "'10 10 9 8'", "0"}};
    // Numbers like "1000", "99" and "100" are texts, and shooters "99" and "A7" buy twice, giving
    // six rows from four shooters.
    QTest::newRow("Nummern als Text, mehrere Doppel")
        << Schuesse{{"1000", 1, "80", "50", "NULL", "1"},
                    {"99", 2, "80", "50", "NULL", "1"},
                    {"99", 1, "80", "50", "NULL", "1"},
                    {"100", 1, "80", "50", "NULL", "1"},
                    {"A7", 3, "80.5", "50", "NULL", "1.25"},
                    {"A7", 1, "80", "50", "NULL", "1"}};
}

void TstRangfolge::wieDieDatenbank()
{
    QFETCH(Schuesse, schuesse);
    Database& db = m_testDb.db();
    QSet<QString> nummern;
    // A shooter is inserted only at the first purchase with his number; LizenzNr repeats the
    // number.
    for (const Schuss& s : schuesse) {
        const QString nr = QString::fromLatin1(s.nr);
        if (!nummern.contains(nr)) {
            nummern.insert(nr);
            db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                      "VALUES ('%1', 'Name', 'Vorname', 'Ort', 'Verein', '%1')")
                           .arg(nr));
        }
        // The literals go in raw through arg, so "NULL" becomes an SQL NULL, not a text.
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz, Resultat, Tiefschuss, SchuesseSortiert, Auszahlung) "
                                  "VALUES ('%1', 'Stich 1', 1, 1, %2, 'Stgw-90', '300 m', %3, %4, %5, %6)")
                       .arg(nr, QString::number(s.doppel), QString::fromLatin1(s.resultat),
                            QString::fromLatin1(s.tiefschuss), QString::fromLatin1(s.sortiert),
                            QString::fromLatin1(s.auszahlung)));
    }
    const ListenAuftrag auftrag = stichAuftrag();
    const Rangfolge rangfolge = Rangfolge::lese(db, auftrag);

    // The order the list engine asks the database for.
    SqlQuery sortiert(db);
    // Reference order: the job's own query, started through mitAnfang with "SELECT Nr, DoppelNr1",
    // plus the ORDER BY clause leseSortierKlausel builds for the row part.
    sortiert.lines() = mitAnfang(auftrag.abfrage, QStringLiteral("SELECT Nr, DoppelNr1"));
    sortiert.add(leseSortierKlausel(db, auftrag.maske, auftrag.format, ListenTeil::Zeile, QStringLiteral("ORDER BY "),
                                    auftrag.zeilenSchluessel));
    sortiert.open();
    QStringList erwartet;
    // Each row becomes "Nr/DoppelNr", e.g. "99/2".
    while (sortiert.next())
        erwartet << sortiert.value(0).toString() + QLatin1Char('/') + sortiert.value(1).toString();
    QStringList gelesen;
    // schluessel(0, zeilen()) gives every row's key; its first two values are joined the same way
    // for the comparison.
    for (const QVariantList& s : rangfolge.schluessel(0, rangfolge.zeilen()))
        gelesen << s.value(0).toString() + QLatin1Char('/') + s.value(1).toString();
    QCOMPARE(gelesen, erwartet);
    QCOMPARE(rangfolge.zeilen(), int(erwartet.size()));

    // Expected total: COALESCE yields 0 when no row qualifies, and results of 0 are left out; in
    // the first case shooter 5's payout 99 is excluded and the NULL payout is skipped, so 5 + 2.5
    // + 10 = 17.5.
    const double summe = m_testDb.wert(QStringLiteral("SELECT COALESCE(SUM(Auszahlung1), 0) FROM Standblatt1 "
                                                    "WHERE Resultat1 > 0")).toDouble();
    QCOMPARE(rangfolge.totale().value(QStringLiteral("Auszahlung1")), summe);
}

void TstRangfolge::positionUndSeite()
{
    Database& db = m_testDb.db();
    // Results 10 to 1 for the shooters 1 to 10.
    for (int i = 1; i <= 10; ++i) {
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                  "VALUES ('%1', 'Name', 'Vorname', 'Ort', 'Verein', '%1')")
                       .arg(i));
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz, Resultat) VALUES ('%1', 'Stich 1', 1, 1, 1, 'Stgw-90', "
                                  "'300 m', %2)")
                       .arg(QString::number(i), QString::number(11 - i)));
    }
    const Rangfolge rangfolge = Rangfolge::lese(db, stichAuftrag());
    const struct
    {
        QVariantList schluessel;
        int position;
    } faelle[] = {{{QStringLiteral("1"), 1}, 0}, {{QStringLiteral("7"), 1}, 6}, {{QStringLiteral("7"), 2}, -1},
                  {{QStringLiteral("11"), 1}, -1}};
    for (const auto& fall : faelle)
        QCOMPARE(rangfolge.position(fall.schluessel), fall.position);
    // A page is clipped at the end: from row 8 asking for 5 only rows 8 and 9 come back, shooters
    // 9 and 10, and starting at 10 gives none.
    const QVector<QVariantList> seite = rangfolge.schluessel(8, 5);
    QCOMPARE(seite.size(), 2);
    QCOMPARE(seite.at(0).value(0).toString(), QStringLiteral("9"));
    QCOMPARE(rangfolge.schluessel(10, 5).size(), 0);
}

QTEST_GUILESS_MAIN(TstRangfolge)
#include "tst_rangfolge.moc"
