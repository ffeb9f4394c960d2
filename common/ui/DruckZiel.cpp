/*
 * Chooses where a print job goes and turns format names into file names; DruckZiel sets up the
 * printer in its constructor and undoes a one-off PDF target in its destructor.
 */
#include "ui/DruckZiel.h"

#include "ui/Dialoge.h"
#include "ui/InstallierteDrucker.h"

#include <QPrinter>

QString formatDateiName(const QString& format)
{
    QString name = format;
    // For example, Liste A/B: gesamt becomes Liste A_B_ gesamt; control characters below 32 are
    // replaced too.
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("Liste") : name;
}

DruckZiel::DruckZiel(QPrinter& drucker, const QString& dialogTitel, const QString& vorschlag)
    : m_drucker(drucker)
{
    // A PDF target with a file name already set is kept as it is; otherwise an installed printer
    // gets native output.
    if (m_drucker.outputFormat() == QPrinter::PdfFormat && !m_drucker.outputFileName().isEmpty()) {
        m_bereit = true;
        return;
    }
    if (!InstallierteDrucker::namen().isEmpty()) {
        m_drucker.setOutputFormat(QPrinter::NativeFormat);
        m_bereit = true;
        return;
    }
    const QString datei =
        Dialoge::aktuell().dateiSpeichern(dialogTitel, vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    if (datei.isEmpty())
        return;
    m_drucker.setOutputFormat(QPrinter::PdfFormat);
    m_drucker.setOutputFileName(datei);
    m_nurDieserAuftrag = true;
    m_bereit = true;
}

DruckZiel::~DruckZiel()
{
    if (m_nurDieserAuftrag)
        m_drucker.setOutputFileName(QString());
}

QString alternativerDrucker(const QString& gewuenscht, const QStringList& installiert, const QString& standard)
{
    if (gewuenscht.isEmpty())
        return QString();
    return installiert.contains(gewuenscht) ? gewuenscht : standard;
}
