/*
 * Puts language-table texts on a window's controls. wendeSpracheAn looks up each listed control by
 * objectName and hands it its entry, and setzeBeschriftung sets the caption according to the
 * control's kind.
 */
#include "ui/SprachAnwendung.h"

#include "text/SprachTabelle.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

void wendeSpracheAn(QWidget* fenster, const SprachTabelle& sprache,
                    std::initializer_list<SprachEintrag> eintraege)
{
    for (const auto& [nummer, name] : eintraege) {
        const QString text = sprache.eintrag(nummer);
        if (text.isEmpty())
            continue;
        // A name that matches no child gives a null pointer, which no qobject_cast accepts, so
        // nothing is set.
        setzeBeschriftung(fenster->findChild<QWidget*>(QLatin1String(name)), text);
    }
}

void setzeBeschriftung(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
}
