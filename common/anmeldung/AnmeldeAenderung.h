#pragma once

#include "anmeldung/AnmeldeSchuetze.h"
#include "anmeldung/BuchungsErgebnis.h"

#include <QString>

#include <optional>

class SprachTabelle;

// What a club's change of a shooter did, in words for the journal: a new
// shooter with his competitions, a deleted one, or each value that changed.
// Empty when nothing changed.
QString beschreibeAenderung(const std::optional<AnmeldeSchuetze>& vorher,
                            const std::optional<AnmeldeSchuetze>& nachher, const SprachTabelle& sprache);

// The same for a group: new, deleted, or changed, with its type, category
// and members (named by `schuetzen`, the club's shooters).
QString beschreibeGruppenAenderung(const std::optional<AnmeldeGruppe>& vorher,
                                   const std::optional<AnmeldeGruppe>& nachher,
                                   const QList<AnmeldeSchuetze>& schuetzen, const SprachTabelle& sprache);

// A booking of relay targets: the relay, its start and each shooter's target.
QString beschreibeBuchung(const BuchungsErgebnis& buchung, const QList<AnmeldeSchuetze>& schuetzen,
                          const SprachTabelle& sprache);
