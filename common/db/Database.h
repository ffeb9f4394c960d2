#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <memory>

class VorbereiteteAnweisungen;

// One connection to a Firebird database: a local file reached through the
// embedded engine, or "host:path" reached through a Firebird server.
// Every statement takes effect by itself; a rejected one throws DatabaseError.
class Database
{
public:
    explicit Database(const QString& databaseName = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The event database of a database folder: empty means sf.fdb in the
    // working folder; otherwise folder and file name are joined as they stand.
    static QString eventDatabaseName(const QString& folder);
    static QString shotDatabaseName(const QString& folder);
    // "host:path" names a server; a drive letter or a plain path is local.
    static bool isRemote(const QString& databaseName);

    void setDatabaseName(const QString& databaseName);
    QString databaseName() const { return m_databaseName; }

    // Throws DatabaseError naming the database and the reason.
    void open();
    // Opens at the first statement instead: a window the user may never open
    // costs no attachment at the program's start. In Classic mode an attach
    // asks every other process on the file to give up the pages it holds and
    // waits for their answers. The error of a failed open comes with that
    // first statement.
    void openOnFirstUse();
    void close();
    // Whether the connection is attached; one left to its first use is not yet.
    bool isOpen() const;

    void execute(const QString& sql);
    // The statement's "?" placeholders take the values, in order.
    void execute(const QString& sql, const QVariantList& values);
    // All statements or none: one transaction, rolled back at the first
    // rejected statement, which is thrown. Not for DDL whose objects later
    // statements of the same list use.
    void executeAll(const QStringList& statements);
    // Existence test of a table or view in the system table.
    bool exists(const QString& relationName);

    QSqlDatabase connection() const;

    struct Statement
    {
        QString sql;
        QVariantList values;
    };
    // While a recording is set, every statement and SELECT run through this
    // connection is added to it with its bound values: the benchmarks run an
    // operation's own statements again on the bare connection, to see what the
    // operation costs beyond them. Null ends the recording.
    void setRecording(QList<Statement>* recording) { m_recording = recording; }
    // executeAll for statements that bind values.
    void executeAll(const QList<Statement>& statements) { run(statements); }
    void record(const QString& sql, const QVariantList& values = {})
    {
        if (m_recording)
            m_recording->append({sql, values});
    }
    // The statements with bound values prepared in the current transaction
    // scope; a query object that outlives the connection lets go of them.
    std::weak_ptr<VorbereiteteAnweisungen> vorbereitete() const { return m_vorbereitet; }

    // While a TransactionScope is open, statements and SELECTs of this
    // connection run in its transaction.
    bool inTransactionScope() const { return m_scopeDepth > 0; }

private:
    friend class TransactionScope;
    friend class SavepointScope;
    // The connection as it stands, never opened here.
    QSqlDatabase handle() const;
    void attach() const;
    void beginScope();
    void endScope();
    void abortScope();
    void discardScope();
    void run(const QList<Statement>& statements);
    void runInScope(const QList<Statement>& statements);

    QString m_connectionName;
    QString m_databaseName;
    mutable bool m_openOnFirstUse = false;
    int m_scopeDepth = 0;
    // Scopes that undo more than a failed statement around the running one:
    // while there is one, a list needs no savepoint of its own.
    int m_abgesichert = 0;
    // A nested scope rolled back: the outermost must not commit.
    bool m_scopeDiscarded = false;
    QList<Statement>* m_recording = nullptr;
    std::shared_ptr<VorbereiteteAnweisungen> m_vorbereitet;
};

// Gathers the statements of one operation into one transaction: every commit
// waits for the disk, and one save at the desk runs dozens of statements.
// A statement the database rejects is undone alone (executeAll: its whole
// list), so a caller that catches the error keeps what ran before. An error
// that leaves the outermost scope undoes the whole operation: a crash or a
// failure never leaves it half-written. Scopes nest; the outermost commits.
// Cursors opened inside do not outlive it.
class TransactionScope
{
public:
    // How much an error undoes: by default the statement alone (a list: the
    // list), so that a caller may catch it and go on; an operation that never
    // goes on after an error declares so, and its lists run without savepoints.
    enum class Fehlerfall { NurAnweisung, GanzerVorgang };

    explicit TransactionScope(Database& database, Fehlerfall fehlerfall = Fehlerfall::NurAnweisung);
    // Commits what the scope holds unless commit() ran or an exception is
    // leaving it, which rolls it back; a failing commit is rolled back here,
    // as a destructor cannot report it.
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Throws DatabaseError when the database refuses the commit.
    void commit();
    // Undoes everything the operation wrote: an operation refused halfway
    // leaves nothing. A nested scope makes the outermost roll back too.
    void rollback();

private:
    Database& m_database;
    int m_exceptions;
    bool m_open = true;
    bool m_ganzerVorgang;
};

// A part of an operation that is undone alone when an error leaves it: a
// savepoint inside the transaction of the operation's TransactionScope.
class SavepointScope
{
public:
    explicit SavepointScope(Database& database);
    ~SavepointScope();
    SavepointScope(const SavepointScope&) = delete;
    SavepointScope& operator=(const SavepointScope&) = delete;

    // Undoes what the part wrote: a part refused halfway leaves nothing.
    // Throws DatabaseError.
    void rollback();

private:
    Database& m_database;
    QString m_name;
    int m_exceptions;
    bool m_zurueckgerollt = false;
};
