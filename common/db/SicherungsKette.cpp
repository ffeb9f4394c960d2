/*
 * Reads, writes and checks the chain file and restores a database from it with nbackup. lies
 * parses each line into a Glied and rejects the whole file on any bad line. pruefe checks the
 * levels in order and each file's presence and checksum, and stelleHer runs the restore only after
 * pruefe succeeded. The chain file is written through QSaveFile, so it is replaced whole or not at
 * all.
 */
#include "db/SicherungsKette.h"

#include "db/DatabaseBackup.h"
#include "db/DatabaseError.h"
#include "db/Pruefsumme.h"
#include "settings/DateiImOrdner.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace SicherungsKette {

namespace {

const QString nbackup = QStringLiteral("nbackup");

// A name the chain file may carry: a plain file name, never a way out of its folder.
bool istDateiName(const QString& name)
{
    // Separators of both platforms and a drive colon are refused, so a line such as "0 ../x id"
    // cannot reach outside the folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':')) && name != QStringLiteral("..") && name != QStringLiteral(".");
}

} // namespace

QString dateiName()
{
    return QStringLiteral("sf.NBK");
}

QString dateiName(const QString& ordner)
{
    return dateiImOrdner(ordner, dateiName());
}

QString gliedName(int nummer, int stufe)
{
    return QStringLiteral("sf.NBK%1.%2").arg(nummer).arg(stufe);
}

QStringList gliedMuster()
{
    const QString muster = QStringLiteral("sf.NBK?.?");
    // The checksum pattern is built through Pruefsumme::dateiName, so it follows that file's
    // naming.
    return {muster, Pruefsumme::dateiName(muster)};
}

QList<Glied> lies(const QString& kettenDatei)
{
    QFile datei(kettenDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QList<Glied> kette;
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    for (const QByteArray& zeile : zeilen) {
        if (zeile.trimmed().isEmpty())
            continue;
        const QStringList teile = QString::fromUtf8(zeile.trimmed()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool zahl = false;
        Glied glied{teile.value(0).toInt(&zahl), teile.value(1), teile.value(2)};
        // A line must split into exactly three words, a number first: "0 sf.NBK4.0 abc" gives
        // level 0; any other line empties the whole chain, as a missing file does.
        if (teile.size() != 3 || !zahl || !istDateiName(glied.datei))
            return {};
        kette.append(glied);
    }
    return kette;
}

bool schreibe(const QString& kettenDatei, const QList<Glied>& kette)
{
    QByteArray text;
    for (const Glied& glied : kette)
        text += QStringLiteral("%1 %2 %3\n").arg(glied.stufe).arg(glied.datei, glied.kennung).toUtf8();
    QSaveFile datei(kettenDatei);
    return datei.open(QIODevice::WriteOnly) && datei.write(text) == text.size() && datei.commit();
}

QString pruefe(const QString& kettenDatei, QStringList& dateien)
{
    dateien.clear();
    if (!QFileInfo::exists(kettenDatei))
        return QStringLiteral("Die Datei %1 fehlt.").arg(kettenDatei);
    const QList<Glied> kette = lies(kettenDatei);
    if (kette.isEmpty())
        return QStringLiteral("Die Datei %1 ist keine Sicherungskette.").arg(kettenDatei);
    const QString ordner = QFileInfo(kettenDatei).path();
    for (qsizetype i = 0; i < kette.size(); ++i) {
        const QString datei = dateiImOrdner(ordner, kette.at(i).datei);
        // The i-th line must carry level i, so a chain 0, 1, 3 is refused at its third line.
        if (kette.at(i).stufe != i)
            return QStringLiteral("Die Sicherungskette %1 nennt für die Stufe %2 die Datei %3 der Stufe %4.")
                .arg(kettenDatei)
                .arg(i)
                .arg(datei)
                .arg(kette.at(i).stufe);
        if (!QFileInfo::exists(datei))
            return QStringLiteral("Die Datei %1 der Sicherungskette fehlt.").arg(datei);
        // A chain's file without its checksum could be any file of that name.
        if (!QFileInfo::exists(Pruefsumme::dateiName(datei)))
            return QStringLiteral("Die Prüfsumme %1 fehlt.").arg(Pruefsumme::dateiName(datei));
        if (const QString fehler = Pruefsumme::pruefe(datei); !fehler.isEmpty())
            return fehler;
        // dateien grows only while every check passes; an early return leaves it holding the files
        // checked so far.
        dateien.append(datei);
    }
    return {};
}

void stelleHer(const QString& kettenDatei, const QString& neueDatei)
{
    const QString misslungen = QStringLiteral("Die Sicherungskette %1 kann nicht zurückgeladen werden; es wurde "
                                              "nichts verändert:\n%2");
    QStringList dateien;
    if (const QString fehler = pruefe(kettenDatei, dateien); !fehler.isEmpty())
        throw DatabaseError(misslungen.arg(kettenDatei, fehler));
    // Any old file at the target is removed before nbackup runs, and a failed run removes what it
    // left.
    QFile::remove(neueDatei);
    QProcess prozess;
    DatabaseBackup::prepare(prozess, DatabaseBackup::levelRestoreArguments(neueDatei, dateien), nbackup);
    if (const QString fehler = DatabaseBackup::runToEnd(prozess, nbackup); !fehler.isEmpty()) {
        QFile::remove(neueDatei);
        throw DatabaseError(misslungen.arg(kettenDatei, fehler));
    }
}

} // namespace SicherungsKette
