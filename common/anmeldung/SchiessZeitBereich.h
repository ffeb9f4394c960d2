#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// One relay of a distance: its number, when it starts and how many targets it has.
struct Abloese
{
    QString distanz;
    int nr = 0;
    QDateTime beginn;
    int minuten = 0;
    int scheiben = 0;
};

// A row of Schiesszeiten: the relays of a distance on one day.
struct SchiessZeitBereich
{
    QString distanz;
    QDate tag;
    QTime beginn;
    int ersteAbloese = 0;
    int letzteAbloese = 0;
    int abloeseMinuten = 0;
    int scheiben = 0;

    bool enthaelt(int abloeseNr) const { return abloeseNr >= ersteAbloese && abloeseNr <= letzteAbloese; }
    // Relay n starts (n - first) relay lengths after the range's start; a
    // long day may run past midnight, so the start carries its own date.
    Abloese abloese(int abloeseNr) const;
    QList<Abloese> abloesen() const;
    // The two ranges give some relay number twice.
    bool ueberschneidet(const SchiessZeitBereich& anderer) const;
};
