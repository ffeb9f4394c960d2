#pragma once

class PlanwerkHauptfenster;

// F1 in the configuration program: the handbook's chapter of the window at work.
void richteHilfeEin(PlanwerkHauptfenster& hauptfenster);
