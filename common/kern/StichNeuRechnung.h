#pragma once

#include "kern/DoppelRechnung.h"
#include "kern/StichDefinition.h"
#include "kern/VorgangsRegeln.h"
#include "kern/WettkampfSummen.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

class Database;
class SchuetzenResultate;
class SchuetzenSchuesse;
class SprachTabelle;
struct AllgEinstellungen;
struct FormatEinstellungen;
struct ResultatZeile;

// The special saves of competitions 2 to 4 that the general parameters make
// totals, accumulations or copies of others.
enum class Sonderfall { Normal, Gesamt, KumuliertNaechster, KumuliertBester, KopieResultat, KopieTiefschuss };

// The competition whose values a special case reads; 0 for none.
int QuellStichNr(Sonderfall fall);
// The special case of competition `stichNr`: only for a double with a weapon,
// and only where the competition it reads exists.
Sonderfall BestimmeSonderfall(int stichNr, const AllgEinstellungen& optionen, bool waffeGewaehlt,
                              const std::function<bool(int)>& stichVorhanden);

// One shooter being recomputed: what his competitions are computed with, and
// the shares of those computed before the next.
struct NeuRechnungsLauf
{
    Database& datenbank;
    VorgangsRegeln& regeln;
    SchuetzenResultate& resultate;
    SchuetzenSchuesse& schuesse;
    const AllgEinstellungen& optionen;
    const FormatEinstellungen& format;
    const SprachTabelle& sprache;
    QHash<int, QString> stichNamen; // the festival's competitions by number

    QString schuetzeNr;
    Altersrang alter;
    Verein verein;
    WettkampfSummen summen;                // of his competitions recomputed so far
    QHash<int, WettkampfSummen> beitraege; // each one's share by number
};

// The recompute of one competition: every stored double of a shooter saved
// again as an F5 of each would save it, without a window.
class StichNeuRechnung
{
public:
    // `waffen`: the weapons of its distance; `mitGruppen`: a group type counts it.
    StichNeuRechnung(StichDefinition definition, QStringList waffen, bool mitGruppen);

    const StichDefinition& definition() const { return m_definition; }
    // The weapons its result window offers: those of its distance.
    const QStringList& waffen() const { return m_waffen; }

    // Renumbers his doubles best first and saves each, the later ones first:
    // double 1, whose result counts in his totals, last. A competition the
    // rules compute saves the one value they give. His share of the totals,
    // or the first double refused (the doubles before it stay saved).
    // Throws DatabaseError.
    std::variant<DoppelAblehnung, WettkampfSummen> rechne(NeuRechnungsLauf& lauf) const;

private:
    // The shooter's stored doubles of a competition, by number.
    static QList<ResultatZeile> gespeicherte(NeuRechnungsLauf& lauf, const QString& stichName);
    Sonderfall sonderfall(const NeuRechnungsLauf& lauf, const QString& waffe) const;
    bool sortiere(NeuRechnungsLauf& lauf, const QList<ResultatZeile>& doppel) const;
    // The weapon the window's choice would hold: one of its distance, else none.
    QString waehlbar(const QString& waffe) const;
    bool mehrereDoppel() const;
    std::variant<DoppelAblehnung, WettkampfSummen> speichere(NeuRechnungsLauf& lauf, QList<ResultatZeile>& doppel,
                                                             int index) const;

    StichDefinition m_definition;
    QStringList m_waffen;
    bool m_mitGruppen = false;
    int m_dezimalen = 0;
};
