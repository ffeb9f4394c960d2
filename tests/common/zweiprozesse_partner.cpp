// The other program of the two-process test: opens the given database while
// the test holds its own connection, writes one row and prints how many
// rows it sees.
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    QTextStream out(stdout);
    try {
        Database datenbank(args.at(1));
        datenbank.open();
        datenbank.execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES (%1)").arg(sqlText(args.at(2))));
        SqlQuery query(datenbank);
        query.add(QStringLiteral("SELECT COUNT(*) FROM Distanzen"));
        query.open();
        query.next();
        out << query.value(0).toInt() << '\n';
    } catch (const DatabaseError& fehler) {
        out << "FEHLER " << fehler.message() << '\n';
        return 1;
    }
    return 0;
}
