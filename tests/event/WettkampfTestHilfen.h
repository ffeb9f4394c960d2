#pragma once

// Helpers of the ISSF window's tests: competitions in the international
// style, the main window in ISSF mode with a competition chosen, and the
// window's grids.
#include "StichTestHilfen.h"
#include "resultate/TSFWettkampf.h"

// A competition of StichDefinitionen with what the ISSF window adds.
struct WettkampfDefinition
{
    StichZeile stich;
    int anzahlPassen = 1;
    int final = 0;
};

inline WettkampfDefinition wettkampfDefinition(const QString& name, const QString& distanz = QStringLiteral("10 m G"))
{
    WettkampfDefinition w;
    w.stich.name = name;
    w.stich.distanz = distanz;
    w.stich.maxSchussWert = QStringLiteral("10.9");
    w.stich.schuesseEingeben = 1;
    w.stich.schuesseObligatorisch = 1;
    w.stich.anzahlProbe = QStringLiteral("NULL");
    return w;
}

inline void fuegeWettkampfEin(Database& db, const WettkampfDefinition& w)
{
    fuegeStichEin(db, w.stich);
    db.execute(QStringLiteral("UPDATE StichDefinitionen SET AnzahlPassen = %1, StichIstFinal = %2 WHERE StichName = %3")
                   .arg(w.anzahlPassen)
                   .arg(w.final)
                   .arg(sqlText(w.stich.name)));
}

// Empty festival tables and ISSF mode on.
inline void leereWettkampfFest(Database& db)
{
    leereStichFest(db);
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 1);
    setzeParameter(db, QStringLiteral("Ranglistenoptionen 1"), 0);
}

// The competition chosen in the registration window's box, as the operator does.
inline void waehleWettkampf(const TSFSchuetzen* fenster, const QString& name)
{
    auto* box = control<QComboBox>(fenster, "WettkampfName");
    box->setCurrentIndex(box->findText(name));
}

inline QTableWidget* wettkampfGrid(const TSFSchuetzen* fenster, const char* name)
{
    return control<QTableWidget>(fenster->wettkampf(), name);
}

// Column `spalte` of every row of a grid of the ISSF window.
inline QStringList spaltenTexte(const QTableWidget* grid, int spalte)
{
    QStringList werte;
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        werte << grid->item(zeile, spalte)->text();
    return werte;
}

inline void setzeWettkampfSchuesse(const TSFSchuetzen* fenster, const QStringList& werte)
{
    QTableWidget* grid = wettkampfGrid(fenster, "Einzelschuesse");
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(werte.value(zeile));
}

inline void fuegeEinzelschussEin(Database& db, const QString& nr, const QString& stich, int schuss, double wert,
                                 double aktTotal)
{
    db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, "
                              "AktTotal) VALUES (%1, %2, 1, %3, %4, %5)")
                   .arg(sqlText(nr), sqlText(stich), sqlNumber(schuss), sqlNumber(wert, 1), sqlNumber(aktTotal, 1)));
}

inline void fuegeStechschussEin(Database& db, const QString& nr, const QString& stich, int schuss, int stechNr,
                                double wert)
{
    db.execute(QStringLiteral("INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, StechSchussNr, "
                              "SchussWert) VALUES (%1, %2, 1, %3, %4, %5)")
                   .arg(sqlText(nr), sqlText(stich), sqlNumber(schuss), sqlNumber(stechNr), sqlNumber(wert, 1)));
}

// A stored double of an ISSF competition.
inline void fuegeWettkampfResultatEin(Database& db, const QString& nr, const QString& stich, int doppelNr,
                                      const QString& resultat, const QString& waffe = QStringLiteral("Gewehr"),
                                      const QString& distanz = QStringLiteral("10 m G"))
{
    db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz, Resultat, Tiefschuss, AnzahlInnenzehner) VALUES (%1, %2, 1, 0, %3, "
                              "%4, %5, %6, 0, 0)")
                   .arg(sqlText(nr), sqlText(stich), sqlNumber(doppelNr), sqlText(waffe), sqlText(distanz), resultat));
}
