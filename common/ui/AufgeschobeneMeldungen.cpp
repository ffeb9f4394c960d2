/*
 * Stands in as the current Dialoge for as long as it lives, queuing errors and information and
 * handing everything else at once to the implementation that was current before it.
 */
#include "ui/AufgeschobeneMeldungen.h"

AufgeschobeneMeldungen::AufgeschobeneMeldungen()
    : m_weiter(Dialoge::aktuell())
{
    // Instances must end in reverse order of creation, as each restores the one it found.
    Dialoge::setzeAktuell(this);
}

AufgeschobeneMeldungen::~AufgeschobeneMeldungen()
{
    // Restored before the queue is shown, so the held messages reach the previous implementation;
    // if that is another of these, they join its queue.
    Dialoge::setzeAktuell(&m_weiter);
    for (const Meldung& meldung : std::as_const(m_meldungen)) {
        if (meldung.fehler)
            m_weiter.fehler(meldung.text);
        else
            m_weiter.information(meldung.text);
    }
}

void AufgeschobeneMeldungen::fehler(const QString& text)
{
    m_meldungen.append({true, text});
}

void AufgeschobeneMeldungen::information(const QString& text)
{
    m_meldungen.append({false, text});
}

bool AufgeschobeneMeldungen::frage(const QString& text)
{
    return m_weiter.frage(text);
}

Dialoge::Ungespeichert AufgeschobeneMeldungen::frageUngespeichert(const QString& text)
{
    return m_weiter.frageUngespeichert(text);
}

QString AufgeschobeneMeldungen::ordnerWaehlen(const QString& titel, const QString& start)
{
    return m_weiter.ordnerWaehlen(titel, start);
}

QString AufgeschobeneMeldungen::dateiOeffnen(const QString& titel, const QString& filter)
{
    return m_weiter.dateiOeffnen(titel, filter);
}

QString AufgeschobeneMeldungen::dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter)
{
    return m_weiter.dateiSpeichern(titel, vorschlag, filter);
}

bool AufgeschobeneMeldungen::druckerEinrichten(QPrinter& drucker)
{
    return m_weiter.druckerEinrichten(drucker);
}

bool AufgeschobeneMeldungen::drucken(QPrinter& drucker)
{
    return m_weiter.drucken(drucker);
}
