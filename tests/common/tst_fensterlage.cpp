// Window places kept between starts: applied only on a screen of the size they
// were stored on, and never smaller than the size the window's code gives it.
#include "ui/FensterLage.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QtTest>

class TstFensterLage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gespeicherteLage_data();
    void gespeicherteLage();
    void zuvorOhneBildschirmgroesse();

private:
    // Shown once at `lage`, then hidden: its place is stored as the program stores it.
    static void speichere(const QRect& lage);
    // A new window of the same name, sized 600×400 by its code and at least 400×300, shown.
    static std::unique_ptr<QWidget> zeige();
};

void TstFensterLage::init()
{
    QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName()).clear();
}

void TstFensterLage::speichere(const QRect& lage)
{
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Probe"));
    merkeFensterLage(&fenster);
    fenster.show();
    fenster.setGeometry(lage);
    fenster.hide();
}

std::unique_ptr<QWidget> TstFensterLage::zeige()
{
    auto fenster = std::make_unique<QWidget>();
    fenster->setObjectName(QStringLiteral("Probe"));
    fenster->resize(600, 400);
    merkeFensterLage(fenster.get());
    // Set after the place is watched, as a restored old place would still be smaller.
    fenster->setMinimumSize(400, 300);
    fenster->show();
    return fenster;
}

void TstFensterLage::gespeicherteLage_data()
{
    QTest::addColumn<QRect>("gespeichert");
    QTest::addColumn<QSize>("erwartet");
    QTest::newRow("grösser") << QRect(50, 40, 700, 450) << QSize(700, 450);
    QTest::newRow("kleiner") << QRect(50, 40, 500, 350) << QSize(500, 350);
    QTest::newRow("kleiner als die Maske") << QRect(50, 40, 203, 121) << QSize(400, 300);
}

void TstFensterLage::gespeicherteLage()
{
    QFETCH(QRect, gespeichert);
    QFETCH(QSize, erwartet);
    speichere(gespeichert);
    auto fenster = zeige();
    QVERIFY(fensterLageGespeichert(fenster.get()));
    QCOMPARE(fenster->size(), erwartet);
    // Where the platform's frame allows.
    QVERIFY((fenster->pos() - gespeichert.topLeft()).manhattanLength() <= 8);

    // Stored on a screen of another size, the place is not applied.
    fenster.reset();
    QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName())
        .setValue(QStringLiteral("Fenster/Probe/Bildschirm"), QSize(3840, 2160));
    fenster = zeige();
    QVERIFY(!fensterLageGespeichert(fenster.get()));
    QCOMPARE(fenster->size(), QSize(600, 400));
}

// A place stored before the screen's size was kept counts as another screen's.
void TstFensterLage::zuvorOhneBildschirmgroesse()
{
    speichere(QRect(50, 40, 203, 121));
    QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName())
        .remove(QStringLiteral("Fenster/Probe/Bildschirm"));
    auto fenster = zeige();
    QVERIFY(!fensterLageGespeichert(fenster.get()));
    QCOMPARE(fenster->size(), QSize(600, 400));
}

QTEST_MAIN(TstFensterLage)
#include "tst_fensterlage.moc"
