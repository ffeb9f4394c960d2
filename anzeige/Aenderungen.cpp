#include "Aenderungen.h"

#include "db/Database.h"

#include <QSqlDriver>

Aenderungen::Aenderungen(Database& datenbank, QObject* parent)
    : QObject(parent)
{
    QSqlDriver* treiber = datenbank.connection().driver();
    const QString name = QString::fromLatin1(ereignis);
    m_angemeldet = treiber->subscribeToNotification(name);
    connect(treiber, &QSqlDriver::notification, this, [this, name](const QString& gemeldet) {
        if (gemeldet == name)
            emit geaendert();
    });
}
