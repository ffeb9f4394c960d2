/*
 * Reads and writes the single settings row (Nr 1) of the registration portal, and builds the link
 * an access letter points to. lese leaves a default object when no row exists, schreibe upserts
 * that same row, and anmeldeLink joins the stored address to a percent-encoded code.
 */
#include "PortalEinstellungen.h"

#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QUrl>

PortalEinstellungen PortalEinstellungen::lese(Database& datenbank)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT Anmeldeschluss, PortalAdresse FROM PortalEinstellungen WHERE Nr = 1"));
    abfrage.open();
    PortalEinstellungen einstellungen;
    // Without a row both fields stay empty, and an invalid deadline means offen reports the portal
    // as open.
    if (abfrage.next()) {
        einstellungen.anmeldeschluss = abfrage.value(0).toDateTime();
        einstellungen.portalAdresse = abfrage.value(1).toString();
    }
    return einstellungen;
}

void PortalEinstellungen::schreibe(Database& datenbank) const
{
    // An invalid deadline is written as a typed null, so the column holds NULL and lese reads back
    // an invalid QDateTime.
    datenbank.execute(QStringLiteral("UPDATE OR INSERT INTO PortalEinstellungen (Nr, Anmeldeschluss, PortalAdresse) "
                                     "VALUES (1, ?, ?) MATCHING (Nr)"),
                      {anmeldeschluss.isValid() ? QVariant(anmeldeschluss) : QVariant(QMetaType(QMetaType::QDateTime)),
                       portalAdresse.trimmed()});
}

QString PortalEinstellungen::anmeldeLink(const QString& code) const
{
    QString basis = portalAdresse.trimmed();
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    return basis + QStringLiteral("/anmeldung?code=") + QString::fromLatin1(QUrl::toPercentEncoding(code));
}
