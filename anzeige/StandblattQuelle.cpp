/*
 * Reads the column names of a table from Firebird's system table. It uses them to rewrite a
 * ranking statement on a Standblatt view into a join of the shooters with one competition table
 * only. Every check that fails returns the statement unchanged, so callers can always run the
 * result.
 */
#include "StandblattQuelle.h"

#include "db/SqlQuery.h"

#include <QRegularExpression>

QSet<QString> spaltenDerTabelle(Database& datenbank, const QString& tabelle)
{
    SqlQuery abfrage(datenbank);
    // System tables store unquoted names in capitals and padded with blanks. Hence the bound name
    // is upper-cased and the result is trimmed.
    abfrage.add(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ?"));
    abfrage.bind({tabelle.toUpper()});
    abfrage.open();
    QSet<QString> spalten;
    while (abfrage.next())
        spalten.insert(abfrage.value(0).toString().toUpper());
    return spalten;
}

QStringList ohneFremdeStiche(Database& datenbank, const QStringList& abfrage, const QStringList& spalten)
{
    // Only the first line is matched. Group 1 is the competition number 1 to 5; group 2 is the
    // optional WHERE part to the end of that line.
    static const QRegularExpression standblatt(
        QStringLiteral("^\\s*SELECT \\* FROM Standblatt([1-5])(\\s+WHERE\\b.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A quoted literal, with '' as an escaped quote. Literals are removed before the scan for
    // names, so words inside strings are not taken for columns.
    static const QRegularExpression text(QStringLiteral("'(?:[^']|'')*'"));
    static const QRegularExpression name(QStringLiteral("[A-Za-z][A-Za-z0-9_$]*"));
    // The words a condition of the rankings is written with besides columns.
    static const QSet<QString> sqlWoerter{
        QStringLiteral("AND"),   QStringLiteral("OR"),      QStringLiteral("NOT"),   QStringLiteral("IS"),
        QStringLiteral("NULL"),  QStringLiteral("LIKE"),    QStringLiteral("IN"),    QStringLiteral("BETWEEN"),
        QStringLiteral("UPPER"), QStringLiteral("LOWER"),   QStringLiteral("CAST"),  QStringLiteral("AS"),
        QStringLiteral("VARCHAR"), QStringLiteral("INTEGER"), QStringLiteral("CONTAINING"),
        QStringLiteral("STARTING"), QStringLiteral("WITH"), QStringLiteral("DISTINCT"), QStringLiteral("FROM"), QStringLiteral("WHERE")};
    const auto treffer = standblatt.match(abfrage.value(0));
    if (!treffer.hasMatch())
        return abfrage;
    const QString nr = treffer.captured(1);
    const QString stich = QStringLiteral("Stich") + nr;
    const QSet<QString> schuetze = spaltenDerTabelle(datenbank, QStringLiteral("SFSchuetzen"));
    const QSet<QString> wettkampf = spaltenDerTabelle(datenbank, stich);
    // A name in both would be ambiguous without the view.
    if (schuetze.intersects(wettkampf))
        return abfrage;
    const QSet<QString> vorhanden = schuetze + wettkampf;
    // The condition is the WHERE part of the first line plus every further line of the statement.
    QString bedingung = (QStringList{treffer.captured(2)} + abfrage.mid(1)).join(QLatin1Char('\n'));
    bedingung.remove(text);
    QStringList namen = spalten;
    for (auto it = name.globalMatch(bedingung); it.hasNext();)
        namen << it.next().captured(0);
    // Any word in the condition or in spalten that is neither a column of the two tables nor in
    // sqlWoerter keeps the view, such as a function name not listed there.
    for (const QString& n : std::as_const(namen))
        if (!vorhanden.contains(n.toUpper()) && !sqlWoerter.contains(n.toUpper()))
            return abfrage;
    // As the view joins them: the shooter first, his purchases of the
    // competition left joined. A first condition that a purchase's column be
    // above 0 drops the shooters without one, so the purchases may lead the
    // join, which reads only them.
    static const QRegularExpression kaufNoetig(QStringLiteral("^\\s+WHERE\\s+([A-Za-z][A-Za-z0-9_$]*)\\s*>\\s*0\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto erste = kaufNoetig.match(treffer.captured(2));
    // INNER only when the first condition is "column > 0" on a competition column and no OR
    // anywhere could let a row without a purchase through.
    const bool innen = erste.hasMatch() && wettkampf.contains(erste.captured(1).toUpper())
        && !bedingung.contains(QRegularExpression(QStringLiteral("\\bOR\\b"), QRegularExpression::CaseInsensitiveOption));
    QStringList schmal = abfrage;
    // Example: "SELECT * FROM Standblatt3 WHERE Betrag > 0" becomes "SELECT * FROM SFSchuetzen
    // INNER JOIN Stich3 ON Nr = Nr3 WHERE Betrag > 0", if Betrag is a column of Stich3.
    schmal[0] = QStringLiteral("SELECT * FROM SFSchuetzen %1 JOIN %2 ON Nr = Nr%3%4")
                    .arg(innen ? QStringLiteral("INNER") : QStringLiteral("LEFT"), stich, nr, treffer.captured(2));
    return schmal;
}
