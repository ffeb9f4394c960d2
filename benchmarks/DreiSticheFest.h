#pragma once

// A festival of `anzahl` shooters of one club, each with a result in three
// competitions of 300 m, filled by the database in one statement: the
// several-desk and the start benchmarks measure on it.
#include "db/Database.h"

#include <QString>

inline void fuelleDreiSticheFest(Database& db, int anzahl)
{
    static const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE s INTEGER;
BEGIN
  INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Bern', 'Feldschützen');
  s = 1;
  WHILE (s <= 3) DO
  BEGIN
    INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                   AnzahlProbe, DoppelGeld)
    VALUES ('Stich ' || :s, :s, '300 m', 'A', 1, 10, 2, 15);
    s = s + 1;
  END
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat, Altersrang)
    VALUES (1000000000 + :i, 'Name' || MOD(:i * 7919, 10007), 'Vorname ' || :i, 'Bern', 'Feldschützen',
            100000 + :i, 1940 + MOD(:i, 70), 'E', 30);
    s = 1;
    WHILE (s <= 3) DO
    BEGIN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, DoppelGeld, Munition)
      VALUES (1000000000 + :i, 'Stich ' || :s, :s, 0, 1, 'Stgw-90', '300 m', 80 + MOD(:i, 20), 15, 12);
      s = s + 1;
    END
    i = i + 1;
  END
END
)";
    db.execute(QString::fromUtf8(fuelleFest).arg(anzahl));
}
