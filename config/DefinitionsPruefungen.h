#pragma once

#include <QString>

// The checks of the definition editors that go beyond "is it a number":
// each gives the first failure's message and the control it concerns.
struct Pruefergebnis
{
    QString meldung; // empty: the input passes
    QString feld;    // objectName of the control to focus

    bool ok() const { return meldung.isEmpty(); }
};

// Result windows exist for the competition numbers 1 to 5 only.
constexpr int kleinsteStichNr = 1;
constexpr int groessteStichNr = 5;

// Competition and template: name, number and programme number.
Pruefergebnis pruefeWettkampf(const QString& stichName, const QString& stichNr, const QString& stichNrProgramm);

// Age category: code, name and the age range.
Pruefergebnis pruefeAlterskategorie(const QString& alterskat, const QString& name, const QString& alterVon,
                                    const QString& alterBis);

// Group type: name, competition and first category chosen, both counts given.
Pruefergebnis pruefeGruppenArt(const QString& name, const QString& stichName, const QString& kategorie1,
                               const QString& anzahlSchuetzen, const QString& streichresultate);

// Group price: type and category chosen, ranks and price given, the ranks
// whole numbers from 1 with the first not above the last.
Pruefergebnis pruefeGruppenPreis(const QString& gruppenArt, const QString& kategorie, const QString& rangVon,
                                 const QString& rangBis, const QString& preis);

// The rule of a mandatory-result table for one club category, as typed.
struct PflichtKategorieEingabe
{
    QString tabelleName;
    QString kategorie;
    QString minPflichtRes;
    QString einResProWeitereA;
    QString einResProWeitereD;
    QString prozNichtPflicht;
};

// Club categories run from 0 to 19.
constexpr int hoechstePflichtKategorie = 19;

// Name, category and the three visible numbers given.
Pruefergebnis pruefePflichtKategorie(const PflichtKategorieEingabe& eingabe);

// The form that is stored: the category a whole number clamped to 0 .. 19
// (other text 0), the counts whole numbers (other text 1, the hidden count 0),
// the percentage a number with "." and one decimal (other text 0.0).
PflichtKategorieEingabe normierePflichtKategorie(const PflichtKategorieEingabe& eingabe);

// A typed whole number that fits an INTEGER column, or ersatz for any other text.
qint32 ganzzahlOderErsatz(const QString& text, qint32 ersatz);

// A band of participants of a mandatory-result table, as typed.
struct PflichtEintragEingabe
{
    QString tabelleName;
    QString kategorie;
    QString teilnehmerVon;
    QString teilnehmerBis;
    QString anzahlPflichtRes;
};

// Name and category given, then the band and its count.
Pruefergebnis pruefePflichtEintrag(const PflichtEintragEingabe& eingabe);

// The value of a general parameter's integer field: the lenient conversion,
// refused where it would store another number than typed. Throws KonvertierungsFehler.
qint16 parameterGanzzahl(const QString& text);
