#include "Taskleiste.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

Taskleiste::Taskleiste(int hoehe)
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    setGeometry(bildschirm.left(), bildschirm.bottom() + 1 - hoehe, bildschirm.width(), hoehe);
    show();
    // The strut says which part of the screen the bar claims (left, right,
    // top, bottom, then the start and end of each along its edge).
    const QString strut = QStringLiteral("0,0,0,%1,0,0,0,0,0,0,%2,%3")
                              .arg(hoehe)
                              .arg(bildschirm.left())
                              .arg(bildschirm.right());
    QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(winId()), QStringLiteral("-f"),
                                                QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                                                QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
    if (!QTest::qWaitFor([&] {
            return QGuiApplication::primaryScreen()->availableGeometry().bottom() == bildschirm.bottom() - hoehe;
        }))
        qWarning("the window manager did not leave room for the task bar");
}
