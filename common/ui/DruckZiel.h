#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// A format name as a file name: characters no file system takes become "_".
QString formatDateiName(const QString& format);

// Where one print job goes: the program's printer as it is set, or, when no
// printer is installed, a PDF file that the user names for this job only.
class DruckZiel
{
public:
    DruckZiel(QPrinter& drucker, const QString& dialogTitel, const QString& vorschlag);
    // Forgets a PDF file chosen for this job, so the next job asks again.
    ~DruckZiel();
    DruckZiel(const DruckZiel&) = delete;
    DruckZiel& operator=(const DruckZiel&) = delete;

    // False when the user cancelled the file dialog: nothing is to be printed.
    bool bereit() const { return m_bereit; }

private:
    QPrinter& m_drucker;
    bool m_bereit = false;
    bool m_nurDieserAuftrag = false;
};

// The printer a format asks for: its alternative printer when that is
// installed, otherwise the default printer; empty when the format names none.
QString alternativerDrucker(const QString& gewuenscht, const QStringList& installiert, const QString& standard);
