/*
 * Fills an event database with a fixed small festival and turns its tables into text that
 * compares. fuelleFest runs its inserts in list order on the given connection. anzahlen counts the
 * rows of each table named by festTabellen, and inhalt and tabellenInhalt render rows as sorted
 * lines. A test can take these before and after initialising, clearing or recovering and compare
 * them. schema records each user table and view with its column order, so structure is compared
 * apart from data.
 */
#pragma once

// A small festival in an event database, and views of its tables, for the
// tests of initialisation, clearing and recovery.
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QMap>
#include <QStringList>
#include <QtTest>

#include <algorithm>

// The tables of the event that the tests fill and count.
inline const QStringList& festTabellen()
{
    // A static local, built on the first call and returned by reference. AllgEinstellungen and
    // Alterskategorien are counted although fuelleFest adds no rows to them.
    static const QStringList namen{
        "SFVereine",        "SFSchuetzen",     "SFVereinsWettkampf", "Resultate",     "EinzelSchuesse",
        "Passen",           "StechSchuesse",   "Gruppen",            "GruppenSchuetzen", "GruppenPreise",
        "StichDefinitionen", "KranzLimiten",   "WaffenArten",        "PflichtTabelleNamen", "PflichtTabellen",
        "PflichtTabellenEintraege", "VVAVereine", "VVASchuetzen",     "AllgEinstellungen", "Alterskategorien"};
    return namen;
}

// Clubs, shooters with entries, doubles, results and single shots, club
// results, a group with members, definitions and a federation copy; texts
// with quotes, umlauts and line breaks, NULLs and decimals.
inline void fuelleFest(Database& db)
{
    // Quotes are doubled inside literals ('Tir d''Ajoie'), and a line break is built with
    // ASCII_CHAR(13) || ASCII_CHAR(10). Several columns are left out or set to NULL. Decimals such
    // as 90.125 appear, so copies are checked for exact text, NULLs and fractions. The
    // GruppenSchuetzen rows give no column list and depend on the table's column order.
    const QStringList anweisungen{
        "INSERT INTO SFVereine (VereinName, VereinOrt, Kurzform, Kanton, Kat300m, Bemerkungen) "
        "VALUES ('Schützen Ämmital', 'Langnau', 'SÄ', 'BE', 2, 'Zeile 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Zeile 2')",
        "INSERT INTO SFVereine (VereinName, VereinOrt, Kanton) VALUES ('Tir d''Ajoie', 'Porrentruy', 'JU')",
        "INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Feldschützen', 'Bern')",

        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName, Alterskat, "
        "Altersrang, Dame, GebDat, GesamtResultat, TotalDoppel, TotalMunition, Bemerkungen) VALUES "
        "('1001', '11', 'Müller', 'Hans', 1970, 'Langnau', 'Schützen Ämmital', 'S', 3, 0, '01.02.1970', 186.5, 25.5, 20, "
        "'sagt \"grüezi\"; zahlt bar')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName, Dame, GebDat) VALUES "
        "('1002', '12', 'D''Alessandro', 'Lucia', 1995, 'Porrentruy', 'Tir d''Ajoie', 1, NULL)",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) VALUES "
        "('1003', '13', 'Zürcher', 'Ruedi', 1958, 'Langnau', 'Schützen Ämmital')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) VALUES "
        "('1004', '', 'Neu', 'Nina', 2008, 'Bern', 'Feldschützen')",

        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat, Tiefschuss, AnzahlInnenzehner, AuszeichnungArt, AuszeichnungStufe, Auszahlung, SchuesseSortiert, "
        "Visualisiert, ScheibeNr, Datum, Zeit, PassenTotal01, DoppelGeld, Munition, AK, AKGedruckt, Nuller, ZusatzText) "
        "VALUES ('1001', 'Kunst', 1, 11, 1, 'Stgw 90', '300m', 95.5, 87, 3, 'KK', 8.00, 12.50, ' 10 10  9', 1, 7, "
        "'15.06.2024', '09:30', 95.5, 15.00, 10, 1, 1, 0, 'erste')",
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat, AuszeichnungArt, Visualisiert, DoppelGeld, Munition) "
        "VALUES ('1001', 'Kunst', 1, 11, 2, 'Stgw 90', '300m', 91, '', 1, 10.50, 10)",
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "DoppelGeld, Munition) VALUES ('1002', 'Kunst', 1, 11, 1, 'Karabiner', '300m', 15.00, 10)",
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat, AuszeichnungArt, AuszeichnungStufe, Visualisiert) "
        "VALUES ('1002', 'Sektion', 2, 12, 1, 'Karabiner', '300m', 88, 'KA', 20, 1)",
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat, Visualisiert) VALUES ('1003', 'Sektion', 2, 12, 1, 'Stgw 57/03', '300m', 91, 1)",

        "INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, AktTotal, X, Y, R) "
        "VALUES ('1001', 'Kunst', 1, 1, 10, 10, 1.234, -0.5, 1.334)",
        "INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, AktTotal) "
        "VALUES ('1001', 'Kunst', 1, 2, 9.5, 19.5)",
        "INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, AktTotal, ShootOff) "
        "VALUES ('1002', 'Sektion', 1, 1, 8, 8, 1)",
        "INSERT INTO Passen (SchuetzeNr, StichName, DoppelNr, PasseNr, PassenTotal) VALUES ('1001', 'Kunst', 1, 1, 95.5)",
        "INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, StechSchussNr, SchussWert) "
        "VALUES ('1001', 'Kunst', 1, 1, 1, 10)",

        "INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer, Resultat) "
        "VALUES ('Schützen Ämmital', 'Langnau', 'Sektion', 2, 90.125)",
        "INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer, Resultat) "
        "VALUES ('Tir d''Ajoie', 'Porrentruy', 'Sektion', 1, 88)",

        "INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, KategorieG, ResultatG, "
        "AnzahlSchuetzenG, GruppenChefNr, BemerkungenG) "
        "VALUES ('Adler', 'Langnau', 'Schützen Ämmital', 'Sektionsgruppe', 'A', 186.5, 2, '1001', NULL)",
        "INSERT INTO GruppenSchuetzen VALUES ('Adler', 'Sektionsgruppe', 'Langnau', 'Schützen Ämmital', '1001')",
        "INSERT INTO GruppenSchuetzen VALUES ('Adler', 'Sektionsgruppe', 'Langnau', 'Schützen Ämmital', '1003')",
        "INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, GruppenPreis) "
        "VALUES ('Sektionsgruppe', 'A', 1, 3, 'Zinnbecher')",

        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) VALUES ('Kunst', 1, '300m', 'A10')",
        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) VALUES ('Sektion', 2, '300m', 'A10')",
        "INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1) "
        "VALUES ('Kunst', '300m', 'Stgw 90', 'S', 90)",
        "INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300m', 'Testwaffe')",
        "INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('Tabelle A')",
        "INSERT INTO PflichtTabellen (TabelleName, Kategorie) VALUES ('Tabelle A', 1)",
        "INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, TeilnehmerAVon) VALUES ('Tabelle A', 1, 1)",
        "INSERT INTO VVAVereine (SSVSektNr, VereinOrt, VereinName) VALUES ('123', 'Langnau', 'Schützen Ämmital')",
        "INSERT INTO VVASchuetzen (LizenzNr, SName, SVorname) VALUES ('11', 'Müller', 'Hans')",
    };
    // Each statement is run by its own execute call, in list order.
    for (const QString& anweisung : anweisungen)
        db.execute(anweisung);
}

