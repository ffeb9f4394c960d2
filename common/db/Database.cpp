/*
 * Wraps one named Qt Firebird connection per object and runs statements through it. Outside a
 * scope, run puts each call's statements in their own transaction and commits it. Inside a
 * TransactionScope, runInScope uses the scope's transaction, with a savepoint around a list and
 * with prepared statements reused from VorbereiteteAnweisungen. Scopes nest by a depth counter:
 * only the outermost begins and ends the transaction, and an inner rollback marks the whole
 * transaction for rollback. m_abgesichert counts enclosing guards that make a list's own savepoint
 * unneeded.
 */
#include "db/Database.h"

#include "db/DatabaseError.h"
#include "db/FirebirdEnvironment.h"
#include "db/Pflichtwerte.h"
#include "db/WertGrenzen.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "db/VorbereiteteAnweisungen.h"
#include "settings/DateiImOrdner.h"

#include <QAtomicInteger>
#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <exception>
#include <utility>

namespace {

QString nextConnectionName()
{
    // Qt keys connections by name; the atomic counter gives each object a name of its own, even
    // across threads.
    static QAtomicInteger<int> counter;
    return QStringLiteral("suite-%1").arg(counter.fetchAndAddRelaxed(1));
}

int nextSavepointNumber()
{
    // Savepoint names only need to differ, so one counter serves all connections.
    static QAtomicInteger<int> counter;
    return counter.fetchAndAddRelaxed(1);
}

QString joinedFileName(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty())
        return fileName;
    return dateiImOrdner(folder, fileName);
}

// What Firebird should be given: local names become absolute, so that the
// working folder at start is the one that counts.
QString connectionTarget(const QString& databaseName)
{
    if (Database::isRemote(databaseName))
        return databaseName;
    // Example: "sf.fdb" with the working folder D:\Fest becomes D:\Fest\sf.fdb.
    return QDir::current().absoluteFilePath(databaseName);
}

} // namespace

