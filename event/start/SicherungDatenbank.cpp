/*
 * Runs the whole-database backup as a separate process into a side file, the target name plus
 * ".neu". Only when the process reports no failure does Pruefsumme::ersetze move that file into
 * place with its checksum. starte creates the process and wires its end to beende, which emits
 * fertig or fehlgeschlagen and then always beendet.
 */
#include "start/SicherungDatenbank.h"

#include "db/DatabaseBackup.h"
#include "db/Pruefsumme.h"
#include "settings/DateiImOrdner.h"

#include <QFile>
#include <QProcess>

SicherungDatenbank::SicherungDatenbank(QObject* parent)
    : QObject(parent)
{
}

SicherungDatenbank::~SicherungDatenbank()
{
    if (!laeuft())
        return;
    // Disconnected first, so the finished signal that waitForFinished delivers does not reach
    // beende and emit signals from an object being destroyed.
    m_prozess->disconnect(this);
    m_prozess->kill();
    m_prozess->waitForFinished();
    QFile::remove(neueDatei(m_datei));
}

QString SicherungDatenbank::dateiName(const QString& ordner, int nummer)
{
    // For folder "D:/Fest" and number 3 this is that folder's "sf.FBK3", and the process writes
    // "sf.FBK3.neu".
    return dateiImOrdner(ordner, QStringLiteral("sf.FBK") + QString::number(nummer));
}

QString SicherungDatenbank::neueDatei(const QString& datei)
{
    return datei + QStringLiteral(".neu");
}

bool SicherungDatenbank::laeuft() const
{
    return m_prozess && m_prozess->state() != QProcess::NotRunning;
}

void SicherungDatenbank::starte(const Database& datenbank, const QString& ordner, int nummer)
{
    if (laeuft())
        return;
    delete m_prozess;
    m_datei = dateiName(ordner, nummer);
    QFile::remove(neueDatei(m_datei));
    m_prozess = new QProcess(this);
    DatabaseBackup::prepare(*m_prozess, DatabaseBackup::backupArguments(datenbank, neueDatei(m_datei)));
    connect(m_prozess, &QProcess::finished, this, &SicherungDatenbank::beende);
    connect(m_prozess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fehler) {
        // A process that fails to start never emits finished, so without this beende would not run
        // and neither the failure nor beendet would be emitted.
        if (fehler == QProcess::FailedToStart)
            beende();
    });
    m_prozess->start();
}

bool SicherungDatenbank::warteAufEnde(int millisekunden)
{
    return !laeuft() || m_prozess->waitForFinished(millisekunden);
}

void SicherungDatenbank::beende()
{
    const QString neu = neueDatei(m_datei);
    QString meldung = DatabaseBackup::failure(*m_prozess);
    if (meldung.isEmpty())
        meldung = Pruefsumme::ersetze(neu, m_datei);
    if (meldung.isEmpty()) {
        emit fertig(m_datei);
    } else {
        QFile::remove(neu);
        emit fehlgeschlagen(QStringLiteral("Die Sicherung der ganzen Datenbank nach %1 ist misslungen:\n%2")
                                .arg(m_datei, meldung));
    }
    emit beendet();
}
