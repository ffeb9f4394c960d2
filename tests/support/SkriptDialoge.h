#pragma once

#include "ui/Dialoge.h"

#include <QQueue>
#include <QStringList>

#include <functional>

// Dialogs for tests: answers come from queues the test fills, every text shown
// is recorded. An unexpected question is answered No and recorded, so a test
// sees it instead of hanging on a modal box.
class SkriptDialoge : public Dialoge
{
public:
    SkriptDialoge();
    ~SkriptDialoge() override;

    // Called as a message or question is shown, to look at the program at that moment.
    std::function<void()> beimZeigen;

    QStringList fehlerTexte;
    QStringList informationsTexte;
    QStringList fragen;

    QQueue<bool> antworten;
    // Answers to "save, discard or back"; unscripted ones discard, as before the question existed.
    QQueue<Ungespeichert> ungespeichertAntworten;
    QQueue<QString> ordner;
    QQueue<QString> dateien;
    bool druckenBestaetigen = true;
    // The document name and PDF file the print dialog was opened with, as it would propose them.
    QString druckDokument;
    QString druckDatei;
    // The printer chosen in the printer set-up: printing into this PDF file;
    // empty leaves the printer as it is.
    QString druckerPdf;

    void leeren();

    void fehler(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;
    Ungespeichert frageUngespeichert(const QString& text) override;
    QString ordnerWaehlen(const QString& titel, const QString& start) override;
    QString dateiOeffnen(const QString& titel, const QString& filter) override;
    QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) override;
    bool druckerEinrichten(QPrinter& drucker) override;
    bool drucken(QPrinter& drucker) override;
};
