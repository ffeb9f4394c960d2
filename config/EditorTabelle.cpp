/*
 * Turns what a user typed into an editor's controls into SQL literals for a table's columns, and
 * builds the SELECT, INSERT, UPDATE OR INSERT, UPDATE and DELETE statements of a table from those
 * literals. EditorFeld factories describe a column (kind, length, scale, key flag, literal for
 * empty input), and EditorTabelle holds the fields in their order. sqlWertAusEingabe checks one
 * input and throws EingabeFehler with a message naming the field. The statement builders then look
 * up literals in a Werte map by column name and return each statement as a list of lines, any
 * WHERE built from the key columns joined by AND.
 */
#include "EditorTabelle.h"

#include "db/SqlLiteral.h"
#include "text/ProgrammSprache.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

EditorFeld EditorFeld::text(const QString& spalte, int laenge, const QString& bezeichnung)
{
    return {.spalte = spalte, .art = FeldArt::Text, .bezeichnung = bezeichnung, .laenge = laenge};
}

EditorFeld EditorFeld::ganzzahl(const QString& spalte, const QString& bezeichnung)
{
    return {.spalte = spalte, .art = FeldArt::Ganzzahl, .bezeichnung = bezeichnung};
}

EditorFeld EditorFeld::dezimal(const QString& spalte, int stellen, int anzeigeStellen, const QString& bezeichnung)
{
    return {.spalte = spalte,
            .art = FeldArt::Dezimal,
            .bezeichnung = bezeichnung,
            .stellen = stellen,
            .anzeigeStellen = anzeigeStellen};
}

EditorFeld EditorFeld::jaNein(const QString& spalte)
{
    // A check box has no label of its own, so the column name serves as the name used in messages.
    return {.spalte = spalte, .art = FeldArt::JaNein, .bezeichnung = spalte};
}

EditorFeld EditorFeld::datum(const QString& spalte, const QString& bezeichnung)
{
    return {.spalte = spalte, .art = FeldArt::Datum, .bezeichnung = bezeichnung};
}

EditorFeld EditorFeld::uhrzeit(const QString& spalte, const QString& bezeichnung)
{
    return {.spalte = spalte, .art = FeldArt::Uhrzeit, .bezeichnung = bezeichnung};
}

// Like mitPraezision and leerAls, this changes a copy and leaves the field unchanged, so the
// modifiers can be chained onto a factory call.
EditorFeld EditorFeld::alsSchluessel() const
{
    EditorFeld feld = *this;
    feld.schluessel = true;
    return feld;
}

EditorFeld EditorFeld::mitPraezision(int ziffern) const
{
    EditorFeld feld = *this;
    feld.praezision = ziffern;
    return feld;
}

EditorFeld EditorFeld::leerAls(const QString& literal) const
{
    EditorFeld feld = *this;
    feld.leerWert = literal;
    return feld;
}

// Returns the first field whose column name matches exactly, or nullptr. The pointer points into
// felder and stays valid only while felder is not changed.
const EditorFeld* EditorTabelle::feld(const QString& spalte) const
{
    for (const EditorFeld& f : felder)
        if (f.spalte == spalte)
            return &f;
    return nullptr;
}

// The key columns in the order of felder; every WHERE clause below compares exactly these columns.
QStringList EditorTabelle::schluesselSpalten() const
{
    QStringList spalten;
    for (const EditorFeld& f : felder)
        if (f.schluessel)
            spalten.append(f.spalte);
    return spalten;
}

EingabeFehler::EingabeFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

