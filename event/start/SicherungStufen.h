#pragma once

#include "db/SicherungsKette.h"

#include <QObject>
#include <QString>

class Database;
class QProcess;

// The ten-minute backup of the database's pages by levels (Firebird's
// nbackup), into the chain of the backup folder: a level 0 with every page
// when a new chain is due or the folder holds none that continues the
// database's backup history, otherwise a level 1 with only the pages changed
// since that level 0, which replaces the chain's previous level 1. It runs as
// a process of its own beside the desks (the engine's Classic mode lets it
// attach to the file they have open); the chain file names the new file only
// when it is complete with its checksum, and files the chain no longer names
// are removed. Only for a database file of this computer: the tool reads the
// file's pages itself.
class SicherungStufen : public QObject
{
    Q_OBJECT
public:
    explicit SicherungStufen(QObject* parent = nullptr);
    // Waits for a running backup: stopped halfway, it would leave the
    // database in its backup state, every change written aside.
    ~SicherungStufen() override;

    // Whether the database can be backed up by levels here.
    static bool moeglich(const Database& datenbank);

    // Starts the backup into the folder, with a new level 0 when neueKette;
    // while one still runs, this one is left out (the next run follows).
    // The database must outlive the backup.
    void starte(Database& datenbank, const QString& ordner, int nummer, bool neueKette);
    bool laeuft() const;
    // Waits at most the given time for a running backup; true when none runs.
    bool warteAufEnde(int millisekunden);

signals:
    void fertig(const QString& datei);
    void fehlgeschlagen(const QString& meldung);

private:
    void beende();
    QString kennung(const QString& backupDatei) const;
    QString letzteStufeNull() const;
    void raeumeAuf(const QList<SicherungsKette::Glied>& kette) const;

    QProcess* m_prozess = nullptr;
    Database* m_datenbank = nullptr;
    QString m_ordner;
    QString m_datei;
    SicherungsKette::Glied m_glied;
    QList<SicherungsKette::Glied> m_kette;
};
