#pragma once

#include "zeichnen/ZeichenFlaeche.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

class SqlQuery;

// The stored element kinds, compared exactly.
namespace ElementArt {
inline constexpr QStringView FixerText = u"Fixer Text";
inline constexpr QStringView Datenfeld = u"Datenfeld aus der Maske";
inline constexpr QStringView Barcode = u"Barcode";
inline constexpr QStringView Linie = u"Linie";
inline constexpr QStringView Rechteck = u"Rechteck";
inline constexpr QStringView Ellipse = u"Ellipse";
inline constexpr QStringView Jahr = u"Aktuelles Jahr";
inline constexpr QStringView Datum = u"Aktuelles Datum";
inline constexpr QStringView Zeit = u"Aktuelle Zeit";
inline constexpr QStringView Grafik = u"Grafik (JPG)";
inline constexpr QStringView FortlaufendeNr = u"Fortlaufende Nr";
inline constexpr QStringView SqlSelect = u"Datenfeld(er) mit SQL-Select in Fixtext";
} // namespace ElementArt

namespace DatenTyp {
inline constexpr QStringView Zahl = u"Zahl";
inline constexpr QStringView Checkbox = u"Checkbox";
} // namespace DatenTyp

// One element of a list or print format: what the list and print engines
// share. Flags count as set only when stored as exactly 1.
struct FormatElement
{
    QString reihenfolgeNr;
    QString elementArt;
    QString datenFeldName;
    QString datenTyp;
    QString grafikDateiName;
    QString fixtext;
    QString justierung;
    bool mehrzeilig = false;
    bool horizontal = true;
    bool fett = false;
    bool kursiv = false;
    bool zusammenhaengen = false;
    int linienDicke = 4;
    int anzahlElemente = 1;
    int abstand = 0;
    int anzahlKommastellen = 0;
    int randX = 0;
    int randY = 0;
    int laenge = 200;
    int hoehe = 50;
    double schriftGroesse = 1.0;

    // Reads the current row of an element query; columns the query lacks, and
    // NULLs, keep the defaults above.
    void lese(const SqlQuery& abfrage);

    int wiederholungen() const { return qMax(1, anzahlElemente); }
    // Base factor and element factor, each below 0.1 counting as 1.0.
    Schrift schrift(double basisFaktor) const;
    TextArt textArt() const;
};

// The SELECT of a format's elements in their order, from the element table
// given (ListElemente or PrintElemente): both engines and the editors read them so.
QStringList formatElementeSql(const QString& tabelle, const QString& maske, const QString& format);

// A factor below 0.1 counts as 1.0.
double gueltigerFaktor(double faktor);

// A value as text: with decimals and a number, fixed notation with "."; any
// other value as lists show it (AnzeigeText; a NULL as empty text).
QString zahlText(const QVariant& wert, int kommastellen);
