#pragma once

// Helpers of the format editor tests: typing a mask, the stored rows of a
// format, and recorded drawings in a form that compares.
#include "PlanwerkTestHilfen.h"

#include "zeichnen/ZeichenRekorder.h"

#include <QPoint>
#include <QRadioButton>
#include <QStringList>

using Eingaben = QList<std::pair<const char*, QVariant>>;

// Sets the controls in the order given, as the organiser would.
inline void tippe(const QObject* fenster, const Eingaben& eingaben)
{
    for (const auto& [name, wert] : eingaben) {
        if (auto* radio = fenster->findChild<QRadioButton*>(QLatin1String(name)))
            radio->setChecked(wert.toBool());
        else
            setzeWert(fenster, name, wert);
    }
}

// One drawing operation as text, its boxes moved by the offset given;
// page and job operations are left out (empty text).
inline QString zeichenOperation(const ZeichenRekorder::Eintrag& e, const QPoint& verschiebung = {})
{
    using Art = ZeichenRekorder::Art;
    if (e.art == Art::Beginn || e.art == Art::NeueSeite || e.art == Art::Ende)
        return {};
    const QRect k = e.kasten.translated(verschiebung);
    return QStringLiteral("%1 (%2,%3 %4x%5) \"%6\" f%7%8%9 a%10 u%11 d%12 p%13")
        .arg(int(e.art))
        .arg(k.x())
        .arg(k.y())
        .arg(k.width())
        .arg(k.height())
        .arg(e.text)
        .arg(e.schrift.faktor)
        .arg(e.schrift.fett ? QStringLiteral("b") : QString())
        .arg(e.schrift.kursiv ? QStringLiteral("i") : QString())
        .arg(int(e.textArt.ausrichtung))
        .arg(e.textArt.umbruch)
        .arg(e.textArt.drehung)
        .arg(e.dicke);
}

inline QStringList zeichenOperationen(const ZeichenRekorder& rekorder, const QPoint& verschiebung = {})
{
    QStringList ops;
    for (const ZeichenRekorder::Eintrag& e : rekorder.eintraege)
        if (const QString op = zeichenOperation(e, verschiebung); !op.isEmpty())
            ops.append(op);
    return ops;
}
