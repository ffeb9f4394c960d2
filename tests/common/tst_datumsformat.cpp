// Dates on a machine whose regional settings are not Swiss (English here):
// lists on screen and on paper, prints and grids show a date read from the
// database and today's date as "dd.mm.yyyy", the time of day as "hh:mm".
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "db/SqlQuery.h"
#include "druck/DruckEintrag.h"
#include "liste/TSFList.h"
#include "liste/ZeilenLeser.h"
#include "settings/AllgEinstellungen.h"
#include "ui/SeitenGridModell.h"
#include "ui/SqlGridModell.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QApplication>
#include <QDate>
#include <QTime>
#include <QtTest>

namespace {

// One row with a DATE column Tag and a TIMESTAMP column Zeitpunkt, read from Firebird's one-row
// RDB$DATABASE table, so every test gets the same fixed values without a table of its own.
const QString datumSql = QStringLiteral("SELECT CAST('2026-12-13' AS DATE) AS Tag, "
                                        "CAST('2026-12-13 08:05:09' AS TIMESTAMP) AS Zeitpunkt FROM RDB$DATABASE");
// Texts expected for Tag and Zeitpunkt in that order; index 0 and 1 are also the grid column
// values checked in grids.
const QStringList erwartet = {QStringLiteral("13.12.2026"), QStringLiteral("13.12.2026 08:05:09")};

// Texts of all recorded text drawings in recording order, so liste can search them and druck can
// compare the exact sequence.
QStringList texte(const ZeichenRekorder& rekorder)
{
    QStringList liste;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Text))
        liste.append(e.text);
    return liste;
}

// Today's date and the time to the minute, in the formats the header elements must draw; taken at
// call time, after the drawing.
QStringList heute()
{
    return {QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            QTime::currentTime().toString(QStringLiteral("HH:mm"))};
}

} // namespace

class TstDatumsformat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liste_data();
    void liste();
    void druck();
    void grids();

private:
    TestDatenbank m_db;
    SkriptDialoge m_dialoge;
    AllgEinstellungen m_optionen;
};

void TstDatumsformat::initTestCase()
{
    // Qt's default locale becomes US English; the check below also requires the system locale not
    // to be Swiss German, otherwise a Swiss-style output would prove nothing.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(QLocale::system().name() != QStringLiteral("de_CH"));
    using namespace ListenTest;
    // Builds list format "Daten" of mask "Schuetzen": two list lines bound to Tag and Zeitpunkt,
    // the second at RandX 300 with Laenge 400, and two header elements for current date and time,
    // the time at RandX 300.
    const QString maske = QStringLiteral("Schuetzen");
    const QString name = QStringLiteral("Daten");
    format(m_db.db(), maske, name);
    const QString datenfeld = QStringLiteral("Datenfeld aus der Maske");
    element(m_db.db(), maske, name, QStringLiteral("1"), QStringLiteral("Listenzeile"), datenfeld,
            {{"DatenFeldName", "Tag"}});
    element(m_db.db(), maske, name, QStringLiteral("2"), QStringLiteral("Listenzeile"), datenfeld,
            {{"DatenFeldName", "Zeitpunkt"}, {"RandX", 300}, {"Laenge", 400}});
    element(m_db.db(), maske, name, QStringLiteral("3"), QStringLiteral("Listenkopf"),
            QStringLiteral("Aktuelles Datum"));
    element(m_db.db(), maske, name, QStringLiteral("4"), QStringLiteral("Listenkopf"),
            QStringLiteral("Aktuelle Zeit"), {{"RandX", 300}});
}

void TstDatumsformat::liste_data()
{
    QTest::addColumn<bool>("papier");
    QTest::newRow("Bildschirm") << false;
    QTest::newRow("Papier") << true;
}

void TstDatumsformat::liste()
{
    QFETCH(bool, papier);
    TSFList liste(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Vovazidurarad);
    // The list's query is replaced by datumSql, so its lines show the fixed values.
    liste.UniQuerySF2().lines() = {datumSql};
    // Mask and format name must match those created in initTestCase.
    liste.ListeAnzeigen(QStringLiteral("Schuetzen"), {}, QStringLiteral("Gruppe"), 1, false, 0,
                        QStringLiteral("Daten"));
    ZeichenRekorder rekorder(2970);
    if (papier)
        liste.zeichnePapier(rekorder, 999);
    else
        liste.zeichneBildschirm(rekorder, 0);
    const QStringList gezeichnet = texte(rekorder);
    // Each expected text must appear somewhere among the drawn texts; on failure all drawn texts
    // are shown joined by '|'.
    for (const QString& text : erwartet + heute())
        QVERIFY2(gezeichnet.contains(text), qPrintable(gezeichnet.join(QLatin1Char('|'))));
}

// Prints the four elements through DruckEintrag against one database row, without a list; the
// drawn texts follow the element order.
void TstDatumsformat::druck()
{
    ZeichenRekorder rekorder(2970);
    DruckEintrag eintrag(m_db.db(), rekorder, m_db.ordner());
    // All four start as mask data fields; the last two are then turned into current date and
    // current time.
    QVector<FormatElement> elemente(4);
    for (FormatElement& e : elemente)
        e.elementArt = QStringLiteral("Datenfeld aus der Maske");
    elemente[0].datenFeldName = QStringLiteral("Tag");
    elemente[1].datenFeldName = QStringLiteral("Zeitpunkt");
    elemente[2].elementArt = QStringLiteral("Aktuelles Datum");
    elemente[3].elementArt = QStringLiteral("Aktuelle Zeit");
    SqlQuery abfrage(m_db.db());
    abfrage.add(datumSql);
    abfrage.open();
    // The row must be fetched before ZeilenLeser reads from the query.
    QVERIFY(abfrage.next());
    ZeilenLeser satz(abfrage);
    satz.setzeAufZeile(true);
    eintrag.PrintEintrag(elemente, satz, QPoint(100, 100), 1.0);
    // Exact comparison: these four texts in this order and nothing else.
    QCOMPARE(texte(rekorder), erwartet + heute());
}

void TstDatumsformat::grids()
{
    SqlGridModell einfach;
    einfach.lade(m_db.db(), datumSql);
    SeitenGridModell seitenweise;
    seitenweise.lade(m_db.db(), datumSql);
    // Both models are handled through their common base so one loop checks them alike.
    for (const QAbstractItemModel* modell : {static_cast<QAbstractItemModel*>(&einfach),
                                             static_cast<QAbstractItemModel*>(&seitenweise)}) {
        QCOMPARE(modell->rowCount(), 1);
        QCOMPARE(modell->index(0, 0).data().toString(), erwartet.at(0));
        QCOMPARE(modell->index(0, 1).data().toString(), erwartet.at(1));
        // The value itself stays a date for whoever reads it.
        QCOMPARE(modell->index(0, 0).data(Qt::EditRole).toDate(), QDate(2026, 12, 13));
    }
}

// The environment is set before QApplication is created, so the regional settings it reads are
// English.
int main(int argc, char* argv[])
{
    // A machine set to English before the program reads its regional settings.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    TstDatumsformat test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datumsformat.moc"
