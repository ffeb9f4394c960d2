#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The backups of the database's pages by levels (Firebird's nbackup): a
// level 0 holds every page, each later level only the pages changed since
// the level before it, so a backup grows with the change, not with the
// festival. A small text file, the chain file, names the files of the chain
// in the order they are restored, one line each: level, file name (in the
// chain file's folder) and the backup's identifier in the database's backup
// history. Every file of the chain has its SHA-256 checksum beside it.
namespace SicherungsKette {

struct Glied
{
    int stufe = 0;
    QString datei;
    QString kennung;
};

// The chain file's name, "sf.NBK", and its name in a folder.
QString dateiName();
QString dateiName(const QString& ordner);

// The name of a chain's file of a backup number and level: "sf.NBK4.0".
QString gliedName(int nummer, int stufe);

// Name patterns of every chain's files and their checksums, to find those
// of earlier chains in a folder.
QStringList gliedMuster();

// The chain as its file names it; empty when there is no file or it is not
// a chain file.
QList<Glied> lies(const QString& kettenDatei);

// Replaces the chain file whole; false when it cannot be written.
bool schreibe(const QString& kettenDatei, const QList<Glied>& kette);

// Empty when the chain file names a chain of levels 0, 1, 2 … whose every
// file is there and matches its checksum; otherwise why it is refused.
// dateien gets the files with their folder, in order.
QString pruefe(const QString& kettenDatei, QStringList& dateien);

// Makes the new database file neueDatei from the chain, after pruefe: a
// missing or damaged file, or files that are not one chain in the engine's
// eyes, refuse it with no file made. Throws DatabaseError.
void stelleHer(const QString& kettenDatei, const QString& neueDatei);

} // namespace SicherungsKette
