/*
 * Builds the statement that selects the sub-list rows of one list row, as a list of SQL lines: the
 * group members for a group row, or the shots for a shot row. Row values come through the
 * ZeilenWert callback and go into the text as quoted literals via sqlText and sqlNumber, so the
 * lines carry no bound values.
 */
#include "liste/UnterlistenAbfrage.h"

#include "db/SqlLiteral.h"

namespace {

QString text(const ZeilenWert& zeile, const QString& spalte)
{
    // The column's value is taken as text and quoted as an SQL string literal.
    return sqlText(zeile(spalte).toString());
}

QString ganzeZahl(const ZeilenWert& zeile, const QString& spalte)
{
    // The column's value is written as a 64-bit number literal; a value that does not convert
    // gives 0.
    return sqlNumber(zeile(spalte).toLongLong());
}

} // namespace

QStringList unterlistenSql(const QString& tabelle, const ZeilenWert& zeile, const UnterlistenKontext& k)
{
    if (tabelle == UnterTabelle::Gruppen) {
        QStringList sql{
            QStringLiteral("SELECT * FROM GruppenSchuetzenDaten"),
            QStringLiteral("WHERE GruppenNameGS = ") + text(zeile, QStringLiteral("GruppenNameG")) + QStringLiteral(" "),
            QStringLiteral("AND   GruppenArtGS  = ") + text(zeile, QStringLiteral("GruppenArtG")) + QStringLiteral(" "),
        };
        // The slot number is part of the column name: with stichNr 3 the line reads "AND
        // StichName3 = …".
        if (k.mitWettkampf)
            sql.append(QStringLiteral("AND   StichName") + sqlNumber(k.stichNr) + QStringLiteral(" = ")
                       + sqlText(k.stichName) + QStringLiteral(" "));
        sql.append(QStringLiteral("AND   VereinOrtGS   = ") + text(zeile, QStringLiteral("VereinOrtG")) + QStringLiteral(" "));
        sql.append(QStringLiteral("AND   VereinNameGS  = ") + text(zeile, QStringLiteral("VereinNameG")) + QStringLiteral(" "));
        // A non-empty sortierung replaces the fallback whole, so it must carry its own ORDER BY;
        // with listenFormatNr 2 the fallback is "ORDER BY Resultat2 DESC ;".
        sql.append(k.sortierung.isEmpty()
                       ? QStringLiteral("ORDER BY Resultat") + sqlNumber(k.listenFormatNr) + QStringLiteral(" DESC ;")
                       : k.sortierung);
        return sql;
    }
    if (tabelle == UnterTabelle::Schuesse) {
        return {QStringLiteral("SELECT * FROM Schuesse "),
                QStringLiteral("WHERE ScheibeNr = ") + ganzeZahl(zeile, QStringLiteral("ScheibeNr")) + QStringLiteral(" "),
                QStringLiteral("AND   Datum     = ") + ganzeZahl(zeile, QStringLiteral("Datum")) + QStringLiteral(" "),
                QStringLiteral("AND   Zeit      = ") + ganzeZahl(zeile, QStringLiteral("Zeit")) + QStringLiteral(" "),
                k.sortierung.isEmpty() ? QStringLiteral("ORDER BY Zeit ;") : k.sortierung};
    }
    // Any other table gets an empty list, not a statement without a condition.
    return {};
}
