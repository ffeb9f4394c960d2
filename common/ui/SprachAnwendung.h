#pragma once

#include <initializer_list>
#include <utility>

class QString;
class QWidget;
class SprachTabelle;

// Which control text a language entry replaces: entry number, objectName.
using SprachEintrag = std::pair<int, const char*>;

// The caption of a label, button, check box or group box; other controls have none.
void setzeBeschriftung(QWidget* control, const QString& text);

// Replaces the text of each named control (label, button, check box, group box)
// by its language entry; an empty entry leaves the control's text as it is.
void wendeSpracheAn(QWidget* fenster, const SprachTabelle& sprache,
                    std::initializer_list<SprachEintrag> eintraege);
