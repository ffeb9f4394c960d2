/*
 * Builds a button's language menu with one checkable action per language in a single action group,
 * each carrying its code as data. Because the group is exclusive, ticking one action unticks the
 * others. A choice calls back with that code. zeige ticks an action and copies its name onto the
 * button.
 */
#include "ui/SprachWahl.h"

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

namespace {

struct Sprache
{
    int code;
    const char* name;
};
constexpr Sprache sprachen[] = {{1, "Deutsch"}, {2, "Français"}, {3, "Italiano"}};

} // namespace

SprachWahl::SprachWahl(QPushButton* knopf, std::function<void(int sprachCode)> gewaehlt)
    : QObject(knopf)
    , m_knopf(knopf)
    , m_sprachen(new QActionGroup(this))
{
    auto* menue = new QMenu(knopf);
    for (const Sprache& sprache : sprachen) {
        // The names are UTF-8 literals, read with fromUtf8 so that Français keeps its ç.
        QAction* eintrag = menue->addAction(QString::fromUtf8(sprache.name));
        eintrag->setCheckable(true);
        eintrag->setData(sprache.code);
        m_sprachen->addAction(eintrag);
    }
    knopf->setMenu(menue);
    connect(m_sprachen, &QActionGroup::triggered, this,
            [gewaehlt = std::move(gewaehlt)](QAction* eintrag) { gewaehlt(eintrag->data().toInt()); });
    // Shows German until the caller passes the language in force.
    zeige(1);
}

void SprachWahl::zeige(int sprachCode)
{
    // A code of no language of its own (a new installation) is German.
    const QList<QAction*> eintraege = m_sprachen->actions();
    QAction* aktuell = eintraege.first();
    for (QAction* eintrag : eintraege)
        if (eintrag->data().toInt() == sprachCode)
            aktuell = eintrag;
    aktuell->setChecked(true);
    m_knopf->setText(aktuell->text());
}
