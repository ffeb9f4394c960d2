/*
 * Turns one search of the registration mask into a WHERE clause. The mask control names a row of
 * felder, which gives the column and how its value is compared: TextKlein columns in lower case on
 * both sides, numbers unquoted, and "ends with" as a LIKE pattern. suchBedingung handles the empty
 * test and the name-with-first-name case before vergleich builds the rest. zahlErwartet lets the
 * mask check a number before searching.
 */
#include "registrierung/SchuetzenSuche.h"

#include "db/SqlLiteral.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

enum class Art {
    TextKlein, // compared in lower case on both sides
    Text,
    Zahl,      // unquoted number, NULL when empty
};

struct Feld
{
    const char* control;
    const char* spalte;
    Art art;
};

// A control not listed here gets no condition, because feldVon returns null for it.
constexpr Feld felder[] = {
    {"SchuetzeJahrgang", "Jahrgang", Art::Zahl},
    {"SchuetzeAlterskategorie", "Alterskat", Art::Text},
    {"SchuetzeName", "Name", Art::TextKlein},
    {"SchuetzeVorname", "Vorname", Art::TextKlein},
    {"Bemerkungen", "Bemerkungen", Art::TextKlein},
    {"SchuetzeStrasse", "Strasse", Art::TextKlein},
    {"SchuetzePLZ", "PLZ", Art::Text},
    {"SchuetzeOrt", "Ort", Art::TextKlein},
    {"Tel", "Tel", Art::Text},
    {"Mail", "Mail", Art::Text},
    {"SchuetzeDatum", "SDatum", Art::Text},
    {"Dame", "Dame", Art::Zahl},
    {"GesamtResultat", "GesamtResultat", Art::Zahl},
    {"TotalDoppel", "TotalDoppel", Art::Zahl},
    {"TotalMunition", "TotalMunition", Art::Zahl},
};

// The number a numeric field is compared with: NULL when it is empty, none
// when its content is no number.
std::optional<QString> suchZahl(const QString& wert)
{
    const QString text = wert.trimmed();
    // For example, an empty or blank field gives NULL, " 12 " gives the whole number 12, and "abc"
    // gives none.
    if (text.isEmpty())
        return QStringLiteral("NULL");
    bool ok = false;
    const qint64 ganzzahl = text.toLongLong(&ok);
    if (ok)
        return sqlNumber(ganzzahl);
    // The C locale makes the decimal point a dot on every system. Text such as inf that parses to
    // a value that is not finite counts as no number.
    const double dezimal = QLocale::c().toDouble(text, &ok);
    if (ok && std::isfinite(dezimal))
        return sqlNumber(dezimal, 3);
    return std::nullopt;
}

QString zahl(const QString& wert)
{
    // A text that is no number becomes a quoted text literal.
    return suchZahl(wert).value_or(sqlText(wert));
}

const Feld* feldVon(const QString& control)
{
    // A linear search by control name; the first match wins.
    for (const Feld& f : felder)
        if (control == QLatin1String(f.control))
            return &f;
    return nullptr;
}

QString vergleich(const Feld& feld, SuchOperator suchOperator, const QString& wert)
{
    const QString spalte = QLatin1String(feld.spalte);
    const bool endetMit = suchOperator == SuchOperator::EndetMit;
    switch (feld.art) {
    case Art::TextKlein:
        if (endetMit)
            return QStringLiteral("WHERE LOWER(%1) LIKE %2 ").arg(spalte, sqlEndsWith(wert, true));
        return QStringLiteral("WHERE LOWER(%1) %2LOWER(%3) ").arg(spalte, operatorText(suchOperator), sqlText(wert));
    case Art::Text:
        if (endetMit)
            return QStringLiteral("WHERE %1 LIKE %2 ").arg(spalte, sqlEndsWith(wert));
        return QStringLiteral("WHERE %1 %2%3 ").arg(spalte, operatorText(suchOperator), sqlText(wert));
    // Numbers leave the switch and are built after it with the unquoted number or NULL from zahl.
    case Art::Zahl:
        break;
    }
    return QStringLiteral("WHERE %1 %2%3 ").arg(spalte, operatorText(suchOperator), zahl(wert));
}

} // namespace

// Maps each operator to its SQL text. BeginntMit, Enthaelt and EnthaeltNicht map to Firebird's
// STARTING WITH, CONTAINING and NOT CONTAINING.
QString operatorText(SuchOperator suchOperator)
{
    switch (suchOperator) {
    case SuchOperator::Gleich: return QStringLiteral("= ");
    case SuchOperator::Ungleich: return QStringLiteral("<> ");
    case SuchOperator::Groesser: return QStringLiteral("> ");
    case SuchOperator::GroesserGleich: return QStringLiteral(">= ");
    case SuchOperator::Kleiner: return QStringLiteral("< ");
    case SuchOperator::KleinerGleich: return QStringLiteral("<= ");
    case SuchOperator::BeginntMit: return QStringLiteral("STARTING WITH ");
    case SuchOperator::Enthaelt: return QStringLiteral("CONTAINING ");
    case SuchOperator::EnthaeltNicht: return QStringLiteral("NOT CONTAINING ");
    case SuchOperator::EndetMit:
    case SuchOperator::Leer: break;
    }
    return {};
}

bool istVergleich(SuchOperator suchOperator)
{
    return suchOperator == SuchOperator::Gleich || suchOperator == SuchOperator::Ungleich
           || suchOperator == SuchOperator::Groesser || suchOperator == SuchOperator::GroesserGleich
           || suchOperator == SuchOperator::Kleiner || suchOperator == SuchOperator::KleinerGleich;
}

// The empty test comes before every other case, for any kind of field.
QString suchBedingung(const QString& feld, SuchOperator suchOperator, const QString& wert, const QString& name)
{
    const Feld* f = feldVon(feld);
    if (!f)
        return {};
    const QString spalte = QLatin1String(f->spalte);
    if (suchOperator == SuchOperator::Leer) {
        // The program stores an empty text field as '', not as NULL.
        if (f->art == Art::Zahl)
            return QStringLiteral("WHERE %1 IS NULL ").arg(spalte);
        return QStringLiteral("WHERE ( %1 IS NULL OR %1 = '' ) ").arg(spalte);
    }
    // With a name in the mask, an equality search on the first name matches both names
    // case-insensitively. For example, "Muster" and "anna" give LOWER(Name) = LOWER of the literal
    // for Muster and LOWER(Vorname) = LOWER of the literal for anna.
    if (feld == QLatin1String("SchuetzeVorname") && suchOperator == SuchOperator::Gleich && !name.isEmpty())
        return QStringLiteral("WHERE LOWER(Name)    = LOWER(%1) AND   LOWER(Vorname) = LOWER(%2) ")
            .arg(sqlText(name), sqlText(wert));
    return vergleich(*f, suchOperator, wert);
}

// True only for a number field, with an operator other than Leer, whose non-empty content is no
// number. "abc" on Jahrgang gives true; an empty field gives false, since it compares with NULL.
bool zahlErwartet(const QString& feld, SuchOperator suchOperator, const QString& wert)
{
    const Feld* f = feldVon(feld);
    return f && f->art == Art::Zahl && suchOperator != SuchOperator::Leer && !suchZahl(wert);
}
