#pragma once

#include <QList>
#include <QString>

// A club as the registration names it: its town and name, as in SFVereine.
struct AnmeldeVerein
{
    QString name;
    QString ort;
    bool operator==(const AnmeldeVerein&) const = default;
};

// A competition a registered shooter buys, with its weapon and doubles.
struct AnmeldeStich
{
    QString stichName;
    QString waffe;
    int anzahlDoppel = 1;
    bool operator==(const AnmeldeStich&) const = default;
};

// A shooter as his club registers him, pending until the desk takes him over.
struct AnmeldeSchuetze
{
    int anmeldeNr = 0; // 0: not yet stored
    QString name;
    QString vorname;
    int jahrgang = 0;
    QString lizenzNr;
    QString alterskat; // derived on saving
    QList<AnmeldeStich> stiche;
};

// A group a club registers: its name, its group type and category, and its
// members by their registration numbers.
struct AnmeldeGruppe
{
    int gruppenNr = 0; // 0: not yet stored
    QString name;
    QString art;
    QString kategorie;
    QList<int> mitglieder;
};

// A relay target booked for a registered shooter at a distance.
struct AnmeldeBuchung
{
    int anmeldeNr = 0;
    QString distanz;
    int abloeseNr = 0;
    int scheibeNr = 0;
};
