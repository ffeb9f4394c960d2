#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

class QWidget;
class SprachTabelle;

// The volunteers' handbook from the programs: F1 opens the chapter of the
// window that has the focus, in the festival's language, in the system's
// browser. The handbook lies beside the installed programs
// (../share/schuetzenfest/handbuch, on Windows handbuch in the programs'
// folder), else in the build folder; the
// environment variable SCHUETZENFEST_HANDBUCH names another folder.
namespace Handbuch {

// A window's chapter: the first entry whose name begins the window's object
// name (the window class's name) names it.
using Kapitel = QList<std::pair<QString, QString>>;

// The folder of the built handbook, with one folder per language; empty when
// there is none.
QString ordner();

// The chapter `kapitel` of the handbook in `ordner` in the language of the
// code (1 German, 2 French, 3 Italian), the German one when that language
// lacks it; empty when neither exists.
QUrl seite(const QString& ordner, const QString& kapitel, int sprachCode);

// The chapter of the window, `standard` when no entry fits.
QString kapitelVon(const QWidget* fenster, const Kapitel& kapitel, const QString& standard);

// F1 in every window of the program opens the chapter of the active window;
// a missing handbook is named in a message.
void richteF1Ein(QWidget* hauptfenster, const SprachTabelle& sprache, const Kapitel& kapitel,
                 const QString& standard);

} // namespace Handbuch
