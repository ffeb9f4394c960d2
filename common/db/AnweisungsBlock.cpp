#include "db/AnweisungsBlock.h"

#include "db/VorbereiteteAnweisungen.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// A text's parameter type: a few lengths only, so that the blocks of one kind
// of save share their text and the engine prepares each once.
QString textTyp(const QString& text)
{
    qsizetype laenge = 32;
    while (laenge < text.size())
        laenge *= 4;
    return QStringLiteral("VARCHAR(%1)").arg(std::min<qsizetype>(laenge, 8191));
}

QString parameterTyp(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QStringLiteral("BIGINT");
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case QMetaType::QDate:
        return QStringLiteral("DATE");
    case QMetaType::QTime:
        return QStringLiteral("TIME");
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP");
    default:
        // A null without a type takes any column's type on assignment.
        return textTyp(wert.toString());
    }
}

// The statement with its "?" placeholders named :P<erster>, :P<erster+1> …;
// a question mark inside a quoted text or name stays.
QString benannt(const QString& sql, int erster)
{
    QString ergebnis;
    ergebnis.reserve(sql.size() + 32);
    QChar zitat;
    int nr = erster;
    for (const QChar zeichen : sql) {
        if (!zitat.isNull()) {
            if (zeichen == zitat)
                zitat = QChar();
        } else if (zeichen == QLatin1Char('\'') || zeichen == QLatin1Char('"')) {
            zitat = zeichen;
        } else if (zeichen == QLatin1Char('?')) {
            ergebnis += QStringLiteral(":P%1").arg(nr++);
            continue;
        }
        ergebnis += zeichen;
    }
    return ergebnis;
}

} // namespace

QList<Database::Statement> AlsEinBlock(const QList<Database::Statement>& anweisungen)
{
    if (anweisungen.size() < 2)
        return anweisungen;
    QStringList parameter;
    QStringList rumpf;
    QVariantList werte;
    for (const Database::Statement& anweisung : anweisungen) {
        const int erster = int(werte.size());
        for (const QVariant& wert : anweisung.values) {
            parameter.append(QStringLiteral("P%1 %2 = ?").arg(werte.size()).arg(parameterTyp(gebundenerWert(wert))));
            werte.append(wert);
        }
        rumpf.append(QStringLiteral("  ") + benannt(anweisung.sql, erster) + QLatin1Char(';'));
    }
    const QString kopf = parameter.isEmpty() ? QStringLiteral("EXECUTE BLOCK")
                                             : QStringLiteral("EXECUTE BLOCK (") + parameter.join(QStringLiteral(", "))
                                                   + QLatin1Char(')');
    return {{kopf + QStringLiteral(" AS BEGIN\n") + rumpf.join(QLatin1Char('\n')) + QStringLiteral("\nEND"), werte}};
}
