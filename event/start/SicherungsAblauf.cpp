#include "start/SicherungsAblauf.h"

#include "start/SicherungDatenbank.h"
#include "start/SicherungSkripte.h"
#include "start/SicherungStufen.h"

#include "db/Database.h"

SicherungsAblauf::SicherungsAblauf(QObject* parent)
    : QObject(parent)
    , m_skripte(new SicherungSkripte(this))
    , m_ganzeDatenbank(new SicherungDatenbank(this))
    , m_stufen(new SicherungStufen(this))
{
    // gbak after the scripts, not beside them: both read the whole festival.
    connect(m_skripte, &SicherungSkripte::fertig, this,
            [this] { m_ganzeDatenbank->starte(*m_datenbank, m_ordner, m_nummer); });
    connect(m_skripte, &SicherungSkripte::fehlgeschlagen, this, [this](const QString& meldung) {
        m_ketteFaellig = false;
        ganzeMisslungen(meldung);
    });
    connect(m_ganzeDatenbank, &SicherungDatenbank::fehlgeschlagen, this, &SicherungsAblauf::ganzeMisslungen);
    connect(m_ganzeDatenbank, &SicherungDatenbank::beendet, this, &SicherungsAblauf::beginneKette);
    connect(m_stufen, &SicherungStufen::fehlgeschlagen, this, &SicherungsAblauf::stufeFehlgeschlagen);
}

void SicherungsAblauf::sichere(Database& datenbank, const QString& ordner, int nummer)
{
    const bool inStufen = SicherungStufen::moeglich(datenbank);
    if (inStufen && m_laeufeBisGanze > 0) {
        --m_laeufeBisGanze;
        // While the whole backup still runs, its new chain follows it.
        if (!m_ketteFaellig)
            m_stufen->starte(datenbank, ordner, nummer, false);
        return;
    }
    // A whole backup still running is not started twice; the level 1 waits for its chain.
    if (m_skripte->laeuft() || m_ganzeDatenbank->laeuft())
        return;
    // Kept for the steps that follow the scripts, whatever later runs are numbered.
    m_datenbank = &datenbank;
    m_ordner = ordner;
    m_nummer = nummer;
    m_laeufeBisGanze = laeufeProGanzeSicherung - 1;
    // The level 0 after gbak, not beside it: two copies of the whole file at
    // once would each take twice as long.
    m_ketteFaellig = inStufen;
    m_skripte->starte(datenbank.databaseName(), ordner, nummer);
}

bool SicherungsAblauf::warteAufEnde(int millisekunden)
{
    return m_skripte->warteAufEnde(millisekunden) && m_ganzeDatenbank->warteAufEnde(millisekunden)
           && m_stufen->warteAufEnde(millisekunden);
}

void SicherungsAblauf::ganzeMisslungen(const QString& meldung)
{
    // The next run writes the whole festival again, not only in an hour.
    m_laeufeBisGanze = 0;
    emit ganzeDatenbankFehlgeschlagen(meldung);
}

void SicherungsAblauf::beginneKette()
{
    if (!m_ketteFaellig)
        return;
    m_ketteFaellig = false;
    m_stufen->starte(*m_datenbank, m_ordner, m_nummer, true);
}
