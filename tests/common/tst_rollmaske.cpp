// A window's mask in a scroll area sized to the screen: where the screen has
// room the window shows the whole mask and nothing scrolls; on a smaller
// screen the window keeps to the screen's free area and the mask scrolls; a
// window its code put below the screen comes back onto it; a stored size is
// widened to what the mask needs.
#include "ui/RollMaske.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

namespace {

// A mask of a fixed size with a button in its bottom right corner.
QWidget* maske(QSize groesse)
{
    auto* maske = new QWidget;
    maske->setFixedSize(groesse);
    auto* knopf = new QPushButton(QStringLiteral("Speichern"), maske);
    knopf->setObjectName(QStringLiteral("ButtonSpeichern"));
    knopf->setGeometry(groesse.width() - 100, groesse.height() - 30, 90, 24);
    return maske;
}

} // namespace

class TstRollMaske : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fenster_data();
    void fenster();
    void gespeicherteGroesseNieKleinerAlsMaske();

private:
    QRect platz() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

void TstRollMaske::init()
{
    QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName()).clear();
}

void TstRollMaske::fenster_data()
{
    // Sizes relative to the screen's free area; a place below its bottom or none.
    QTest::addColumn<QSize>("ueberPlatz");
    QTest::addColumn<bool>("untenAmRand");
    QTest::addColumn<bool>("rollt");
    QTest::newRow("klein") << QSize(-300, -200) << false << false;
    QTest::newRow("klein, unter den Bildschirm gesetzt") << QSize(-300, -200) << true << false;
    QTest::newRow("höher als der Bildschirm") << QSize(-300, 200) << false << true;
    QTest::newRow("grösser als der Bildschirm, unten gesetzt") << QSize(200, 200) << true << true;
}

void TstRollMaske::fenster()
{
    QFETCH(QSize, ueberPlatz);
    QFETCH(bool, untenAmRand);
    QFETCH(bool, rollt);
    QWidget fenster;
    QWidget* inhalt = maske(platz().size() + ueberPlatz);
    auto* rollMaske = new RollMaske(&fenster, inhalt, RollMaske::Lage::Frei);
    if (untenAmRand)
        fenster.move(platz().left() + 20, platz().bottom() - 50);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));

    QVERIFY(platz().contains(fenster.frameGeometry()));
    if (untenAmRand)
        QVERIFY(fenster.y() < platz().bottom() - 50);
    if (!rollt) {
        // As without the scroll area: the window as large as the mask.
        QCOMPARE(fenster.size(), inhalt->size());
        QCOMPARE(rollMaske->viewport()->size(), inhalt->size());
        return;
    }
    QVERIFY(rollMaske->verticalScrollBar()->isVisible());
    // The vertical scroll bar takes no room from the mask's width where the screen has it.
    QCOMPARE(rollMaske->horizontalScrollBar()->isVisible(), ueberPlatz.width() > 0);
    auto* knopf = inhalt->findChild<QPushButton*>(QStringLiteral("ButtonSpeichern"));
    rollMaske->ensureWidgetVisible(knopf, 0, 0);
    const QRect sichtbar(rollMaske->viewport()->mapToGlobal(QPoint(0, 0)), rollMaske->viewport()->size());
    QVERIFY(sichtbar.contains(QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size())));
}

void TstRollMaske::gespeicherteGroesseNieKleinerAlsMaske()
{
    const QSize bedarf(400, 300);
    {
        QWidget fenster;
        fenster.setObjectName(QStringLiteral("Probe"));
        new RollMaske(&fenster, maske(bedarf), RollMaske::Lage::Gemerkt);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.setGeometry(QRect(platz().topLeft() + QPoint(30, 30), QSize(250, 200)));
        fenster.hide();
    }
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Probe"));
    new RollMaske(&fenster, maske(bedarf), RollMaske::Lage::Gemerkt);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.size(), bedarf);
    QVERIFY((fenster.pos() - (platz().topLeft() + QPoint(30, 30))).manhattanLength() <= 8);
}

QTEST_MAIN(TstRollMaske)
#include "tst_rollmaske.moc"
