#pragma once

// Helpers of the configuration program's tests: controls by name, files in a
// working folder, rows of an editor's grid, rows of a query.
#include "BildschirmLage.h"
#include "FensterTestHilfen.h"
#include "TestDatenbank.h"
#include "text/SpaltenTitel.h"
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QMap>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <memory>

// An editor window on the test database, created and shown as Planwerk shows it.
template<class Fenster>
std::unique_ptr<Fenster> oeffneEditor(const TestDatenbank& tdb)
{
    auto fenster = std::make_unique<Fenster>(tdb.datenbankName(), nullptr);
    fenster->FormCreate();
    fenster->show();
    return fenster;
}

// The grid column of that name (case ignored, as Firebird reports names in
// capitals); -1 when there is none.
inline int gridSpalte(const QWidget* fenster, const QString& name)
{
    const QAbstractItemModel* modell = control<QAbstractItemView>(fenster, "DBGridSF")->model();
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte)
        if (modell->headerData(spalte, Qt::Horizontal, SpaltenNameRolle).toString().compare(name, Qt::CaseInsensitive) == 0)
            return spalte;
    return -1;
}

// Double-clicks the first grid row whose named columns hold the texts given;
// false when none does.
inline bool doppelklickeZeileMit(const QWidget* fenster, const QList<std::pair<QString, QString>>& werte)
{
    auto* grid = control<QTableView>(fenster, "DBGridSF");
    QAbstractItemModel* modell = grid->model();
    while (modell->canFetchMore({}))
        modell->fetchMore({});
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        const bool passt = std::all_of(werte.cbegin(), werte.cend(), [&](const auto& wert) {
            return modell->index(zeile, gridSpalte(fenster, wert.first)).data().toString() == wert.second;
        });
        if (!passt)
            continue;
        int sichtbar = 0;
        while (grid->isColumnHidden(sichtbar))
            ++sichtbar;
        const QModelIndex index = modell->index(zeile, sichtbar);
        grid->scrollTo(index);
        const QPoint punkt = grid->visualRect(index).center();
        // A double-click is a press, a release and a second press that the system marks as double.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
        return true;
    }
    return false;
}

// Double-clicks the grid row whose first column holds the text; false when none does.
inline bool doppelklickeZeile(const QWidget* fenster, const QString& ersteSpalte)
{
    const QAbstractItemModel* modell = control<QAbstractItemView>(fenster, "DBGridSF")->model();
    return doppelklickeZeileMit(fenster, {{modell->headerData(0, Qt::Horizontal, SpaltenNameRolle).toString(), ersteSpalte}});
}

// The grid's row count, all rows fetched.
inline int gridZeilen(const QWidget* fenster)
{
    QAbstractItemModel* modell = control<QAbstractItemView>(fenster, "DBGridSF")->model();
    while (modell->canFetchMore({}))
        modell->fetchMore({});
    return modell->rowCount();
}

// The first column of every grid row.
inline QStringList gridErsteSpalte(const QWidget* fenster)
{
    auto* grid = control<QAbstractItemView>(fenster, "DBGridSF");
    QAbstractItemModel* modell = grid->model();
    while (modell->canFetchMore({}))
        modell->fetchMore({});
    QStringList werte;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        werte.append(modell->index(zeile, 0).data().toString());
    return werte;
}

// Sets a control as a user would: text into a field, a tick, or the item of a
// pick list with that text (none when there is no such item).
inline void setzeWert(const QObject* fenster, const char* name, const QVariant& wert)
{
    auto* widget = control<QWidget>(fenster, name);
    if (auto* feld = qobject_cast<QLineEdit*>(widget))
        feld->setText(wert.toString());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(wert.toString());
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(wert.toBool());
    else if (auto* liste = qobject_cast<QComboBox*>(widget))
        liste->setCurrentIndex(liste->findText(wert.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        qFatal("control %s cannot be set", name);
}

// What a control shows: the text of a field or of the selected item, or the tick.
inline QVariant wertVon(const QObject* fenster, const char* name)
{
    auto* widget = control<QWidget>(fenster, name);
    if (auto* feld = qobject_cast<QLineEdit*>(widget))
        return feld->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked();
    if (auto* liste = qobject_cast<QComboBox*>(widget))
        return liste->currentIndex() < 0 ? QVariant() : QVariant(liste->currentText());
    qFatal("control %s has no value", name);
}

inline void klicke(const QObject* fenster, const char* name)
{
    auto* knopf = control<QPushButton>(fenster, name);
    rolleInSicht(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Each row of a query as its values joined by "|", in the query's order.
inline QStringList textZeilen(Database& db, const QString& sql)
{
    SqlQuery abfrage(db);
    abfrage.add(sql);
    abfrage.open();
    QStringList ergebnis;
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < abfrage.columnNames().size(); ++i)
            werte.append(abfrage.value(i).toString());
        ergebnis.append(werte.join('|'));
    }
    return ergebnis;
}
