#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Database;

// One competition as the organiser defined it, read once: what the desk
// sells, which fields a result takes and what it earns. Values the
// organiser may leave empty stay empty here; each user decides what an
// empty one means.
struct StichDefinition
{
    QString name;
    int stichNr = 0;
    QString distanz;

    std::optional<int> maxAnzahlDoppel;
    std::optional<int> anzahlSchuesse;
    std::optional<int> anzahlProbe;
    std::optional<int> anzahlPassen;
    std::optional<double> maxSchussWert;
    bool schuesseEingeben = false;
    bool schuesseObligatorisch = false;
    bool tiefschussObligatorisch = false;
    bool defaultGeloest = false;
    bool istFinal = false;

    double doppelGeld = 0.0;
    // Older festivals have no such column; an empty one is the full price.
    std::optional<double> doppelGeldOhneMun;
    double reduktionJunioren = 0.0;
    double faktor = 0.0; // weight of the result in the shooter's total

    bool auszahlungNachRes = false;
    bool karteVorhanden = false;
    bool kranzVorhanden = false;
    bool gabeVorhanden = false;
    QString gabeName;
    std::array<std::optional<double>, 4> stufenWerte; // francs of stages 1 to 4

    // The highest value of a shot; an empty one is the column's default of 10.
    double hoechsterSchussWert() const { return maxSchussWert.value_or(10.0); }
};

// Every competition of the festival, by number, then name.
// Throws DatabaseError.
QList<StichDefinition> LeseStichDefinitionen(Database& datenbank);
// The competition of this name; none when the festival has no such one.
std::optional<StichDefinition> SucheStichDefinition(const QList<StichDefinition>& definitionen, const QString& name);
