/*
 * Runs nbackup as a separate process to write a level 0 or level 1 backup into a side file, then
 * makes that file part of the chain in the backup folder. starte reads the chain file and the
 * database's backup history to choose the level, keeping the database, folder, target file, new
 * link and old chain in members. beende runs when the process ends or fails to start. It takes the
 * backup's identifier from the history, moves the file into place with its checksum, writes the
 * chain and removes files the chain no longer names. Any failure removes the side file and emits
 * fehlgeschlagen.
 */
#include "start/SicherungStufen.h"

#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseError.h"
#include "db/Pruefsumme.h"
#include "settings/DateiImOrdner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString nbackup = QStringLiteral("nbackup");

QString neueDatei(const QString& datei)
{
    return datei + QStringLiteral(".neu");
}

} // namespace

SicherungStufen::SicherungStufen(QObject* parent)
    : QObject(parent)
{
}

SicherungStufen::~SicherungStufen()
{
    if (!laeuft())
        return;
    m_prozess->disconnect(this);
    // Waits with no time limit instead of killing the process.
    m_prozess->waitForFinished(-1);
    QFile::remove(neueDatei(m_datei));
}

bool SicherungStufen::moeglich(const Database& datenbank)
{
    return !Database::isRemote(datenbank.databaseName());
}

bool SicherungStufen::laeuft() const
{
    return m_prozess && m_prozess->state() != QProcess::NotRunning;
}

bool SicherungStufen::warteAufEnde(int millisekunden)
{
    return !laeuft() || m_prozess->waitForFinished(millisekunden);
}

// The identifier the database's backup history gives the backup written to
// that file; empty when it has none.
QString SicherungStufen::kennung(const QString& backupDatei) const
{
    QSqlQuery abfrage(m_datenbank->connection());
    abfrage.prepare(QStringLiteral("SELECT FIRST 1 RDB$GUID FROM RDB$BACKUP_HISTORY WHERE RDB$FILE_NAME = ? "
                                   "ORDER BY RDB$BACKUP_ID DESC"));
    // The name nbackup was given, the ".neu" path, not the final name the file is moved to later.
    abfrage.addBindValue(backupDatei);
    if (!abfrage.exec())
        throw DatabaseError(abfrage.lastError().text(), abfrage.lastQuery());
    return abfrage.next() ? abfrage.value(0).toString().trimmed() : QString();
}

// The identifier of the database's last level 0: a level 1 holds the pages
// changed since that one, wherever it was written.
QString SicherungStufen::letzteStufeNull() const
{
    QSqlQuery abfrage(m_datenbank->connection());
    if (!abfrage.exec(QStringLiteral("SELECT FIRST 1 RDB$GUID FROM RDB$BACKUP_HISTORY WHERE RDB$BACKUP_LEVEL = 0 "
                                     "ORDER BY RDB$BACKUP_ID DESC")))
        throw DatabaseError(abfrage.lastError().text(), abfrage.lastQuery());
    return abfrage.next() ? abfrage.value(0).toString().trimmed() : QString();
}

void SicherungStufen::starte(Database& datenbank, const QString& ordner, int nummer, bool neueKette)
{
    if (laeuft())
        return;
    m_datenbank = &datenbank;
    m_ordner = ordner;
    m_kette = SicherungsKette::lies(SicherungsKette::dateiName(ordner));
    // Only a chain whose first link is a level 0 can take a level 1.
    bool fortsetzbar = !neueKette && !m_kette.isEmpty() && m_kette.constFirst().stufe == 0;
    try {
        // Another desk's level 0, or a restored database, starts a history
        // this chain does not continue.
        fortsetzbar = fortsetzbar && m_kette.constFirst().kennung == letzteStufeNull();
    } catch (const DatabaseError& fehler) {
        // Told after the run has said it started, as a failure of the process is.
        const QString meldung =
            QStringLiteral("Die Sicherung nach %1 ist misslungen: %2").arg(ordner, fehler.message());
        // Queued, so the signal arrives after starte has returned; no process is started here.
        QMetaObject::invokeMethod(this, [this, meldung] { emit fehlgeschlagen(meldung); }, Qt::QueuedConnection);
        return;
    }
    if (!fortsetzbar)
        m_kette.clear();
    // Level 1 when the chain continues, otherwise 0; the identifier stays empty until beende finds
    // it.
    m_glied = {fortsetzbar ? 1 : 0, SicherungsKette::gliedName(nummer, fortsetzbar ? 1 : 0), {}};
    m_datei = dateiImOrdner(ordner, m_glied.datei);
    QFile::remove(neueDatei(m_datei));
    delete m_prozess;
    m_prozess = new QProcess(this);
    DatabaseBackup::prepare(*m_prozess,
                            DatabaseBackup::levelBackupArguments(m_glied.stufe, datenbank.connection().databaseName(),
                                                                 neueDatei(m_datei)),
                            nbackup);
    connect(m_prozess, &QProcess::finished, this, &SicherungStufen::beende);
    connect(m_prozess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            beende();
    });
    m_prozess->start();
}

// Removes the chain's files of earlier backups that it no longer names.
void SicherungStufen::raeumeAuf(const QList<SicherungsKette::Glied>& kette) const
{
    QStringList behalten;
    for (const SicherungsKette::Glied& glied : kette)
        behalten << glied.datei << Pruefsumme::dateiName(glied.datei);
    const QDir ordner(m_ordner);
    for (const QString& datei : ordner.entryList(SicherungsKette::gliedMuster(), QDir::Files))
        if (!behalten.contains(datei))
            QFile::remove(ordner.filePath(datei));
}

void SicherungStufen::beende()
{
    const QString neu = neueDatei(m_datei);
    QString meldung = DatabaseBackup::failure(*m_prozess, nbackup);
    try {
        if (meldung.isEmpty())
            m_glied.kennung = kennung(neu);
    } catch (const DatabaseError& fehler) {
        meldung = fehler.message();
    }
    // Without an identifier a later starte could not match this link against the history, so the
    // backup counts as failed.
    if (meldung.isEmpty() && m_glied.kennung.isEmpty())
        meldung = QStringLiteral("Die Datenbank kennt die Sicherung %1 nicht.").arg(neu);
    if (meldung.isEmpty())
        meldung = Pruefsumme::ersetze(neu, m_datei);
    // Keeps the links below the new level. With a chain [level 0, old level 1] and a new level 1,
    // mid(0, 1) gives [level 0] and the new link is appended; a level 0 gives an empty list.
    QList<SicherungsKette::Glied> kette = m_kette.mid(0, m_glied.stufe);
    kette.append(m_glied);
    const QString kettenDatei = SicherungsKette::dateiName(m_ordner);
    if (meldung.isEmpty() && !SicherungsKette::schreibe(kettenDatei, kette))
        meldung = QStringLiteral("Die Sicherungskette %1 kann nicht geschrieben werden.").arg(kettenDatei);
    if (meldung.isEmpty()) {
        // Runs only after the chain file has been written; it keeps each link's file and its
        // checksum file and removes every other file matching the link pattern.
        raeumeAuf(kette);
        emit fertig(m_datei);
        return;
    }
    QFile::remove(neu);
    emit fehlgeschlagen(QStringLiteral("Die Sicherung der Stufe %1 nach %2 ist misslungen: %3")
                            .arg(QString::number(m_glied.stufe), m_datei, meldung));
}
