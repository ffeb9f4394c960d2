/*
 * Turns the rows of the criteria grid into one SELECT, returned as a list of lines.
 * baueSuchAbfrage splits the rows into search rows and sort rows, keeping their order. It checks
 * every field against the dictionary through artDesFelds. It writes each WHERE condition through
 * bedingung, which reads the operator from the row's first two characters and writes the value
 * either as a quoted literal or as a checked number, by the field's kind. Any bad row throws
 * SuchFehler, and no statement is returned. vorgeschlagenesListenFormat chooses which list format
 * the query window preselects.
 */
#include "suche/SuchAbfrage.h"

#include "db/SqlLiteral.h"

#include <QRegularExpression>

namespace {

// An operator's SQL and how its value is written. All three flags default to off, so the plain
// comparisons give only their SQL.
struct Operator
{
    QString sql;
    bool endendMit = false; // texts ending with the value
    bool leer = false;      // IS NULL, the value is ignored
    bool textVergleich = false; // compares the field as text even when it holds numbers
};

// The first two characters of the operator item decide.
Operator operatorVon(const QString& kriterium)
{
    // The criterion is cut to two characters and padded with blanks. The item "=    gleich" gives
    // "= ", "[]    enthaltend" gives "[]" and "...  leer" gives "..". An empty cell gives two
    // blanks and throws below.
    const QString kennung = kriterium.left(2).leftJustified(2, QLatin1Char(' '));
    if (kennung == QLatin1String("= "))
        return {QStringLiteral("= ")};
    if (kennung == QLatin1String("<>"))
        return {QStringLiteral("<> ")};
    if (kennung == QLatin1String("> "))
        return {QStringLiteral("> ")};
    if (kennung == QLatin1String(">="))
        return {QStringLiteral(">= ")};
    if (kennung == QLatin1String("< "))
        return {QStringLiteral("< ")};
    if (kennung == QLatin1String("<="))
        return {QStringLiteral("<= ")};
    if (kennung == QLatin1String("[ "))
        return {QStringLiteral("STARTING WITH "), false, false, true};
    // The only operator whose value goes through sqlEndsWith instead of sqlText.
    if (kennung == QLatin1String("] "))
        return {QStringLiteral("LIKE "), true, false, true};
    if (kennung == QLatin1String("[]"))
        return {QStringLiteral("CONTAINING "), false, false, true};
    if (kennung == QLatin1String("]["))
        return {QStringLiteral("NOT CONTAINING "), false, false, true};
    if (kennung == QLatin1String(".."))
        return {QStringLiteral("IS NULL"), false, true};
    // Reached for anything else, a sort direction item included.
    throw SuchFehler(QStringLiteral("Das Suchkriterium \"%1\" ist unbekannt").arg(kriterium));
}

// A number as the user typed it, once it is known to be one: digits with an
// optional sign and decimal point, nothing else.
QString gepruefteZahl(const SuchKriterium& zeile)
{
    // Accepts "12", "-3.5", ".5" and "7.". Rejects "1e3", "1,5" and an empty value.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    // The trimmed value goes into the statement, so " 42 " becomes 42. The message quotes the
    // value as typed.
    const QString wert = zeile.suchWert.trimmed();
    if (!zahl.match(wert).hasMatch())
        throw SuchFehler(QStringLiteral("Der Suchwert \"%1\" für das Datenfeld %2 ist keine Zahl")
                             .arg(zeile.suchWert, zeile.datenFeld));
    return wert;
}

// A field named with its data source: the competition definitions joined to
// the shooting card have columns of the same names (Bemerkungen).
QString spalte(const QString& suchMaske, const QString& feld)
{
    // For example, ("Standblatt", "Bemerkungen") gives "Standblatt.Bemerkungen". This keeps the
    // field unambiguous after the join in baueSuchAbfrage.
    return suchMaske + QLatin1Char('.') + feld;
}

QString bedingung(const QString& suchMaske, const SuchKriterium& zeile, FeldArt art, SuchZiel ziel)
{
    const Operator op = operatorVon(zeile.kriterium);
    // Only text fields searched for the list ignore case. Labels and number fields compare
    // exactly.
    const bool ohneGrossKlein = art == FeldArt::Text && ziel == SuchZiel::Liste;
    const QString name = spalte(suchMaske, zeile.datenFeld);
    const QString feld = ohneGrossKlein ? QStringLiteral("LOWER(%1)").arg(name) : name;
    // IS NULL never reads the value cell. A number field with a non-numeric value therefore passes
    // here without error.
    if (op.leer)
        return feld + QLatin1Char(' ') + op.sql;
    const auto literal = [&op](const QString& wert) { return op.endendMit ? sqlEndsWith(wert) : sqlText(wert); };
    if (art == FeldArt::Zahl) {
        const QString zahl = gepruefteZahl(zeile);
        // Numbers go in unquoted unless the operator compares text. "= " with " 42 " on StartNr
        // gives "Standblatt.StartNr = 42". "[ " with "42" writes the number through sqlText after
        // STARTING WITH.
        return feld + QLatin1Char(' ') + op.sql + (op.textVergleich ? literal(zahl) : zahl);
    }
    // Both sides lowered, umlauts included, as the database lowers the field.
    return feld + QLatin1Char(' ') + op.sql + literal(ohneGrossKlein ? zeile.suchWert.toLower() : zeile.suchWert);
}

// The dictionary check that keeps field names in the statement to those the data source lists.
// Both search and sort rows go through it.
FeldArt artDesFelds(const QHash<QString, FeldArt>& felder, const QString& feld)
{
    const auto it = felder.constFind(feld);
    if (it == felder.constEnd())
        throw SuchFehler(QStringLiteral("Das Datenfeld \"%1\" gibt es in dieser Suchabfrage nicht").arg(feld));
    return it.value();
}

} // namespace

