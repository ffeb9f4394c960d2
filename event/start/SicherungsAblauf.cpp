#include "start/SicherungsAblauf.h"

#include "start/Sicherung.h"
#include "start/SicherungDatenbank.h"
#include "start/SicherungStufen.h"

SicherungsAblauf::SicherungsAblauf(QObject* parent)
    : QObject(parent)
    , m_ganzeDatenbank(new SicherungDatenbank(this))
    , m_stufen(new SicherungStufen(this))
{
    connect(m_ganzeDatenbank, &SicherungDatenbank::fehlgeschlagen, this, [this](const QString& meldung) {
        // The next run writes the whole festival again, not only in an hour.
        m_laeufeBisGanze = 0;
        emit ganzeDatenbankFehlgeschlagen(meldung);
    });
    connect(m_ganzeDatenbank, &SicherungDatenbank::beendet, this, &SicherungsAblauf::beginneKette);
    connect(m_stufen, &SicherungStufen::fehlgeschlagen, this, &SicherungsAblauf::stufeFehlgeschlagen);
}

void SicherungsAblauf::sichere(Database& datenbank, const QString& ordner, int nummer)
{
    m_datenbank = &datenbank;
    m_ordner = ordner;
    m_nummer = nummer;
    const bool inStufen = SicherungStufen::moeglich(datenbank);
    if (inStufen && m_laeufeBisGanze > 0) {
        --m_laeufeBisGanze;
        // While the whole backup still runs, its new chain follows it.
        if (!m_ketteFaellig)
            m_stufen->starte(datenbank, ordner, nummer, false);
        return;
    }
    Sicherung::schreibe(datenbank, ordner, nummer);
    m_laeufeBisGanze = laeufeProGanzeSicherung - 1;
    // The level 0 after gbak, not beside it: two copies of the whole file at
    // once would each take twice as long.
    m_ketteFaellig = inStufen;
    m_ganzeDatenbank->starte(datenbank, ordner, nummer);
}

void SicherungsAblauf::beginneKette()
{
    if (!m_ketteFaellig)
        return;
    m_ketteFaellig = false;
    m_stufen->starte(*m_datenbank, m_ordner, m_nummer, true);
}
