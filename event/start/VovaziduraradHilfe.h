#pragma once

class TSFSchuetzen;

// F1 in the event program: the handbook's chapter of the window at work.
void richteHilfeEin(TSFSchuetzen& hauptfenster);
