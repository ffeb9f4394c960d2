// The window of the clubs' online registrations, opened from the clubs
// window: the clubs' state, the take-over of the club chosen with the
// refusals listed, a shooter taken over stored as the same shooter saved at
// the desk, the captions in the three languages.
#include "SkriptDialoge.h"
#include "TabellenAbzug.h"
#include "VereineTestHilfen.h"

#include "vereine/TSFAnmeldungen.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

// Each test starts a fresh main window on the shared test database, opens the clubs window and
// from it the registrations window, and checks that window's grid, status line and list of
// refusals.
class TstAnmeldungen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void uebernimmtWieDerSchalter();
    void sprachen_data();
    void sprachen();

private:
    TSFAnmeldungen* oeffne();
    void melde(int anmeldeNr, const Verein& verein, const QString& name, const QString& stich);
    QStringList tabelle(const TSFAnmeldungen* fenster);

    TestDatenbank m_db;
    // Replaced in init, so each test collects the messages of its own dialogs only.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Declared after m_dialoge, so on destruction the window goes before the dialog script;
    // cleanup resets it after each test.
    std::unique_ptr<TSFSchuetzen> m_fenster;
    // The first 300 m weapon by name, used both in the registrations and at the desk so their
    // stored rows can match.
    QString m_waffe;
};

