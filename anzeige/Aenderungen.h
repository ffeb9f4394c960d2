#pragma once

#include <QObject>

class Database;

// Learns of every saved change of the festival from the database itself:
// triggers on the tables the pages show post the event below at commit, and
// Firebird delivers it to this one subscriber, however many browsers watch.
class Aenderungen : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* ereignis = "ANZEIGETAFEL";

    // False from angemeldet() when the database cannot deliver events.
    explicit Aenderungen(Database& datenbank, QObject* parent = nullptr);
    bool angemeldet() const { return m_angemeldet; }

signals:
    void geaendert();

private:
    bool m_angemeldet = false;
};