namespace {

// More typed decimals than this carry no meaning for any column.
constexpr int hoechsteLiteralStellen = 9;

QString ganzzahlLiteral(const EditorFeld& feld, const QString& eingabe)
{
    return sqlNumber(ganzeZahl(feld.bezeichnung, eingabe));
}

QString dezimalLiteral(const EditorFeld& feld, const QString& eingabe)
{
    // Only a point is accepted as the separator, so "3,5" fails here before it is parsed.
    if (!istPunktDezimalzahl(eingabe))
        throw EingabeFehler(programmText(995, QStringLiteral("Im Feld \"%1\" muss eine Zahl mit Dezimalpunkt \".\" stehen"))
                                .arg(feld.bezeichnung));
    const double wert = QLocale::c().toDouble(eingabe);
    // praezision minus stellen is the number of integer digits allowed: with praezision 5 and
    // stellen 2, 999.99 passes and 1000 fails.
    if (std::fabs(wert) >= std::pow(10.0, feld.praezision - feld.stellen))
        throw EingabeFehler(programmText(996, QStringLiteral("Die Zahl im Feld \"%1\" ist zu gross")).arg(feld.bezeichnung));
    const qsizetype punkt = eingabe.indexOf(QLatin1Char('.'));
    // "12.345" has its point at index 2 in 6 characters, giving 3 places; "12." gives 0.
    const int getippteStellen = punkt < 0 ? 0 : int(eingabe.size() - punkt - 1);
    // As many places as typed, so the database rounds the exact decimal number.
    return sqlNumber(wert, qMin(getippteStellen, hoechsteLiteralStellen));
}

// The engine reads ISO dates and times whatever its dialect.
QString zeitLiteral(const EditorFeld& feld, const QString& eingabe)
{
    const QString literal = feld.art == FeldArt::Datum
        ? getipptesDatum(eingabe).toString(Qt::ISODate)
        : getippteUhrzeit(eingabe).toString(QStringLiteral("HH:mm:ss"));
    // An invalid date or time converts to an empty string, which is what triggers the error here.
    if (literal.isEmpty())
        throw EingabeFehler(QStringLiteral("Im Feld \"%1\" muss %2 stehen")
                                .arg(feld.bezeichnung, feld.art == FeldArt::Datum ? QStringLiteral("ein Datum (TT.MM.JJJJ)")
                                                                                  : QStringLiteral("eine Zeit (hh:mm)")));
    return sqlText(literal);
}

} // namespace

bool istPunktDezimalzahl(const QString& zahl)
{
    // Accepts "5", "5.", ".5" and "-1.25"; rejects an empty string, "1,5" and "1e3".
    static const QRegularExpression dezimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return dezimal.match(zahl).hasMatch();
}

QDate getipptesDatum(const QString& eingabe)
{
    // One-digit days and months are accepted, and the year must have four digits.
    return QDate::fromString(eingabe.trimmed(), QStringLiteral("d.M.yyyy"));
}

QTime getippteUhrzeit(const QString& eingabe)
{
    // The hour may have one or two digits, the minutes must have two, and seconds are not
    // accepted.
    return QTime::fromString(eingabe.trimmed(), QStringLiteral("h:mm"));
}

qint32 ganzeZahl(const QString& bezeichnung, const QString& eingabe)
{
    const QString zahl = eingabe.trimmed();
    if (zahl.isEmpty())
        throw EingabeFehler(programmText(993, QStringLiteral("Das Feld \"%1\" darf nicht leer sein")).arg(bezeichnung));
    static const QRegularExpression ganzzahl(QStringLiteral("^[+-]?[0-9]+$"));
    if (!ganzzahl.match(zahl).hasMatch())
        throw EingabeFehler(programmText(994, QStringLiteral("Im Feld \"%1\" muss eine ganze Zahl stehen")).arg(bezeichnung));
    bool ok = false;
    // Digit strings too long for 64 bits make ok false and are reported as too large. The 32-bit
    // bounds then reject values such as "2147483648".
    const qint64 wert = zahl.toLongLong(&ok);
    if (!ok || wert > std::numeric_limits<qint32>::max() || wert < std::numeric_limits<qint32>::min())
        throw EingabeFehler(programmText(996, QStringLiteral("Die Zahl im Feld \"%1\" ist zu gross")).arg(bezeichnung));
    return qint32(wert);
}

QString sqlWertAusEingabe(const EditorFeld& feld, const QString& eingabe)
{
    // Numbers are trimmed and may fall back to leerWert. Text is neither trimmed nor defaulted.
    // Dates and times have no empty fallback, so empty input for them fails.
    switch (feld.art) {
    case FeldArt::JaNein:
        // Any value other than "1" is stored as 0.
        return sqlNumber(eingabe == QLatin1String("1") ? 1 : 0);
    case FeldArt::Text:
        // A laenge of zero or less means the length is not checked.
        if (feld.laenge > 0 && eingabe.size() > feld.laenge)
            throw EingabeFehler(programmText(997, QStringLiteral("Der Text im Feld \"%1\" ist zu lang (höchstens %2 Zeichen)"))
                                    .arg(feld.bezeichnung, QString::number(feld.laenge)));
        return sqlText(eingabe);
    case FeldArt::Datum:
    case FeldArt::Uhrzeit:
        return zeitLiteral(feld, eingabe);
    case FeldArt::Ganzzahl:
    case FeldArt::Dezimal:
        break;
    }
    const QString zahl = eingabe.trimmed();
    if (zahl.isEmpty() && !feld.leerWert.isEmpty())
        return feld.leerWert;
    if (zahl.isEmpty())
        throw EingabeFehler(programmText(993, QStringLiteral("Das Feld \"%1\" darf nicht leer sein")).arg(feld.bezeichnung));
    return feld.art == FeldArt::Ganzzahl ? ganzzahlLiteral(feld, zahl) : dezimalLiteral(feld, zahl);
}

