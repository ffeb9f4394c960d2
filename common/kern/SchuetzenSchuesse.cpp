/*
 * Caches the single shots of one shooter by competition and double, each double as a map from shot
 * number to value. doppel reads all of the shooter's shots once and serves every later double from
 * that read. geschrieben replaces a double's shots only while that shooter is cached, and vergiss
 * clears the cache.
 */
#include "kern/SchuetzenSchuesse.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlQuery.h"
#include "text/DatenbankVergleich.h"

SchuetzenSchuesse::SchuetzenSchuesse(Database& datenbank)
    : m_datenbank(datenbank)
{
}

QString SchuetzenSchuesse::schluessel(const QString& stichName, int doppelNr)
{
    // The QChar(0) separator keeps name and number apart, so "A" with double 12 and "A1" with
    // double 2 get different keys.
    return OhneEndBlanks(stichName) + QChar(0) + QString::number(doppelNr);
}

QMap<int, QVariant> SchuetzenSchuesse::doppel(const QString& schuetzeNr, const QString& stichName, int doppelNr)
{
    if (!m_doppel || m_schuetzeNr != schuetzeNr) {
        SqlQuery query(m_datenbank);
        query.add(QStringLiteral("SELECT StichName, DoppelNr, SchussNr, ") + gleitkommaSpalte(QStringLiteral("SchussWert"))
                  + QStringLiteral(" FROM EinzelSchuesse WHERE SchuetzeNr = ?"));
        query.bind({schuetzeNr});
        query.open();
        Doppel gelesen;
        while (query.next())
            gelesen[schluessel(query.value(0).toString(), query.value(1).toInt())].insert(query.value(2).toInt(),
                                                                                           query.value(3));
        m_doppel = std::move(gelesen);
        m_schuetzeNr = schuetzeNr;
    }
    // A double with no stored shots gives an empty map.
    return m_doppel->value(schluessel(stichName, doppelNr));
}

void SchuetzenSchuesse::geschrieben(const QString& schuetzeNr, const QString& stichName, int doppelNr,
                                    const QMap<int, QVariant>& schuesse)
{
    // Without a cache for this shooter nothing is kept, and the next doppel reads the database.
    if (m_doppel && m_schuetzeNr == schuetzeNr)
        m_doppel->insert(schluessel(stichName, doppelNr), schuesse);
}

void SchuetzenSchuesse::vergiss()
{
    m_doppel.reset();
}
