#pragma once

#include "Seite.h"

#include "anmeldung/AnmeldeSchuetze.h"
#include "anmeldung/AbloesenBuchung.h"
#include "anmeldung/AnmeldeJournal.h"

#include <QDateTime>
#include <QStringList>

class AnmeldeFest;
class SprachTabelle;

// The pages of the registration portal in one language. Every text a club
// typed is escaped; every form carries the session's token.
class PortalSeiten
{
public:
    PortalSeiten(const AnmeldeFest& fest, const SprachTabelle& sprache, int aktuellesJahr);

    // The login, the code prefilled when it came with the letter's link.
    Seite anmeldung(const QString& code, const QString& meldung) const;
    // The club's shooters with their competitions and fees; `offen` until the deadline.
    Seite verein(const AnmeldeVerein& verein, const QList<AnmeldeSchuetze>& schuetzen, bool offen,
                 const QDateTime& schluss, const QString& meldung) const;
    // The form of a shooter (number 0: a new one), with the rules he broke.
    Seite schuetze(const AnmeldeSchuetze& schuetze, const QByteArray& token, bool offen,
                   const QStringList& fehler) const;
    // The club's groups with their members.
    Seite gruppen(const AnmeldeVerein& verein, const QList<AnmeldeGruppe>& gruppen,
                  const QList<AnmeldeSchuetze>& schuetzen, bool offen, const QString& meldung) const;
    // The form of a group (number 0: a new one): type, category, members among the club's shooters.
    Seite gruppe(const AnmeldeGruppe& gruppe, const QList<AnmeldeSchuetze>& schuetzen, const QByteArray& token,
                 bool offen, const QStringList& fehler) const;
    // The relays of each distance that has shooting times, the club's
    // shooters there with their targets, and a form per distance to book a
    // relay for chosen shooters; `fehler` a refused booking's reason.
    using Abloesen = QList<std::pair<QString, QList<AbloesenBuchung::AbloeseBelegung>>>;
    Seite schiesszeiten(const Abloesen& abloesen, const QList<AnmeldeSchuetze>& schuetzen,
                        const QList<AnmeldeBuchung>& buchungen, const QByteArray& token, bool offen,
                        const QString& hinweis, const QString& fehler) const;
    Seite journal(const AnmeldeVerein& verein, const QList<AnmeldeJournal::Zeile>& zeilen) const;
    Seite meldung(int status, const QString& text) const;
    // The header's logout button.
    QString abmelden(const QByteArray& token) const;

    QString text(int nr, const char* eingebaut) const;

private:
    QString fehlerListe(const QStringList& fehler) const;
    QString stichZeilen(const AnmeldeSchuetze& schuetze, bool offen) const;

    const AnmeldeFest& m_fest;
    const SprachTabelle& m_sprache;
    int m_jahr;
};
