#pragma once

#include "db/Database.h"

#include <QTemporaryDir>

#include <memory>

// A fresh event database made from the delivered scripts, in a temporary
// folder of its own that disappears with the fixture.
class TestDatenbank
{
public:
    TestDatenbank();

    Database& db() { return *m_database; }
    QString ordner() const { return m_dir.path(); }
    QString datenbankName() const;

    // A further connection to the same file, as another window or program has.
    std::unique_ptr<Database> zweiteVerbindung() const;

    // A single integer or text from a query, for assertions.
    QVariant wert(const QString& sql);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
};
