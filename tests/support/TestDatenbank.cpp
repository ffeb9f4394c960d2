/*
 * Creates a fresh event database file in the fixture's temporary folder and opens one connection
 * to it; further connections and single-value queries all go to that same file.
 */
#include "TestDatenbank.h"

#include "db/DatabaseCreator.h"
#include "db/SqlQuery.h"

#include <QtTest>

TestDatenbank::TestDatenbank()
{
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    DatabaseCreator::createEventDatabase(datenbankName());
    m_database = std::make_unique<Database>(datenbankName());
    m_database->open();
}

QString TestDatenbank::datenbankName() const
{
    return m_dir.filePath(QStringLiteral("sf.fdb"));
}

std::unique_ptr<Database> TestDatenbank::zweiteVerbindung() const
{
    auto database = std::make_unique<Database>(datenbankName());
    database->open();
    return database;
}

QVariant TestDatenbank::wert(const QString& sql)
{
    SqlQuery query(*m_database);
    query.add(sql);
    query.open();
    // A query that returns no row yields a null QVariant, so an assertion can tell no row from a
    // zero.
    return query.next() ? query.value(0) : QVariant();
}
