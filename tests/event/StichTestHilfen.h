/*
 * Fills the event database with competitions, limits and an emptied festival by formatting SQL
 * statements with QString::arg, and drives the registration window as an operator does, finding
 * result windows by competition number and their controls by object name. A test runs
 * leereStichFest first, which also adds the club that fuelleSchuetze later picks, and then inserts
 * its competitions. The window helpers expect the result window of the given number to exist, so a
 * competition is ticked or pre-bought before its fields, weapon box or shot grid are touched.
 */
#pragma once

// Helpers of the result windows' tests: competition definitions, limits and
// payouts in the event database, a shooter registered through the mask, and
// the windows and their controls.
#include "SchuetzenTestHilfen.h"
#include "resultate/TSFStich.h"

#include "db/SqlQuery.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// One row of StichDefinitionen with the settings the tests vary.
struct StichZeile
{
    QString name;
    int nr = 1;
    QString distanz = QStringLiteral("300 m");
    int maxDoppel = 1;
    int anzahlSchuesse = 10;
    // Goes into the statement unquoted, so it holds a number or the word NULL, as the ISSF helpers
    // set.
    QString anzahlProbe = QStringLiteral("2");
    int schuesseEingeben = 0;
    int schuesseObligatorisch = 0;
    int tiefschussObligatorisch = 0;
    int auszahlung = 0;
    int karte = 1;
    int kranz = 1;
    int gabe = 0;
    QString gabeName;
    // Spliced in as one placeholder yet fills the four columns Stufe1 to Stufe4, so it must hold
    // exactly four comma-separated values: the default gives 20, 15, 10 and 0.
    QString stufen = QStringLiteral("20, 15, 10, 0");
    // These texts go in unquoted as numbers, which lets decimals such as "10.9" through unchanged.
    QString maxSchussWert = QStringLiteral("10");
    QString faktor = QStringLiteral("1");
    QString doppelGeld = QStringLiteral("15");
    QString ohneMun = QStringLiteral("12");
    QString reduktion = QStringLiteral("5");
    int defaultGeloest = 0;
};

// Each single-value arg replaces the lowest placeholder still left, so the calls must follow %1 to
// %21 in order; the seven-value arg fills %14 to %20 in one pass. The 21 placeholders, the fixed
// 'A' and the three extra values of stufen fill all 25 columns.
inline void fuegeStichEin(Database& db, const StichZeile& s)
{
    db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                              "MaxAnzahlDoppel, AnzahlSchuesse, AnzahlProbe, SchuesseEingeben, SchuesseObligatorisch, "
                              "TiefschussObligatorisch, AuszahlungNachRes, KarteVorhanden, KranzVorhanden, "
                              "GabeVorhanden, NaturalGabeName, Stufe1, Stufe2, Stufe3, Stufe4, MaxSchussWert, "
                              "SKoenigFaktor, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, DefaultGeloest) "
                              "VALUES (%1, %2, %3, 'A', %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, "
                              "%17, %18, %19, %20, %21)")
                   .arg(sqlText(s.name))
                   .arg(s.nr)
                   .arg(sqlText(s.distanz))
                   .arg(s.maxDoppel)
                   .arg(s.anzahlSchuesse)
                   .arg(s.anzahlProbe)
                   .arg(s.schuesseEingeben)
                   .arg(s.schuesseObligatorisch)
                   .arg(s.tiefschussObligatorisch)
                   .arg(s.auszahlung)
                   .arg(s.karte)
                   .arg(s.kranz)
                   .arg(s.gabe)
                   .arg(sqlText(s.gabeName), s.stufen, s.maxSchussWert, s.faktor, s.doppelGeld, s.ohneMun,
                        s.reduktion)
                   .arg(s.defaultGeloest));
}

// limiten is spliced unquoted into the four columns Limite1 to Limite4, so "85, 0, 0, 0" gives a
// first limit of 85 and zero for the rest; the other four values pass through sqlText.
inline void fuegeLimitenEin(Database& db, const QString& stich, const QString& distanz, const QString& waffe,
                            const QString& alterskat, const QString& limiten)
{
    db.execute(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1, "
                              "Limite2, Limite3, Limite4) VALUES (%1, %2, %3, %4, %5)")
                   .arg(sqlText(stich), sqlText(distanz), sqlText(waffe), sqlText(alterskat), limiten));
}

