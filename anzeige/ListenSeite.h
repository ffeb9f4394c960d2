#pragma once

#include "ListenTabelle.h"

#include <QStringList>
#include <QVariantList>

class Database;
class FormatTexte;
class Rangfolge;
class TSFList;

// What a ranking hands the list engine, as the office's windows do: the
// rows (values bound, never pasted), the mask and format by name, and the
// competition and sub-list settings.
struct ListenAuftrag
{
    QString maske;
    QString unterTabelle;
    QString format;
    QStringList abfrage;
    QVariantList werte;
    QString zusatzText = QStringLiteral(" ");
    QString stichName;
    int stichNr = 0;
    int listenFormatNr = 0;
    int unterZeilen = 0;
    QStringList einzelschussAbfrage;
    QStringList stechschussAbfrage;
    // Columns that tell the rows apart, sorted after the format's keys: a
    // row has one place, on one page only.
    QStringList zeilenSchluessel;
    // The format's fixed texts in the festival's language; as written without.
    const FormatTexte* texte = nullptr;
};

// Which rows of the list a page shows: page `seite` (from 1) of
// `zeilenJeSeite` rows, all rows with 0; with `suche`, the page of the first
// row whose texts contain it instead.
struct ListenAusschnitt
{
    int seite = 1;
    int zeilenJeSeite = 0;
    QString suche;
};

// Runs the list through the engine with its format's order and renders the
// rows of the part asked for, with their sub-lists, on the HTML surface. A
// page reads only its own rows, by the keys `rangfolge` places on it (read
// here when not given), and, where the list reads one table, only the
// columns its format shows; the footer's totals are those of the whole list.
ListenTabelle zeichneListe(Database& datenbank, TSFList& liste, const ListenAuftrag& auftrag,
                           const ListenAusschnitt& ausschnitt = {}, const Rangfolge* rangfolge = nullptr);

// The statement with its leading "SELECT *" replaced by `anfang`.
QStringList mitAnfang(QStringList abfrage, const QString& anfang);
