/*
 * Checks an item typed into the dictionary mask and builds the CREATE TABLE lines for a described
 * table. PruefeOstraItem reports problems as message text instead of throwing. It first collects
 * the missing required fields, then runs type-specific number checks that stop at the first
 * failure, and rewrites length or decimals to fit the type. TabellenAnweisung turns stored items,
 * already in creation order, into statement lines and adds a PRIMARY KEY clause from the fields
 * numbered above 0. istSqlName lets callers refuse names that cannot go unquoted into that
 * statement.
 */
#include "TOstraItemRegeln.h"

#include "db/SqlLiteral.h"

#include <QRegularExpression>

const QStringList& ostraTypen()
{
    // Built once on the first call and handed out by reference, so every caller sees the same
    // list.
    static const QStringList typen = {
        QStringLiteral("CHAR"),      QStringLiteral("VARCHAR"),          QStringLiteral("NCHAR"),
        QStringLiteral("VARYING"),   QStringLiteral("INTEGER"),          QStringLiteral("SMALLINT"),
        QStringLiteral("NUMERIC"),   QStringLiteral("DECIMAL"),          QStringLiteral("DOUBLE PRECISION"),
        QStringLiteral("FLOAT"),     QStringLiteral("DATE"),             QStringLiteral("TIME"),
        QStringLiteral("TIMESTAMP"), QStringLiteral("BLOB"),             QStringLiteral("BOOLEAN"),
    };
    return typen;
}

bool istZeichenTyp(const QString& typ)
{
    return typ == QLatin1String("CHAR") || typ == QLatin1String("VARCHAR") || typ == QLatin1String("NCHAR") ||
           typ == QLatin1String("VARYING");
}

std::optional<int> ganzeZahl(const QString& text)
{
    bool ok = false;
    // Trimming makes " 12 " give 12; an empty or non-numeric text leaves ok false and yields
    // nullopt.
    const int zahl = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(zahl) : std::nullopt;
}

QString keineGanzeZahl(const QString& text)
{
    return QStringLiteral("\"%1\" ist keine gültige ganze Zahl").arg(text);
}

QStringList PruefeOstraItem(OstraItemEingabe& e)
{
    QStringList meldungen;
    // An empty table name hides an empty order. The type is checked on its own, so at most two
    // messages come back together here.
    if (e.tabelle.isEmpty())
        meldungen << QStringLiteral("Der TabellenName darf nicht leer sein");
    else if (e.reihenfolge.isEmpty())
        meldungen << QStringLiteral("Die Reihenfolge (alfanumerisch) darf nicht leer sein");
    if (e.typ.isEmpty())
        meldungen << QStringLiteral("Der Typ darf nicht leer sein");
    if (!meldungen.isEmpty())
        return meldungen;

    // A number that is typed but is none ends the checks with its own message.
    const auto zahl = [&meldungen](const QString& text) -> std::optional<int> {
        const std::optional<int> wert = ganzeZahl(text);
        if (!wert)
            meldungen << keineGanzeZahl(text);
        return wert;
    };

    // The length is required for every type, even one whose length is then replaced by "1".
    if (e.laenge.isEmpty())
        return {QStringLiteral("Die Länge darf nicht leer sein")};
    if (istZeichenTyp(e.typ)) {
        // A character type stores decimals "0", whatever was typed.
        e.dezimalen = QStringLiteral("0");
        const std::optional<int> laenge = zahl(e.laenge);
        if (!laenge)
            return meldungen;
        // For example, a length of "0" passes the number check but is refused here.
        if (*laenge <= 0)
            return {QStringLiteral("Die Länge muss grösser als 0 sein")};
    } else if (e.typ == QLatin1String("DECIMAL")) {
        const std::optional<int> laenge = zahl(e.laenge);
        if (!laenge)
            return meldungen;
        if (*laenge <= 0)
            return {QStringLiteral("Die Länge muss grösser als 0 sein")};
        if (e.dezimalen.isEmpty())
            return {QStringLiteral("Die Dezimalen dürfen nicht leer sein")};
        const std::optional<int> dezimalen = zahl(e.dezimalen);
        if (!dezimalen)
            return meldungen;
        if (*dezimalen < 0)
            return {QStringLiteral("Die Dezimalen müssen 0 oder grösser sein")};
    } else {
        // Any type other than the character types and DECIMAL stores length "1". Its decimals stay
        // as typed.
        e.laenge = QStringLiteral("1");
    }

    if (e.pmkNr.isEmpty())
        return {QStringLiteral("Die PMKNr darf nicht leer sein")};
    const std::optional<int> pmkNr = zahl(e.pmkNr);
    if (!pmkNr)
        return meldungen;
    // 0 means the field is not part of the key; 10 or -1 is refused.
    if (*pmkNr < 0 || *pmkNr > 9)
        return {QStringLiteral("Die PMK-Nr. muss zwischen 0 (kein PMK) und 9 sein")};
    // Unused decimals are not checked, but what is stored must be a number.
    if (!e.dezimalen.isEmpty())
        zahl(e.dezimalen);
    return meldungen;
}

QString bedingungLiteral(const QString& bedingung)
{
    // With no condition, the column gets SQL NULL rather than an empty string.
    return bedingung.isEmpty() ? QStringLiteral("NULL") : sqlText(bedingung);
}

bool istSqlName(const QString& name)
{
    // Compiled once. For example, "Ostra_1" matches, while "1Tab" and "Tab-1" do not.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return muster.match(name).hasMatch();
}

QStringList TabellenAnweisung(const QString& tabelle, const QList<OstraItem>& items)
{
    QStringList zeilen = {QStringLiteral("CREATE TABLE ") + tabelle + QLatin1Char('(')};
    // Key fields are counted first, because the last field line ends the statement only when no
    // key clause follows.
    qsizetype schluesselFelder = 0;
    for (const OstraItem& item : items)
        if (item.pmkNr > 0)
            ++schluesselFelder;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const OstraItem& item = items.at(i);
        QString typ = item.typ;
        if (istZeichenTyp(item.typ))
            typ = QStringLiteral("%1(%2)").arg(item.typ, QString::number(item.laenge));
        else if (item.typ == QLatin1String("DECIMAL"))
            typ = QStringLiteral("DECIMAL(%1,%2)").arg(QString::number(item.laenge), QString::number(item.dezimalen));
        const bool letztes = i == items.size() - 1 && schluesselFelder == 0;
        zeilen.append(item.name + QLatin1Char(' ') + typ + QLatin1Char(' ') + item.bedingung +
                      (letztes ? QStringLiteral(");") : QStringLiteral(",")));
    }
    if (schluesselFelder > 0) {
        zeilen.append(QStringLiteral("PRIMARY KEY ("));
        for (const OstraItem& item : items)
            if (item.pmkNr > 0)
                zeilen.append(item.name + (item.pmkNr < schluesselFelder ? QStringLiteral(",") : QStringLiteral("));")));
    }
    return zeilen;
}
