#pragma once

#include "Antwort.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class Festival;
class Seiten;

// Renders pages in a thread of its own, on its own read-only connection to
// the festival (a Firebird connection serves one thread), so that the thread
// answering the visitors never waits for a ranking's rows. Jobs run in the
// order given; a page already waiting to be rendered is not queued twice,
// since it reads the festival only when its turn comes.
class SeitenWerk : public QObject
{
    Q_OBJECT
public:
    using Fertig = std::function<void(const Antwort& antwort, bool gelungen)>;

    explicit SeitenWerk(const QString& arbeitsOrdner, QObject* parent = nullptr);
    ~SeitenWerk() override;

    // Renders the address `schluessel` (path and query) in the thread and
    // calls `fertig` in this object's thread; false when it already waits.
    // The page is rendered at change count `stand` or, when a later change
    // was announced before its turn came, at that one: it reads the festival
    // only then.
    bool zeichne(const QString& schluessel, int stand, Fertig fertig);
    // The festival's change count now; pages rendered from now on read it.
    void neuerStand(int stand) { m_neuesterStand = stand; }
    // Calls `fertig` in this object's thread once every job given before is done.
    void danach(std::function<void()> fertig);
    // The object of the rendering thread: work placed on it runs between pages.
    QObject* kontext() { return m_kontext.get(); }

private:
    QString m_ordner;
    QThread m_thread;
    std::unique_ptr<QObject> m_kontext;
    // Opened in the thread at its first page, closed there at the end.
    std::unique_ptr<Festival> m_festival;
    std::unique_ptr<Seiten> m_seiten;
    QMutex m_wartendeSperre;
    QSet<QString> m_wartende;
    std::atomic<bool> m_endet{false};
    std::atomic<int> m_neuesterStand{0};
};
