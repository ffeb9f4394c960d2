/*
 * Subscribes the database driver to every notification name in the table and turns each delivered
 * name into a geaendert signal carrying its address prefix.
 */
#include "Aenderungen.h"

#include "db/Database.h"

#include <QHash>
#include <QSqlDriver>

Aenderungen::Aenderungen(Database& datenbank, QObject* parent)
    : QObject(parent)
{
    QHash<QString, QString> bereiche{{QString::fromLatin1(ereignis), QString()},
                                     {QStringLiteral("ANZEIGETAFEL_GRUPPEN"), QStringLiteral("/gruppen")},
                                     {QStringLiteral("ANZEIGETAFEL_VEREINE"), QStringLiteral("/vereine")}};
    for (int nr = 1; nr <= 5; ++nr)
        bereiche.insert(QStringLiteral("ANZEIGETAFEL_STICH_%1").arg(nr), QStringLiteral("/stich/%1").arg(nr));
    QSqlDriver* treiber = datenbank.connection().driver();
    m_angemeldet = true;
    // The subscribe call stands before the &&, so every name is still tried after a failure; one
    // failure is enough to leave m_angemeldet false.
    for (auto it = bereiche.cbegin(); it != bereiche.cend(); ++it)
        m_angemeldet = treiber->subscribeToNotification(it.key()) && m_angemeldet;
    connect(treiber, &QSqlDriver::notification, this, [this, bereiche](const QString& gemeldet) {
        // Names outside the table are ignored.
        if (const auto it = bereiche.constFind(gemeldet); it != bereiche.cend())
            emit geaendert(it.value());
    });
}
