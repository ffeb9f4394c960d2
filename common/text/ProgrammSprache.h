#pragma once

class QString;
class SprachTabelle;

// The language table of the running program. Each program names its table
// once; texts made far from any window (the grids' column titles, the
// explanation of a database's refusal) read it, and a switch of language
// reaches them all.
void setzeProgrammSprache(const SprachTabelle* sprache);
// A table that ends is no longer read.
void vergissProgrammSprache(const SprachTabelle* sprache);
// Null when the program named none: the built-in German texts then stand.
const SprachTabelle* programmSprache();

// Entry nr of a table that may be absent (null: the built-in German text).
QString spracheText(const SprachTabelle* sprache, int nr, const QString& eingebaut);
// Entry nr of the program's table, the built-in German text without one.
QString programmText(int nr, const QString& eingebaut);
