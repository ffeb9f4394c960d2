/*
 * Brings a double's stored single shots in line with a grid's cells, both as statements and as the
 * state those statements leave behind. Both functions walk the cells in the same way: cell k is
 * shot k + 1, a number is stored with one decimal, and an empty cell removes the shot. Because of
 * this, EinzelschuesseNachAnweisungen reports exactly what EinzelschussAnweisungen writes. A cell
 * that is neither a number nor empty leaves its shot as stored in both. Shots numbered beyond the
 * last cell are never touched.
 */
#include "kern/EinzelschussAnweisungen.h"

#include "db/SqlLiteral.h"
#include "regeln/ZahlPruefung.h"

namespace {

// A typed shot as the column stores it: one decimal.
QString gespeicherterWert(double zahl)
{
    return sqlNumber(zahl, 1);
}

} // namespace

QMap<int, QVariant> EinzelschuesseNachAnweisungen(const QMap<int, QVariant>& gespeichert, const QStringList& zellen)
{
    QMap<int, QVariant> nachher = gespeichert;
    for (int zeile = 0; zeile < zellen.size(); ++zeile) {
        // The number passes through its one-decimal text, so the state holds the value the column
        // will hold, e.g. a typed 10 is kept as 10.
        if (const std::optional<double> zahl = StrengeZahl(zellen.at(zeile)))
            nachher.insert(zeile + 1, gespeicherterWert(*zahl).toDouble());
        else if (zellen.at(zeile).isEmpty())
            nachher.remove(zeile + 1);
    }
    return nachher;
}

QList<Database::Statement> EinzelschussAnweisungen(const QMap<int, QVariant>& gespeichert, const QString& schuetzeNr,
                                                   const QString& stichName, int doppelNr, const QStringList& zellen)
{
    // The value goes in as the text it is stored as, so the database rounds
    // it as it would the literal.
    QList<Database::Statement> anweisungen;
    for (int zeile = 0; zeile < zellen.size(); ++zeile) {
        const int schussNr = zeile + 1;
        const QVariantList schuss{schuetzeNr, stichName, doppelNr, schussNr};
        const bool vorhanden = gespeichert.contains(schussNr);
        const std::optional<double> zahl = StrengeZahl(zellen.at(zeile));
        // For a cell that is no number, only an empty one deletes, and only a shot that is stored.
        if (!zahl) {
            if (vorhanden && zellen.at(zeile).isEmpty())
                anweisungen.append({QStringLiteral("DELETE FROM EinzelSchuesse WHERE SchuetzeNr = ? AND StichName = ? "
                                                   "AND DoppelNr = ? AND SchussNr = ?"),
                                    schuss});
            continue;
        }
        const QString wert = gespeicherterWert(*zahl);
        if (!vorhanden)
            anweisungen.append({QStringLiteral("INSERT INTO EinzelSchuesse (SchussWert, SchuetzeNr, StichName, "
                                               "DoppelNr, SchussNr) VALUES (CAST(? AS VARCHAR(32)), ?, ?, ?, ?)"),
                                QVariantList{wert} + schuss});
        else if (sqlNumber(gespeichert.value(schussNr).toDouble(), 1) != wert)
            anweisungen.append({QStringLiteral("UPDATE EinzelSchuesse SET SchussWert = CAST(? AS VARCHAR(32)) WHERE "
                                               "SchuetzeNr = ? AND StichName = ? AND DoppelNr = ? AND SchussNr = ?"),
                                QVariantList{wert} + schuss});
    }
    return anweisungen;
}
