#pragma once

#include <QObject>
#include <QString>

class Database;

// Learns of every saved change of the festival from the database itself:
// triggers on the tables the pages show post the events below at commit, and
// Firebird delivers them to this one subscriber, however many browsers watch.
// Each event names what changed, so that only its pages are rendered again.
class Aenderungen : public QObject
{
    Q_OBJECT
public:
    // Anything else: every page.
    static constexpr const char* ereignis = "ANZEIGETAFEL";

    // False from angemeldet() when the database cannot deliver events.
    explicit Aenderungen(Database& datenbank, QObject* parent = nullptr);
    bool angemeldet() const { return m_angemeldet; }

signals:
    // `bereich`: the address the changed pages begin with ("/stich/2",
    // "/gruppen", "/vereine"), empty for all pages.
    void geaendert(const QString& bereich);

private:
    bool m_angemeldet = false;
};
