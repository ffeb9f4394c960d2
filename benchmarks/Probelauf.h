#pragma once

// The test suite runs every benchmark as a smoke run (BENCHMARK_PROBELAUF
// set), so that none can rot unnoticed: each measurement once, on a small
// festival where the full one takes long. Its timings mean nothing.
#include <QtGlobal>

inline bool probelauf()
{
    return qEnvironmentVariableIsSet("BENCHMARK_PROBELAUF");
}

// How often a measurement runs (iterations, repetitions): once in a smoke run.
inline int wiederholungen(int anzahl)
{
    return probelauf() ? 1 : anzahl;
}

// The size measured, or the small one of a smoke run.
inline int umfang(int voll, int klein)
{
    return probelauf() ? klein : voll;
}
