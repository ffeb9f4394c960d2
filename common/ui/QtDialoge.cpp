/*
 * Implements the Dialoge interface with Qt's standard dialogs: message boxes, folder and file
 * choosers, page setup and print dialogs. Each dialog is built on the stack with
 * Dialoge::fragendesFenster() as its parent and is run modally by zeigeAufFragendemFenster, which
 * centres it on that parent's top-level window first. The Qt result code is then turned into the
 * interface's return type. Message boxes take the application's display name as their title.
 */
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

// Runs a dialog on the window that asked, centred on it: the window manager
// keeps it above that window, however high that window stands.
int zeigeAufFragendemFenster(QDialog& dialog)
{
    // Without a parent the dialog keeps the place Qt gives it. adjustSize gives the not yet shown
    // dialog its final size, so the rectangle centred here has the size that will appear.
    if (const QWidget* eltern = dialog.parentWidget()) {
        dialog.adjustSize();
        QRect rahmen = dialog.frameGeometry();
        // window() centres on the whole top-level window even when the parent is a control inside
        // it.
        rahmen.moveCenter(eltern->window()->frameGeometry().center());
        dialog.move(rahmen.topLeft());
    }
    return dialog.exec();
}

int meldung(QMessageBox::Icon art, const QString& text, QMessageBox::StandardButtons knoepfe,
            QMessageBox::StandardButton vorgabe)
{
    // The box is parented to the asking window, which is also the window it is centred on.
    QMessageBox box(art, titel(), text, knoepfe, Dialoge::fragendesFenster());
    box.setDefaultButton(vorgabe);
    return zeigeAufFragendemFenster(box);
}

QString datei(QFileDialog::FileMode modus, QFileDialog::AcceptMode annahme, const QString& titel,
              const QString& vorschlag, const QString& filter)
{
    QFileDialog dialog(Dialoge::fragendesFenster(), titel, vorschlag, filter);
    dialog.setFileMode(modus);
    dialog.setAcceptMode(annahme);
    // A folder chooser lists folders only, not the files inside them.
    if (modus == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Cancel, or an accept with nothing selected, gives an empty string, which is how callers see
    // that no choice was made.
    if (zeigeAufFragendemFenster(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The three modes used here (Directory, ExistingFile, AnyFile) each select a single entry, so
    // the first entry is the choice.
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtDialoge::fehler(const QString& text)
{
    meldung(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialoge::information(const QString& text)
{
    meldung(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialoge::frage(const QString& text)
{
    // With No as the default button, pressing Enter answers no.
    return meldung(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

Dialoge::Ungespeichert QtDialoge::frageUngespeichert(const QString& text)
{
    // Save is the default button; Cancel, and any other result, falls to the default branch and
    // gives Zurueck.
    switch (meldung(QMessageBox::Warning, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QMessageBox::Save)) {
    case QMessageBox::Save:
        return Ungespeichert::Speichern;
    case QMessageBox::Discard:
        return Ungespeichert::Verwerfen;
    default:
        return Ungespeichert::Zurueck;
    }
}

QString QtDialoge::ordnerWaehlen(const QString& titel, const QString& start)
{
    // The start folder is passed as the dialog's directory, and no filter applies to folders.
    return datei(QFileDialog::Directory, QFileDialog::AcceptOpen, titel, start, QString());
}

QString QtDialoge::dateiOeffnen(const QString& titel, const QString& filter)
{
    // With no suggested path the chooser opens in Qt's default directory.
    return datei(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, titel, QString(), filter);
}

QString QtDialoge::dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter)
{
    // In save mode Qt's file dialog asks before an existing file is overwritten, and the file need
    // not exist yet.
    return datei(QFileDialog::AnyFile, QFileDialog::AcceptSave, titel, vorschlag, filter);
}

bool QtDialoge::druckerEinrichten(QPrinter& drucker)
{
    // The page setup dialog edits drucker directly; the result only says whether the operator
    // accepted.
    QPageSetupDialog dialog(&drucker, fragendesFenster());
    return zeigeAufFragendemFenster(dialog) == QDialog::Accepted;
}

bool QtDialoge::drucken(QPrinter& drucker)
{
    // The print dialog writes the chosen printer and options into drucker; true means printing
    // should go ahead.
    QPrintDialog dialog(&drucker, fragendesFenster());
    return zeigeAufFragendemFenster(dialog) == QDialog::Accepted;
}
