#pragma once

#include <QObject>
#include <QString>

class Database;
class SicherungDatenbank;
class SicherungSkripte;
class SicherungStufen;

// What each ten-minute run of the desk's autosave writes. At the first run
// and then every sixth (hourly) the whole festival: the table scripts, then
// the whole database with gbak and, after it, a new chain of level backups
// with its level 0, each in the background. In the runs between only a level 1 with the pages changed
// since, so that those runs grow with the change, not with the festival. A
// festival on a server gets the whole backup every run: the level tool reads
// the database file itself, which lies on the server.
class SicherungsAblauf : public QObject
{
    Q_OBJECT
public:
    static constexpr int laeufeProGanzeSicherung = 6;

    explicit SicherungsAblauf(QObject* parent = nullptr);

    // One run into the folder under the backup number. A whole backup that
    // fails is reported, and the next run tries the whole festival again. The
    // database must outlive the backups.
    void sichere(Database& datenbank, const QString& ordner, int nummer);
    // Waits for what the last run started, in its order; true when it all
    // ended in that time each.
    bool warteAufEnde(int millisekunden);

    SicherungSkripte& skripte() const { return *m_skripte; }
    SicherungDatenbank& ganzeDatenbank() const { return *m_ganzeDatenbank; }
    SicherungStufen& stufen() const { return *m_stufen; }

signals:
    void ganzeDatenbankFehlgeschlagen(const QString& meldung);
    void stufeFehlgeschlagen(const QString& meldung);

private:
    void beginneKette();
    void ganzeMisslungen(const QString& meldung);

    SicherungSkripte* m_skripte;
    SicherungDatenbank* m_ganzeDatenbank;
    SicherungStufen* m_stufen;
    int m_laeufeBisGanze = 0;
    bool m_ketteFaellig = false;
    // Of the whole backup running.
    Database* m_datenbank = nullptr;
    QString m_ordner;
    int m_nummer = 0;
};
