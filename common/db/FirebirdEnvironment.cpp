#include "db/FirebirdEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_rootFolder;

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void linkOrCopy(const QString& source, const QString& target, bool copy)
{
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return;
    if (copy)
        QFile::copy(source, target);
    else
        QFile::link(source, target);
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
    if (qEnvironmentVariableIsSet("FIREBIRD")) {
        g_rootFolder = qEnvironmentVariable("FIREBIRD");
        return;
    }
#ifdef Q_OS_UNIX
    g_rootFolder = buildRootFolder();
    qputenv("FIREBIRD", QFile::encodeName(g_rootFolder));
#endif
}

QString rootFolder()
{
    return g_rootFolder;
}

} // namespace FirebirdEnvironment
