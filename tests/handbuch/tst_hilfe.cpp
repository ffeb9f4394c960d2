// F1 in both programs: the handbook's chapter of the active window in the
// festival's language, opened through the desktop's handler of file
// addresses (here the test's, which records them); a missing handbook named
// in a message.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkHilfe.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"
#include "start/VovaziduraradHilfe.h"

#include "ui/Handbuch.h"

#include <QDesktopServices>
#include <QTemporaryDir>

// Each test drives a help lookup against a handbook of four empty pages made in a temporary
// folder. It then checks the file addresses that reach oeffne instead of a desktop program.
class TstHilfe : public QObject
{
    Q_OBJECT

public slots:
    // Called for every file address once initTestCase has installed this object as handler. It
    // only records, so tests clear the list right before pressing F1.
    void oeffne(const QUrl& adresse) { m_geoeffnet << adresse; }

private slots:
    void initTestCase();
    void seiteInDerSpracheSonstDeutsch();
    void kapitelNachFenster();
    void f1ImBuero_data();
    void f1ImBuero();
    void f1InPlanwerk();
    void fehlendesHandbuchGemeldet();

private:
    // The file of the chapter in the test's handbook.
    QString seite(const QString& sprache, const QString& kapitel) const;

    QTemporaryDir m_handbuch;
    QList<QUrl> m_geoeffnet;
};

void TstHilfe::initTestCase()
{
    QVERIFY(m_handbuch.isValid());
    for (const QString& datei : {QStringLiteral("de/schuetzen-einschreiben.html"),
                                 QStringLiteral("de/resultate-erfassen.html"), QStringLiteral("de/fest-vorbereiten.html"),
                                 QStringLiteral("fr/resultate-erfassen.html")}) {
        // QFileInfo(datei).path() is the language folder, e.g. "de" for
        // "de/resultate-erfassen.html", which must exist before the page is written.
        QVERIFY(QDir(m_handbuch.path()).mkpath(QFileInfo(datei).path()));
        schreibeDatei(QDir(m_handbuch.path()).filePath(datei), "<html></html>");
    }
    // Points the handbook lookup at the temporary folder; seiteInDerSpracheSonstDeutsch expects
    // Handbuch::ordner to return it.
    qputenv("SCHUETZENFEST_HANDBUCH", QFile::encodeName(m_handbuch.path()));
    // Must come before any F1 press so that opened addresses land in m_geoeffnet. Qt calls the
    // handler by name, which is why oeffne is declared as a public slot.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffne");
}

QString TstHilfe::seite(const QString& sprache, const QString& kapitel) const
{
    return QDir(m_handbuch.path()).filePath(sprache + QLatin1Char('/') + kapitel + QStringLiteral(".html"));
}

void TstHilfe::seiteInDerSpracheSonstDeutsch()
{
    const QString ordner = m_handbuch.path();
    QCOMPARE(Handbuch::ordner(), ordner);
    // Language 2 finds the French page because fr/resultate-erfassen.html exists; language 1 gives
    // the German one.
    QCOMPARE(Handbuch::seite(ordner, QStringLiteral("resultate-erfassen"), 2).toLocalFile(),
             seite(QStringLiteral("fr"), QStringLiteral("resultate-erfassen")));
    QCOMPARE(Handbuch::seite(ordner, QStringLiteral("resultate-erfassen"), 1).toLocalFile(),
             seite(QStringLiteral("de"), QStringLiteral("resultate-erfassen")));
    // No Italian chapter: the German one.
    QCOMPARE(Handbuch::seite(ordner, QStringLiteral("resultate-erfassen"), 3).toLocalFile(),
             seite(QStringLiteral("de"), QStringLiteral("resultate-erfassen")));
    // An unknown chapter and an empty handbook folder both give an empty address, not a path to a
    // missing file.
    QVERIFY(Handbuch::seite(ordner, QStringLiteral("gibt-es-nicht"), 1).isEmpty());
    QVERIFY(Handbuch::seite(QString(), QStringLiteral("resultate-erfassen"), 1).isEmpty());
}

