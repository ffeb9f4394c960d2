#pragma once

#include "kern/VorgangsRegeln.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;
class GruppenBildung;
class SchuetzenAnlage;
class SprachTabelle;
struct AllgEinstellungen;
struct FormatEinstellungen;

// A registered row the desk did not take over, and why (in the festival's language).
struct UebernahmeAblehnung
{
    Verein verein;
    QString wer; // the shooter's name and first name, or the group's name
    QString grund;
};

struct UebernahmeErgebnis
{
    int uebernommen = 0; // shooters taken over by this run
    QList<UebernahmeAblehnung> abgelehnt;
};

// The desk takes the clubs' pending online registrations over into the
// festival, through the core as the desk's own saves: each registered
// shooter matched by licence number (his stored record kept, only what it
// lacks added) or stored as a new shooter, his competitions and doubles
// bought, his booked relays and targets written to his entries of their
// distance; then the club's groups formed. One transaction for the whole
// run: an error leaves nothing of it. A refused shooter leaves nothing
// either, and the rest is taken over. A shooter taken over is not taken
// over again; one changed since is named.
class AnmeldungsUebernahme
{
public:
    AnmeldungsUebernahme(Database& datenbank, const AllgEinstellungen& optionen, const FormatEinstellungen& format,
                         const SprachTabelle& sprache);

    // Throw DatabaseError; nothing is taken over then.
    UebernahmeErgebnis uebernimm(const Verein& verein);
    UebernahmeErgebnis uebernimmAlle();

private:
    struct Angemeldet;
    UebernahmeErgebnis uebernimm(const QList<Verein>& vereine);
    void uebernimmSchuetzen(const Verein& verein, SchuetzenAnlage& anlage, UebernahmeErgebnis& ergebnis);
    // Takes him over; gives the refusal instead. Throws DatabaseError and
    // KonvertierungsFehler.
    std::optional<QString> uebernimmSchuetze(const Angemeldet& schuetze, const Verein& verein,
                                             SchuetzenAnlage& anlage);
    // A festival shooter with his licence number; empty for none.
    QString mitLizenz(const QString& lizenzNr);
    bool andersAngemeldet(const QString& schuetzeNr, int anmeldeNr);
    void bucheAbloesen(const Verein& verein);
    void bildeGruppen(const Verein& verein, GruppenBildung& bildung, UebernahmeErgebnis& ergebnis);

    Database& m_datenbank;
    const AllgEinstellungen& m_optionen;
    const FormatEinstellungen& m_format;
    const SprachTabelle& m_sprache;
    QDateTime m_zeit; // when the run took over
    std::optional<VorgangsRegeln> m_vereine; // the club list as the run's transaction shows it
};
