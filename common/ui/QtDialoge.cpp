#include "ui/QtDialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {

QString titel()
{
    return QApplication::applicationDisplayName();
}

} // namespace

void QtDialoge::fehler(const QString& text)
{
    QMessageBox::critical(hauptfenster(), titel(), text, QMessageBox::Ok);
}

void QtDialoge::information(const QString& text)
{
    QMessageBox::information(hauptfenster(), titel(), text, QMessageBox::Ok);
}

bool QtDialoge::frage(const QString& text)
{
    return QMessageBox::question(hauptfenster(), titel(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtDialoge::ordnerWaehlen(const QString& titel, const QString& start)
{
    return QFileDialog::getExistingDirectory(hauptfenster(), titel, start);
}

QString QtDialoge::dateiOeffnen(const QString& titel, const QString& filter)
{
    return QFileDialog::getOpenFileName(hauptfenster(), titel, QString(), filter);
}

QString QtDialoge::dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter)
{
    return QFileDialog::getSaveFileName(hauptfenster(), titel, vorschlag, filter);
}

bool QtDialoge::druckerEinrichten(QPrinter& drucker)
{
    QPageSetupDialog dialog(&drucker, hauptfenster());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialoge::drucken(QPrinter& drucker)
{
    QPrintDialog dialog(&drucker, hauptfenster());
    return dialog.exec() == QDialog::Accepted;
}
