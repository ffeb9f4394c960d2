/*
 * Inserts clubs and results into the event database through SQL formatted with QString::arg, and
 * reaches the clubs window through the registration window's button, its combo box and its grid as
 * an operator would. The clubs window is found as a child of the main window by object name, and
 * the grid helper reads the grid's model as a QSqlQueryModel to find a row by column name.
 */
#pragma once

// Helpers of the clubs window's tests: clubs, shooters and results in the
// event database, and the window opened from the registration desk.
#include "SchuetzenTestHilfen.h"
#include "StichTestHilfen.h"
#include "vereine/TSFVereine.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

struct VereinZeile
{
    QString ort;
    QString name;
    QString kurzform = QStringLiteral("SG");
    QString ssvSektNr = QStringLiteral("1000");
    int kat300m = 1;
    int stammsektion = 0;
    QString plz;
    QString bemerkungen;
};

inline void fuegeVereinEin(Database& db, const VereinZeile& v)
{
    // %1 appears twice and arg replaces every occurrence, so the town fills both VereinOrt and
    // Ort; the four-value arg fills %1 to %4 and the last one %7 and %8.
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName, Kurzform, SSVSektNr, Kat300m, "
                              "Stammsektion, PLZ, Ort, Bemerkungen) VALUES (%1, %2, %3, %4, %5, %6, %7, %1, %8)")
                   .arg(sqlText(v.ort), sqlText(v.name), sqlText(v.kurzform), sqlText(v.ssvSektNr))
                   .arg(v.kat300m)
                   .arg(v.stammsektion)
                   .arg(sqlText(v.plz), sqlText(v.bemerkungen)));
}

// One result row of a competition; the award code and payout as given.
struct Ergebnis
{
    QString nr;
    QString stich;
    int stichNr = 1;
    int doppelNr = 1;
    // resultat and auszahlung go in unquoted, so they must be numbers in SQL form; auszeichnung is
    // quoted and empty by default.
    QString resultat = QStringLiteral("90");
    QString waffe = QStringLiteral("Stgw 90");
    QString auszeichnung;
    QString auszahlung = QStringLiteral("0");
    int wiederholungen = 0;
    int nuller = 0;
};

inline void fuegeErgebnisEin(Database& db, const Ergebnis& e)
{
    // %3 fills both StichNr and StichNrProgramm, and every row gets the distance 300 m.
    db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz, Resultat, AuszeichnungArt, Auszahlung, Wiederholungen, Nuller) "
                              "VALUES (%1, %2, %3, %3, %4, %5, '300 m', %6, %7, %8, %9, %10)")
                   .arg(sqlText(e.nr), sqlText(e.stich))
                   .arg(e.stichNr)
                   .arg(e.doppelNr)
                   .arg(sqlText(e.waffe), e.resultat, sqlText(e.auszeichnung), e.auszahlung)
                   .arg(e.wiederholungen)
                   .arg(e.nuller));
}

inline TSFVereine* oeffneVereine(TSFSchuetzen* fenster)
{
    QTest::mouseClick(control<QPushButton>(fenster, "ButtonVereine"), Qt::LeftButton);
    auto* vereine = fenster->findChild<TSFVereine*>(QStringLiteral("TSFVereine"));
    // qFatal ends the whole run, since every later step would use the window.
    if (!vereine || !vereine->isVisible())
        qFatal("clubs window did not open");
    return vereine;
}

inline void klicke(const QObject* fenster, const char* knopf)
{
    QTest::mouseClick(control<QPushButton>(fenster, knopf), Qt::LeftButton);
}

inline void waehleStich(const QObject* vereine, const QString& name)
{
    auto* box = control<QComboBox>(vereine, "StichName");
    // Unlike waehleWaffe, no activated signal is sent: only the box's index change reaches the
    // window, and an unknown name clears the choice.
    box->setCurrentIndex(box->findText(name));
}

// Double-clicks the row of the clubs grid whose column holds the value.
inline void doppelklickeZeile(const QObject* vereine, const QString& spalte, const QString& wert)
{
    auto* grid = control<QTableView>(vereine, "DBGridSF");
    auto* modell = qobject_cast<QSqlQueryModel*>(grid->model());
    // The column is found by field name, so the order of the columns does not matter; the first
    // matching row is selected at its first cell and doubleClicked is emitted for it as a mouse
    // double click would.
    const int index = modell->record().indexOf(spalte);
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        if (modell->index(zeile, index).data().toString() == wert) {
            grid->setCurrentIndex(modell->index(zeile, 0));
            emit grid->doubleClicked(modell->index(zeile, 0));
            return;
        }
    qFatal("row not in the clubs grid");
}
