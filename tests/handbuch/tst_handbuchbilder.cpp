// The handbook's pictures, taken from the real windows on the demo festival
// on a laptop screen of 1366 x 768 pixels (Xvfb with openbox), in each of the
// festival's languages: the steps the chapters describe, done as a volunteer
// does them, each step's outcome checked in the database. Every picture made
// is listed in gemacht.txt; the handbook's build refuses a picture not listed
// there, so no picture outlives a change of the windows.
#include "Bildschirmfoto.h"
#include "EigenerBildschirm.h"
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"
#include "start/DemoFest.h"

#include "liste/TListDisplay.h"
#include "text/SprachTabelle.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

constexpr QSize laptop = EigenerBildschirm::laptop;

// Brings a window of the program to the front and waits until it is there.
void zeige(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    EigenerBildschirm::warteAufFensterManager();
}

// The shooter of that number typed into the mask and looked up with Enter.
void ladeSchuetze(TSFSchuetzen* f, const QString& nr)
{
    QLineEdit* nummer = feld(f, "SchuetzeNr");
    nummer->setFocus();
    QTest::keyClicks(nummer, nr);
    QTest::keyClick(nummer, Qt::Key_Return);
    QTRY_VERIFY(!feld(f, "SchuetzeName")->text().isEmpty());
}

} // namespace

class TstHandbuchBilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void schuetzeEinschreiben_data() { sprachen(); }
    void schuetzeEinschreiben();
    void resultatErfassen_data() { sprachen(); }
    void resultatErfassen();
    void gruppenVereineEinstellungen_data() { sprachen(); }
    void gruppenVereineEinstellungen();
    void planwerk_data() { sprachen(); }
    void planwerk();

private:
    static void sprachen();
    // The desk started on this language's copy of the demo, shown and active.
    TSFSchuetzen* starteDesk();
    // A picture of a window with its frame, for the current language.
    void bild(const QString& name, const QWidget* fenster);
    QString festOrdner() const;

    QTemporaryDir m_vorlage;
    QTemporaryDir m_arbeit;
    QString m_kuerzel;
    QStringList m_gemacht;
    std::unique_ptr<TSFSchuetzen> m_desk;
    std::unique_ptr<PlanwerkHauptfenster> m_planwerk;
};

void TstHandbuchBilder::sprachen()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("de") << 1;
    QTest::newRow("fr") << 2;
    QTest::newRow("it") << 3;
}

void TstHandbuchBilder::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), laptop);
    QVERIFY(m_vorlage.isValid() && m_arbeit.isValid());
    // Pictures of an earlier build must not pass for this one's.
    QDir alt(QStringLiteral(HANDBUCH_BILDER_ORDNER));
    QVERIFY(alt.removeRecursively());
    SkriptDialoge stumm;
    QVERIFY(DemoFest::erstelle(m_vorlage.path()));
}

void TstHandbuchBilder::cleanupTestCase()
{
    const QDir ordner(QStringLiteral(HANDBUCH_BILDER_ORDNER));
    QVERIFY(ordner.mkpath(QStringLiteral(".")));
    QFile liste(ordner.filePath(QStringLiteral("gemacht.txt")));
    QVERIFY(liste.open(QIODevice::WriteOnly | QIODevice::Text));
    liste.write(m_gemacht.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// Each step on a fresh copy of the demo in the language of its row, with the
// delivered language table in the folder as the first start puts it there.
void TstHandbuchBilder::init()
{
    QSettings(QStringLiteral("Schuetzenfest"), QStringLiteral("Vovazidurarad")).clear();
    QFETCH(int, sprache);
    m_kuerzel = QString::fromLatin1(QTest::currentDataTag());
    const QDir fest(festOrdner());
    QVERIFY(!fest.exists() || QDir(fest).removeRecursively());
    QVERIFY(QDir().mkpath(fest.path()));
    const QString datenbank = QStringLiteral("sf.fdb");
    QVERIFY(QFile::copy(QDir(m_vorlage.path()).filePath(datenbank), fest.filePath(datenbank)));
    QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + SprachTabelle::dateiName(sprache),
                        fest.filePath(SprachTabelle::dateiName(sprache))));
    // The backup on a stick, as the handbook advises; nothing is backed up while the pictures are taken.
    schreibeDatei(fest.filePath(QStringLiteral("FCONFIG.DAT")),
                  QByteArray::number(sprache) + "\r\n/media/usb-stick/Sicherung\r\n");
}