Database::Database(const QString& databaseName)
    : m_connectionName(nextConnectionName())
    , m_databaseName(databaseName)
    , m_vorbereitet(std::make_shared<VorbereiteteAnweisungen>())
{
    FirebirdEnvironment::prepare();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    const Zugangsdaten zugang = Zugangsdaten::ausUmgebung();
    db.setUserName(zugang.benutzer);
    db.setPassword(zugang.passwort);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

Database::~Database()
{
    // Cached prepared statements belong to the connection and are released before it closes.
    m_vorbereitet.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString Database::eventDatabaseName(const QString& folder)
{
    return joinedFileName(folder, QStringLiteral("sf.fdb"));
}

QString Database::shotDatabaseName(const QString& folder)
{
    return joinedFileName(folder, QStringLiteral("sdb.fdb"));
}

bool Database::isRemote(const QString& databaseName)
{
    // "host:path" or Firebird's "host/port:path"; "C:\..." is a drive letter.
    static const QRegularExpression rechner(QStringLiteral("^[^/\\\\]{2,}(/[0-9]+)?$"));
    const qsizetype colon = databaseName.indexOf(QLatin1Char(':'));
    // Examples: "C:\fest\sf.fdb" has its colon at 1 and is local; "server:D:\sf.fdb" and
    // "server/3050:D:\sf.fdb" are remote.
    return colon > 1 && rechner.match(databaseName.left(colon)).hasMatch();
}

void Database::setDatabaseName(const QString& databaseName)
{
    // The name is used at the next attach; an open connection is left as it is.
    m_databaseName = databaseName;
}

void Database::open()
{
    attach();
}

void Database::openOnFirstUse()
{
    // Only the flag is set; connection attaches when a statement first needs it.
    if (!isOpen())
        m_openOnFirstUse = true;
}

void Database::attach() const
{
    // Reopening makes cached statements invalid, so they are dropped first.
    m_vorbereitet->beendeBereich();
    QSqlDatabase db = handle();
    if (db.isOpen())
        db.close();
    db.setDatabaseName(connectionTarget(m_databaseName));
    // On failure m_openOnFirstUse stays set, so the next use tries to attach again.
    if (!db.open()) {
        const QString reason = db.lastError().text();
        throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2")
                                .arg(m_databaseName, reason));
    }
    m_openOnFirstUse = false;
}

void Database::close()
{
    // The flag is cleared so a later use does not reopen a connection that was closed on purpose.
    m_openOnFirstUse = false;
    m_vorbereitet->beendeBereich();
    QSqlDatabase db = handle();
    if (db.isOpen())
        db.close();
}

bool Database::isOpen() const
{
    return handle().isOpen();
}

void Database::execute(const QString& sql)
{
    run({{sql, {}}});
}

void Database::execute(const QString& sql, const QVariantList& values)
{
    run({{sql, values}});
}

void Database::executeAll(const QStringList& statements)
{
    QList<Statement> liste;
    for (const QString& sql : statements)
        liste.append({sql, {}});
    // Outside a scope, all the statements are committed together or not at all.
    run(liste);
}

namespace {

// Runs one statement, its values bound when it has any; the database's
// error when it is rejected, otherwise an invalid one. `parameter` takes the
// description of the placeholders, for naming the column of a refused value.
QSqlError runStatement(QSqlQuery& query, const QString& sql, const QVariantList& values,
                       QList<ParameterBeschreibung>& parameter)
{
    parameter.clear();
    bool ok = false;
    // Statements without values run directly, with no description and no value checks.
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else if ((ok = query.prepare(sql))) {
        // The values are checked against the placeholders' description before any is bound.
        parameter = beschreibeParameter(query);
        pruefePflichtwerte(parameter, values, sql);
        pruefeWertGrenzen(parameter, values, sql);
        for (const QVariant& value : values)
            query.addBindValue(gebundenerWert(value));
        ok = query.exec();
    }
    const QSqlError error = ok ? QSqlError() : query.lastError();
    // finish releases the result so the same query can run the next statement.
    query.finish();
    return error;
}

DatabaseError rejected(const QSqlError& error, const QString& sql)
{
    return DatabaseError(error.text(), sql, error.nativeErrorCode());
}

} // namespace

void Database::run(const QList<Statement>& statements)
{
    // Every statement is recorded before any runs, in or out of a scope.
    for (const Statement& statement : statements)
        record(statement.sql, statement.values);
    if (inTransactionScope()) {
        runInScope(statements);
        return;
    }
    QSqlDatabase db = connection();
    // The driver reports a failed commit only as a side note of a successful
    // exec, so the statements run in a transaction that is committed, and
    // checked, here.
    if (!db.transaction())
        throw DatabaseError(db.lastError().text(), statements.value(0).sql);
    QSqlQuery query(db);
    try {
        QList<ParameterBeschreibung> parameter;
        for (const Statement& statement : statements)
            if (const QSqlError error = runStatement(query, statement.sql, statement.values, parameter);
                error.isValid())
                throw abgelehnteWerte(error, statement.sql, parameter, statement.values);
    } catch (const DatabaseError&) {
        // The rollback undoes the statements that already ran before the error is passed on.
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        // The statement is named only when there was one, since a failed commit cannot be pinned
        // to one of several.
        throw rejected(error, statements.size() == 1 ? statements.first().sql : QString());
    }
}

void Database::runInScope(const QList<Statement>& statements)
{
    // A rejected statement undoes only itself; a savepoint makes a list all
    // or nothing, unless a scope around it undoes more anyway.
    const bool liste = statements.size() > 1 && m_abgesichert == 0;
    QSqlQuery query(connection());
    // Statements with values, and the savepoint of a list, are prepared once per scope.
    // The description of the placeholders of the statement that ran last.
    QList<ParameterBeschreibung> parameter;
    const auto prepared = [this, &parameter](const Statement& statement) {
        parameter.clear();
        VorbereiteteAnweisungen::Anweisung anweisung;
        QSqlError error;
        if (!m_vorbereitet->nimm(connection(), statement.sql, anweisung, error))
            return error;
        if (!statement.values.isEmpty()) {
            parameter = anweisung.parameter();
            pruefePflichtwerte(parameter, statement.values, statement.sql);
            pruefeWertGrenzen(parameter, statement.values, statement.sql);
        }
        for (qsizetype i = 0; i < statement.values.size(); ++i)
            anweisung.query.bindValue(int(i), gebundenerWert(statement.values.at(i)));
        if (!anweisung.query.exec())
            error = anweisung.query.lastError();
        // The statement is handed back even after a failed exec, so it can be reused.
        m_vorbereitet->gibZurueck(std::move(anweisung));
        return error;
    };
    const auto plain = [this, &prepared](const QString& sql) {
        // Savepoint statements do not pass through run, so they are recorded here.
        record(sql);
        return prepared({sql, {}});
    };
    if (liste)
        if (const QSqlError error = plain(QStringLiteral("SAVEPOINT ALLE_ODER_KEINE")); error.isValid())
            throw rejected(error, statements.first().sql);
    try {
        for (const Statement& statement : statements)
            if (const QSqlError error = statement.values.isEmpty() ? runStatement(query, statement.sql, {}, parameter)
                                                                   : prepared(statement);
                error.isValid())
                throw abgelehnteWerte(error, statement.sql, parameter, statement.values);
    } catch (const DatabaseError&) {
        if (liste)
            plain(QStringLiteral("ROLLBACK TO SAVEPOINT ALLE_ODER_KEINE"));
        throw;
    }
    if (liste)
        plain(QStringLiteral("RELEASE SAVEPOINT ALLE_ODER_KEINE ONLY"));
}

void Database::beginScope()
{
    // Only the outermost scope opens a transaction and a prepared-statement area; inner ones only
    // count.
    if (m_scopeDepth == 0) {
        QSqlDatabase db = connection();
        if (!db.transaction())
            throw DatabaseError(db.lastError().text());
        m_vorbereitet->beginneBereich();
    }
    ++m_scopeDepth;
}

void Database::endScope()
{
    // An inner end only lowers the depth; the commit waits for the outermost scope.
    if (--m_scopeDepth > 0)
        return;
    m_vorbereitet->beendeBereich();
    QSqlDatabase db = connection();
    // After an inner rollback the outermost end rolls everything back instead of committing,
    // without an exception.
    if (std::exchange(m_scopeDiscarded, false)) {
        db.rollback();
        return;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        throw rejected(error, QString());
    }
}

void Database::abortScope()
{
    // Below the outermost scope only the depth drops; the rollback here runs only when the depth
    // reaches zero.
    if (--m_scopeDepth > 0)
        return;
    // The pending discard is cleared because this rollback covers it.
    m_scopeDiscarded = false;
    m_vorbereitet->beendeBereich();
    connection().rollback();
}

void Database::discardScope()
{
    // An inner scope cannot undo only its own part, so it marks the whole transaction for rollback
    // and leaves.
    if (m_scopeDepth > 1) {
        m_scopeDiscarded = true;
        --m_scopeDepth;
        return;
    }
    abortScope();
}

TransactionScope::TransactionScope(Database& database, Fehlerfall fehlerfall)
    : m_database(database)
    , m_exceptions(std::uncaught_exceptions())
    , m_ganzerVorgang(fehlerfall == Fehlerfall::GanzerVorgang)
{
    m_database.beginScope();
    // A whole-operation scope counts as a guard, so runInScope adds no savepoint for lists inside
    // it.
    if (m_ganzerVorgang)
        ++m_database.m_abgesichert;
}

TransactionScope::~TransactionScope()
{
    if (m_ganzerVorgang)
        --m_database.m_abgesichert;
    if (!m_open)
        return;
    // Unwinding from a newer exception rolls the scope back instead of committing it.
    if (std::uncaught_exceptions() > m_exceptions) {
        m_database.abortScope();
        return;
    }
    try {
        m_database.endScope();
    } catch (const DatabaseError&) {
        // Rolled back in endScope; the caller chose not to ask.
    }
}

void TransactionScope::commit()
{
    // m_open is cleared first, so the destructor does not end the scope a second time even when
    // endScope throws.
    m_open = false;
    m_database.endScope();
}

void TransactionScope::rollback()
{
    m_open = false;
    m_database.discardScope();
}

SavepointScope::SavepointScope(Database& database)
    : m_database(database)
    // A savepoint replaces an older one of its name: each gets its own.
    , m_name(QStringLiteral("TEIL_%1").arg(nextSavepointNumber()))
    , m_exceptions(std::uncaught_exceptions())
{
    // Savepoints need an open transaction; this is checked only in debug builds.
    Q_ASSERT(m_database.inTransactionScope());
    m_database.execute(QStringLiteral("SAVEPOINT ") + m_name);
    // The savepoint guards lists run inside it, so they add no savepoint of their own.
    ++m_database.m_abgesichert;
}

void SavepointScope::rollback()
{
    m_database.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    m_zurueckgerollt = true;
}

SavepointScope::~SavepointScope()
{
    --m_database.m_abgesichert;
    // A savepoint that was already rolled back by hand is released, not rolled back again.
    const bool fehler = std::uncaught_exceptions() > m_exceptions && !m_zurueckgerollt;
    try {
        m_database.execute((fehler ? QStringLiteral("ROLLBACK TO SAVEPOINT ") : QStringLiteral("RELEASE SAVEPOINT "))
                           + m_name);
    } catch (const DatabaseError&) {
        // The connection is gone, and its transaction with it.
    }
}

bool Database::exists(const QString& relationName)
{
    SqlQuery query(*this);
    // The name is uppercased because RDB$RELATION_NAME holds unquoted names in upper case.
    query.add(QStringLiteral("SELECT * FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ")
              + sqlText(relationName.toUpper()) + QStringLiteral(" ; "));
    query.open();
    return query.next();
}

QSqlDatabase Database::connection() const
{
    if (m_openOnFirstUse)
        attach();
    return handle();
}

QSqlDatabase Database::handle() const
{
    // Passing false looks the connection up without opening it.
    return QSqlDatabase::database(m_connectionName, false);
}
