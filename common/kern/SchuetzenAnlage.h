#pragma once

#include "kern/SchuetzenNeuRechnung.h"
#include "kern/SchuetzenResultate.h"
#include "kern/SchuetzenSchuesse.h"
#include "kern/VorgangsRegeln.h"

#include <QList>
#include <QString>

#include <optional>

// A competition a shooter buys: the weapon he shoots it with and how many doubles.
struct StichKauf
{
    QString stichName;
    QString waffe;
    int anzahlDoppel = 1;
};

// Stores shooters with their entries without a window, as the desk's F5
// stores a shooter typed with his competitions ticked and doubles added:
// the number by the festival's numbering, a row per double as a new double
// is written, then the shooter saved again as the F5 computes him (age
// category, awards, charges and totals). Made inside the transaction of
// its operation: the stored rows it keeps are that transaction's.
class SchuetzenAnlage
{
public:
    // Throws DatabaseError.
    SchuetzenAnlage(Database& datenbank, const AllgEinstellungen& optionen, const FormatEinstellungen& format,
                    const SprachTabelle& sprache);

    // The refusal of the first purchase the desk would not sell (a
    // competition it has not, a weapon not of its distance, more doubles than
    // allowed), in the festival's language; none when it sells them all.
    std::optional<QString> pruefe(const QList<StichKauf>& kaeufe) const;
    // A new shooter of this club under the next free number; gives the
    // number. Throws DatabaseError.
    QString legeAn(const SchuetzenEingabe& eingabe, int jahrgang, const Verein& verein);
    // Buys what he has not yet: a competition's doubles up to the number
    // wanted, those he has kept as they are. Purchases checked by pruefe().
    // Throws DatabaseError.
    void kaufe(const QString& nr, const QList<StichKauf>& kaeufe);
    // Saves him again as an F5 would, from what is stored. Throws
    // DatabaseError, and KonvertierungsFehler for a stored year that is no year.
    SchuetzenNeuRechnungsErgebnis rechne(const QString& nr);
    // After a rollback inside the transaction: the stored rows kept are read again.
    void vergiss();

private:
    Database& m_datenbank;
    const AllgEinstellungen& m_optionen;
    const FormatEinstellungen& m_format;
    const SprachTabelle& m_sprache;
    SchuetzenNeuRechnung m_neuRechnung;
    VorgangsRegeln m_regeln;
    SchuetzenResultate m_resultate;
    SchuetzenSchuesse m_schuesse;
};
