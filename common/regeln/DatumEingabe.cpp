/*
 * Reads a typed day.month.year date, falling back to a given day, and writes dates in the same
 * form.
 */
#include "regeln/DatumEingabe.h"

QDate DatumOderHeute(const QString& text, const QDate& heute)
{
    const QString eingabe = text.trimmed();
    for (const QString& form : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        const QDate datum = QDate::fromString(eingabe, form);
        if (datum.isValid())
            return datum;
    }
    return heute;
}

QString DatumText(const QDate& datum)
{
    return datum.toString(QStringLiteral("dd.MM.yyyy"));
}
