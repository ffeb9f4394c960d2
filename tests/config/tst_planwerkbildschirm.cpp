// The configuration program on a laptop screen of 1366 x 768 pixels with a
// task bar, a real X server and window manager: each window opened on the
// demo festival stands on the screen's free area, and its buttons can be
// reached there, scrolled to where the window is smaller than its mask.
// Screenshots are kept in the build folder's artefakte/.
#include "Bildschirmfoto.h"
#include "BildschirmLage.h"
#include "EigenerBildschirm.h"
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "Taskleiste.h"
#include "start/DemoFest.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

constexpr QSize laptop = EigenerBildschirm::laptop;
constexpr int leistenHoehe = 48;

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstPlanwerkBildschirm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fensterPassenAufDenBildschirm_data();
    void fensterPassenAufDenBildschirm();

private:
    // The window as the operator opens it: from the main window, the
    // definitions hub or, for the elements of a list format, the list formats.
    QWidget* oeffne(const QString& name);

    QTemporaryDir m_ordner;
    std::unique_ptr<Taskleiste> m_leiste;
    std::unique_ptr<PlanwerkHauptfenster> m_planwerk;
};

void TstPlanwerkBildschirm::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    QCOMPARE(QGuiApplication::primaryScreen()->size(), laptop);
    {
        SkriptDialoge stumm;
        QVERIFY(DemoFest::erstelle(m_ordner.path()));
    }
    m_leiste = std::make_unique<Taskleiste>(leistenHoehe);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(),
             QRect(0, 0, laptop.width(), laptop.height() - leistenHoehe));
    m_planwerk = std::make_unique<PlanwerkHauptfenster>(m_ordner.path());
    QVERIFY(m_planwerk->FormCreate());
    m_planwerk->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_planwerk.get()));
    EigenerBildschirm::warteAufFensterManager();
}

void TstPlanwerkBildschirm::cleanupTestCase()
{
    if (m_planwerk)
        m_planwerk->close();
    m_planwerk.reset();
}

QWidget* TstPlanwerkBildschirm::oeffne(const QString& name)
{
    PlanwerkHauptfenster* planwerk = m_planwerk.get();
    if (name == u"TSFSchuetzen")
        return planwerk;
    klicke(planwerk, "ButtonEinstellungen");
    auto* hub = planwerk->findChild<QWidget*>(QStringLiteral("TFestDefinitionen"));
    if (name == u"TFestAllgEinst") {
        klicke(hub, "ButtonAllgEinst");
    } else if (name == u"TFestPortal") {
        klicke(hub, "ButtonPortal");
    } else if (name == u"TFestSchiesszeiten") {
        klicke(hub, "ButtonSchiesszeiten");
    } else if (name == u"TListElement") {
        klicke(hub, "ButtonListenformate");
        auto* formate = planwerk->findChild<QWidget*>(QStringLiteral("TListDef"));
        const QAbstractItemModel* modell = control<QAbstractItemView>(formate, "DBGridSF")->model();
        if (modell->rowCount() == 0 || !doppelklickeZeile(formate, modell->index(0, 0).data().toString()))
            qFatal("no list format to open");
        klicke(formate, "ButtonElemente");
    }
    QWidget* fenster = planwerk->findChild<QWidget*>(name);
    if (!fenster || !QTest::qWaitForWindowExposed(fenster))
        qFatal("%s not shown", qPrintable(name));
    fenster->activateWindow();
    EigenerBildschirm::warteAufFensterManager();
    return fenster;
}

void TstPlanwerkBildschirm::fensterPassenAufDenBildschirm_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<QString>("bild"); // the picture taken, scrolled to the last button named
    QTest::newRow("Hauptfenster") << QStringLiteral("TSFSchuetzen")
                                  << QStringList{"ButtonEinstellungen", "ButtonSprache"} << QString();
    QTest::newRow("Definitionen") << QStringLiteral("TFestDefinitionen")
                                  << QStringList{"ButtonListenformate", "ButtonPLZLaden", "Distanz", "ButtonPortal"}
                                  << QString();
    QTest::newRow("Allgemeine Einstellungen") << QStringLiteral("TFestAllgEinst")
                                              << QStringList{"ButtonSpeichern", "ButtonLoeschen", "ButtonClear"}
                                              << QString();
    QTest::newRow("Listen Element") << QStringLiteral("TListElement")
                                    << QStringList{"ButtonSpeichern", "ButtonLoeschen", "ButtonClear",
                                                   "CheckBoxAnzeige"}
                                    << QStringLiteral("listen_element.png");
    QTest::newRow("Online-Anmeldung") << QStringLiteral("TFestPortal")
                                      << QStringList{"ButtonAusstellen", "ButtonWiderrufen", "ButtonSpeichern"}
                                      << QStringLiteral("festportal.png");
    QTest::newRow("Schiesszeiten") << QStringLiteral("TFestSchiesszeiten")
                                   << QStringList{"ButtonSpeichern", "ButtonLoeschen", "ButtonClear"}
                                   << QStringLiteral("schiesszeiten.png");
}

void TstPlanwerkBildschirm::fensterPassenAufDenBildschirm()
{
    QFETCH(QString, fenster);
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, bild);
    QWidget* w = oeffne(fenster);
    const QRect platz = w->screen()->availableGeometry();
    QVERIFY2(platz.contains(w->frameGeometry()), qPrintable(fenster + QStringLiteral(" at ") + text(w->frameGeometry())));
    for (const QString& knopf : knoepfe)
        QVERIFY2(erreichbar(control<QWidget>(w, knopf.toLatin1().constData()), platz), qPrintable(knopf));
    if (!bild.isEmpty()) {
        EigenerBildschirm::warteAufFensterManager();
        QVERIFY(!Bildschirmfoto::speichere(QStringLiteral(ARTEFAKT_ORDNER), bild).isEmpty());
    }
    // Maximised, the window still lies on the free area (openbox lets the
    // border of a maximised window hang over the screen's edge), its buttons in reach.
    w->showMaximized();
    EigenerBildschirm::warteAufFensterManager();
    QVERIFY2(platz.contains(w->geometry()), qPrintable(fenster + QStringLiteral(" maximised at ") + text(w->geometry())));
    for (const QString& knopf : knoepfe)
        QVERIFY2(erreichbar(control<QWidget>(w, knopf.toLatin1().constData()), platz), qPrintable(knopf));
    w->showNormal();
    if (w != m_planwerk.get())
        w->close();
}

int main(int argc, char* argv[])
{
    EigenerBildschirm bildschirm(laptop);
    QApplication app(argc, argv);
    TstPlanwerkBildschirm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_planwerkbildschirm.moc"
