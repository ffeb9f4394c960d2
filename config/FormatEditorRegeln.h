#pragma once

#include "EditorTabelle.h"

#include "zeichnen/FormatElement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QVector>

// The rules of the list and print format editors without their controls:
// the vocabulary they offer, the tables of a mask, what an element stores,
// and the statements that copy or duplicate the elements of a format.
namespace FormatEditor {

// Which of the two editors: list formats or print formats.
enum class Art { Liste, Druck };

// The masks both editors offer, in the order of their pick lists.
const QStringList& maskenNamen();
const QStringList& elementArten(Art art);
const QStringList& listenTeile();
const QStringList& datenTypen();
const QStringList& justierungen();
const QStringList& farben(Art art);

// The tables a list format of the mask shows: rows and sub-list rows (empty
// when the mask has none). Unknown masks give two empty names.
struct ListenTabellen
{
    QString tabelle;
    QString unterTabelle;
};
ListenTabellen listenTabellen(const QString& maske);
// The table of a print format of the mask: the one the print engine's callers
// select its records from, so that every field offered is one the record has.
QString druckTabelle(const QString& maske);

// The kinds whose field name must be chosen before an element is saved.
bool verlangtFeldName(Art art, const QString& elementArt);
// The kinds that store the chosen field name; all others store it empty.
bool speichertFeldName(Art art, const QString& elementArt);
// The kinds that store the data type; all others store it empty.
bool speichertDatenTyp(Art art, const QString& elementArt);

// Header, title and footer elements do not sort; a priority outside 0 to 99 is none.
int sortierPrioritaet(const QString& listenTeil, int prioritaet);

// A name the editors put into a statement as an identifier (a table of the
// mask): letters, digits, "_" and "$", starting with a letter.
bool istBezeichner(const QString& name);

// The columns of the element tables in the order the editors write them.
EditorTabelle elementTabelle(Art art);

// One stored element by upper-case column name.
using ElementZeile = QHash<QString, QVariant>;

// The INSERT of a stored element under another format; every column as it
// was except the font factor, written with two decimals. Columns the row
// lacks are left to the table's defaults.
QStringList kopieAnweisung(const EditorTabelle& tabelle, const ElementZeile& quelle, const QString& maske,
                           const QString& format);

// The INSERT of the same element once more, moved by dx and dy, its number
// prefixed with "B": a second label of a sheet.
QStringList duplikatAnweisung(const EditorTabelle& tabelle, const ElementZeile& quelle, int dx, int dy);

// The boxes the preview outlines for the element loaded: its repetitions,
// laid out downwards for a vertical element whose kind is no text kind
// (texts of prints always repeat to the right).
QVector<QRect> markierungsKaesten(const FormatElement& element);
// The first element, in their order, whose box holds the screen point and
// that is not joined to the next; -1 for none.
int getroffenesElement(const QVector<FormatElement>& elemente, const QPoint& pixel);

} // namespace FormatEditor
