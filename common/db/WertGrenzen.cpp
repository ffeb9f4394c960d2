/*
 * Checks bound values against the engine's parameter descriptions before a statement runs, and
 * names the column of a refusal after one. pruefeWertGrenzen pairs placeholders with values by
 * position and throws DatabaseError with the engine's codes -802 or -413. The column is the one
 * PlatzhalterSpalten gives for that placeholder index. abgelehnteWerte reads the engine's message
 * and keeps a column only when every fitting value points to the same one.
 */
#include "db/WertGrenzen.h"

#include "db/DatabaseError.h"
#include "db/PlatzhalterSpalten.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Art = ParameterBeschreibung::Art;

// Characters as the engine counts them: a pair of UTF-16 halves is one.
int zeichenZahl(const QString& text)
{
    // Example: "a" followed by one emoji is 3 UTF-16 units, one of them a low surrogate, so it
    // counts 2.
    return int(text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); }));
}

// Whether the driver can turn the text into the parameter's kind; an empty
// text it takes as 0, as it always did.
bool passtZurArt(const QString& text, Art art)
{
    // Blank or whitespace-only text passes for every kind.
    if (text.trimmed().isEmpty())
        return true;
    bool ok = true;
    switch (art) {
    case Art::Ganzzahl:
        // The text is trimmed first, so " 12 " passes as a whole number.
        text.trimmed().toLongLong(&ok);
        return ok;
    case Art::Dezimal:
        text.trimmed().toDouble(&ok);
        return ok;
    case Art::Datum:
        // A date passes as either a date-time or a date text, in whichever form QVariant converts.
        return QVariant(text).toDateTime().isValid() || QVariant(text).toDate().isValid();
    default:
        return true;
    }
}

} // namespace

void pruefeWertGrenzen(const QList<ParameterBeschreibung>& parameter, const QVariantList& werte, const QString& sql)
{
    // Only the pairs both lists have are checked; extra values or placeholders pass unchecked.
    for (int i = 0; i < std::min(int(parameter.size()), int(werte.size())); ++i) {
        const QVariant& wert = werte.at(i);
        const ParameterBeschreibung& p = parameter.at(i);
        // A limit of 0 or less means none is known. Example: with groesste 999.99, a bound -1000
        // gives 1000 > 999.99 and is refused.
        if (p.groesste > 0 && !wert.isNull()) {
            bool zahl = false;
            // A text that is not a number gives zahl false and skips this check.
            const double betrag = std::abs(wert.toDouble(&zahl));
            if (zahl && betrag > p.groesste)
                throw DatabaseError(QStringLiteral("numeric value is out of range"), sql, QStringLiteral("-802"),
                                    PlatzhalterSpalten(sql).value(i));
        }
        // Only text values go on to the length and kind checks.
        if (wert.typeId() != QMetaType::QString)
            continue;
        const QString text = wert.toString();
        if (p.art == Art::Text) {
            // Cheap first: a text of no more UTF-16 units than the column's characters fits.
            if (p.zeichen <= 0 || text.size() <= p.zeichen || zeichenZahl(text) <= p.zeichen)
                continue;
            throw DatabaseError(QStringLiteral("string right truncation - expected length %1, actual %2")
                                    .arg(QString::number(p.zeichen), QString::number(zeichenZahl(text))),
                                sql, QStringLiteral("-802"), PlatzhalterSpalten(sql).value(i));
        }
        // A text bound to a number or date parameter that does not convert is refused as the
        // engine would, with -413.
        if (!passtZurArt(text, p.art))
            throw DatabaseError(QStringLiteral("conversion error from string \"%1\"").arg(text), sql,
                                QStringLiteral("-413"), PlatzhalterSpalten(sql).value(i));
    }
}

DatabaseError abgelehnteWerte(const QSqlError& fehler, const QString& sql,
                              const QList<ParameterBeschreibung>& parameter, const QVariantList& werte)
{
    const QString meldung = fehler.text();
    // Collects the column of each value the test accepts. The column counts only when all matches
    // name the same one; no match or several columns gives empty text.
    const auto spalteVon = [&sql, &werte, anzahl = std::min(parameter.size(), werte.size())](
                               const std::function<bool(const QVariant&)>& passt) {
        QStringList spalten;
        for (qsizetype i = 0; i < anzahl; ++i)
            if (passt(werte.at(i)))
                spalten.append(PlatzhalterSpalten(sql).value(int(i)));
        spalten.removeDuplicates();
        return spalten.size() == 1 ? spalten.constFirst() : QString();
    };
    QString spalte;
    static const QRegularExpression umwandlung(QStringLiteral("conversion error from string \"(.*)\""));
    // The greedy capture takes everything up to the last quote of the message.
    if (const QRegularExpressionMatch treffer = umwandlung.match(meldung); treffer.hasMatch()) {
        spalte = spalteVon([wert = treffer.captured(1)](const QVariant& gebunden) {
            // Compared as text, so a number bound as 12 matches a message naming "12".
            return !gebunden.isNull() && gebunden.toString() == wert;
        });
    } else if (meldung.contains(QLatin1String("transliterate"), Qt::CaseInsensitive)
               || meldung.contains(QLatin1String("Malformed string"), Qt::CaseInsensitive)) {
        // Only the 8-bit columns refuse characters: the text beyond them names the column.
        spalte = spalteVon([](const QVariant& gebunden) {
            if (gebunden.typeId() != QMetaType::QString)
                return false;
            const QString text = gebunden.toString();
            // A character above U+00FF is one an 8-bit column cannot take.
            return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; });
        });
    }
    // The engine's message and native code stay as they were; only the column is added.
    return DatabaseError(meldung, sql, fehler.nativeErrorCode(), spalte);
}
