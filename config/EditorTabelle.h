#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <stdexcept>

// What a definition editor knows about its table: the columns it edits, which
// of them form the key, and how a typed value becomes an SQL literal.

// A date is typed "dd.mm.yyyy", a time of day "hh:mm".
enum class FeldArt { Text, Ganzzahl, Dezimal, JaNein, Datum, Uhrzeit };

struct EditorFeld
{
    QString spalte;
    FeldArt art = FeldArt::Text;
    QString bezeichnung;    // names the field in messages
    bool schluessel = false;
    int laenge = 0;         // characters a text column holds
    int stellen = 0;        // decimals a decimal column stores
    int anzeigeStellen = 0; // decimals shown when a row is loaded
    int praezision = 7;     // digits a decimal column stores, decimals included
    QString leerWert;       // literal stored for an empty number field; empty: the field must be filled

    static EditorFeld text(const QString& spalte, int laenge, const QString& bezeichnung);
    static EditorFeld ganzzahl(const QString& spalte, const QString& bezeichnung);
    static EditorFeld dezimal(const QString& spalte, int stellen, int anzeigeStellen, const QString& bezeichnung);
    static EditorFeld jaNein(const QString& spalte);
    static EditorFeld datum(const QString& spalte, const QString& bezeichnung);
    static EditorFeld uhrzeit(const QString& spalte, const QString& bezeichnung);
    EditorFeld alsSchluessel() const;
    EditorFeld mitPraezision(int ziffern) const;
    EditorFeld leerAls(const QString& literal) const;
};

// How a save reaches the table.
enum class Speicherart {
    PruefenDannEinfuegenOderAendern, // existence check, then INSERT or UPDATE
    UpdateOrInsert                   // one UPDATE OR INSERT
};

struct EditorTabelle
{
    QString name;
    QString ordnung;         // ORDER BY of the grid
    QList<EditorFeld> felder; // in the order of the insert statement
    Speicherart speicherart = Speicherart::PruefenDannEinfuegenOderAendern;

    const EditorFeld* feld(const QString& spalte) const;
    QStringList schluesselSpalten() const;
};

// Column name to SQL literal, as made by sqlWertAusEingabe.
using Werte = QHash<QString, QString>;

// Typed input that cannot be stored; meldung() names the field and the problem.
class EingabeFehler : public std::runtime_error
{
public:
    explicit EingabeFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// A typed whole number that fits an INTEGER column; bezeichnung names the
// field in the message. Throws EingabeFehler.
qint32 ganzeZahl(const QString& bezeichnung, const QString& eingabe);

// A decimal number with "." as separator and no exponent ("12", "-0.5", ".5").
bool istPunktDezimalzahl(const QString& zahl);

// A date typed "dd.mm.yyyy" (one-digit day and month accepted), a time of
// day typed "hh:mm" (one-digit hour accepted); invalid for anything else.
QDate getipptesDatum(const QString& eingabe);
QTime getippteUhrzeit(const QString& eingabe);

// The literal of a typed value. Texts are quoted; numbers must be numbers
// with "." as decimal separator that fit the column; a yes/no field holds
// "1" for yes. Throws EingabeFehler.
QString sqlWertAusEingabe(const EditorFeld& feld, const QString& eingabe);

// A stored value as the mask shows it (decimals with their fixed places).
QString anzeigeText(const EditorFeld& feld, const QVariant& wert);

// Statements, each as its lines.
QStringList gridAbfrage(const EditorTabelle& tabelle);
QStringList existenzAbfrage(const EditorTabelle& tabelle, const Werte& werte);
QStringList einfuegeAnweisung(const EditorTabelle& tabelle, const Werte& werte);
// Empty when the table has only key columns: there is nothing to change.
QStringList aenderungsAnweisung(const EditorTabelle& tabelle, const Werte& werte);
QStringList updateOrInsertAnweisung(const EditorTabelle& tabelle, const Werte& werte);
QStringList loeschAnweisung(const EditorTabelle& tabelle, const Werte& werte);
// "WHERE a = x AND b = y ;" over the key columns.
QString schluesselBedingung(const EditorTabelle& tabelle, const Werte& werte);
