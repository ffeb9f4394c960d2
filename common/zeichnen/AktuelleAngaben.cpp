/*
 * Reads the clock again on each call and formats year, date or time, the last two through
 * DatumText and ZeitText.
 */
#include "zeichnen/AktuelleAngaben.h"

#include "regeln/DatumEingabe.h"
#include "text/AnzeigeText.h"

#include <QDate>
#include <QTime>

namespace AktuelleAngaben {

QString jahr()
{
    return QString::number(QDate::currentDate().year());
}

QString datum()
{
    return DatumText(QDate::currentDate());
}

QString zeit()
{
    return ZeitText(QTime::currentTime());
}

} // namespace AktuelleAngaben
