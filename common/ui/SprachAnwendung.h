#pragma once

#include <initializer_list>
#include <utility>

class QWidget;
class SprachTabelle;

// Which control text a language entry replaces: entry number, objectName.
using SprachEintrag = std::pair<int, const char*>;

// Replaces the text of each named control (label, button, check box, group box)
// by its language entry; an empty entry leaves the control's text as it is.
void wendeSpracheAn(QWidget* fenster, const SprachTabelle& sprache,
                    std::initializer_list<SprachEintrag> eintraege);