// toStdString stores UTF-8, and meldung() decodes it with fromUtf8, so umlauts in the message
// survive the round trip.
SuchFehler::SuchFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

FeldArt feldArtVonTyp(const QString& itemTyp)
{
    static const QStringList zahlTypen = {QStringLiteral("INTEGER"), QStringLiteral("SMALLINT"),
                                          QStringLiteral("NUMERIC"), QStringLiteral("DECIMAL"),
                                          QStringLiteral("DOUBLE PRECISION"), QStringLiteral("FLOAT")};
    // Compared trimmed and upper-cased, so "integer " is a number. VARCHAR, DATE and any type not
    // listed count as text.
    return zahlTypen.contains(itemTyp.trimmed().toUpper()) ? FeldArt::Zahl : FeldArt::Text;
}

bool istSortierZeile(const SuchKriterium& zeile)
{
    // Only the first character counts. No search operator item begins with "^" or "v", so the two
    // kinds of row never mix.
    return zeile.kriterium.startsWith(QLatin1Char('^')) || zeile.kriterium.startsWith(QLatin1Char('v'));
}

QString kriteriumArt(const SuchKriterium& zeile)
{
    return istSortierZeile(zeile) ? QStringLiteral("SortierPrioritaet") : QStringLiteral("SuchKriterium");
}

const QStringList& suchOperatoren()
{
    // operatorVon reads only the first two characters of each item, so the spacing after a symbol
    // is part of its meaning. A changed symbol needs the same change there.
    static const QStringList operatoren = {
        QStringLiteral("=    gleich"),
        QStringLiteral("<> ungleich"),
        QStringLiteral(">    grösser als"),
        QStringLiteral(">= grösser oder gleich wie"),
        QStringLiteral("<    kleiner als"),
        QStringLiteral("<= kleiner oder gleich wie"),
        QStringLiteral("[     beginnend mit"),
        QStringLiteral("]     endend mit"),
        QStringLiteral("[]    enthaltend"),
        QStringLiteral("][    nicht enthaltend"),
        QStringLiteral("...  leer"),
    };
    return operatoren;
}

const QStringList& sortierRichtungen()
{
    // baueSuchAbfrage tests only for a leading "v" and sorts every other sort row ascending.
    static const QStringList richtungen = {QStringLiteral("^    aufsteigend"), QStringLiteral("v    absteigend")};
    return richtungen;
}