void TstHandbuchBilder::cleanup()
{
    if (m_desk)
        m_desk->close();
    m_desk.reset();
    if (m_planwerk)
        m_planwerk->close();
    m_planwerk.reset();
}

QString TstHandbuchBilder::festOrdner() const
{
    return QDir(m_arbeit.path()).filePath(m_kuerzel);
}

TSFSchuetzen* TstHandbuchBilder::starteDesk()
{
    m_desk = starteVovazidurarad(festOrdner());
    if (!m_desk)
        qFatal("the desk did not start on the demo festival");
    m_desk->show();
    m_desk->activateWindow();
    if (!QTest::qWaitForWindowActive(m_desk.get()))
        qFatal("the desk's window is not active");
    EigenerBildschirm::warteAufFensterManager();
    return m_desk.get();
}

void TstHandbuchBilder::bild(const QString& name, const QWidget* fenster)
{
    const QString datei = m_kuerzel + QLatin1Char('/') + name;
    const QRect rahmen = fenster->frameGeometry();
    QVERIFY2(!Bildschirmfoto::speichere(QStringLiteral(HANDBUCH_BILDER_ORDNER), datei, rahmen).isEmpty(),
             qPrintable(datei));
    m_gemacht << datei;
}

// Chapter "Einen Schützen einschreiben": a new shooter of a club, the
// Saustich ticked beside the Gruppenstich every shooter buys, the weapon
// chosen in both windows, F5.
void TstHandbuchBilder::schuetzeEinschreiben()
{
    TSFSchuetzen* f = starteDesk();
    bild(QStringLiteral("start.png"), f);

    waehleVerein(f, QStringLiteral("Musterdorf Schützengesellschaft"));
    feld(f, "SchuetzeName")->setFocus();
    QTest::keyClicks(feld(f, "SchuetzeName"), QStringLiteral("Muster"));
    QTest::keyClicks(feld(f, "SchuetzeVorname"), QStringLiteral("Hans"));
    QTest::keyClicks(feld(f, "SchuetzeJahrgang"), QStringLiteral("1985"));
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Checked);
    tickeStich(f, 2);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    waehleWaffe(f, 2, QStringLiteral("Stgw-90"));
    EigenerBildschirm::warteAufFensterManager();
    bild(QStringLiteral("einschreiben.png"), f);

    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F5);
    EigenerBildschirm::warteAufFensterManager();
    const QString nr = feld(f, "SchuetzeNr")->text();
    QVERIFY2(!nr.isEmpty(), "the saved shooter shows no number");
    Database db(QDir(festOrdner()).filePath(QStringLiteral("sf.fdb")));
    db.open();
    QCOMPARE(zeilenText(db, QStringLiteral("SELECT s.Name, s.Vorname, r.StichName, r.WaffenName FROM SFSchuetzen s "
                                           "JOIN Resultate r ON r.SchuetzeNr = s.Nr WHERE s.Nr = '%1' ORDER BY r.StichNr")
                                .arg(nr)),
             (QStringList{QStringLiteral("Muster|Hans|Gruppenstich|Stgw-90"),
                          QStringLiteral("Muster|Hans|Saustich|Stgw-90")}));
    bild(QStringLiteral("eingeschrieben.png"), f);
}

// Chapter "Ein Resultat erfassen": Sarah Liechti (number 6) has bought the
// Gruppenstich and not yet shot; her 88 points are typed and saved with F5.
void TstHandbuchBilder::resultatErfassen()
{
    TSFSchuetzen* f = starteDesk();
    ladeSchuetze(f, QStringLiteral("6"));
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Liechti"));
    TSFStich* gruppenstich = stich(f, 1);
    QTRY_VERIFY(gruppenstich->isVisible());
    EigenerBildschirm::warteAufFensterManager();
    bild(QStringLiteral("resultat_geladen.png"), f);

    QLineEdit* resultat = feld(gruppenstich, "Resultat");
    resultat->setFocus();
    QTest::keyClicks(resultat, QStringLiteral("88"));
    QTest::keyClick(resultat, Qt::Key_F5);
    EigenerBildschirm::warteAufFensterManager();
    Database db(QDir(festOrdner()).filePath(QStringLiteral("sf.fdb")));
    db.open();
    // 88 points reach the limit of her age category: the wreath card.
    QCOMPARE(zeilenText(db, QStringLiteral("SELECT CAST(Resultat AS INTEGER), AuszeichnungArt FROM Resultate "
                                           "WHERE SchuetzeNr = '6' AND StichName = 'Gruppenstich'")),
             QStringList{QStringLiteral("88|KK")});
    bild(QStringLiteral("resultat_gespeichert.png"), f);
    bild(QStringLiteral("resultat_stich.png"), gruppenstich);

    QTest::mouseClick(control<QPushButton>(gruppenstich, "ButtonEinzelRangliste"), Qt::LeftButton);
    auto* anzeige = f->findChild<TListDisplay*>();
    QVERIFY(anzeige);
    zeige(anzeige);
    bild(QStringLiteral("rangliste.png"), anzeige);
    anzeige->close();
}

