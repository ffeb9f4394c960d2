/*
 * Writes list formats, their elements, shooters and results straight into a Database, using SQL
 * built from sqlText and sqlNumber literals, and builds a recursive SELECT of numbers. format
 * removes any existing format of the same mask and name before inserting its definition row, so a
 * test calls it before adding that format's elements with element. element passes any extra
 * columns through literal. schuetze and resultat fill SFSchuetzen and Resultate with the data a
 * list reads.
 */
#pragma once

// Formats and rows for the list engine tests, written as the format editor
// would store them.
#include "db/Database.h"
#include "db/SqlLiteral.h"

#include <QStringList>
#include <QVariantMap>

namespace ListenTest {

// Heights and margins that format writes into ListDefinitionen. basis is written with two
// decimals, all other fields as integers.
struct Geometrie
{
    int kopf = 300;
    int titel = 100;
    int zeile = 50;
    int unterZeile = 50;
    int fuss = 100;
    int links = 100;
    int oben = 100;
    int unten = 100;
    double basis = 1.0;
};

// Maps a value to an SQL literal by type. Null gives NULL, Double gives two decimals, and Int and
// LongLong give an integer. Every other type, a bool included, gives the quoted text of toString.
inline QString literal(const QVariant& wert)
{
    if (wert.isNull())
        return QStringLiteral("NULL");
    if (wert.typeId() == QMetaType::Double)
        return sqlNumber(wert.toDouble(), 2);
    if (wert.typeId() == QMetaType::Int || wert.typeId() == QMetaType::LongLong)
        return sqlNumber(wert.toLongLong());
    return sqlText(wert.toString());
}

// Replaces a delivered starter format of the same name.
inline void format(Database& db, const QString& maske, const QString& name, const Geometrie& g = {})
{
    // Deletes both the elements and the definition row of that mask and format, so the elements of
    // a replaced format do not survive.
    for (const char* tabelle : {"ListElemente", "ListDefinitionen"})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE MaskenName = %2 AND FormatName = %3")
                       .arg(QLatin1String(tabelle), sqlText(maske), sqlText(name)));
    // The first arg call fills %1 to %9. The second fills the remaining %10 and %11 with the top
    // and bottom margins.
    db.execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, BasisSchriftGroesse, "
                              "HoeheKopf, HoeheKolTitel, HoeheZeile, HoeheUnterZeile, HoeheFuss, LinkerRand, "
                              "ObererRand, UntererRand) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11)")
                   .arg(sqlText(maske), sqlText(name), sqlNumber(g.basis, 2), sqlNumber(g.kopf),
                        sqlNumber(g.titel), sqlNumber(g.zeile), sqlNumber(g.unterZeile), sqlNumber(g.fuss),
                        sqlNumber(g.links))
                   .arg(sqlNumber(g.oben), sqlNumber(g.unten)));
}

// One element; columns not given keep the table's defaults.
inline void element(Database& db, const QString& maske, const QString& formatName, const QString& nr,
                    const QString& teil, const QString& art, const QVariantMap& spalten = {})
{
    QStringList namen{QStringLiteral("MaskenName"), QStringLiteral("FormatName"), QStringLiteral("ReihenfolgeNr"),
                      QStringLiteral("ListenTeil"), QStringLiteral("ElementArt")};
    // ReihenfolgeNr goes in as quoted text, not as a number.
    QStringList werte{sqlText(maske), sqlText(formatName), sqlText(nr), sqlText(teil), sqlText(art)};
    // Extra columns come in the map's key order. Names and values are appended together, so they
    // stay paired.
    for (auto it = spalten.constBegin(); it != spalten.constEnd(); ++it) {
        namen.append(it.key());
        werte.append(literal(it.value()));
    }
    db.execute(QStringLiteral("INSERT INTO ListElemente (%1) VALUES (%2)")
                   .arg(namen.join(QStringLiteral(", ")), werte.join(QStringLiteral(", "))));
}

// A SELECT of the numbers 1 to n as column N, without closing ";".
inline QStringList zahlenSql(int n, const QString& spalten = QStringLiteral("N"))
{
    // RDB$DATABASE holds one row, so the anchor always yields 1. zahlenSql(3) gives 1, 2, 3, and
    // any n below 1 still gives the single row 1. The two lines are returned separately so a
    // caller can append more lines.
    return {QStringLiteral("WITH RECURSIVE Zahlen (N) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                           "SELECT N + 1 FROM Zahlen WHERE N < %1)").arg(n),
            QStringLiteral("SELECT %1 FROM Zahlen").arg(spalten)};
}

inline void schuetze(Database& db, const QString& nr, const QString& name, const QString& vorname,
                     const QString& vereinOrt, const QString& vereinName)
{
    // LizenzNr is L followed by the number, e.g. nr 7 gives L7.
    db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
                              "VALUES (%1, %2, %3, %4, %5, %6)")
                   .arg(sqlText(nr), sqlText(QStringLiteral("L") + nr), sqlText(name), sqlText(vorname),
                        sqlText(vereinOrt), sqlText(vereinName)));
}

inline void resultat(Database& db, const QString& nr, const QString& stich, int stichNr, double resultat)
{
    // StichNrProgramm repeats StichNr, DoppelNr is 1, weapon and distance are fixed, and the
    // result is written with one decimal.
    db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz, Resultat) VALUES (%1, %2, %3, %3, 1, 'Stgw 90', '300', %4)")
                   .arg(sqlText(nr), sqlText(stich), sqlNumber(stichNr), sqlNumber(resultat, 1)));
}

} // namespace ListenTest
