#pragma once

#include "ui/Dialoge.h"

#include <QList>
#include <QString>

// Holds back the messages of an operation while it may hold rows of the
// database: a message box waits for the operator, and another desk that
// needs the same rows would wait just as long. They are shown, in their
// order, when this goes. Questions and file dialogs pass at once, as their
// answers steer the operation.
class AufgeschobeneMeldungen : public Dialoge
{
public:
    AufgeschobeneMeldungen();
    ~AufgeschobeneMeldungen() override;
    AufgeschobeneMeldungen(const AufgeschobeneMeldungen&) = delete;
    AufgeschobeneMeldungen& operator=(const AufgeschobeneMeldungen&) = delete;

    void fehler(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;
    Ungespeichert frageUngespeichert(const QString& text) override;
    QString ordnerWaehlen(const QString& titel, const QString& start) override;
    QString dateiOeffnen(const QString& titel, const QString& filter) override;
    QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) override;
    bool druckerEinrichten(QPrinter& drucker) override;
    bool drucken(QPrinter& drucker) override;

private:
    struct Meldung
    {
        bool fehler;
        QString text;
    };

    Dialoge& m_weiter;
    QList<Meldung> m_meldungen;
};
