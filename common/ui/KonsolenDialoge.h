#pragma once

#include "ui/Dialoge.h"

// Dialogs of a run nobody watches: messages go to the error output, questions
// are answered no and every file, folder or print dialog counts as cancelled,
// so a tool working through the windows can never hang on a modal box.
class KonsolenDialoge : public Dialoge
{
public:
    void fehler(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;
    Ungespeichert frageUngespeichert(const QString& text) override;
    QString ordnerWaehlen(const QString& titel, const QString& start) override;
    QString dateiOeffnen(const QString& titel, const QString& filter) override;
    QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) override;
    bool druckerEinrichten(QPrinter& drucker) override;
    bool drucken(QPrinter& drucker) override;

    int anzahlFehler() const { return m_fehler; }

private:
    int m_fehler = 0;
};
