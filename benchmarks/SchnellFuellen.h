#pragma once

// A festival of a hundred thousand shooters filled in a minute rather than an
// hour: while the database's loops run, on a connection of their own, the
// engine hands its pages to the system without waiting for the disk each
// time (the file's write mode, set with gfix, the engine's own tool). The
// operations measured afterwards wait for the disk as a festival's do.
#include "db/Database.h"

#include <QProcess>
#include <QStringList>

inline void setzeSchreibModus(const QString& datei, const QString& modus)
{
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-write"), modus, QStringLiteral("-user"),
                                        qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")), datei});
    if (!gfix.waitForFinished(60000) || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0)
        qFatal("gfix -write %s: %s", qPrintable(modus), gfix.readAllStandardError().constData());
}

inline void fuelleSchnell(Database& db, const QStringList& anweisungen)
{
    setzeSchreibModus(db.databaseName(), QStringLiteral("async"));
    {
        Database fuellung(db.databaseName());
        fuellung.open();
        for (const QString& anweisung : anweisungen)
            fuellung.execute(anweisung);
    }
    setzeSchreibModus(db.databaseName(), QStringLiteral("sync"));
}
