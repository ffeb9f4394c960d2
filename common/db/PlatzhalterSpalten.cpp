/*
 * Maps each "?" of a statement to a column name by matching its text. Literals and comments are
 * blanked first. An INSERT … VALUES is then read by its column list position, and any other
 * statement by the comparison or assignment just before each placeholder. teile splits lists at
 * top-level commas and spaltenName strips quoting and table prefixes.
 */
#include "db/PlatzhalterSpalten.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The statement with the insides of its text literals, quoted names and
// comments blanked, so that a "?" or a comma there counts for nothing.
QString ohneLiterale(const QString& sql)
{
    // Blanking replaces character by character, so the result keeps the statement's length and
    // positions.
    QString blank = sql;
    for (qsizetype i = 0; i < blank.size(); ++i) {
        const QChar c = blank.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype ende = i + 1;
            while (ende < blank.size()) {
                // A doubled quote inside stands for one.
                if (blank.at(ende) == c && (ende + 1 >= blank.size() || blank.at(ende + 1) != c))
                    break;
                // A doubled quote is stepped over by two: in 'a''b' the scan passes the inner pair
                // and stops at the last quote.
                ende += blank.at(ende) == c ? 2 : 1;
            }
            // Only single-quoted text is blanked; a double-quoted name is stepped over but kept,
            // so spaltenName can still read it.
            if (c == QLatin1Char('\''))
                for (qsizetype j = i + 1; j < ende && j < blank.size(); ++j)
                    blank[j] = QLatin1Char(' ');
            // i lands on the closing quote, or on the end when it is missing; the loop's increment
            // moves past it.
            i = ende;
        } else if (blank.mid(i, 2) == QLatin1String("--")) {
            for (; i < blank.size() && blank.at(i) != QLatin1Char('\n'); ++i)
                blank[i] = QLatin1Char(' ');
        }
    }
    return blank;
}

// E.g. ' t."Name" ' gives Name: trimmed, quotes removed, the part after the last dot kept.
QString spaltenName(QString name)
{
    name = name.trimmed();
    name.remove(QLatin1Char('"'));
    return name.section(QLatin1Char('.'), -1);
}

// Splits at the commas outside parentheses.
QStringList teile(const QString& liste)
{
    QStringList teile;
    int tiefe = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QChar c = liste.at(i);
        // The depth keeps commas inside calls together, so COALESCE(?, 0) stays one part.
        tiefe += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char(',') && tiefe == 0) {
            teile.append(liste.mid(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    // The last part is always appended, so an empty list yields one empty part.
    teile.append(liste.mid(anfang));
    return teile;
}

} // namespace

QStringList PlatzhalterSpalten(const QString& sql)
{
    const QString text = ohneLiterale(sql);
    QStringList spalten;
    static const QRegularExpression einfuegen(
        QStringLiteral("^\\s*(?:UPDATE\\s+OR\\s+)?INSERT\\s+INTO\\s+[\\w\"$.]+\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch treffer = einfuegen.match(text); treffer.hasMatch()) {
        const QStringList namen = teile(treffer.captured(1));
        const QStringList werte = teile(treffer.captured(2));
        for (qsizetype i = 0; i < werte.size(); ++i) {
            const int platzhalter = int(werte.at(i).count(QLatin1Char('?')));
            // Only a part that is exactly "?" takes the column of its position: (A, B, C) VALUES
            // (?, UPPER(?), ?) gives A, empty, C.
            const bool allein = werte.at(i).trimmed() == QLatin1String("?");
            for (int p = 0; p < platzhalter; ++p)
                spalten.append(allein && i < namen.size() ? spaltenName(namen.at(i)) : QString());
        }
        // Placeholders after the values (a RETURNING, a MATCHING) name none.
        const qsizetype danach = text.mid(treffer.capturedEnd(0)).count(QLatin1Char('?'));
        for (qsizetype p = 0; p < danach; ++p)
            spalten.append(QString());
        return spalten;
    }
    static const QRegularExpression vergleich(
        QStringLiteral("([\\w\"$.]+)\\s*(?:=|<>|!=|<=|>=|<|>|\\bLIKE|\\bSTARTING\\s+WITH|\\bCONTAINING|"
                       "\\bIS\\s+(?:NOT\\s+)?DISTINCT\\s+FROM)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('?'))
            continue;
        // The last 80 characters before the placeholder say what it is compared with.
        const qsizetype von = std::max<qsizetype>(0, i - 80);
        // The comparison must end right before the placeholder: "WHERE t.NAME = " gives NAME,
        // while "BETWEEN ? AND " gives none.
        const QRegularExpressionMatch treffer = vergleich.match(text.mid(von, i - von));
        spalten.append(treffer.hasMatch() ? spaltenName(treffer.captured(1)) : QString());
    }
    return spalten;
}
