#include "PlanwerkHauptfenster.h"

#include <QPushButton>
#include <QVBoxLayout>

PlanwerkHauptfenster::PlanwerkHauptfenster(QWidget* parent)
    : QMainWindow(parent)
{
    // The program has always called this window by the event program's name.
    setObjectName(QStringLiteral("TSFSchuetzen"));
    setWindowTitle(QStringLiteral("Vovazidurarad Konfiguration / Configuration du tir              4.3"));
    auto* inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(inhalt);
    auto* einstellungen = new QPushButton(QStringLiteral("Einstellungen des Vovazidurarades"), inhalt);
    einstellungen->setObjectName(QStringLiteral("ButtonEinstellungen"));
    auto* sprache = new QPushButton(QStringLiteral("Français"), inhalt);
    sprache->setObjectName(QStringLiteral("ButtonSprache"));
    layout->addWidget(einstellungen);
    layout->addWidget(sprache);
    setCentralWidget(inhalt);
}