QString anzeigeText(const EditorFeld& feld, const QVariant& wert)
{
    // A NULL column leaves the control blank, whatever the field's kind.
    if (wert.isNull())
        return {};
    switch (feld.art) {
    case FeldArt::Dezimal:
        // QString::number ignores the locale, so the point shown is the same one dezimalLiteral
        // demands: 2.5 with two display places shows as "2.50".
        return QString::number(wert.toDouble(), 'f', feld.anzeigeStellen);
    case FeldArt::Ganzzahl:
    case FeldArt::JaNein:
        return QString::number(wert.toLongLong());
    case FeldArt::Datum:
        return wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case FeldArt::Uhrzeit:
        return wert.toTime().toString(QStringLiteral("HH:mm"));
    case FeldArt::Text:
        break;
    }
    return wert.toString();
}

QStringList gridAbfrage(const EditorTabelle& tabelle)
{
    // ordnung is inserted as it is, so it may name several columns or a direction.
    return {QStringLiteral("SELECT * FROM %1").arg(tabelle.name),
            QStringLiteral("ORDER BY %1 ;").arg(tabelle.ordnung)};
}

QString schluesselBedingung(const EditorTabelle& tabelle, const Werte& werte)
{
    QStringList vergleiche;
    for (const QString& spalte : tabelle.schluesselSpalten())
        vergleiche.append(spalte + QStringLiteral(" = ") + werte.value(spalte));
    // With keys A and B this gives "WHERE A = 1 AND B = 'x' ;", using the literals from werte.
    return QStringLiteral("WHERE ") + vergleiche.join(QStringLiteral(" AND ")) + QStringLiteral(" ;");
}

QStringList existenzAbfrage(const EditorTabelle& tabelle, const Werte& werte)
{
    return {QStringLiteral("SELECT %1 FROM %2").arg(tabelle.schluesselSpalten().join(QStringLiteral(", ")),
                                                    tabelle.name),
            schluesselBedingung(tabelle, werte)};
}

namespace {

QPair<QString, QString> spaltenUndWerte(const EditorTabelle& tabelle, const Werte& werte)
{
    QStringList spalten;
    QStringList literale;
    // Key fields are included and both lists follow felder, so each column lines up with its
    // literal.
    for (const EditorFeld& feld : tabelle.felder) {
        spalten.append(feld.spalte);
        literale.append(werte.value(feld.spalte));
    }
    return {spalten.join(QStringLiteral(", ")), literale.join(QStringLiteral(", "))};
}

} // namespace

QStringList einfuegeAnweisung(const EditorTabelle& tabelle, const Werte& werte)
{
    const auto [spalten, literale] = spaltenUndWerte(tabelle, werte);
    return {QStringLiteral("INSERT INTO %1 (%2)").arg(tabelle.name, spalten),
            QStringLiteral("VALUES (%1) ;").arg(literale)};
}

QStringList updateOrInsertAnweisung(const EditorTabelle& tabelle, const Werte& werte)
{
    const auto [spalten, literale] = spaltenUndWerte(tabelle, werte);
    // Without a MATCHING clause, Firebird matches the row on the table's primary key, not on the
    // fields flagged as keys here.
    return {QStringLiteral("UPDATE OR INSERT INTO %1 (%2)").arg(tabelle.name, spalten),
            QStringLiteral("VALUES (%1) ;").arg(literale)};
}

QStringList aenderungsAnweisung(const EditorTabelle& tabelle, const Werte& werte)
{
    QStringList zuweisungen;
    for (const EditorFeld& feld : tabelle.felder)
        if (!feld.schluessel)
            zuweisungen.append(feld.spalte + QStringLiteral(" = ") + werte.value(feld.spalte));
    // When every field is a key there is nothing to SET, and the empty list tells the caller to
    // run no update.
    if (zuweisungen.isEmpty())
        return {};
    return {QStringLiteral("UPDATE %1 SET %2").arg(tabelle.name, zuweisungen.join(QStringLiteral(", "))),
            schluesselBedingung(tabelle, werte)};
}

QStringList loeschAnweisung(const EditorTabelle& tabelle, const Werte& werte)
{
    // Removes only the row or rows whose key columns equal the given literals.
    return {QStringLiteral("DELETE FROM %1").arg(tabelle.name), schluesselBedingung(tabelle, werte)};
}
