-- Empty shot database sdb.fdb, as a reset leaves it. The scoring side of the
-- range fills it; the programs read passes and shots and reset the tables.
-- Each statement ends with ";" at the end of a line.

-- ---------------------------------------------------------------------------
-- Tables of the scoring side that the programs read or empty
-- ---------------------------------------------------------------------------

-- The scoring side's copy of the shooters, widths as in SFSchuetzen. No column
-- may share a name with Passen: the view SchuetzenPasse selects both with "*".
CREATE TABLE MunSchuetzen (
  Nr                VARCHAR(20) NOT NULL,
  LizenzNr          VARCHAR(20),
  Name              VARCHAR(40) CHARACTER SET ISO8859_1,
  Vorname           VARCHAR(40) CHARACTER SET ISO8859_1,
  VereinOrt         VARCHAR(80),
  VereinName        VARCHAR(80),
  Alterskat         VARCHAR(10),
  Altersrang        INTEGER DEFAULT 0,
  Bemerkungen       VARCHAR(80),
  Dame              INTEGER DEFAULT 0,
  Jahrgang          INTEGER DEFAULT 1988,
  PLZ               VARCHAR(10),
  Ort               VARCHAR(40),
  Strasse           VARCHAR(40),
  Tel               VARCHAR(40),
  PRIMARY KEY (Nr) );

-- Shot accounting per club, shown by the club shot-accounting list formats.
CREATE TABLE MunVereine (
  VereinOrt         VARCHAR(80) NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  SSVSektNr         VARCHAR(20),
  Kanton            VARCHAR(10),
  AnzahlSchuetzen   INTEGER DEFAULT 0,
  AnzahlPassen      INTEGER DEFAULT 0,
  AnzahlSchuesse    INTEGER DEFAULT 0,
  Betrag            DECIMAL(9,2) DEFAULT 0,
  Bemerkungen       VARCHAR(200),
  PRIMARY KEY (VereinOrt, VereinName) );

-- State of each target as the scoring side last reported it.
CREATE TABLE ScheibeStatus (
  ScheibeNr         INTEGER NOT NULL,
  SchuetzeNr        VARCHAR(20),
  StichNr           INTEGER,
  StatusText        VARCHAR(80),
  Datum             INTEGER,
  Zeit              INTEGER,
  PRIMARY KEY (ScheibeNr) );

-- Names shown at the targets for the shooter numbers in use.
CREATE TABLE SchuetzeNamen (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  Name              VARCHAR(40) CHARACTER SET ISO8859_1,
  Vorname           VARCHAR(40) CHARACTER SET ISO8859_1,
  VereinName        VARCHAR(80),
  ScheibeNr         INTEGER,
  PRIMARY KEY (SchuetzeNr) );

-- One status row per kind, e.g. the last shooter number handed out.
CREATE TABLE AllgStatus (
  StatusTyp         VARCHAR(40) NOT NULL,
  SchuetzeNr        VARCHAR(20),
  ScheibeNr         INTEGER,
  StatusText        VARCHAR(200),
  Datum             INTEGER,
  Zeit              INTEGER,
  PRIMARY KEY (StatusTyp) );

-- ---------------------------------------------------------------------------
-- Passes and shots (re-created by the reset)
-- ---------------------------------------------------------------------------

CREATE TABLE Passen (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  ScheibeNr         INTEGER NOT NULL,
  DatumT            VARCHAR(12),
  ZeitT             VARCHAR(10),
  AnzahlSchuesse    INTEGER DEFAULT 0,
  AnzahlProbeschuesse INTEGER DEFAULT 0,
  AnzahlTeilpassen  INTEGER DEFAULT 0,
  Resultat          DECIMAL(7,1) DEFAULT 0,
  EndZeit           INTEGER DEFAULT 0,
  Dauer             INTEGER DEFAULT 0,
  Demo              INTEGER DEFAULT 0,
  Abbruch           INTEGER DEFAULT 0,
  PasseFehlerhaft   INTEGER DEFAULT 0,
  ImInternet        INTEGER DEFAULT 0,
  ImSF              INTEGER DEFAULT 0,
  Visualisiert      INTEGER DEFAULT 0,
  SequenzNr         INTEGER DEFAULT 0,
  ProgrammNrStgt    INTEGER DEFAULT 0,
  Scheibenbild      INTEGER DEFAULT 0,
  Stellung          INTEGER DEFAULT 0,
  StichNr           INTEGER DEFAULT 0,
  StichName         VARCHAR(40),
  WaffeNr           INTEGER DEFAULT 0,
  Tiefschuss1       INTEGER DEFAULT 0,
  Tiefschuss2       INTEGER DEFAULT 0,
  Tiefschuss3       INTEGER DEFAULT 0,
  Teilpasse1        INTEGER DEFAULT 0,
  Teilpasse2        INTEGER DEFAULT 0,
  Teilpasse3        INTEGER DEFAULT 0,
  Kaliber           DECIMAL(7,2) DEFAULT 0,
  Datum             INTEGER NOT NULL,
  Zeit              INTEGER NOT NULL,
  PRIMARY KEY (Datum, Zeit, ScheibeNr) );

CREATE INDEX idx_stichid ON Passen (StichNr) ;
CREATE INDEX idx_schuetzenid ON Passen (SchuetzeNr) ;
CREATE INDEX idx_datumid ON Passen (Datum) ;

CREATE TABLE Schuesse (
  SchussNr          INTEGER NOT NULL,
  SchussWert        DECIMAL(7,1),
  SchussWert100     INTEGER,
  SchussZeitT       VARCHAR(10),
  X                 DECIMAL(7,3),
  Y                 DECIMAL(7,3),
  R                 DECIMAL(7,3),
  Scheibenbild      INTEGER,
  SchussZeit        INTEGER,
  Datum             INTEGER NOT NULL,
  Zeit              INTEGER NOT NULL,
  ScheibeNr         INTEGER NOT NULL,
  PRIMARY KEY (Datum, Zeit, ScheibeNr, SchussNr) );

CREATE INDEX idx_passenid ON Schuesse (Datum, Zeit, ScheibeNr) ;

-- Each pass with the scoring side's shooter record.
CREATE VIEW SchuetzenPasse AS
  SELECT * FROM Passen
  LEFT JOIN MunSchuetzen ON SchuetzeNr = Nr ;

