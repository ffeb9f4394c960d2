#pragma once

#include "kern/SchuetzenZeile.h"
#include "kern/StichNeuRechnung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class SchuetzenResultate;
class SchuetzenSchuesse;
class SprachTabelle;
class VorgangsRegeln;
struct AllgEinstellungen;
struct FormatEinstellungen;

// A shooter's stored record as the recompute reads it.
struct GespeicherterSchuetze
{
    QString nr;
    QString jahrgang; // as stored, empty for none
    Verein verein;
    SchuetzenEingabe eingabe;
};

// What the recompute of one shooter met.
struct SchuetzenNeuRechnungsErgebnis
{
    // The competition's name and the refusal of one of his doubles: his
    // later competitions and his record are left as they were.
    std::optional<QString> ablehnung;
    // His club is missing from the club list; he keeps the stored one.
    bool vereinFehlt = false;
};

// "Alle neu speichern" without windows: every shooter saved again as an F5
// of each of his doubles would save him, from what is stored. The
// festival's competitions, weapons and group types are read once.
class SchuetzenNeuRechnung
{
public:
    // Throws DatabaseError.
    SchuetzenNeuRechnung(Database& datenbank, const AllgEinstellungen& optionen, const FormatEinstellungen& format,
                         const SprachTabelle& sprache);

    // The competition of this name as the desk sells it (one of its result
    // windows 1 to 5); none when the festival has no such one.
    const StichNeuRechnung* stich(const QString& name) const;
    // Every shooter's number in the order of the alphabetical list.
    QStringList nummern();
    // The stored records of these shooters, in their order; a number no
    // longer stored is left out. Throws DatabaseError.
    QList<GespeicherterSchuetze> lese(const QStringList& nummern);
    // Saves one shooter again in the transaction running. Throws
    // DatabaseError, and KonvertierungsFehler for a year that is no year.
    SchuetzenNeuRechnungsErgebnis rechne(const GespeicherterSchuetze& schuetze, VorgangsRegeln& regeln,
                                         SchuetzenResultate& resultate, SchuetzenSchuesse& schuesse);

private:
    Database& m_datenbank;
    const AllgEinstellungen& m_optionen;
    const FormatEinstellungen& m_format;
    const SprachTabelle& m_sprache;
    QList<StichNeuRechnung> m_stiche; // by number
    QHash<int, QString> m_stichNamen;
};
