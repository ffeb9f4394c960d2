/*
 * Writes the table scripts in a worker thread that opens its own connection by name and hands the
 * stop flag to Sicherung::schreibe. The thread's error text is kept in m_fehler and reported once
 * by melde, either through the finished signal or from warteAufEnde.
 */
#include "start/SicherungSkripte.h"

#include "start/Sicherung.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

#include <QThread>

SicherungSkripte::SicherungSkripte(QObject* parent)
    : QObject(parent)
{
}

SicherungSkripte::~SicherungSkripte()
{
    if (!m_thread)
        return;
    m_abbrechen = true;
    m_thread->wait();
}

bool SicherungSkripte::laeuft() const
{
    return m_thread && !m_thread->isFinished();
}

void SicherungSkripte::starte(const QString& datenbankName, const QString& ordner, int nummer)
{
    // A finished run whose result melde has not yet reported also blocks a new start, so m_fehler
    // is not cleared before it is reported.
    if (laeuft() || !m_gemeldet)
        return;
    delete m_thread;
    m_fehler.clear();
    m_gemeldet = false;
    // The connection is made, used and closed in the thread, as a connection
    // belongs to the thread that opens it.
    m_thread = QThread::create([this, datenbankName, ordner, nummer] {
        try {
            Database datenbank(datenbankName);
            datenbank.open();
            Sicherung::schreibe(datenbank, ordner, nummer, &m_abbrechen);
        } catch (const SicherungsFehler& fehler) {
            m_fehler = fehler.meldung();
        } catch (const DatabaseError& fehler) {
            m_fehler = fehler.message();
        }
    });
    // Deleted with this object; the destructor's wait runs first, so the thread is never destroyed
    // while it still runs.
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &SicherungSkripte::melde);
    m_thread->start(QThread::LowPriority);
}

bool SicherungSkripte::warteAufEnde(int millisekunden)
{
    if (m_thread && !m_thread->wait(millisekunden))
        return false;
    melde();
    return true;
}

void SicherungSkripte::melde()
{
    // melde is reached from both warteAufEnde and the finished signal; only the first call
    // reports.
    if (m_gemeldet)
        return;
    m_gemeldet = true;
    if (m_fehler.isEmpty())
        emit fertig();
    else
        emit fehlgeschlagen(m_fehler);
}
