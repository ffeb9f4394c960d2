/*
 * Builds a sort clause from the list elements of one part that have a positive sort priority,
 * taken in priority order, plus extra columns that always come last. Field names go into the SQL
 * unquoted, so each must match a plain identifier pattern, or a DatabaseError is thrown before any
 * clause is built.
 */
#include "liste/ListenSortierung.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QRegularExpression>

bool istSpaltenName(const QString& name)
{
    // A letter first, then letters, digits, '_' or '$'; "Kunde_1" matches, while "1Kunde" and "a
    // b" do not.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return muster.match(name).hasMatch();
}

QStringList sortElementeSql(const QString& maske, const QString& format, QStringView listenTeil)
{
    return {QStringLiteral("SELECT * FROM ListElemente"),
            QStringLiteral("WHERE MaskenName = ") + sqlText(maske) + QStringLiteral(" "),
            QStringLiteral("AND   FormatName = ") + sqlText(format) + QStringLiteral(" "),
            QStringLiteral("AND   ListenTeil = ") + sqlText(listenTeil.toString()) + QStringLiteral(" "),
            QStringLiteral("AND   SortierPrioritaet > 0 "),
            QStringLiteral("ORDER BY SortierPrioritaet ;")};
}

QString sortierKlausel(const QVector<ListenElement>& sortElemente, const QString& anfang, const QStringList& zuletzt)
{
    QStringList schluessel;
    for (const ListenElement& e : sortElemente) {
        if (!istSpaltenName(e.datenFeldName))
            throw DatabaseError(QStringLiteral("Ungültiger Feldname zum Sortieren: \"%1\"").arg(e.datenFeldName));
        // Ascending keys use the bare name; descending ones get " DESC".
        schluessel << (e.aufsteigend ? e.datenFeldName : e.datenFeldName + QStringLiteral(" DESC"));
    }
    // The trailing columns are added after every element key and carry no direction.
    for (const QString& spalte : zuletzt) {
        if (!istSpaltenName(spalte))
            throw DatabaseError(QStringLiteral("Ungültiger Feldname zum Sortieren: \"%1\"").arg(spalte));
        schluessel << spalte;
    }
    // With no keys, anfang is left out and only " ;" is returned.
    if (schluessel.isEmpty())
        return QStringLiteral(" ;");
    // Name ascending, Ort descending and a trailing "Nr" give anfang followed by "Name, Ort DESC,
    // Nr ;".
    return anfang + schluessel.join(QStringLiteral(", ")) + QStringLiteral(" ;");
}

QString leseSortierKlausel(Database& datenbank, const QString& maske, const QString& format,
                           QStringView listenTeil, const QString& anfang, const QStringList& zuletzt)
{
    SqlQuery abfrage(datenbank);
    abfrage.lines() = sortElementeSql(maske, format, listenTeil);
    abfrage.open();
    QVector<ListenElement> elemente;
    while (abfrage.next()) {
        ListenElement e;
        e.lese(abfrage);
        elemente.append(e);
    }
    return sortierKlausel(elemente, anfang, zuletzt);
}
