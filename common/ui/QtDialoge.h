/*
 * Declares QtDialoge, the Dialoge implementation whose overrides each show a modal Qt standard
 * dialog over the asking window and return the operator's answer, with an empty string for a
 * cancelled file or folder choice.
 */
#pragma once

#include "ui/Dialoge.h"

class QtDialoge : public Dialoge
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
};
