/*
 * Implements the scripted dialogs. Each message or question first calls beimZeigen and then is
 * appended to its list. Each answer is taken from the front of its queue, with a fixed reply once
 * that queue is empty. Construction installs the object as the current Dialoge, so it must exist
 * before the code under test shows anything.
 */
#include "SkriptDialoge.h"

#include <QPrinter>

SkriptDialoge::SkriptDialoge()
{
    Dialoge::setzeAktuell(this);
}

SkriptDialoge::~SkriptDialoge()
{
    // A test may install a new instance before the old one goes.
    if (&Dialoge::aktuell() == this)
        Dialoge::setzeAktuell(nullptr);
}

void SkriptDialoge::leeren()
{
    fehlerTexte.clear();
    informationsTexte.clear();
    fragen.clear();
    antworten.clear();
    ungespeichertAntworten.clear();
    ordner.clear();
    dateien.clear();
}

void SkriptDialoge::fehler(const QString& text)
{
    // The callback runs before the text is recorded, so it sees the lists as they stood before
    // this message.
    if (beimZeigen)
        beimZeigen();
    fehlerTexte.append(text);
}

void SkriptDialoge::information(const QString& text)
{
    if (beimZeigen)
        beimZeigen();
    informationsTexte.append(text);
}

bool SkriptDialoge::frage(const QString& text)
{
    if (beimZeigen)
        beimZeigen();
    fragen.append(text);
    return antworten.isEmpty() ? false : antworten.dequeue();
}

Dialoge::Ungespeichert SkriptDialoge::frageUngespeichert(const QString& text)
{
    if (beimZeigen)
        beimZeigen();
    fragen.append(text);
    return ungespeichertAntworten.isEmpty() ? Ungespeichert::Verwerfen : ungespeichertAntworten.dequeue();
}

QString SkriptDialoge::ordnerWaehlen(const QString&, const QString&)
{
    // An empty queue returns an empty path.
    return ordner.isEmpty() ? QString() : ordner.dequeue();
}

QString SkriptDialoge::dateiOeffnen(const QString&, const QString&)
{
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

// Open and save both take from the one queue dateien, so a test queues paths in the order the
// program asks for them.
QString SkriptDialoge::dateiSpeichern(const QString&, const QString&, const QString&)
{
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

bool SkriptDialoge::druckerEinrichten(QPrinter& drucker)
{
    // PDF output is set only when printing is confirmed and a file is named; druckenBestaetigen is
    // returned either way.
    if (druckenBestaetigen && !druckerPdf.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckerPdf);
    }
    return druckenBestaetigen;
}

bool SkriptDialoge::drucken(QPrinter& drucker)
{
    druckDokument = drucker.docName();
    druckDatei = drucker.outputFileName();
    return druckenBestaetigen;
}
