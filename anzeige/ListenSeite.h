#pragma once

#include "ListenTabelle.h"

#include <QStringList>
#include <QVariantList>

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
};

// Runs the list through the engine with its format's order and renders
// every row and sub-list on the HTML surface.
ListenTabelle zeichneListe(TSFList& liste, const ListenAuftrag& auftrag);
