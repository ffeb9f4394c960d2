#pragma once

// The benchmarks' own festival, as loops the database runs: fifty clubs, five
// competitions of three doubles with ten shots, %1 shooters, each with his
// first double and its shots in the first %2 competitions.
inline const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE s INTEGER;
  DECLARE k INTEGER;
BEGIN
  WHILE (i < 50) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :i, 'Schützen ' || :i);
    i = i + 1;
  END
  s = 1;
  WHILE (s <= 5) DO
  BEGIN
    INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                   AnzahlProbe, SchuesseEingeben, DoppelGeld)
    VALUES ('Stich ' || :s, :s, '300 m', 'A', 3, 10, 2, 1, 15);
    s = s + 1;
  END
  i = 0;
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat,
                             Altersrang, GesamtResultat, TotalDoppel, TotalMunition)
    VALUES (1000000000 + :i, 'Name' || MOD(:i * 7919, 10007), 'Vorname ' || :i, 'Ort ' || MOD(:i, 50),
            'Schützen ' || MOD(:i, 50), 100000 + :i, 1940 + MOD(:i, 70), 'E', 30, 90, 15, 12);
    s = 1;
    WHILE (s <= %2) DO
    BEGIN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, Tiefschuss, DoppelGeld, Munition)
      VALUES (1000000000 + :i, 'Stich ' || :s, :s, 0, 1, 'Stgw-90', '300 m', 90, 50, 15, 12);
      k = 1;
      WHILE (k <= 10) DO
      BEGIN
        INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
        VALUES (1000000000 + :i, 'Stich ' || :s, 1, :k, 9);
        k = k + 1;
      END
      s = s + 1;
    END
    i = i + 1;
  END
END
)";

// Doubles 2 and 3 of every competition, with their shots, for one shooter.
inline const char* const weitereDoppel = R"(
EXECUTE BLOCK AS
  DECLARE s INTEGER = 1;
  DECLARE d INTEGER;
  DECLARE k INTEGER;
BEGIN
  WHILE (s <= 5) DO
  BEGIN
    UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                                     Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES ('%1', 'Stich ' || :s, :s, 0, 1, 'Stgw-90', '300 m', 90, 50, 15, 12);
    d = 2;
    WHILE (d <= 3) DO
    BEGIN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, Tiefschuss, DoppelGeld, Munition)
      VALUES ('%1', 'Stich ' || :s, :s, 0, :d, 'Stgw-90', '300 m', 90 - :d, 50, 15, 12);
      k = 1;
      WHILE (k <= 10) DO
      BEGIN
        UPDATE OR INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
        VALUES ('%1', 'Stich ' || :s, :d, :k, 8);
        k = k + 1;
      END
      d = d + 1;
    END
    k = 1;
    WHILE (k <= 10) DO
    BEGIN
      UPDATE OR INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
      VALUES ('%1', 'Stich ' || :s, 1, :k, 9);
      k = k + 1;
    END
    s = s + 1;
  END
END
)";
