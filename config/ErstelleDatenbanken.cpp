// Creates the delivered empty databases sf.fdb and sdb.fdb in a folder
// (default: the working folder), or in a server's folder "host:path" as the
// user of ISC_USER, who then owns them. Existing local files are left alone.
#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "db/FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    FirebirdEnvironment::prepare();
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString ordner = arguments.size() > 1 ? arguments.at(1) : QDir::currentPath();
    const bool entfernt = Database::isRemote(ordner);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const QString sf = entfernt ? Database::eventDatabaseName(ordner)
                                    : QDir(ordner).absoluteFilePath(Database::eventDatabaseName({}));
        const QString sdb = entfernt ? Database::shotDatabaseName(ordner)
                                     : QDir(ordner).absoluteFilePath(Database::shotDatabaseName({}));
        for (const auto& [datei, erstelle] :
             {std::pair{sf, &DatabaseCreator::createEventDatabase}, std::pair{sdb, &DatabaseCreator::createShotDatabase}}) {
            if (!entfernt && QFileInfo::exists(datei)) {
                out << datei << " ist schon vorhanden.\n";
                continue;
            }
            erstelle(datei);
            out << datei << " erstellt.\n";
        }
    } catch (const DatabaseError& fehler) {
        err << fehler.message() << '\n';
        return 1;
    }
    return 0;
}
