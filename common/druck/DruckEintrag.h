#pragma once

#include "druck/SchussbildZeichner.h"
#include "zeichnen/ElementZeichner.h"
#include "zeichnen/FormatElement.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class Database;
class ZeilenLeser;
class ZeichenFlaeche;

// Draws records with the elements of a print format, as shooting cards,
// cards and labels show them: the shared element renderer with the rules of
// prints (texts always repeat to the right and run downwards when vertical,
// a data field with a fixed text prints that text) and the special text
// commands that look data up or draw single shots. One object serves one
// print job: the competition whose shots are shown is chosen by an element
// and holds until the job ends.
class DruckEintrag
{
public:
    // Relative picture names are taken in the working folder.
    DruckEintrag(Database& datenbank, ZeichenFlaeche& flaeche, const QString& arbeitsOrdner);

    // The text of the command "&", set by the caller.
    QString zusatzText = QStringLiteral(" ");
    // The results server's public address: a barcode element with the command
    // "&Anzeigetafel" draws a QR code of the link to the page of the shooter
    // in its data field; without an address it draws nothing.
    QString anzeigetafelAdresse;

    // Draws the current record relative to the corner given (the page
    // margins, or the corner of a label). Throws GrafikFehler for a picture
    // that cannot be loaded and DatabaseError for a rejected lookup.
    void PrintEintrag(const QVector<FormatElement>& elemente, ZeilenLeser& satz, const QPoint& ursprung,
                      double basisFaktor);

    // Barcode failures of the job so far, each once.
    const QStringList& meldungen() const { return m_meldungen; }

private:
    // Runs the special command in fixtext with the value given: it may
    // replace fixtext, move the element or draw shots. True when the value
    // is to print nothing either.
    bool PrintPlausi(FormatElement& element, const QString& wert, QString& fixtext);
    // Joined texts wait for the next drawn one; the others are drawn with
    // what waits in every box to the right, turned downwards when vertical.
    void ausgeben(const FormatElement& element, const QString& text);
    void datenfeld(FormatElement& element, ZeilenLeser& satz);
    void barcode(const FormatElement& element, ZeilenLeser& satz);
    QPoint position(const FormatElement& element) const;
    DruckAbfragen::SchussAuswahl schussAuswahl(const FormatElement& element, const QString& schuetze) const;

    Database& m_datenbank;
    ElementZeichner m_zeichner;
    SchussbildZeichner m_schuesse;
    QString m_schussbildStich;
    QPoint m_schussbildListe;
    QPoint m_ursprung;
    double m_basisFaktor = 1.0;
    QString m_anhang;
    QStringList m_meldungen;
};
