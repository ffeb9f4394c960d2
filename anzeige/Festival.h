#pragma once

#include "db/Database.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QString>

#include <memory>

class TSFList;

// The festival the results server shows: the event database of the working
// folder (the event program's folder rule, FCONFIG.DAT line 3) opened for
// reading only, its language table, its general parameters and one list
// engine to render the office's list formats.
class Festival
{
public:
    // Throws DatabaseError when the database cannot be opened or read.
    explicit Festival(const QString& arbeitsOrdner);
    ~Festival();

    Database& datenbank() { return *m_datenbank; }
    const AllgEinstellungen& optionen() const { return m_optionen; }
    TSFList& liste() { return *m_liste; }

    // The entry of the language table, or the built-in German text.
    QString text(int nr, const QString& eingebaut) const { return m_sprache.text(nr, eingebaut); }
    // "de", "fr" or "it", for the pages' language attribute.
    QString sprachKuerzel() const;

private:
    std::unique_ptr<Database> m_datenbank;
    SprachTabelle m_sprache;
    AllgEinstellungen m_optionen;
    std::unique_ptr<TSFList> m_liste;
};
