// The widget helpers the windows share: running an operation with its error
// shown, the read-only list grid and the mask building blocks.
#include "SkriptDialoge.h"

#include "db/DatabaseError.h"
#include "text/Konverter.h"
#include "ui/FuehreAus.h"
#include "ui/GanzerTextTipp.h"
#include "ui/LeseListe.h"
#include "ui/MaskenBausteine.h"
#include "ui/SprachWahl.h"
#include "ui/SqlGridModell.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolTip>
#include <QTableView>
#include <QtTest>

class TstFensterBausteine : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, and before each of its data rows, so fehlerTexte holds only
    // the messages from the current case.
    void init() { m_dialoge.leeren(); }
    void fuehreAusMeldetFehler_data();
    void fuehreAusMeldetFehler();
    void leseListeNurZumWaehlen();
    void bausteineAmPlatz();
    void sprachWahl_data();
    void sprachWahl();
    void ganzerTextTipp_data();
    void ganzerTextTipp();

private:
    SkriptDialoge m_dialoge;
};

void TstFensterBausteine::fuehreAusMeldetFehler_data()
{
    QTest::addColumn<int>("fall");
    QTest::addColumn<bool>("erwartet");
    QTest::addColumn<QStringList>("meldungen");
    // Case 0 returns normally, case 1 throws a database error and case 2 a conversion error; each
    // failure must give false and exactly one message.
    QTest::newRow("gelingt") << 0 << true << QStringList{};
    QTest::newRow("Datenbankfehler") << 1 << false << QStringList{QStringLiteral("Tabelle fehlt")};
    QTest::newRow("keine Zahl") << 2 << false << QStringList{QStringLiteral("'x' ist keine Zahl")};
}

void TstFensterBausteine::fuehreAusMeldetFehler()
{
    QFETCH(int, fall);
    QFETCH(bool, erwartet);
    QFETCH(QStringList, meldungen);
    // Stays false if the throw ended the operation before its last step, so it tells whether the
    // code after a failure point was still reached.
    bool weiter = false;
    const bool ergebnis = fuehreAus([&] {
        if (fall == 1)
            throw DatabaseError(QStringLiteral("Tabelle fehlt"));
        if (fall == 2)
            throw KonvertierungsFehler(QStringLiteral("'x' ist keine Zahl"));
        weiter = true;
    });
    QCOMPARE(ergebnis, erwartet);
    QCOMPARE(weiter, erwartet);
    QCOMPARE(m_dialoge.fehlerTexte.size(), meldungen.size());
    for (int i = 0; i < meldungen.size(); ++i)
        QVERIFY2(m_dialoge.fehlerTexte.at(i).contains(meldungen.at(i)), qPrintable(m_dialoge.fehlerTexte.at(i)));
}

void TstFensterBausteine::leseListeNurZumWaehlen()
{
    QTableView grid;
    // The returned model has to be the one set on the grid and owned by it; the grid has to be
    // read-only, select single whole rows, use 20-pixel rows and hide its row header.
    SqlGridModell* modell = richteLeseListeEin(&grid);
    QVERIFY(modell);
    QCOMPARE(grid.model(), modell);
    QCOMPARE(modell->parent(), &grid);
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(grid.verticalHeader()->defaultSectionSize(), 20);
    QVERIFY(grid.verticalHeader()->isHidden());
}

void TstFensterBausteine::bausteineAmPlatz()
{
    QWidget maske;
    // The arguments after the parent are object name, text, then x, y, width and height of the
    // geometry.
    auto* label = mitText<QLabel>(&maske, "LabelName", QStringLiteral("Name"), 8, 60, 110, 18);
    auto* knopf = mitText<QPushButton>(&maske, "ButtonSpeichern", QStringLiteral("Speichern"), 816, 6, 190, 26);
    auto* box = mitText<QCheckBox>(&maske, "Dame", QStringLiteral("Dame"), 270, 110, 70, 22);
    auto* radio = mitText<QRadioButton>(&maske, "RadioKK", QStringLiteral("Kranzkarte"), 4, 14, 104, 16);
    // The last argument makes the field read-only; without it the field stays editable, as offen
    // shows.
    auto* feld = eingabe(&maske, "Kranzlimite", 66, 94, 50, 20, true);
    auto* offen = eingabe(&maske, "Resultat", 4, 70, 50, 20);

    // offen is left out of this list; only its editable state is checked below.
    const std::tuple<QWidget*, QString, QRect> erwartet[] = {
        {label, QStringLiteral("LabelName"), QRect(8, 60, 110, 18)},
        {knopf, QStringLiteral("ButtonSpeichern"), QRect(816, 6, 190, 26)},
        {box, QStringLiteral("Dame"), QRect(270, 110, 70, 22)},
        {radio, QStringLiteral("RadioKK"), QRect(4, 14, 104, 16)},
        {feld, QStringLiteral("Kranzlimite"), QRect(66, 94, 50, 20)},
    };
    for (const auto& [widget, name, platz] : erwartet) {
        QCOMPARE(widget->parentWidget(), &maske);
        QCOMPARE(widget->objectName(), name);
        QCOMPARE(widget->geometry(), platz);
        // The widget can also be found under its object name, which is how masks look up their
        // parts.
        QCOMPARE(maske.findChild<QWidget*>(name), widget);
    }
    QCOMPARE(label->text(), QStringLiteral("Name"));
    QCOMPARE(knopf->text(), QStringLiteral("Speichern"));
    QCOMPARE(box->text(), QStringLiteral("Dame"));
    QCOMPARE(radio->text(), QStringLiteral("Kranzkarte"));
    QVERIFY(feld->isReadOnly());
    QVERIFY(!offen->isReadOnly());
}

