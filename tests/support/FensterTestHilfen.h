#pragma once

// Helpers that tests of both programs' windows share: controls by name,
// files in a working folder, language files, rows of a query.
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QMap>
#include <QString>
#include <QVariantMap>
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

// The rows of a query as the programs read them, by upper-case column name.
inline QList<QVariantMap> zeilen(Database& db, const QString& sql)
{
    SqlQuery abfrage(db);
    abfrage.add(sql);
    abfrage.open();
    const QStringList namen = abfrage.columnNames();
    QList<QVariantMap> ergebnis;
    while (abfrage.next()) {
        QVariantMap zeile;
        for (int spalte = 0; spalte < namen.size(); ++spalte)
            zeile.insert(namen.at(spalte).toUpper(), abfrage.value(spalte));
        ergebnis.append(zeile);
    }
    return ergebnis;
}

// The operator opens the language button's menu and picks a language by name.
inline void waehleSprache(const QObject* fenster, const QString& name)
{
    const QMenu* menue = control<QPushButton>(fenster, "ButtonSprache")->menu();
    QVERIFY(menue);
    for (QAction* eintrag : menue->actions())
        if (eintrag->text() == name) {
            eintrag->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no language %1 on the menu").arg(name)));
}

// The languages the language button's menu offers, the ticked one marked "*".
inline QStringList angeboteneSprachen(const QObject* fenster)
{
    QStringList namen;
    for (const QAction* eintrag : control<QPushButton>(fenster, "ButtonSprache")->menu()->actions())
        namen.append(eintrag->text() + (eintrag->isChecked() ? QStringLiteral("*") : QString()));
    return namen;
}
