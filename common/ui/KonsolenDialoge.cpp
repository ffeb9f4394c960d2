/*
 * Implements the dialog interface on standard error: each message is one line "kind: text", errors
 * are counted, and every choice returns the refusing or cancelled answer.
 */
#include "ui/KonsolenDialoge.h"

#include <QTextStream>

namespace {

void melde(const QString& art, const QString& text)
{
    // A fresh stream per message flushes when it is destroyed, so each line appears at once.
    QTextStream(stderr) << art << ": " << text << '\n';
}

} // namespace

void KonsolenDialoge::fehler(const QString& text)
{
    // Only errors are counted; information and questions leave the count as it is.
    ++m_fehler;
    melde(QStringLiteral("Fehler"), text);
}

void KonsolenDialoge::information(const QString& text)
{
    melde(QStringLiteral("Information"), text);
}

bool KonsolenDialoge::frage(const QString& text)
{
    melde(QStringLiteral("Frage (Nein)"), text);
    return false;
}

Dialoge::Ungespeichert KonsolenDialoge::frageUngespeichert(const QString& text)
{
    // As any other question: no, the input is not saved.
    melde(QStringLiteral("Frage (Verwerfen)"), text);
    // Verwerfen lets the caller go on without saving, where a cancel would keep the window
    // waiting.
    return Ungespeichert::Verwerfen;
}

QString KonsolenDialoge::ordnerWaehlen(const QString&, const QString&)
{
    // An empty name means cancelled, as for every file and folder choice here.
    return {};
}

QString KonsolenDialoge::dateiOeffnen(const QString&, const QString&)
{
    return {};
}

QString KonsolenDialoge::dateiSpeichern(const QString&, const QString&, const QString&)
{
    return {};
}

bool KonsolenDialoge::druckerEinrichten(QPrinter&)
{
    return false;
}

bool KonsolenDialoge::drucken(QPrinter&)
{
    return false;
}
