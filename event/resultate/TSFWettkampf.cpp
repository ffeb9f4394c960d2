// The controls of the ISSF window at fixed pixel positions: weapon, result,
// inner tens, award and extra text on the left, the pick list of doubles in
// the middle, the single shots (with running totals and shoot-off shots of a
// final) and the passes on the right.
#include "resultate/TSFWettkampf.h"
#include "registrierung/TSFSchuetzen.h"

#include "ui/MaskenBausteine.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// Builds the controls before connecting them, so the connections find every control by name.
TSFWettkampf::TSFWettkampf(TSFSchuetzen& schuetzen)
    : ErgebnisFenster(schuetzen, "TSFWettkampf")
{
    setWindowTitle(QStringLiteral("Wettkampf"));
    // One entry lists all the extra columns; each pass then adds one decimal column, from 1 to
    // maxAnzahlPassen.
    m_zusatzSpalten = {QStringLiteral("AnzahlInnenzehner, ZusatzText, Distanz, StichNr, StichNrProgramm")};
    for (int passe = 1; passe <= maxAnzahlPassen; ++passe)
        m_zusatzDezimalSpalten << passenSpalte(passe);
    baueMaske();
    verbindeSteuerelemente();
    resize(640, 460);
}

void TSFWettkampf::baueMaske()
{
    QWidget* m = this;
    beschriftung("LabelDistanz", QString(), 4, 2, 140);
    beschriftung("LabelWaffe", QStringLiteral("Waffe"), 4, 18);
    platziere<QComboBox>(m, "Waffe", 4, 32, 140, 22);
    beschriftung("LabelResultat", QStringLiteral("Resultat"), 4, 56);
    eingabe("Resultat", 4, 70, 66);
    beschriftung("LabelTiefschuss", QStringLiteral("Tiefschuss"), 78, 56);
    eingabe("Tiefschuss", 78, 70, 66);
    beschriftung("LabelInnenZehner", QStringLiteral("Innenzehner"), 4, 96, 70);
    auto* innen = eingabe("InnenZehner", 78, 94, 66);
    // Inner tens accept only whole numbers from 0 to 9999. The validator is owned by the field and
    // is destroyed with it.
    innen->setValidator(new QIntValidator(0, 9999, innen));
    beschriftung("LabelLimite", QStringLiteral("Kranzlimite"), 4, 120, 70);
    eingabe("Kranzlimite", 78, 118, 66, true);

    // The 80-pixel group holds four radio buttons in 16-pixel steps, at y 14, 30, 46 and 62.
    auto* gruppe = platziere<QGroupBox>(m, "GroupBoxAuszeichnung", 4, 142, 140, 80);
    gruppe->setTitle(QStringLiteral("Auszeichnung"));
    mitText<QRadioButton>(gruppe, "RadioKK", QStringLiteral("Kranzkarte"), 4, 14, 130, 16);
    mitText<QRadioButton>(gruppe, "RadioKranz", QStringLiteral("Kranz"), 4, 30, 130, 16);
    mitText<QRadioButton>(gruppe, "RadioNatural", QString(), 4, 46, 130, 16);
    mitText<QRadioButton>(gruppe, "RadioNichts", QStringLiteral("nichts"), 4, 62, 130, 16);
    beschriftung("LabelWertKK", QStringLiteral("Wert"), 4, 228);
    eingabe("KKWert", 78, 226, 46, true);
    beschriftung("LabelFrKK", QStringLiteral("Fr."), 128, 228, 16);
    beschriftung("LabelAuszahlung", QStringLiteral("Auszahlung"), 4, 252, 70);
    eingabe("Auszahlung", 78, 250, 46, true);
    beschriftung("LabelFrAuszahlung", QStringLiteral("Fr."), 128, 252, 16);
    beschriftung("LabelZusatztext", QStringLiteral("Zusatztext"), 4, 276, 140);
    // The extra text is limited to 40 characters.
    eingabe("Zusatztext", 4, 292, 140)->setMaxLength(40);

    mitText<QPushButton>(m, "ButtonGruppen", QStringLiteral("Gruppen"), 4, 322, 140, 20);
    mitText<QPushButton>(m, "ButtonEinzelRangliste", QStringLiteral("Einzelrangliste"), 4, 346, 140, 20);
    // Below the pick list, so that its long caption has the width of two columns.
    mitText<QPushButton>(m, "ButtonLoeschen", QStringLiteral("Wettkampf-Eintrag löschen inkl. Res."), 4, 370, 244, 20);

    // Middle column: the doubles.
    baueDoppelHinweis(152, 96);
    beschriftung("LabelDoppelNr", QStringLiteral("Doppel-Nr."), 152, 36, 56);
    // The double number starts at "1", the first double of a shooter.
    eingabe("DoppelNr", 208, 34, 40, true)->setText(QStringLiteral("1"));
    // Tab navigation is off, so the Tab key leaves the pick list instead of walking through its
    // cells.
    bauePickliste(152, 58, 96, 300, 26, 50)->setTabKeyNavigation(false);

    // Right column: shots and passes.
    beschriftung("LabelEinzelschuesse", QStringLiteral("Einzelschüsse oder Finalschüsse"), 256, 2, 300);
    // Eight columns: row number, value, running total, shoot-off shots, and four untitled ones.
    // Their widths, 30 + 2×50 + 5×44 = 350, fit within the 376-pixel grid.
    auto* schuesse = baueRaster("Einzelschuesse", 256, 18, 376, 300, 8);
    schuesse->setTabKeyNavigation(false);
    schuesse->setHorizontalHeaderLabels({QString(), QStringLiteral("Wert"), QStringLiteral("Total"),
                                         QStringLiteral("Stech-Schüsse"), QString(), QString(), QString(),
                                         QString()});
    schuesse->setColumnWidth(0, 30);
    for (int spalte = 1; spalte < 8; ++spalte)
        schuesse->setColumnWidth(spalte, spalte < 3 ? 50 : 44);
    beschriftung("LabelPassen", QStringLiteral("Passen"), 256, 322, 100);
    // Two columns without a header, the pass number (30 pixels) and its total (60 pixels).
    auto* passenGrid = baueRaster("Passen", 256, 338, 120, 100, 2);
    passenGrid->setTabKeyNavigation(false);
    passenGrid->horizontalHeader()->hide();
    passenGrid->setColumnWidth(0, 30);
    passenGrid->setColumnWidth(1, 60);

    // A hidden field named StichNr, so code that reads it by name finds a field in this window
    // too.
    eingabe("StichNr", 0, 0)->hide();
}

QTableWidget* TSFWettkampf::passen() const
{
    return control<QTableWidget>("Passen");
}