// The delivered modes, no festival rows, and the competition options off.
inline void leereStichFest(Database& db)
{
    leereFest(db);
    // Deletes every row of these five tables; the names come from this fixed list.
    for (const char* tabelle : {"KranzLimiten", "AuszahlungsDefinitionen", "GruppenArten", "Gruppen", "Passen"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    setzeParameter(db, QStringLiteral("Stichoptionen Stiche addieren"), 0);
    setzeParameter(db, QStringLiteral("Stichoptionen Stiche kopieren"), 0);
    setzeParameter(db, QStringLiteral("Stichoptionen Einzelschuesse"), 0);
    setzeParameter(db, QStringLiteral("Stichoptionen Waffe"), 1);
    // The club whose entry "Bern Feldschützen" fuelleSchuetze chooses in the mask.
    fuegeVereinEin(db, QStringLiteral("Bern"), QStringLiteral("Feldschützen"));
}

inline TSFStich* stich(const TSFSchuetzen* fenster, int nr)
{
    return fenster->stichFenster(nr);
}

inline QLineEdit* stichFeld(const TSFSchuetzen* fenster, int nr, const char* name)
{
    return feld(stich(fenster, nr), name);
}

// The list's rows count from 0 and competitions from 1, so competition 1 is row 0.
inline QListWidgetItem* stichEintrag(const TSFSchuetzen* fenster, int nr)
{
    return control<QListWidget>(fenster, "CheckListBoxStiche")->item(nr - 1);
}

// The operator's tick, which runs the tick handler.
inline void tickeStich(const TSFSchuetzen* fenster, int nr, bool geloest = true)
{
    // A changed check state emits the list's itemChanged signal, the same path a mouse tick takes.
    stichEintrag(fenster, nr)->setCheckState(geloest ? Qt::Checked : Qt::Unchecked);
}

// setCurrentIndex alone never emits activated, which Qt sends only for user choices, so it is
// emitted by hand to reach handlers tied to it; a weapon not in the box gives index -1, an empty
// choice.
inline void waehleWaffe(const TSFSchuetzen* fenster, int nr, const QString& waffe)
{
    auto* box = control<QComboBox>(stich(fenster, nr), "Waffe");
    const int index = box->findText(waffe);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Column 1 holds the shot values; rows beyond the list get an empty text from QStringList::value,
// so three values in a ten-row grid clear rows 3 to 9.
inline void setzeSchuesse(const TSFSchuetzen* fenster, int nr, const QStringList& werte)
{
    auto* grid = control<QTableWidget>(stich(fenster, nr), "Einzelschuesse");
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(werte.value(zeile));
}

// One entry per grid row, empty cells included, read from the column setzeSchuesse writes.
inline QStringList schuesse(const TSFSchuetzen* fenster, int nr)
{
    const auto* grid = control<QTableWidget>(stich(fenster, nr), "Einzelschuesse");
    QStringList werte;
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        werte << grid->item(zeile, 1)->text();
    return werte;
}

// A shooter of the club Bern typed into the mask, not yet saved.
inline void fuelleSchuetze(const TSFSchuetzen* fenster, const QString& name, const QString& vorname,
                           const QString& jahrgang)
{
    waehleVerein(fenster, QStringLiteral("Bern Feldschützen"));
    feld(fenster, "SchuetzeName")->setText(name);
    feld(fenster, "SchuetzeVorname")->setText(vorname);
    feld(fenster, "SchuetzeJahrgang")->setText(jahrgang);
}

// F5 pressed in the name field.
inline void speichereSchuetze(const TSFSchuetzen* fenster)
{
    QTest::keyClick(feld(fenster, "SchuetzeName"), Qt::Key_F5);
}

// Rows of a statement, each as its columns joined by "|", NULL as "NULL".
inline QStringList zeilenText(Database& db, const QString& sql)
{
    // A NULL column becomes the text NULL while an empty string stays empty, so a row of 11, NULL
    // and '' reads "11|NULL|".
    SqlQuery query(db);
    query.add(sql);
    query.open();
    QStringList ergebnis;
    while (query.next()) {
        QStringList spalten;
        for (int i = 0; i < query.columnNames().size(); ++i) {
            const QVariant wert = query.value(i);
            spalten << (wert.isNull() ? QStringLiteral("NULL") : wert.toString());
        }
        ergebnis << spalten.join(QLatin1Char('|'));
    }
    return ergebnis;
}

inline int jahrgangFuerAlter(int alter)
{
    // Counts by calendar year only: for 20 the result is the current year minus 20, whatever the
    // birthday.
    return QDate::currentDate().year() - alter;
}
