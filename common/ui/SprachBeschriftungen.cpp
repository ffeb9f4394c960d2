#include "ui/SprachBeschriftungen.h"

#include "text/SprachTabelle.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void SprachBeschriftungen::wendeAn(const SprachTabelle& sprache) const
{
    for (const Beschriftung& b : m_beschriftungen) {
        const QString text = sprache.text(b.eintrag, b.eingebaut);
        if (auto* label = qobject_cast<QLabel*>(b.widget))
            label->setText(text);
        else if (auto* knopf = qobject_cast<QAbstractButton*>(b.widget))
            knopf->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(b.widget))
            box->setTitle(text);
    }
}
