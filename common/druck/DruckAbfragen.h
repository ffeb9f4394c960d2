#pragma once

#include <QString>
#include <QStringList>

class Database;

// What the special text commands of print formats and the registration desk
// look up in the event database. Each throws DatabaseError when the database
// rejects its statement.
namespace DruckAbfragen {

// The name of the shooter's first group, a single blank when he is in none.
QString ersterGruppenName(Database& datenbank, const QString& nr);

// The shooter's passes (results rows) in competition 1 or 2.
int anzahlPassen(Database& datenbank, int stichNr, const QString& nr);

// The block of pass results one element shows, as rows counted from 1:
// thirty per block in competition 1 (blocks 1 to 3), twenty-four in
// competition 2 (blocks 1 and 2); no rows for another block.
struct PassenBlock
{
    int von = 0;
    int bis = -1;
};
PassenBlock passenBlock(int stichNr, int block);
// " 87 85 …": the results of the block, best first, as whole numbers.
QString passenListe(Database& datenbank, int stichNr, const QString& nr, int block);

// The single shots of a shooter in a competition, shot numbers von to bis of
// his first (best) double, without the closing ";".
struct SchussAuswahl
{
    QString stich;
    QString schuetze;
    int von = 0;
    int bis = 0;
};
QStringList schussSql(const SchussAuswahl& auswahl);

// Target type and decimals of shot values of a competition; an unknown
// competition counts as air pistol scored in whole numbers.
struct StichScheibe
{
    int typ = 1;
    int dezimalen = 0;
};
StichScheibe stichScheibe(Database& datenbank, const QString& stich);

} // namespace DruckAbfragen
