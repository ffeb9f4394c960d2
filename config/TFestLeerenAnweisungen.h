#pragma once

#include <QList>
#include <QStringList>

class Database;

// The statements that empty an event to a chosen depth and reset the shot
// database. A statement is a list of lines; each runs by itself, in order.
namespace TFestLeerenAnweisungen {

using Anweisungen = QList<QStringList>;

// Clubs, groups, shooters and everything they shot.
Anweisungen loeschenKomplett();
// The same, the clubs stay.
Anweisungen loeschenGruppenSchuetzen();
// Results and bought competitions; shooters and clubs stay.
Anweisungen loeschenResultate();
// Results back to nothing, single shots gone; the bought competitions with
// their weapon, distance, double, price and cartridges stay.
Anweisungen resultateNullen();
// The external target display shows every shooter again.
Anweisungen anzeigeMarkierungLoeschen();

// Shot database: its passes, shots and target states ...
Anweisungen schussDatenLeeren();
// ... and the status the scoring side starts from.
Anweisungen schussStatusZuruecksetzen();
// Drops and re-creates the pass and shot tables with their indexes and the
// view over them, as the delivered shot database has them. Throws DatabaseError.
void erzeugeSchussTabellenNeu(Database& schussDatenbank);

// Runs the statements one by one; a rejected one throws DatabaseError and
// those before it stay done.
void fuehreAus(Database& datenbank, const Anweisungen& anweisungen);

} // namespace TFestLeerenAnweisungen
