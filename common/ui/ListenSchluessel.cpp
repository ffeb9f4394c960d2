/*
 * Turns an ORDER BY text into a list of key columns and builds keyset conditions from a row's key
 * values: conditions that select the rows after or before a given key in that order, and the
 * matching ORDER BY. ausOrdnung must produce the key first; kette, folgende and ordnung work on
 * its columns, and von and namen read them in the same order. Null values count as the lowest in
 * both directions.
 */
#include "ui/ListenSchluessel.h"

#include <QRegularExpression>

ListenSchluessel ListenSchluessel::ausOrdnung(const QString& ordnung, const QSqlRecord& spalten,
                                              const QStringList& eindeutig)
{
    // Each comma-separated part must be one column name or number with an optional direction; an
    // expression, function call or qualified name fails the match.
    static const QRegularExpression einfach(QStringLiteral("^\\s*(\\w+)(\\s+(ASC|DESC))?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    ListenSchluessel schluessel;
    const auto enthalten = [&schluessel](int index) {
        return std::any_of(schluessel.m_spalten.cbegin(), schluessel.m_spalten.cend(),
                           [index](const Spalte& spalte) { return spalte.index == index; });
    };
    for (const QString& teil : ordnung.split(QLatin1Char(','))) {
        const QRegularExpressionMatch treffer = einfach.match(teil);
        // Any part that is not understood gives an empty key with no columns.
        if (!treffer.hasMatch())
            return {};
        bool zahl = false;
        const int stelle = treffer.captured(1).toInt(&zahl);
        // A number is a 1-based place in the select list, so "3 DESC" gives index 2; a name is
        // looked up in the record, giving -1 when absent.
        const int index = zahl ? stelle - 1 : spalten.indexOf(treffer.captured(1));
        if (index < 0 || index >= spalten.count())
            return {};
        // A column named again (the operator's column before the list's own order) decides nothing more.
        if (!enthalten(index))
            schluessel.m_spalten.append({spalten.fieldName(index), index,
                                         treffer.captured(3).compare(QLatin1String("DESC"), Qt::CaseInsensitive) != 0});
    }
    // Unique columns are appended ascending so that the key tells any two rows apart; names
    // missing from the record or already in the key are skipped.
    for (const QString& name : eindeutig)
        if (const int index = spalten.indexOf(name); index >= 0 && !enthalten(index))
            schluessel.m_spalten.append({spalten.fieldName(index), index, true});
    return schluessel;
}

QStringList ListenSchluessel::namen() const
{
    QStringList namen;
    for (const Spalte& spalte : m_spalten)
        namen.append(spalte.name);
    return namen;
}

QVariantList ListenSchluessel::von(const QVector<QVariant>& zeile) const
{
    QVariantList werte;
    for (const Spalte& spalte : m_spalten)
        werte.append(zeile.value(spalte.index));
    return werte;
}

ListenSchluessel::Bedingung ListenSchluessel::danach(const Spalte& spalte, const QVariant& wert, bool aufsteigend)
{
    // From a null key value, ascending means every non-null value follows; descending means
    // nothing follows, since null is lowest, and the empty condition tells kette to add no branch.
    if (wert.isNull())
        return aufsteigend ? Bedingung{spalte.name + QStringLiteral(" IS NOT NULL"), {}} : Bedingung{};
    if (aufsteigend)
        return {spalte.name + QStringLiteral(" > ?"), {wert}};
    // Descending from a value, the lower values follow and then the nulls; %1 appears twice but
    // only one value is bound.
    return {QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(spalte.name), {wert}};
}

ListenSchluessel::Bedingung ListenSchluessel::gleich(const Spalte& spalte, const QVariant& wert)
{
    // Equality with null needs IS NULL, which binds no value.
    if (wert.isNull())
        return {spalte.name + QStringLiteral(" IS NULL"), {}};
    return {spalte.name + QStringLiteral(" = ?"), {wert}};
}

ListenSchluessel::Bedingung ListenSchluessel::kette(const QVariantList& schluessel, bool rueckwaerts,
                                                    bool einschliesslich) const
{
    // After the key: greater in the first column, or equal in it and greater
    // in the second, and so on; each column going its own way.
    QStringList teile;
    QVariantList werte;
    QStringList gleichBis;
    QVariantList gleichWerte;
    // Example with columns a ASC, b DESC, key (1, 2), forward and not inclusive: the result is
    // "((a > ?) OR (a = ? AND (b < ? OR b IS NULL)))" with the values 1, 1, 2.
    for (int i = 0; i < m_spalten.size(); ++i) {
        const Spalte& spalte = m_spalten.at(i);
        const Bedingung weiter = danach(spalte, schluessel.value(i), spalte.aufsteigend != rueckwaerts);
        // A column with nothing after its value adds no branch but still joins the equality prefix
        // for later columns.
        if (!weiter.sql.isEmpty()) {
            teile.append(QStringLiteral("(") + (QStringList(gleichBis) << weiter.sql).join(QStringLiteral(" AND "))
                         + QStringLiteral(")"));
            // Values are bound in placeholder order: first the prefix equalities, then the
            // column's own comparison.
            werte += gleichWerte + weiter.werte;
        }
        const Bedingung selbe = gleich(spalte, schluessel.value(i));
        gleichBis.append(selbe.sql);
        gleichWerte += selbe.werte;
    }
    // Inclusive also admits the row equal to the key in every column.
    if (einschliesslich) {
        teile.append(QStringLiteral("(") + gleichBis.join(QStringLiteral(" AND ")) + QStringLiteral(")"));
        werte += gleichWerte;
    }
    // With no branch at all the condition matches no row, for example when every key value is null
    // and every column is read descending.
    if (teile.isEmpty())
        return {QStringLiteral("1 = 0"), {}};
    return {QStringLiteral("(") + teile.join(QStringLiteral(" OR ")) + QStringLiteral(")"), werte};
}

QList<ListenSchluessel::Bedingung> ListenSchluessel::folgende(const QVariantList& schluessel, bool rueckwaerts,
                                                              bool einschliesslich) const
{
    // The result list together covers the rows after the key; when it has a second entry, that
    // entry holds the rows whose first column is null.
    const Bedingung alle = kette(schluessel, rueckwaerts, einschliesslich);
    const Spalte& erste = m_spalten.constFirst();
    const QVariant wert = schluessel.value(0);
    // A null first value cannot bound a range, so the chain alone is returned.
    if (wert.isNull())
        return {alle};
    // Empty values sort as the lowest in either direction: a walk to lower
    // values ends with them.
    const bool aufwaerts = erste.aufsteigend != rueckwaerts;
    // This adds a plain range test on the first column before the chain. A comparison with null is
    // never true, so the test also drops rows whose first column is null; those rows follow last
    // when walking to lower values, so they come back as a second condition.
    const Bedingung begrenzt{erste.name + (aufwaerts ? QStringLiteral(" >= ? AND ") : QStringLiteral(" <= ? AND "))
                                 + alle.sql,
                             QVariantList{wert} + alle.werte};
    if (aufwaerts)
        return {begrenzt};
    return {begrenzt, {erste.name + QStringLiteral(" IS NULL"), {}}};
}

QString ListenSchluessel::ordnung(bool rueckwaerts, bool ohneIndex) const
{
    QStringList teile;
    for (const Spalte& spalte : m_spalten) {
        // COALESCE(x, x) keeps the first column's values and order but makes it an expression
        // instead of a bare column name; only the first column is wrapped.
        const QString name = teile.isEmpty() && ohneIndex ? QStringLiteral("COALESCE(%1, %1)").arg(spalte.name)
                                                           : spalte.name;
        // A column is DESC exactly when its own direction and rueckwaerts differ, so an ascending
        // column read backwards becomes DESC.
        teile.append(spalte.aufsteigend != rueckwaerts ? name : name + QStringLiteral(" DESC"));
    }
    return teile.join(QStringLiteral(", "));
}
