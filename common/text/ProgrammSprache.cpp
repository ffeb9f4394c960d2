#include "text/ProgrammSprache.h"

namespace {

const SprachTabelle* sprachTabelle = nullptr;

} // namespace

void setzeProgrammSprache(const SprachTabelle* sprache)
{
    sprachTabelle = sprache;
}

void vergissProgrammSprache(const SprachTabelle* sprache)
{
    if (sprachTabelle == sprache)
        sprachTabelle = nullptr;
}

const SprachTabelle* programmSprache()
{
    return sprachTabelle;
}
