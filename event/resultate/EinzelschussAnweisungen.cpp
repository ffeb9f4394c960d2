/*
 * Builds the SQL statements that bring a shooter's stored single shots for one double in line with
 * the cells of the shot grid. The stored shots are read once into a map keyed by shot number. Each
 * cell is then compared with its entry and yields an insert, an update, a delete or nothing.
 */
#include "resultate/EinzelschussAnweisungen.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/ZahlPruefung.h"

#include <QMap>

QStringList EinzelschussAnweisungen(Database& datenbank, const QString& schuetzeNr, const QString& stichName,
                                    int doppelNr, const QStringList& zellen)
{
    // The key as literals for the DELETE and UPDATE texts, which are only returned here, not run;
    // the read below binds the same values as parameters.
    const QString bedingung = QStringLiteral("WHERE SchuetzeNr = ") + sqlText(schuetzeNr)
        + QStringLiteral(" AND StichName = ") + sqlText(stichName) + QStringLiteral(" AND DoppelNr = ")
        + sqlNumber(doppelNr);
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT SchussNr, ") + gleitkommaSpalte(QStringLiteral("SchussWert"))
              + QStringLiteral(" FROM EinzelSchuesse WHERE SchuetzeNr = ? AND StichName = ? AND DoppelNr = ?"));
    query.bind({schuetzeNr, stichName, doppelNr});
    query.open();
    // Shot number to stored value; a stored shot numbered beyond the last cell gets no statement
    // at all.
    QMap<int, QVariant> gespeichert;
    while (query.next())
        gespeichert.insert(query.value(0).toInt(), query.value(1));

    QStringList anweisungen;
    for (int zeile = 0; zeile < zellen.size(); ++zeile) {
        const int schussNr = zeile + 1;
        const QString schuss = QStringLiteral(" AND SchussNr = ") + sqlNumber(schussNr) + QStringLiteral(" ;");
        const bool vorhanden = gespeichert.contains(schussNr);
        const std::optional<double> zahl = StrengeZahl(zellen.at(zeile));
        if (!zahl) {
            // Only an exactly empty cell deletes its stored shot; other text that StrengeZahl
            // rejects leaves the stored value as it is.
            if (vorhanden && zellen.at(zeile).isEmpty())
                anweisungen << QStringLiteral("DELETE FROM EinzelSchuesse ") + bedingung + schuss;
            continue;
        }
        const QString wert = sqlNumber(*zahl, 1);
        if (!vorhanden)
            anweisungen << QStringLiteral("INSERT INTO EinzelSchuesse (SchussWert, SchuetzeNr, StichName, DoppelNr, "
                                          "SchussNr) Values (%1, %2, %3, %4, %5) ;")
                               .arg(wert, sqlText(schuetzeNr), sqlText(stichName), sqlNumber(doppelNr),
                                    sqlNumber(schussNr));
        else if (sqlNumber(gespeichert.value(schussNr).toDouble(), 1) != wert)
            anweisungen << QStringLiteral("UPDATE EinzelSchuesse SET SchussWert = ") + wert + QLatin1Char(' ')
                    + bedingung + schuss;
    }
    return anweisungen;
}
