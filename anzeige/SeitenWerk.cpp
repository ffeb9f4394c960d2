/*
 * Renders pages on a dedicated thread. m_kontext lives in that thread, and each job is a lambda
 * queued onto it, so jobs run one at a time in the order given. The festival and its Seiten are
 * opened by the first job and destroyed in that same thread when the object is destroyed. Finished
 * answers travel back to the caller's thread through a second queued call.
 */
#include "SeitenWerk.h"

#include "Festival.h"
#include "Seiten.h"

#include "db/DatabaseError.h"

#include <QUrl>

#include <algorithm>
#include <cstdio>

SeitenWerk::SeitenWerk(const QString& arbeitsOrdner, QObject* parent)
    : QObject(parent)
    , m_ordner(arbeitsOrdner)
    , m_kontext(std::make_unique<QObject>())
{
    // m_kontext has no parent, which is what allows it to be moved to m_thread; lambdas queued on
    // it then run there.
    m_kontext->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("SeitenWerk"));
    m_thread.start();
}

SeitenWerk::~SeitenWerk()
{
    // Pages still waiting are left; the connection closes in its own thread.
    m_endet = true;
    // Blocks until the rendering thread has dropped the festival, since its connection belongs to
    // that thread. m_endet, set first, makes any job still queued return at once.
    QMetaObject::invokeMethod(
        m_kontext.get(),
        [this] {
            m_seiten.reset();
            m_festival.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool SeitenWerk::zeichne(const QString& schluessel, int stand, Fertig fertig)
{
    {
        QMutexLocker sperre(&m_wartendeSperre);
        if (m_wartende.contains(schluessel))
            return false;
        m_wartende.insert(schluessel);
    }
    QMetaObject::invokeMethod(m_kontext.get(), [this, schluessel, stand = stand, fertig]() mutable {
        {
            QMutexLocker sperre(&m_wartendeSperre);
            // The key is removed before rendering starts. A request for the same address during
            // this render therefore queues a fresh job, which will read newer data.
            m_wartende.remove(schluessel);
        }
        // Example: a job queued at stand 7 after which neuerStand(9) arrives renders at 9 and is
        // labelled 9.
        stand = std::max(stand, m_neuesterStand.load());
        if (m_endet)
            return;
        Antwort antwort;
        bool gelungen = true;
        try {
            if (!m_festival) {
                m_festival = std::make_unique<Festival>(m_ordner);
                m_seiten = std::make_unique<Seiten>(*m_festival);
            }
            m_seiten->setzeStand(stand);
            const QUrl url(schluessel);
            antwort = antwortFuer(*m_seiten, url.path(), QUrlQuery(url.query()));
        } catch (const DatabaseError& fehler) {
            // The festival may be in the middle of a rebuild; the next change tries again.
            std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(fehler.message()));
            // A failed render still calls fertig, with a 503 and gelungen false.
            antwort = {503, QByteArrayLiteral("text/plain; charset=utf-8"), fehler.message().toUtf8(), {}, stand};
            gelungen = false;
        }
        antwort.stand = stand;
        // Queued to this object's thread, so fertig never runs in the rendering thread.
        QMetaObject::invokeMethod(this, [fertig, antwort, gelungen] { fertig(antwort, gelungen); });
    });
    return true;
}

void SeitenWerk::danach(std::function<void()> fertig)
{
    QMetaObject::invokeMethod(m_kontext.get(), [this, fertig] {
        QMetaObject::invokeMethod(this, fertig);
    });
}
