#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// The table scripts of the autosave, written by a thread of their own over a
// connection of its own: at a large festival they take the better part of a
// minute, which the desk would otherwise stand still for.
class SicherungSkripte : public QObject
{
    Q_OBJECT
public:
    explicit SicherungSkripte(QObject* parent = nullptr);
    // A writing still running is asked to stop and waited for; the older
    // scripts of its number stay.
    ~SicherungSkripte() override;

    // Starts writing the scripts of that database; while one still runs,
    // this one is left out.
    void starte(const QString& datenbankName, const QString& ordner, int nummer);
    bool laeuft() const;
    // Waits at most the given time for a running writing and reports its
    // end; true when none runs.
    bool warteAufEnde(int millisekunden);

signals:
    void fertig();
    void fehlgeschlagen(const QString& meldung);

private:
    void melde();

    QThread* m_thread = nullptr;
    std::atomic<bool> m_abbrechen = false;
    // Written by the thread, read after it ended.
    QString m_fehler;
    bool m_gemeldet = true;
};
