/*
 * Creates a new Firebird database by running CREATE DATABASE directly through the client library,
 * then fills it by opening it as a Database and running the statements of two scripts loaded from
 * Qt resources. The schema statements run one by one, and the delivered rows then run together as
 * one list. The resource registration runs once per process, before any script is loaded. If
 * filling fails, a local file is deleted so that the next attempt starts from nothing.
 */
#include "db/DatabaseCreator.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/FirebirdEnvironment.h"
#include "db/SqlLiteral.h"
#include "db/SqlScript.h"

#include <QDir>
#include <QFile>

#include <ibase.h>

// The scripts are resources of a static library, so they are registered by
// hand, and from outside any namespace, as Qt requires.
static void initDataResource()
{
    Q_INIT_RESOURCE(data);
}

namespace {

QString statusText(const ISC_STATUS* status)
{
    QStringList parts;
    char buffer[512];
    const ISC_STATUS* vector = status;
    // fb_interpret moves the vector pointer on past each message it writes and returns zero once
    // none is left, so every message of the status ends up joined with " - ".
    while (fb_interpret(buffer, sizeof buffer, &vector))
        parts.append(QString::fromLocal8Bit(buffer));
    return parts.join(QStringLiteral(" - "));
}

void createEmptyFile(const QString& target)
{
    FirebirdEnvironment::prepare();
    const Zugangsdaten zugang = Zugangsdaten::ausUmgebung();
    const QString sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 "
                                       "PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8")
                            .arg(sqlText(target), sqlText(zugang.benutzer), sqlText(zugang.passwort));
    const QByteArray utf8 = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    // With a zero database and transaction handle, CREATE DATABASE both creates the file and
    // attaches to it through the handle. That attachment is detached straight away, so the
    // Database below opens its own.
    if (isc_dsql_execute_immediate(status, &handle, &transaction, 0, utf8.constData(), SQL_DIALECT_V6, nullptr))
        throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht erstellt werden: %2")
                                .arg(target, statusText(status)));
    isc_detach_database(status, &handle);
}

void create(const QString& databaseName, const DatabaseCreator::Scripts& scripts)
{
    const bool local = !Database::isRemote(databaseName);
    // A local name is made absolute against the working folder, so the file that is removed after
    // a failure is the same one that was created. For example, "sf.fdb" in /home/x becomes
    // /home/x/sf.fdb.
    const QString target = local ? QDir::current().absoluteFilePath(databaseName) : databaseName;
    createEmptyFile(target);
    try {
        Database database(databaseName);
        database.open();
        // Schema statements each run alone, because later statements use the tables that earlier
        // ones create. The delivered rows then go all or nothing.
        for (const QString& statement : scripts.schema)
            database.execute(statement);
        database.executeAll(scripts.deliveredRows);
    } catch (const DatabaseError&) {
        // Only a local file is removed; a database created on a server is left in place.
        if (local)
            QFile::remove(target);
        throw;
    }
}

void registerScripts()
{
    // A function-local static is initialised only once, so the resource is registered just on the
    // first call.
    static const bool registered = [] {
        initDataResource();
        return true;
    }();
    Q_UNUSED(registered);
}

DatabaseCreator::Scripts loadScripts(const QString& schema, const QString& deliveredRows)
{
    registerScripts();
    return {SqlScript::statements(SqlScript::load(schema)), SqlScript::statements(SqlScript::load(deliveredRows))};
}

} // namespace

namespace DatabaseCreator {

Scripts eventDatabaseScripts()
{
    return loadScripts(QStringLiteral(":/data/sf_schema.sql"), QStringLiteral(":/data/sf_daten.sql"));
}

Scripts shotDatabaseScripts()
{
    return loadScripts(QStringLiteral(":/data/sdb_schema.sql"), QStringLiteral(":/data/sdb_daten.sql"));
}

QStringList demoFestivalRows(const QString& script)
{
    registerScripts();
    return SqlScript::statements(SqlScript::load(QStringLiteral(":/data/") + script));
}

void createEventDatabase(const QString& databaseName)
{
    create(databaseName, eventDatabaseScripts());
}

void createShotDatabase(const QString& databaseName)
{
    create(databaseName, shotDatabaseScripts());
}

} // namespace DatabaseCreator
