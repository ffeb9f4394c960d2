#pragma once

#include <QString>

// What the result windows ask of the groups window. The registration desk
// holds the groups window under this interface once it is built; until then
// the groups button shows only the empty window and nothing adjusts groups.
class GruppenAnbindung
{
public:
    virtual ~GruppenAnbindung() = default;

    // The groups window is opened for a competition: name, number, distance
    // as shown and the decimals of its results.
    virtual void OeffneFuerStich(const QString& stichName, int stichNr, const QString& distanz, int dezimalen) = 0;

    // After a result of the shooter was saved: his group of this competition
    // is computed again.
    virtual void PasseGruppeAn(const QString& stichName, int stichNr, const QString& vereinName,
                               const QString& vereinOrt, const QString& schuetzeNr) = 0;
};
