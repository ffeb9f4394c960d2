/*
 * Keeps a non-owning pointer to the program's table, which each lookup reads at call time, so
 * naming another table changes every later text.
 */
#include "text/ProgrammSprache.h"

#include "text/SprachTabelle.h"

namespace {

const SprachTabelle* sprachTabelle = nullptr;

} // namespace

void setzeProgrammSprache(const SprachTabelle* sprache)
{
    sprachTabelle = sprache;
}

void vergissProgrammSprache(const SprachTabelle* sprache)
{
    // Clears only if this table is still the one named, so an older table ending leaves a newer
    // one in force.
    if (sprachTabelle == sprache)
        sprachTabelle = nullptr;
}

const SprachTabelle* programmSprache()
{
    return sprachTabelle;
}

QString spracheText(const SprachTabelle* sprache, int nr, const QString& eingebaut)
{
    return sprache ? sprache->text(nr, eingebaut) : eingebaut;
}

QString programmText(int nr, const QString& eingebaut)
{
    return spracheText(sprachTabelle, nr, eingebaut);
}