// Chapters on groups, clubs and the settings: the windows on the demo's
// data, the groups window opened for Anna Gfeller (number 1) and her group.
void TstHandbuchBilder::gruppenVereineEinstellungen()
{
    TSFSchuetzen* f = starteDesk();
    ladeSchuetze(f, QStringLiteral("1"));
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Gfeller"));
    QTest::mouseClick(control<QPushButton>(stich(f, 1), "ButtonGruppen"), Qt::LeftButton);
    auto* gruppen = f->findChild<QWidget*>(QStringLiteral("TSFGruppen"));
    QVERIFY(gruppen && gruppen->isVisible());
    QTRY_VERIFY(!control<QLineEdit>(gruppen, "GruppeName")->text().isEmpty());
    zeige(gruppen);
    bild(QStringLiteral("gruppen.png"), gruppen);
    gruppen->close();

    QTest::mouseClick(control<QPushButton>(f, "ButtonVereine"), Qt::LeftButton);
    auto* vereine = f->findChild<QWidget*>(QStringLiteral("TSFVereine"));
    QVERIFY(vereine && vereine->isVisible());
    zeige(vereine);
    bild(QStringLiteral("vereine.png"), vereine);
    vereine->close();

    QTest::mouseClick(control<QPushButton>(f, "ButtonEinstellungen"), Qt::LeftButton);
    auto* einstellungen = f->findChild<QWidget*>(QStringLiteral("TFSEinstellungen"));
    QVERIFY(einstellungen && einstellungen->isVisible());
    zeige(einstellungen);
    bild(QStringLiteral("einstellungen.png"), einstellungen);
    einstellungen->close();
}

// Chapter "Das Fest vorbereiten": Planwerk, its definitions, and the
// Gruppenstich of the demo in the competitions' and the limits' editors.
void TstHandbuchBilder::planwerk()
{
    m_planwerk = std::make_unique<PlanwerkHauptfenster>(festOrdner());
    QVERIFY(m_planwerk->FormCreate());
    zeige(m_planwerk.get());
    bild(QStringLiteral("planwerk.png"), m_planwerk.get());

    QTest::mouseClick(control<QPushButton>(m_planwerk.get(), "ButtonEinstellungen"), Qt::LeftButton);
    auto* definitionen = control<QWidget>(m_planwerk.get(), "TFestDefinitionen");
    QVERIFY(definitionen->isVisible());
    zeige(definitionen);
    bild(QStringLiteral("planwerk_definitionen.png"), definitionen);

    for (const auto& [knopf, fenster, name] :
         {std::tuple{"ButtonStiche", "TFestStiche", "planwerk_stiche.png"},
          std::tuple{"ButtonKranzlimiten", "TFestKranzLimiten", "planwerk_kranzlimiten.png"}}) {
        QTest::mouseClick(control<QPushButton>(definitionen, knopf), Qt::LeftButton);
        auto* editor = m_planwerk->findChild<QWidget*>(QLatin1String(fenster), Qt::FindDirectChildrenOnly);
        QVERIFY2(editor && editor->isVisible(), fenster);
        // The Gruppenstich's row in the mask, as the organiser looks at it.
        QVERIFY2(doppelklickeZeile(editor, QStringLiteral("Gruppenstich")), fenster);
        zeige(editor);
        bild(QLatin1String(name), editor);
        editor->close();
    }
}

int main(int argc, char* argv[])
{
    EigenerBildschirm bildschirm(laptop);
    QApplication app(argc, argv);
    TstHandbuchBilder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handbuchbilder.moc"
