#pragma once

#include <QObject>
#include <QString>

class Database;
class QProcess;

// The whole event database, beside the table scripts of the autosave, in a
// file per backup number: Firebird's own backup, so that a festival whose
// database file is lost comes back with every table. It runs as a process of
// its own, so the desk goes on meanwhile; a file replaces its predecessor
// only when the backup is complete.
class SicherungDatenbank : public QObject
{
    Q_OBJECT
public:
    explicit SicherungDatenbank(QObject* parent = nullptr);
    // A backup still running is stopped; the older file of its number stays.
    ~SicherungDatenbank() override;

    // The folder as stored, a separator, "sf.FBK" and the number.
    static QString dateiName(const QString& ordner, int nummer);

    // Starts the backup of the connection's database; while one still runs,
    // this one is left out (the next follows with the next autosave).
    void starte(const Database& datenbank, const QString& ordner, int nummer);
    bool laeuft() const;
    // Waits at most the given time for a running backup; true when none runs.
    bool warteAufEnde(int millisekunden);

signals:
    void fertig(const QString& datei);
    void fehlgeschlagen(const QString& meldung);
    // After either of them.
    void beendet();

private:
    void beende();
    static QString neueDatei(const QString& datei);

    QProcess* m_prozess = nullptr;
    QString m_datei;
};
