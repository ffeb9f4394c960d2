#pragma once

#include "liste/ListenFormat.h"
#include "liste/UnterlistenAbfrage.h"

#include <QString>
#include <QVector>

#include <optional>

// The spreadsheet text of a list: one line per row and per sub-list row, one
// cell per element, each cell followed by the separator, lines ended by CR LF.
// Cells are written as they are, without quoting.
namespace ListenExport {

// The format whose export is read by the federation's import.
inline constexpr QStringView vvaImport = u"VVA_Import";

QChar trenner(const QString& format);
QString endung(const QString& format);

// The cell of an element in the title line; none for the kinds without one.
std::optional<QString> titelZelle(const ListenElement& element);
// The cell of an element in a row or sub-list row; nr counts from 1.
std::optional<QString> datenZelle(const ListenElement& element, const ZeilenWert& zeile, int nr);

// Lines 1 to 4: format name, empty line, titles, empty line; nothing when the
// format has no row elements.
QString kopfZeilen(const QString& format, const QVector<ListenElement>& zeilenElemente, QChar trenner);
// One line of cells, CR LF included.
QString zeile(const QVector<ListenElement>& elemente, const ZeilenWert& werte, int nr, QChar trenner);

} // namespace ListenExport
