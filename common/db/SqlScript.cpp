/*
 * Splits a script into statements, reads a script file as UTF-8 and finds the CREATE statement for
 * a named object among split statements. statements() goes line by line and flips a literal flag
 * at each single quote. Only a line ending in ";" outside a literal closes a statement.
 */
#include "db/SqlScript.h"

#include "db/DatabaseError.h"

#include <QFile>
#include <QRegularExpression>

namespace SqlScript {

QStringList statements(const QString& script)
{
    QStringList result;
    QStringList current;
    bool inLiteral = false;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Splitting on "\n" leaves the CR of a CR LF line at its end. It is cut off so that the
        // ";" test sees the real end of the line.
        const bool crlf = line.endsWith(QLatin1Char('\r'));
        if (crlf)
            line.chop(1);
        // Only outside a literal is a "--" line a comment; inside one it is text of the literal.
        if (!inLiteral && line.trimmed().startsWith(QLatin1String("--")))
            continue;
        // A literal may span lines (texts with line breaks); a ";" inside it ends nothing.
        for (QChar c : line)
            if (c == QLatin1Char('\''))
                inLiteral = !inLiteral;
        // A line break inside a literal belongs to the text, CR LF included.
        if (inLiteral && crlf)
            line.append(QLatin1Char('\r'));
        current.append(line);
        if (!inLiteral && line.trimmed().endsWith(QLatin1Char(';'))) {
            // Example: "INSERT INTO T" and "VALUES (1);" join to "INSERT INTO T\nVALUES (1);", and
            // the chop removes the final ";" that the trim left last.
            QString statement = current.join(QLatin1Char('\n')).trimmed();
            statement.chop(1);
            result.append(statement.trimmed());
            current.clear();
        }
    }
    // A last statement without ";", or one left in an unclosed literal, is still returned.
    const QString rest = current.join(QLatin1Char('\n')).trimmed();
    if (!rest.isEmpty())
        result.append(rest);
    return result;
}

QString load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                                .arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

QString createStatement(const QStringList& statements, const QString& objectName)
{
    // The pattern is anchored at the start, so a CREATE further in does not count. The escape
    // makes the name's characters literal, "\b" keeps "T" from matching "T2", and ASC/DESC plus
    // ENDING allows ASCENDING and DESCENDING indexes.
    const QRegularExpression pattern(
        QStringLiteral("^CREATE\\s+(TABLE|VIEW|(UNIQUE\\s+)?((ASC|DESC)ENDING\\s+)?INDEX)\\s+%1\\b")
            .arg(QRegularExpression::escape(objectName)),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : statements)
        if (pattern.match(statement).hasMatch())
            return statement;
    return {};
}

} // namespace SqlScript
