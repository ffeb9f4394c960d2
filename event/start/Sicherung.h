#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <stdexcept>

class Database;
class QVariant;

// A backup that could not be written completely; the backups of that number
// on disk stay as they were.
class SicherungsFehler : public std::runtime_error
{
public:
    explicit SicherungsFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// The autosave of the festival office: the main tables, each into a script of
// one INSERT per row that re-creates the row exactly (every column, NULLs,
// decimals, quotes, umlauts and line breaks) when its statements are run one
// by one against the same table. The first line declares the encoding and the
// last one the number of rows. The recovery reads these scripts.
namespace Sicherung {

// The tables of a backup in the order they are written.
const QStringList& tabellen();

// The number of the next backup: 1 to 9, after 9 again 1.
int naechsteNummer(int nummer);

// The file of a table: the folder as stored, a separator, the table name,
// ".BK" and the number.
QString dateiName(const QString& ordner, const QString& tabelle, int nummer);

// The SQL literal of a column value: NULL; a number, where a decimal column
// with dezimalen comes as a whole number of its smallest units (95 with 1
// decimal is 9.5); or a text whose control characters are written as ASCII_CHAR.
QString literal(const QVariant& wert, int dezimalen = 0);

// Writes all tables. Every file replaces its predecessor only when all files
// are complete; otherwise SicherungsFehler, and DatabaseError when the
// database rejects a read. A stop asked for ends the writing early with
// SicherungsFehler, the older files kept.
void schreibe(Database& datenbank, const QString& ordner, int nummer, const std::atomic<bool>* abbrechen = nullptr);

} // namespace Sicherung
