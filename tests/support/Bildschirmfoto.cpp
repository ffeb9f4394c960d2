/*
 * Writes a PNG of the primary screen, or of one rectangle of it, into a given folder and returns
 * its path, or an empty string when the folder, grab or save fails.
 */
#include "Bildschirmfoto.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace Bildschirmfoto {

QString speichere(const QString& ordner, const QString& name, const QRect& bereich)
{
    const QString pfad = QDir(ordner).filePath(name);
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return QString();
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    // A null rectangle means the whole screen; any other is cut to the screen's bounds.
    const QRect teil = bereich.isNull() ? bildschirm->geometry() : bereich & bildschirm->geometry();
    const QPixmap bild = bildschirm->grabWindow(0, teil.x(), teil.y(), teil.width(), teil.height());
    if (bild.isNull() || !bild.save(pfad))
        return QString();
    qInfo("screenshot: %s", qPrintable(pfad));
    return pfad;
}

} // namespace Bildschirmfoto
