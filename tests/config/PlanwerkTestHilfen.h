#pragma once

// Helpers of the configuration program's tests: controls by name, files in a
// working folder, rows of an editor's grid.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QMap>
#include <QString>
#include <QtTest>

template<class W>
W* control(const QObject* fenster, const char* name)
{
    auto* widget = fenster->findChild<W*>(QLatin1String(name));
    if (!widget)
        qFatal("control %s missing", name);
    return widget;
}

inline void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

inline QByteArray dateiInhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A language file whose entry n holds text (Windows-1252), all others empty.
inline QByteArray sprachDatei(const QMap<int, QByteArray>& eintraege)
{
    QByteArray inhalt;
    const int letzte = eintraege.isEmpty() ? 0 : eintraege.lastKey();
    for (int n = 1; n <= letzte; ++n)
        inhalt += eintraege.value(n) + "\r\n";
    return inhalt;
}

// Double-clicks the grid row whose first column holds the text; false when none does.
inline bool doppelklickeZeile(const QWidget* fenster, const QString& ersteSpalte)
{
    auto* grid = control<QAbstractItemView>(fenster, "DBGridSF");
    QAbstractItemModel* modell = grid->model();
    while (modell->canFetchMore({}))
        modell->fetchMore({});
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        const QModelIndex index = modell->index(zeile, 0);
        if (index.data().toString() != ersteSpalte)
            continue;
        grid->scrollTo(index);
        const QPoint punkt = grid->visualRect(index).center();
        // A double-click is a press, a release and a second press that the system marks as double.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
        return true;
    }
    return false;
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
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked();
    if (auto* liste = qobject_cast<QComboBox*>(widget))
        return liste->currentIndex() < 0 ? QVariant() : QVariant(liste->currentText());
    qFatal("control %s has no value", name);
}

inline void klicke(const QObject* fenster, const char* name)
{
    QTest::mouseClick(control<QPushButton>(fenster, name), Qt::LeftButton);
}
