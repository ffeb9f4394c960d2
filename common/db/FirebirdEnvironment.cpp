#include "db/FirebirdEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString g_rootFolder;

// Programs starting at the same moment build this folder together: each file
// appears whole (written aside, then renamed), never half-written to a reader.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    QSaveFile neu(path);
    return neu.open(QIODevice::WriteOnly) && neu.write(content) == content.size() && neu.commit();
}

void linkOrCopy(const QString& source, const QString& target, bool copy)
{
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return;
    if (!copy) {
        QFile::link(source, target);
        return;
    }
    QFile quelle(source);
    if (quelle.open(QIODevice::ReadOnly))
        writeFile(target, quelle.readAll());
}

QString buildRootFolder()
{
    const QString systemRoot = QStringLiteral(FIREBIRD_SYSTEM_ROOT);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString root = base + QStringLiteral("/schuetzenfest-firebird");
    QDir().mkpath(root + QStringLiteral("/intl"));

    writeFile(root + QStringLiteral("/firebird.conf"),
              "# Written by the festival suite: Classic mode lets several processes\n"
              "# open one database file through the embedded engine.\n"
              "ServerMode = Classic\n"
              "# A desk that died holding locks is found out after two seconds\n"
              "# instead of ten, so the other desks wait that long at most.\n"
              "DeadlockTimeout = 2\n");
    for (const char* name : {"plugins", "UDF", "plugins.conf", "firebird.msg"})
        linkOrCopy(systemRoot + QLatin1Char('/') + QLatin1String(name),
                   root + QLatin1Char('/') + QLatin1String(name), false);
    // The character-set module resolves its own folder; a linked one loses the
    // character sets, so these two are real copies.
    for (const char* name : {"libfbintl.so", "fbintl.conf"})
        linkOrCopy(QFileInfo(systemRoot + QStringLiteral("/intl/") + QLatin1String(name)).canonicalFilePath(),
                   root + QStringLiteral("/intl/") + QLatin1String(name), true);
    return root;
}

} // namespace

Zugangsdaten Zugangsdaten::ausUmgebung()
{
    Zugangsdaten zugang;
    zugang.benutzer = qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
    zugang.passwort = qEnvironmentVariable("ISC_PASSWORD");
    return zugang;
}

namespace FirebirdEnvironment {

void prepare()
{
    if (!g_rootFolder.isEmpty())
        return;
    // The engine does not make its lock folder itself when one is named.
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        QDir().mkpath(qEnvironmentVariable("FIREBIRD_LOCK"));
    if (qEnvironmentVariableIsSet("FIREBIRD")) {
        g_rootFolder = qEnvironmentVariable("FIREBIRD");
        return;
    }
    // On Windows the firebird.conf beside fbclient.dll is the engine's
    // configuration; it must set ServerMode = Classic the same way.
#ifdef Q_OS_UNIX
    g_rootFolder = buildRootFolder();
    qputenv("FIREBIRD", QFile::encodeName(g_rootFolder));
#endif
}

QString rootFolder()
{
    return g_rootFolder;
}

QString clientLibraryName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("fbclient.dll");
#else
    return QStringLiteral("libfbclient.so");
#endif
}

} // namespace FirebirdEnvironment
