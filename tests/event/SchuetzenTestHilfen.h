#pragma once

// Helpers of the registration desk's tests: controls by name, rows of the
// event database, the main window started on a test database.
#include "FensterTestHilfen.h"
#include "registrierung/TSFSchuetzen.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include "db/SqlLiteral.h"
#include "ui/SeitenGridModell.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

inline QLineEdit* feld(const QObject* fenster, const char* name)
{
    return control<QLineEdit>(fenster, name);
}

// The four boxes of a general parameter row.
inline void setzeParameter(Database& db, const QString& schluessel, int box1, int box2 = 0, int box3 = 0,
                           int box4 = 0, int wertGanz = 0)
{
    db.execute(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen "
                              "(ParParameter, ParBox1, ParBox2, ParBox3, ParBox4, ParWertGanz) "
                              "VALUES (%1, %2, %3, %4, %5, %6) MATCHING (ParParameter)")
                   .arg(sqlText(schluessel))
                   .arg(box1)
                   .arg(box2)
                   .arg(box3)
                   .arg(box4)
                   .arg(wertGanz));
}

// Back to the delivered modes and empty festival tables, as each test expects.
inline void leereFest(Database& db)
{
    for (const char* tabelle : {"SFSchuetzen", "SFVereine", "Resultate", "EinzelSchuesse", "StechSchuesse", "Passen",
                                "GruppenSchuetzen", "StichDefinitionen", "FSPLZ", "VVASchuetzen", "VVAVereine"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    setzeParameter(db, QStringLiteral("Schützen Nummer"), 1);
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 0);
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF 2"), 0, 0, 0, 0, 20);
}

inline void fuegeVereinEin(Database& db, const QString& ort, const QString& name)
{
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES (%1, %2)")
                   .arg(sqlText(ort), sqlText(name)));
}

struct Schuetze
{
    QString nr;
    QString name;
    QString vorname;
    QString vereinOrt = QStringLiteral("Bern");
    QString vereinName = QStringLiteral("Feldschützen");
    QString lizenzNr;
    int jahrgang = 1980;
    QString gesamtResultat = QStringLiteral("NULL");
};

inline void fuegeSchuetzeEin(Database& db, const Schuetze& s)
{
    db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, "
                              "Jahrgang, GesamtResultat) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                   .arg(sqlText(s.nr), sqlText(s.name), sqlText(s.vorname), sqlText(s.vereinOrt),
                        sqlText(s.vereinName), sqlText(s.lizenzNr), QString::number(s.jahrgang), s.gesamtResultat));
}

// The main window on the test database, shown and active so that focus moves.
inline std::unique_ptr<TSFSchuetzen> starteFenster(const TestDatenbank& testDb)
{
    auto fenster = starteVovazidurarad(testDb.ordner());
    if (!fenster)
        qFatal("main window did not start");
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    if (!QTest::qWaitForWindowActive(fenster.get()))
        qFatal("main window not active");
    return fenster;
}

inline QAbstractItemModel* gridModell(const QObject* fenster)
{
    return control<QAbstractItemView>(fenster, "DBGridSF")->model();
}

// The texts of one column of the grid, by its SQL name.
inline QStringList gridSpalte(const QObject* fenster, const QString& spalte)
{
    QAbstractItemModel* modell = gridModell(fenster);
    int index = -1;
    if (auto* seiten = qobject_cast<SeitenGridModell*>(modell)) {
        index = seiten->record().indexOf(spalte);
    } else if (auto* sql = qobject_cast<QSqlQueryModel*>(modell)) {
        while (sql->canFetchMore())
            sql->fetchMore();
        index = sql->record().indexOf(spalte);
    }
    QStringList werte;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        werte << modell->index(zeile, index).data().toString();
    return werte;
}

inline int aktuelleGridZeile(const QObject* fenster)
{
    return control<QAbstractItemView>(fenster, "DBGridSF")->currentIndex().row();
}

// Selects a club as the operator does, so that the box reports the choice.
inline void waehleVerein(const QObject* fenster, const QString& text)
{
    auto* box = control<QComboBox>(fenster, "SchuetzeVerein");
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    emit box->activated(index);
}