void TstFensterBausteine::sprachWahl_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<int>("neuerCode");
    // A new installation (no code yet) and an unknown code speak German.
    QTest::newRow("neu") << 0 << "Deutsch" << "Français" << 2;
    QTest::newRow("deutsch") << 1 << "Deutsch" << "Italiano" << 3;
    QTest::newRow("französisch") << 2 << "Français" << "Italiano" << 3;
    QTest::newRow("italienisch") << 3 << "Italiano" << "Deutsch" << 1;
    // With an unknown code, choosing Deutsch still reports code 1.
    QTest::newRow("unbekannt") << 7 << "Deutsch" << "Deutsch" << 1;
}

// The language button offers the three languages by name; the one in force is
// ticked and names the button; a choice reports its code.
void TstFensterBausteine::sprachWahl()
{
    QFETCH(int, code);
    QFETCH(QString, knopf);
    QFETCH(QString, gewaehlt);
    QFETCH(int, neuerCode);
    QPushButton button;
    QList<int> gemeldet;
    // The callback only collects codes; comparing against a single entry shows that zeige itself
    // reports nothing and one choice reports exactly once.
    SprachWahl wahl(&button, [&gemeldet](int sprachCode) { gemeldet.append(sprachCode); });
    wahl.zeige(code);
    QCOMPARE(button.text(), knopf);
    QStringList namen;
    for (const QAction* eintrag : button.menu()->actions()) {
        namen.append(eintrag->text());
        // Exactly the entry named on the button is checked.
        QCOMPARE(eintrag->isChecked(), eintrag->text() == knopf);
    }
    QCOMPARE(namen, (QStringList{"Deutsch", "Français", "Italiano"}));
    for (QAction* eintrag : button.menu()->actions())
        if (eintrag->text() == gewaehlt)
            eintrag->trigger();
    QCOMPARE(gemeldet, QList<int>{neuerCode});
}

void TstFensterBausteine::ganzerTextTipp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");
    // An empty expected tip means that no tooltip may be visible.
    QTest::newRow("passt") << "Bern" << "";
    QTest::newRow("abgeschnitten") << "Schützengesellschaft der Stadt Bern"
                                   << "Schützengesellschaft der Stadt Bern";
}

// A cell cut by its column shows its whole text under the mouse; one shown
// whole shows no tip.
void TstFensterBausteine::ganzerTextTipp()
{
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    QTableView ansicht;
    QStandardItemModel modell(1, 1);
    modell.setItem(0, 0, new QStandardItem(text));
    ansicht.setModel(&modell);
    auto* delegat = new GanzerTextTipp(&ansicht);
    ansicht.setItemDelegate(delegat);
    // Makes the column 40 pixels wider than "Bern", so the short text fits and the long one is
    // cut.
    ansicht.setColumnWidth(0, ansicht.fontMetrics().horizontalAdvance(QStringLiteral("Bern")) + 40);
    ansicht.resize(400, 200);
    ansicht.show();
    // The view has to be shown and exposed before visualRect and the tooltip can work.
    QVERIFY(QTest::qWaitForWindowExposed(&ansicht));
    // Hides any tooltip left over from an earlier row, so isVisible below reflects this event
    // only.
    QToolTip::hideText();
    const QPoint mitte = ansicht.visualRect(modell.index(0, 0)).center();
    // A tooltip help event at the centre of the cell goes straight to the viewport, where the item
    // view passes it to the delegate's helpEvent.
    QHelpEvent frage(QEvent::ToolTip, mitte, ansicht.viewport()->mapToGlobal(mitte));
    QCoreApplication::sendEvent(ansicht.viewport(), &frage);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tipp);
}

// Widgets and tooltips need an application object, which QTEST_MAIN creates.
QTEST_MAIN(TstFensterBausteine)
#include "tst_fensterbausteine.moc"
