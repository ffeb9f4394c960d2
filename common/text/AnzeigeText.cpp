/*
 * Formats database values for display in fixed forms that ignore the regional settings;
 * AnzeigeText is AnzeigeWert turned into text.
 */
#include "text/AnzeigeText.h"

#include "regeln/DatumEingabe.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

QString ZeitText(const QTime& zeit)
{
    return zeit.toString(QStringLiteral("HH:mm"));
}

QVariant AnzeigeWert(const QVariant& wert)
{
    // A null value stays null rather than being formatted.
    if (wert.isNull())
        return wert;
    // Types that are not listed, integers and strings among them, pass through unchanged.
    switch (wert.typeId()) {
    case QMetaType::QDate:
        return DatumText(wert.toDate());
    case QMetaType::QTime:
        return wert.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime zeitpunkt = wert.toDateTime();
        return DatumText(zeitpunkt.date()) + QLatin1Char(' ') + zeitpunkt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits, as the number was stored: Qt's driver
        // reads a DECIMAL(7,1) 62.9 as 629 * 0.1, which is 62.900000000000006.
        return QString::number(wert.toDouble(), 'g', 15).toDouble();
    default:
        return wert;
    }
}

QString AnzeigeText(const QVariant& wert)
{
    return AnzeigeWert(wert).toString();
}