void TstAnmeldungen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_db.db();
    // Empties the festival and then the registration tables, so the grid shows only the clubs this
    // test registers.
    leereStichFest(db);
    for (const char* tabelle : {"AnmeldeSchuetzen", "AnmeldeStiche", "AnmeldeGruppen", "AnmeldeGruppenSchuetzen",
                                "AbloeseBuchungen"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // Aggregate initialisation sets name and number, the other fields keep their defaults; two
    // doubles are allowed while each registration asks for one.
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 2;
    fuegeStichEin(db, kunst);
    fuegeLimitenEin(db, QStringLiteral("Kunst"), QStringLiteral("300 m"), QStringLiteral("Stgw 90"),
                    QStringLiteral("E"), QStringLiteral("85, 0, 0, 0"));
    // Olten is the second club registrations come from; Bern comes with leereStichFest.
    fuegeVereinEin(db, QStringLiteral("Olten"), QStringLiteral("Sportschützen"));
    m_waffe = m_db.wert(QStringLiteral("SELECT FIRST 1 WaffenName FROM WaffenArten WHERE Distanz = '300 m' "
                                       "ORDER BY WaffenName"))
                  .toString();
}

void TstAnmeldungen::cleanup()
{
    m_fenster.reset();
}

// Writes a registered shooter with first name Peter and year 1980 and one double of the given
// competition with m_waffe; the values are bound, not spliced.
void TstAnmeldungen::melde(int anmeldeNr, const Verein& verein, const QString& name, const QString& stich)
{
    m_db.db().execute(QStringLiteral("INSERT INTO AnmeldeSchuetzen (AnmeldeNr, VereinOrt, VereinName, Name, Vorname, "
                                     "Jahrgang, LizenzNr, Geaendert) VALUES (?, ?, ?, ?, 'Peter', 1980, '', "
                                     "TIMESTAMP '2026-05-02 18:30:00')"),
                      {anmeldeNr, verein.ort, verein.name, name});
    m_db.db().execute(QStringLiteral("INSERT INTO AnmeldeStiche (AnmeldeNr, StichName, WaffenName, AnzahlDoppel) "
                                     "VALUES (?, ?, ?, 1)"),
                      {anmeldeNr, stich, m_waffe});
}

// Opens the main, clubs and registrations windows in that order, since the registrations button
// lives in the clubs window; qFatal stops the run if the last one stays hidden.
TSFAnmeldungen* TstAnmeldungen::oeffne()
{
    m_fenster = starteFenster(m_db);
    TSFVereine* vereine = oeffneVereine(m_fenster.get());
    klicke(vereine, "ButtonAnmeldungen");
    TSFAnmeldungen* fenster = vereine->anmeldungen();
    if (!fenster->isVisible())
        qFatal("registrations window did not open");
    return fenster;
}

// Each grid row as its cells joined with "|", so whole rows compare in one QCOMPARE.
QStringList TstAnmeldungen::tabelle(const TSFAnmeldungen* fenster)
{
    QStringList zeilen;
    const QTableWidget* grid = fenster->staende();
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < grid->columnCount(); ++spalte)
            zellen << grid->item(zeile, spalte)->text();
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

void TstAnmeldungen::uebernimmtWieDerSchalter()
{
    const Verein bern{QStringLiteral("Bern"), QStringLiteral("Feldschützen")};
    melde(1, bern, QStringLiteral("Zaugg"), QStringLiteral("Kunst"));
    // Registration 2 names a competition the festival lacks, which gives the one refusal.
    melde(2, bern, QStringLiteral("Yerly"), QStringLiteral("Gibtsnicht"));
    melde(3, {QStringLiteral("Olten"), QStringLiteral("Sportschützen")}, QStringLiteral("Xaver"),
          QStringLiteral("Kunst"));
    TSFAnmeldungen* fenster = oeffne();

    // The same shooter typed at the desk and saved with F5, for comparison.
    TSFSchuetzen* f = m_fenster.get();
    // Same first name and year as the registrations, so only number and name may differ from
    // Zaugg's stored rows.
    fuelleSchuetze(f, QStringLiteral("Wyss"), QStringLiteral("Peter"), QStringLiteral("1980"));
    tickeStich(f, 1);
    waehleWaffe(f, 1, m_waffe);
    speichereSchuetze(f);
    const QString amSchalter = feld(f, "SchuetzeNr")->text();
    QVERIFY(!amSchalter.isEmpty());

    // Bern counts two registrations and Olten one in column 1; the last column shows when the
    // registrations were changed.
    QCOMPARE(tabelle(fenster), (QStringList{"Bern Feldschützen|2|0|2||02.05.2026 18:30",
                                            "Olten Sportschützen|1|0|1||02.05.2026 18:30"}));
    // Only the selected club is taken over by this button, so Olten's row must stay as it was.
    fenster->staende()->selectRow(0);
    QTest::mouseClick(fenster->vereinUebernehmen(), Qt::LeftButton);
    QCOMPARE(fenster->status()->text(), QStringLiteral("1 Schützen übernommen, 1 Einträge abgelehnt"));
    QCOMPARE(fenster->ablehnungen()->count(), 1);
    QCOMPARE(fenster->ablehnungen()->item(0)->text(),
             QStringLiteral("Bern Feldschützen – Yerly Peter: Stich \"Gibtsnicht\" gibt es an diesem Fest nicht"));
    // Bern's counts move from 2|0|2| to 2|1|1|1 with Zaugg taken over and Yerly refused, while
    // Olten's row is unchanged.
    QCOMPARE(tabelle(fenster), (QStringList{"Bern Feldschützen|2|1|1|1|02.05.2026 18:30",
                                            "Olten Sportschützen|1|0|1||02.05.2026 18:30"}));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));

    // Stored as the desk stores him: every column but his number and name.
    const QString nr =
        m_db.wert(QStringLiteral("SELECT SchuetzeNr FROM AnmeldeSchuetzen WHERE AnmeldeNr = 1")).toString();
    // The take-over writes the shooter number it assigned back into registration 1, and it is a
    // new one, not the desk shooter's.
    QVERIFY(!nr.isEmpty() && nr != amSchalter);
    const auto gespeichert = [this](const QString& sql, const QString& schuetzeNr) {
        return gebunden(m_db.db(), sql, {schuetzeNr});
    };
    // Concatenating with || gives NULL if any part is NULL, so the nullable columns pass through
    // COALESCE; number and names stay out since they differ.
    const QString schuetze = QStringLiteral(
        "SELECT VereinOrt || '|' || VereinName || '|' || Jahrgang || '|' || COALESCE(Alterskat, '-') || '|' || "
        "Altersrang || '|' || COALESCE(GesamtResultat, -1) || '|' || TotalDoppel || '|' || TotalMunition || '|' || "
        "COALESCE(SDatum, '-') || '|' || Dame || '|' || COALESCE(GebDat, '-') FROM SFSchuetzen WHERE Nr = ?");
    QCOMPARE(gespeichert(schuetze, nr), gespeichert(schuetze, amSchalter));
    // Sorted so several result rows would compare position by position.
    const QString resultate = QStringLiteral(
        "SELECT StichName || '|' || StichNr || '|' || StichNrProgramm || '|' || DoppelNr || '|' || WaffenName || '|' "
        "|| Distanz || '|' || COALESCE(Resultat, -1) || '|' || COALESCE(Tiefschuss, -1) || '|' || "
        "COALESCE(AuszeichnungArt, '-') || '|' || AuszeichnungStufe || '|' || Auszahlung || '|' || Limite1 || '|' || "
        "DoppelGeld || '|' || Munition || '|' || AK || '|' || COALESCE(SchuesseSortiert, '-') FROM Resultate "
        "WHERE SchuetzeNr = ? ORDER BY StichName, DoppelNr");
    // One registered double gives one result row.
    QCOMPARE(gespeichert(resultate, nr).size(), 1);
    QCOMPARE(gespeichert(resultate, nr), gespeichert(resultate, amSchalter));

    // The other club after it, by the button for all: the first one's shooter is not taken twice.
    QTest::mouseClick(fenster->alleUebernehmen(), Qt::LeftButton);
    QCOMPARE(fenster->status()->text(), QStringLiteral("1 Schützen übernommen, 1 Einträge abgelehnt"));
    // Three shooters in all, Wyss, Zaugg and Xaver, shows the button for all did not insert Zaugg
    // a second time.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 3);
    // Olten's row changes from 1|0|1| to 1|1|0| once Xaver is taken over.
    QCOMPARE(tabelle(fenster).last(), QStringLiteral("Olten Sportschützen|1|1|0||02.05.2026 18:30"));
}