// The table name is pasted into the statement unquoted, so it must be a plain table name. The
// function returns -1 when the query gives no row.
inline int anzahl(Database& db, const QString& tabelle)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
    abfrage.open();
    return abfrage.next() ? abfrage.value(0).toInt() : -1;
}

// The default argument counts every table in festTabellen. QMap keeps keys sorted, so two results
// compare with == whatever the order of the list. On tables that started empty, fuelleFest leaves
// Resultate at 5 and SFVereine at 3.
inline QMap<QString, int> anzahlen(Database& db, const QStringList& tabellen = festTabellen())
{
    QMap<QString, int> ergebnis;
    for (const QString& tabelle : tabellen)
        ergebnis.insert(tabelle, anzahl(db, tabelle));
    return ergebnis;
}

// Every row of a query, each as "column=value|..." with NULL marked, sorted:
// two queries return the same rows exactly when these lists are equal.
inline QStringList inhalt(Database& db, const QString& sql)
{
    SqlQuery abfrage(db);
    abfrage.add(sql);
    abfrage.open();
    // Column names are read once after open and put in front of each value.
    const QStringList spalten = abfrage.columnNames();
    QStringList zeilen;
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < spalten.size(); ++i) {
            const QVariant wert = abfrage.value(i);
            // A NULL is written as <NULL>, so it differs from an empty string: a NULL column gives
            // "NAME=<NULL>", while an empty one gives a bare "NAME=".
            werte.append(spalten.at(i) + QLatin1Char('=') + (wert.isNull() ? QStringLiteral("<NULL>") : wert.toString()));
        }
        zeilen.append(werte.join(QLatin1Char('|')));
    }
    // Sorting removes the query's row order, so statements without ORDER BY compare by content.
    // Duplicate rows stay as separate lines, so their number still counts.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

inline QStringList tabellenInhalt(Database& db, const QString& tabelle)
{
    // SELECT * lists columns in the table's own order, so a change in column order changes every
    // line.
    return inhalt(db, QStringLiteral("SELECT * FROM %1").arg(tabelle));
}

// The user's tables and views with their columns, and each view's definition.
inline QMap<QString, QString> schema(Database& db)
{
    SqlQuery abfrage(db);
    // The catalogue query keeps relations whose system flag is zero or NULL, which are the user's
    // tables and views. Ordering by name and then field position appends columns in their stored
    // order.
    abfrage.add(QStringLiteral("SELECT TRIM(r.RDB$RELATION_NAME) AS NAME, r.RDB$VIEW_SOURCE AS QUELLE, "
                               "TRIM(f.RDB$FIELD_NAME) AS SPALTE, f.RDB$FIELD_POSITION AS FELDNR "
                               "FROM RDB$RELATIONS r JOIN RDB$RELATION_FIELDS f "
                               "ON f.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
                               "WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 4"));
    abfrage.open();
    QMap<QString, QString> ergebnis;
    while (abfrage.next()) {
        const QString name = abfrage.value(QStringLiteral("NAME")).toString();
        // The first row of a relation creates an empty entry through operator[].
        QString& text = ergebnis[name];
        // For a table the source is empty, so the header is just " :". The header keeps the text
        // non-empty, so it is written once per relation.
        if (text.isEmpty())
            text = abfrage.value(QStringLiteral("QUELLE")).toString().simplified() + QStringLiteral(" :");
        // Columns are appended with a leading blank: a table with columns A and B gives " : A B".
        text += QLatin1Char(' ') + abfrage.value(QStringLiteral("SPALTE")).toString();
    }
    // simplified() collapses the whitespace in view sources, so sources that differ only in
    // spacing or line breaks compare equal.
    return ergebnis;
}
