#pragma once

class SprachTabelle;

// Loads the language table of `sprachCode`; a file that does not fit is named
// to the operator, who works on with the delivered texts of the language.
void ladeSprachTabelle(SprachTabelle& sprache, int sprachCode);
