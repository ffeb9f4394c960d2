#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// What the sub-list query of a row depends on besides the row itself.
struct UnterlistenKontext
{
    int stichNr = 0;
    QString stichName;
    int listenFormatNr = 0;
    // The clause built from the format; empty when none was built, which
    // selects the table's own fallback order.
    QString sortierung;
    // The event program limits group members to the competition shown; the
    // configuration program's preview does not.
    bool mitWettkampf = true;
};

namespace UnterTabelle {
inline constexpr QStringView Gruppen = u"GruppenSchuetzenDaten";
inline constexpr QStringView Schuesse = u"Schuesse";
} // namespace UnterTabelle

// The value of a column of the current list row.
using ZeilenWert = std::function<QVariant(const QString& spalte)>;

// The statement that selects the sub-list rows of one list row, as lines;
// empty for a table that has no sub-list rule.
QStringList unterlistenSql(const QString& tabelle, const ZeilenWert& zeile, const UnterlistenKontext& kontext);
