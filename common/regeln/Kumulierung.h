#pragma once

#include <QList>
#include <QString>

#include <optional>

// Where the tie value of an accumulation is taken: the best double, or the
// first double after the N counted.
enum class StichwertModus { Bester, Naechster };

struct Kumulierung
{
    double summe = 0.0;   // the N best doubles
    double stichwert = 0.0;
    double stichwert2 = 0.0; // the double after the tie value's
    QString text;         // the counted results, right-aligned, best first
    int anzahlDoppel = 0;
};

// The sum of the N best doubles of a competition, from its results best
// first (a double without result is empty and counts nothing).
Kumulierung KumuliereDoppel(const QList<std::optional<double>>& resultateAbsteigend, int n, StichwertModus modus);
