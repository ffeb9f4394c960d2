#pragma once

#include <QObject>
#include <QString>

class Database;
class SicherungDatenbank;
class SicherungStufen;

// What each ten-minute run of the desk's autosave writes. At the first run
// and then every sixth (hourly) the whole festival: the table scripts, the
// whole database with gbak and, after it, a new chain of level backups with
// its level 0. In the runs between only a level 1 with the pages changed
// since, so that those runs grow with the change, not with the festival. A
// festival on a server gets the whole backup every run: the level tool reads
// the database file itself, which lies on the server.
class SicherungsAblauf : public QObject
{
    Q_OBJECT
public:
    static constexpr int laeufeProGanzeSicherung = 6;

    explicit SicherungsAblauf(QObject* parent = nullptr);

    // One run into the folder under the backup number. Throws
    // SicherungsFehler or DatabaseError when the table scripts cannot be
    // written; the next run tries the whole festival again. The database must
    // outlive the backups.
    void sichere(Database& datenbank, const QString& ordner, int nummer);

    SicherungDatenbank& ganzeDatenbank() const { return *m_ganzeDatenbank; }
    SicherungStufen& stufen() const { return *m_stufen; }

signals:
    void ganzeDatenbankFehlgeschlagen(const QString& meldung);
    void stufeFehlgeschlagen(const QString& meldung);

private:
    void beginneKette();

    SicherungDatenbank* m_ganzeDatenbank;
    SicherungStufen* m_stufen;
    int m_laeufeBisGanze = 0;
    bool m_ketteFaellig = false;
    Database* m_datenbank = nullptr;
    QString m_ordner;
    int m_nummer = 0;
};
