#include "zeichnen/AktuelleAngaben.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace AktuelleAngaben {

QString jahr()
{
    return QString::number(QDate::currentDate().year());
}

QString datum()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString zeit()
{
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
}

} // namespace AktuelleAngaben
