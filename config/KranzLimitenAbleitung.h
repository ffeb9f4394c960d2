#pragma once

#include <QList>
#include <QString>

#include <array>

// The limits of stages 1 to 4 of one age category.
using KranzLimiten4 = std::array<qint64, 4>;

struct AbgeleiteteKranzLimiten
{
    QString alterskat;
    KranzLimiten4 limiten;
};

// Derives the wreath limits of the other age categories from those of "E":
// "S" takes them unchanged, "J" and "V" lower them by differenzJV, "JJ" and
// "SV" by differenzJJSV. Stage 1 is always lowered, a further stage only when
// it exists (above 0). There is no lower bound: a limit below 1 is read as
// "no such stage" by the award determination. In the order they are saved.
QList<AbgeleiteteKranzLimiten> leiteKranzLimitenAb(const KranzLimiten4& e, qint64 differenzJV, qint64 differenzJJSV);
