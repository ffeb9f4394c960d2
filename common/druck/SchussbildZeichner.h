#pragma once

#include "druck/DruckAbfragen.h"
#include "druck/Schussbild.h"
#include "zeichnen/ZeichenFlaeche.h"

#include <QPoint>

class Database;

// Draws the single shots of a shooter on a shooting card: as a column of
// values, or as a target picture with every hit numbered beside a table of
// value and clock position. Throws DatabaseError when a query is rejected.
class SchussbildZeichner
{
public:
    SchussbildZeichner(Database& datenbank, ZeichenFlaeche& flaeche);

    // One value under the other from the top-left corner given.
    void einzelschuesse(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& ecke, const Schrift& schrift);
    // Air rifle and air pistol targets centred at mitte, the table at tabelle.
    void schussbild10m(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& mitte, double f,
                       const QPoint& tabelle);
    // The 300 m target centred at mitte, the table at its fixed place.
    void schussbild300m(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& mitte, double f);

private:
    struct Schuss
    {
        int nr = 0;
        double wert = 0;
        double x = 0;
        double y = 0;
    };

    bool schussAusserhalb(const DruckAbfragen::SchussAuswahl& auswahl, const QString& bedingung);
    QVector<Schuss> treffer(const DruckAbfragen::SchussAuswahl& auswahl);
    void zeichneRinge(int typ, bool vergroessert, double f, const QPoint& mitte);
    void zeichneTabelle(const Schussbild::SchussTabelle& tabelle, const QVector<QStringList>& zeilen,
                        Qt::Alignment ausrichtung);
    void text(const QRect& kasten, const QString& text, const Schrift& schrift, Qt::Alignment ausrichtung);

    Database& m_datenbank;
    ZeichenFlaeche& m_flaeche;
};