void TstHilfe::kapitelNachFenster()
{
    const Handbuch::Kapitel kapitel = {{QStringLiteral("TSFStich"), QStringLiteral("resultate-erfassen")},
                                       {QStringLiteral("TSFGruppen"), QStringLiteral("gruppen-vereine")}};
    QWidget stich;
    stich.setObjectName(QStringLiteral("TSFStich3"));
    QWidget anderes;
    anderes.setObjectName(QStringLiteral("TSFSuchen"));
    // The object name TSFStich3 is expected to match the entry TSFStich. A name that matches no
    // entry, or no window at all, yields the given default "index".
    QCOMPARE(Handbuch::kapitelVon(&stich, kapitel, QStringLiteral("index")), QStringLiteral("resultate-erfassen"));
    QCOMPARE(Handbuch::kapitelVon(&anderes, kapitel, QStringLiteral("index")), QStringLiteral("index"));
    QCOMPARE(Handbuch::kapitelVon(nullptr, kapitel, QStringLiteral("index")), QStringLiteral("index"));
}

void TstHilfe::f1ImBuero_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("kuerzel");
    QTest::newRow("deutsch") << 1 << QStringLiteral("de");
    QTest::newRow("französisch") << 2 << QStringLiteral("fr");
}

// F1 in the main window opens the registration chapter, F1 in a result
// window the chapter on results, in the festival's language where it has one.
void TstHilfe::f1ImBuero()
{
    QFETCH(int, sprache);
    QFETCH(QString, kuerzel);
    TestDatenbank tdb;
    leereStichFest(tdb.db());
    fuegeStichEin(tdb.db(), StichZeile{QStringLiteral("Feldstich")});
    // The festival's language comes from FCONFIG.DAT in the database folder, here "1\r\n" or
    // "2\r\n" for the two rows.
    schreibeDatei(QDir(tdb.ordner()).filePath(QStringLiteral("FCONFIG.DAT")), QByteArray::number(sprache) + "\r\n");
    auto f = starteFenster(tdb);
    richteHilfeEin(*f);
    m_geoeffnet.clear();
    QTest::keyClick(feld(f.get(), "SchuetzeName"), Qt::Key_F1);
    // German even in the French row: initTestCase made no French page for this chapter, so the
    // lookup falls back to de.
    QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(seite(QStringLiteral("de"), QStringLiteral("schuetzen-einschreiben")))});

    fuelleSchuetze(f.get(), QStringLiteral("Muster"), QStringLiteral("Anna"), QStringLiteral("1980"));
    tickeStich(f.get(), 1);
    TSFStich* fenster = stich(f.get(), 1);
    QTRY_VERIFY(fenster->isVisible());
    // The chapter follows the active window, so the result window must be active before F1, or the
    // main window's chapter would open.
    QApplication::setActiveWindow(fenster);
    QTRY_COMPARE(QApplication::activeWindow(), fenster);
    m_geoeffnet.clear();
    QTest::keyClick(feld(fenster, "Resultat"), Qt::Key_F1);
    QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(seite(kuerzel, QStringLiteral("resultate-erfassen")))});
    f->close();
}

void TstHilfe::f1InPlanwerk()
{
    TestDatenbank tdb;
    PlanwerkHauptfenster hauptfenster(tdb.ordner());
    QVERIFY(hauptfenster.FormCreate());
    richteHilfeEin(hauptfenster);
    hauptfenster.show();
    QApplication::setActiveWindow(&hauptfenster);
    QVERIFY(QTest::qWaitForWindowActive(&hauptfenster));
    m_geoeffnet.clear();
    QTest::keyClick(&hauptfenster, Qt::Key_F1);
    QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(seite(QStringLiteral("de"), QStringLiteral("fest-vorbereiten")))});
    hauptfenster.close();
}

void TstHilfe::fehlendesHandbuchGemeldet()
{
    QTemporaryDir leer;
    // A handbook folder with no pages, so no chapter can be found for the main window.
    qputenv("SCHUETZENFEST_HANDBUCH", QFile::encodeName(leer.path()));
    // Restores the test's handbook on every exit, including an early return from a failing
    // QCOMPARE, so later tests find their pages.
    const auto zurueck = qScopeGuard([this] { qputenv("SCHUETZENFEST_HANDBUCH", QFile::encodeName(m_handbuch.path())); });
    TestDatenbank tdb;
    // While it lives it is the current dialogs, so the error is recorded in fehlerTexte instead of
    // a modal box stopping the test.
    SkriptDialoge dialoge;
    auto f = starteFenster(tdb);
    richteHilfeEin(*f);
    m_geoeffnet.clear();
    QTest::keyClick(feld(f.get(), "SchuetzeName"), Qt::Key_F1);
    QVERIFY(m_geoeffnet.isEmpty());
    QCOMPARE(dialoge.fehlerTexte,
             QStringList{QStringLiteral("Das Handbuch ist nicht vorhanden oder kann nicht geöffnet werden: "
                                        "schuetzen-einschreiben")});
    f->close();
}

QTEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"
