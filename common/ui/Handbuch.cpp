/*
 * Finds the handbook folder, picks a chapter page by the window's object name and the language,
 * and binds F1 so that the active window's chapter opens in the desktop browser. Each press
 * searches for the folder and the file again, so a handbook installed while the program runs is
 * found.
 */
#include "ui/Handbuch.h"

#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QWidget>

namespace Handbuch {

QString ordner()
{
    // When set, the variable wins even if it names no folder; its value is returned without a
    // check.
    if (qEnvironmentVariableIsSet("SCHUETZENFEST_HANDBUCH"))
        return qEnvironmentVariable("SCHUETZENFEST_HANDBUCH");
    // Installed: beside the programs' bin folder on Linux, in the programs'
    // own folder on Windows.
#ifdef Q_OS_WIN
    const QString neben = QStringLiteral("handbuch");
#else
    const QString neben = QStringLiteral("../share/schuetzenfest/handbuch");
#endif
    const QString installiert = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(neben);
    // The installed place is tried before the build folder; canonicalPath resolves the ".." step
    // and symbolic links.
    for (const QString& kandidat : {installiert, QStringLiteral(HANDBUCH_BAU_ORDNER)})
        if (QFileInfo(kandidat).isDir())
            return QDir(kandidat).canonicalPath();
    return QString();
}

QUrl seite(const QString& ordner, const QString& kapitel, int sprachCode)
{
    // Any code other than 2 or 3, including 1 and unknown codes, gives German.
    const QString sprache = sprachCode == 2 ? QStringLiteral("fr") : sprachCode == 3 ? QStringLiteral("it")
                                                                                    : QStringLiteral("de");
    // For German the same file is tried twice. An empty folder yields no page, because filePath
    // would otherwise give a path relative to the current folder.
    for (const QString& kuerzel : {sprache, QStringLiteral("de")}) {
        const QString datei = QDir(ordner).filePath(kuerzel + QLatin1Char('/') + kapitel + QStringLiteral(".html"));
        if (!ordner.isEmpty() && QFileInfo::exists(datei))
            return QUrl::fromLocalFile(datei);
    }
    return QUrl();
}

QString kapitelVon(const QWidget* fenster, const Kapitel& kapitel, const QString& standard)
{
    const QString name = fenster ? fenster->objectName() : QString();
    // The first prefix that fits wins, so a longer prefix must come before a shorter one with the
    // same start; an empty prefix fits every window, including a null one.
    for (const auto& [anfang, ziel] : kapitel)
        if (name.startsWith(anfang))
            return ziel;
    return standard;
}

void richteF1Ein(QWidget* hauptfenster, const SprachTabelle& sprache, const Kapitel& kapitel, const QString& standard)
{
    // As a child of the main window, the shortcut lives as long as that window; the application
    // context makes F1 work in every window, not only the main one.
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), hauptfenster);
    taste->setContext(Qt::ApplicationShortcut);
    // sprache is captured by reference and must outlive the main window; kapitel and standard are
    // copied into the lambda.
    QObject::connect(taste, &QShortcut::activated, hauptfenster, [&sprache, kapitel, standard] {
        const QString gesucht = kapitelVon(QApplication::activeWindow(), kapitel, standard);
        const QUrl adresse = seite(ordner(), gesucht, sprache.sprachCode());
        // The message names the chapter when no file was found, and the file when the browser
        // could not open it.
        if (adresse.isEmpty() || !QDesktopServices::openUrl(adresse))
            Dialoge::aktuell().fehler(
                sprache.text(950, QStringLiteral("Das Handbuch ist nicht vorhanden oder kann nicht geöffnet werden:"))
                + QLatin1Char(' ') + (adresse.isEmpty() ? gesucht : adresse.toLocalFile()));
    });
}

} // namespace Handbuch