// German needs no file, so its row's file name is empty and nothing is copied.
void TstAnmeldungen::sprachen_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("Deutsch") << 1 << QString() << QStringList{"Anmeldungen", "Verein übernehmen", "Angemeldet"};
    QTest::newRow("Französisch") << 2 << QStringLiteral("SPRACH_TABELLE.FRA")
                                 << QStringList{"Inscriptions", "Reprendre la société", "Inscrits"};
    QTest::newRow("Italienisch") << 3 << QStringLiteral("SPRACH_TABELLE.ITA")
                                 << QStringList{"Iscrizioni", "Riprendere la società", "Iscritti"};
}

void TstAnmeldungen::sprachen()
{
    QFETCH(int, sprache);
    QFETCH(QString, datei);
    QFETCH(QStringList, texte);
    TSFAnmeldungen* fenster = oeffne();
    // The delivered table goes into the test database's folder before it is loaded; QFile::copy
    // returns false if the target already exists.
    if (!datei.isEmpty())
        QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + datei, QDir(m_db.ordner()).filePath(datei)));
    // The table is loaded first and then applied with WechsleSprache while the registrations
    // window is already open, so its captions must follow the switch.
    m_fenster->sprache().LadeSprachTabelle(sprache);
    m_fenster->WechsleSprache();
    QCOMPARE(fenster->windowTitle(), texte.at(0));
    QCOMPARE(fenster->vereinUebernehmen()->text(), texte.at(1));
    QCOMPARE(fenster->staende()->horizontalHeaderItem(1)->text(), texte.at(2));
    // Every caption fits its control in every language.
    for (const QPushButton* knopf : {fenster->vereinUebernehmen(), fenster->alleUebernehmen()})
        QVERIFY2(knopf->fontMetrics().horizontalAdvance(knopf->text()) < knopf->width(), qPrintable(knopf->text()));
}

QTEST_MAIN(TstAnmeldungen)
#include "tst_anmeldungen.moc"