QStringList baueSuchAbfrage(const QString& suchMaske, const QList<SuchKriterium>& zeilen,
                            const QHash<QString, FeldArt>& felder, SuchZiel ziel)
{
    QList<SuchKriterium> suchZeilen;
    QList<SuchKriterium> sortierZeilen;
    for (const SuchKriterium& zeile : zeilen)
        (istSortierZeile(zeile) ? sortierZeilen : suchZeilen).append(zeile);

    // Every line ends with a blank, so the lines can be joined without a separator.
    QStringList sql = {QStringLiteral("SELECT * FROM ") + suchMaske + QLatin1Char(' ')};
    // Shooting cards are joined with their competition definitions. This is why spalte qualifies
    // every field name.
    if (suchMaske == QLatin1String("Standblatt"))
        sql.append(QStringLiteral("LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) "));

    // One connector for all rows: the one the second row shows.
    static const QStringList oder = {QStringLiteral("ODER"), QStringLiteral("OU"), QStringLiteral("OR")};
    // Only the second search row's connector is read, trimmed and in any of the three languages.
    // Rows "", "ODER", "UND" give OR throughout. With fewer than two search rows no connector is
    // used.
    const QString verknuepfung = suchZeilen.size() > 1 && oder.contains(suchZeilen.at(1).verknuepfung.trimmed())
                                     ? QStringLiteral("OR ")
                                     : QStringLiteral("AND ");
    for (qsizetype i = 0; i < suchZeilen.size(); ++i) {
        const SuchKriterium& zeile = suchZeilen.at(i);
        const FeldArt art = artDesFelds(felder, zeile.datenFeld);
        sql.append((i == 0 ? QStringLiteral("WHERE ") : verknuepfung) + bedingung(suchMaske, zeile, art, ziel)
                   + QLatin1Char(' '));
    }

    if (!sortierZeilen.isEmpty()) {
        QStringList ordnung;
        for (const SuchKriterium& zeile : sortierZeilen) {
            // The result is dropped. The call only rejects a sort field the dictionary lacks.
            artDesFelds(felder, zeile.datenFeld);
            const QString name = spalte(suchMaske, zeile.datenFeld);
            // For example, "v    absteigend" on Name gives "Standblatt.Name DESC".
            ordnung.append(zeile.kriterium.startsWith(QLatin1Char('v')) ? name + QStringLiteral(" DESC") : name);
        }
        sql.append(QStringLiteral("ORDER BY ") + ordnung.join(QStringLiteral(", ")) + QStringLiteral(" ;"));
    }
    return sql;
}

int vorgeschlagenesListenFormat(const QStringList& formate, bool issfModus, int stichNr)
{
    // A number standing alone or ending a word ("Stich 2", "Gruppenrangliste2 kurz"), not "10tels".
    static const QRegularExpression wettkampfNummer(QStringLiteral("([0-9]+)(?![0-9A-Za-z])"));
    const auto passtZumFest = [](const QString& format, bool issf) {
        return format.contains(QLatin1String("ISSF"), Qt::CaseInsensitive) == issf;
    };
    const auto passtZumWettkampf = [stichNr](const QString& format) {
        QRegularExpressionMatchIterator nummern = wettkampfNummer.globalMatch(format);
        QString letzte;
        // The last such number decides, so "Stich 2 Serie 3" counts as competition 3.
        while (nummern.hasNext())
            letzte = nummern.next().captured(1);
        // A format with no number suits every competition.
        return letzte.isEmpty() || letzte.toInt() == stichNr;
    };
    // In ISSF mode the ISSF formats first, then the others; else only the others.
    const QList<bool> durchgaenge = issfModus ? QList<bool>{true, false} : QList<bool>{false};
    // Exact competition matches are tried before any match to the festival alone. Example: not in
    // ISSF mode, stichNr 3, formats "Rangliste ISSF", "Rangliste Stich 2", "Rangliste Stich 3".
    // The first fails the ISSF test, the second has number 2, so the result is 2.
    for (const bool wettkampfGenau : {true, false})
        for (const bool issf : durchgaenge)
            for (qsizetype i = 0; i < formate.size(); ++i)
                if (passtZumFest(formate.at(i), issf) && (!wettkampfGenau || passtZumWettkampf(formate.at(i))))
                    return int(i);
    // Nothing suits, as with only ISSF formats outside ISSF mode. The first format is then offered
    // anyway.
    return formate.isEmpty() ? -1 : 0;
}
