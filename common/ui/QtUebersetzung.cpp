/*
 * Installs Qt's own qtbase translation for a language code, first uninstalling and deleting the
 * translator a previous call installed, so that at most one such translation is active.
 */
#include "ui/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void ladeQtUebersetzung(int sprachCode)
{
    // Kept across calls so that the next call can remove and free it before making a new one.
    static QTranslator* uebersetzer = nullptr;
    if (uebersetzer) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
    }
    const QString sprache = sprachCode == 2 ? QStringLiteral("fr") : sprachCode == 3 ? QStringLiteral("it")
                                                                                     : QStringLiteral("de");
    uebersetzer = new QTranslator;
    // Without the translation files Qt's English texts stay.
    if (uebersetzer->load(QStringLiteral("qtbase_") + sprache, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
}
