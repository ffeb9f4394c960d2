-- Empty event database sf.fdb: tables, indexes and views.
-- Each statement ends with ";" at the end of a line; the loader runs them in
-- this order, so tables come first, then indexes, then views in dependency order.
-- Text columns take the database's default character set (UTF8) unless they
-- are declared ISO8859_1.

-- ---------------------------------------------------------------------------
-- Shooters and what they shot (created and re-created by the initialisation)
-- ---------------------------------------------------------------------------

CREATE TABLE SFSchuetzen (
  Name              VARCHAR(40) CHARACTER SET ISO8859_1,
  Vorname           VARCHAR(40) CHARACTER SET ISO8859_1,
  Jahrgang          INTEGER DEFAULT 1988,
  VereinOrt         VARCHAR(80) NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  Nr                VARCHAR(20) NOT NULL,
  LizenzNr          VARCHAR(20) NOT NULL,
  Alterskat         VARCHAR(10),
  Altersrang        INTEGER DEFAULT 0,
  Strasse           VARCHAR(40),
  PLZ               VARCHAR(10),
  Ort               VARCHAR(40),
  Dame              INTEGER DEFAULT 0,
  GebDat            VARCHAR(20),
  SDatum            VARCHAR(20),
  GesamtResultat    DECIMAL(7,1) DEFAULT 0,
  Bemerkungen       VARCHAR(80),
  Tel               VARCHAR(40),
  Mail              VARCHAR(40),
  Land              VARCHAR(20),
  MatrikelNr        VARCHAR(20),
  Grad              VARCHAR(20),
  Einteilung        VARCHAR(40),
  TotalDoppel       DECIMAL(7,2) DEFAULT 0,
  TotalMunition     INTEGER DEFAULT 0,
  PRIMARY KEY (Nr) );

CREATE TABLE Resultate (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  StichNr           INTEGER NOT NULL,
  StichNrProgramm   INTEGER NOT NULL,
  DoppelNr          INTEGER NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  Distanz           VARCHAR(10) NOT NULL,
  Tiefschuss        INTEGER,
  Limite1           DECIMAL(7,1) DEFAULT 0,
  AnzahlInnenzehner INTEGER,
  AuszeichnungStufe DECIMAL(7,2) DEFAULT 0,
  AuszeichnungArt   VARCHAR(20),
  Auszahlung        DECIMAL(7,2) DEFAULT 0,
  Resultat          DECIMAL(7,1),
  Visualisiert      INTEGER DEFAULT 0,
  ImInternet        INTEGER DEFAULT 0,
  Datum             VARCHAR(20),
  SchuesseSortiert  VARCHAR(400),
  Zeit              VARCHAR(20),
  ScheibeNr         INTEGER,
  AbloeseNr         INTEGER,
  StartNr           VARCHAR(10),
  Durchschnitt      DECIMAL(7,1),
  PassenTotal01     DECIMAL(7,1),
  PassenTotal02     DECIMAL(7,1),
  PassenTotal03     DECIMAL(7,1),
  PassenTotal04     DECIMAL(7,1),
  PassenTotal05     DECIMAL(7,1),
  PassenTotal06     DECIMAL(7,1),
  PassenTotal07     DECIMAL(7,1),
  PassenTotal08     DECIMAL(7,1),
  PassenTotal09     DECIMAL(7,1),
  PassenTotal10     DECIMAL(7,1),
  PassenTotal11     DECIMAL(7,1),
  PassenTotal12     DECIMAL(7,1),
  RangNrManuell     INTEGER DEFAULT 0,
  DoppelGeld        DECIMAL(7,2) DEFAULT 0,
  Munition          INTEGER DEFAULT 0,
  Kaliber           VARCHAR(20),
  AK                INTEGER DEFAULT 0,
  AKGedruckt        INTEGER DEFAULT 0,
  AKSchicken        INTEGER DEFAULT 0,
  KASchicken        INTEGER DEFAULT 0,
  FS18FigTreffer    INTEGER DEFAULT 0,
  Wiederholungen    INTEGER DEFAULT 0,
  Nuller            INTEGER DEFAULT 0,
  Verblieben        INTEGER DEFAULT 0,
  ZusatzText        VARCHAR(40),
  PRIMARY KEY (SchuetzeNr, StichName, DoppelNr) );

CREATE TABLE EinzelSchuesse (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  DoppelNr          INTEGER NOT NULL,
  SchussNr          INTEGER NOT NULL,
  SchussWert        DECIMAL(7,1),
  AktTotal          DECIMAL(7,1) DEFAULT 0,
  ShootOff          INTEGER DEFAULT 0,
  SchussWert100     INTEGER DEFAULT 0,
  X                 DECIMAL(7,3),
  Y                 DECIMAL(7,3),
  R                 DECIMAL(7,3),
  PRIMARY KEY (SchuetzeNr, StichName, DoppelNr, SchussNr) );

CREATE TABLE Passen (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  DoppelNr          INTEGER NOT NULL,
  PasseNr           INTEGER NOT NULL,
  PassenTotal       DECIMAL(7,1),
  PRIMARY KEY (SchuetzeNr, StichName, DoppelNr, PasseNr) );

CREATE TABLE StechSchuesse (
  SchuetzeNr        VARCHAR(20) NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  DoppelNr          INTEGER NOT NULL,
  SchussNr          INTEGER NOT NULL,
  StechSchussNr     INTEGER NOT NULL,
  SchussWert        DECIMAL(7,1),
  SchussWert100     INTEGER DEFAULT 0,
  X                 DECIMAL(7,3),
  Y                 DECIMAL(7,3),
  R                 DECIMAL(7,3),
  PRIMARY KEY (SchuetzeNr, StichName, DoppelNr, SchussNr, StechSchussNr) );

-- ---------------------------------------------------------------------------
-- Clubs and club results (delivered, never created by the programs)
-- ---------------------------------------------------------------------------

-- Ort receives the club town when a federation club is taken over, hence the
-- width of VereinOrt.
CREATE TABLE SFVereine (
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  Kurzform          VARCHAR(40),
  SSVSektNr         VARCHAR(20),
  Kanton            VARCHAR(10),
  ZuHanden          VARCHAR(80),
  Strasse           VARCHAR(80),
  PLZ               VARCHAR(10),
  Ort               VARCHAR(80),
  Mail              VARCHAR(80),
  TelP              VARCHAR(40),
  TelG              VARCHAR(40),
  Stammsektion      INTEGER DEFAULT 0,
  Kat300m           INTEGER DEFAULT 0,
  Kat50mP           INTEGER DEFAULT 0,
  Kat25mP           INTEGER DEFAULT 0,
  Kat50mG           INTEGER DEFAULT 0,
  Kat10mG           INTEGER DEFAULT 0,
  Kat10mP           INTEGER DEFAULT 0,
  Bemerkungen       VARCHAR(200),
  PRIMARY KEY (VereinName, VereinOrt) );

-- Resultat is the club average, written with three decimals.
CREATE TABLE SFVereinsWettkampf (
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  SSVSektNr         VARCHAR(20),
  Kategorie         INTEGER DEFAULT 0,
  Distanz           VARCHAR(10),
  Teilnehmer        INTEGER DEFAULT 0,
  Pflichtresultate  INTEGER DEFAULT 0,
  Stammsektion      INTEGER DEFAULT 0,
  Resultat          DECIMAL(9,3) DEFAULT 0,
  Auszeichnungen    INTEGER DEFAULT 0,
  Bemerkungen       VARCHAR(200),
  PRIMARY KEY (VereinName, VereinOrt, StichName) );

-- ---------------------------------------------------------------------------
-- Definitions (created and re-created by the initialisation)
-- ---------------------------------------------------------------------------

CREATE TABLE StichDefinitionen (
  StichName         VARCHAR(40) NOT NULL,
  StichNr           INTEGER NOT NULL,
  Distanz           VARCHAR(10) NOT NULL,
  ScheibenBild      VARCHAR(20) NOT NULL,
  PflichtTabelle    VARCHAR(40),
  AnzahlSchuesse    INTEGER DEFAULT 10,
  AnzahlProbe       INTEGER DEFAULT 0,
  DefaultGeloest    INTEGER DEFAULT 0,
  SchuesseEingeben  INTEGER DEFAULT 0,
  SchuesseObligatorisch INTEGER DEFAULT 0,
  AnzahlPassen      INTEGER DEFAULT 1,
  SchuesseProPasse  INTEGER DEFAULT 10,
  StichNrProgramm   INTEGER DEFAULT 0,
  StichNrProbe      INTEGER DEFAULT 0,
  BarcodeProgramm   VARCHAR(40),
  BarcodeProbe      VARCHAR(40),
  AuszahlungNachRes INTEGER DEFAULT 0,
  NaturalGabeName   VARCHAR(40),
  KarteVorhanden    INTEGER DEFAULT 1,
  KranzVorhanden    INTEGER DEFAULT 1,
  GabeVorhanden     INTEGER DEFAULT 0,
  MaxAnzahlDoppel   INTEGER DEFAULT 1,
  MaxSchussWert     DECIMAL(7,1) DEFAULT 10,
  DoppelGeld        DECIMAL(7,2) DEFAULT 0,
  KontrollGebuehr   DECIMAL(7,2) DEFAULT 0,
  UmweltSportGebuehr DECIMAL(7,2) DEFAULT 0,
  MunKosten         DECIMAL(7,2) DEFAULT 0,
  SKoenigFaktor     DECIMAL(7,1) DEFAULT 1,
  Stufe1            DECIMAL(7,1) DEFAULT 10,
  Stufe2            DECIMAL(7,1) DEFAULT 0,
  Stufe3            DECIMAL(7,1) DEFAULT 0,
  Stufe4            DECIMAL(7,1) DEFAULT 0,
  Bemerkungen       VARCHAR(200),
  TiefschussObligatorisch INTEGER DEFAULT 0,
  ReduktionJunioren DECIMAL(7,2),
  MaxSchussWertFinal DECIMAL(7,1),
  AnzahlSubtotale   INTEGER DEFAULT 0,
  Match3stellig     INTEGER DEFAULT 0,
  StichIstFinal     INTEGER DEFAULT 0,
  WettkampfAktiv    INTEGER DEFAULT 0,
  DoppelGeldOhneMun DECIMAL(7,2) DEFAULT 0,
  PRIMARY KEY (StichName) );

CREATE TABLE KranzLimiten (
  StichName         VARCHAR(40) NOT NULL,
  Distanz           VARCHAR(10) NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  AltersKat         VARCHAR(10) NOT NULL,
  Limite1           DECIMAL(7,1),
  Limite2           DECIMAL(7,1),
  Limite3           DECIMAL(7,1),
  Limite4           DECIMAL(7,1),
  PRIMARY KEY (StichName, Distanz, WaffenName, AltersKat) );

CREATE TABLE WaffenArten (
  Distanz           VARCHAR(10) NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  MitMunition       INTEGER DEFAULT 1,
  WaffenFaktor      DECIMAL(7,2) DEFAULT 1,
  PRIMARY KEY (Distanz, WaffenName) );

CREATE TABLE PflichtTabelleNamen (
  TabelleName       VARCHAR(40) NOT NULL,
  Beschreibung      VARCHAR(200),
  PRIMARY KEY (TabelleName) );

CREATE TABLE PflichtTabellen (
  TabelleName       VARCHAR(40) NOT NULL,
  Kategorie         INTEGER DEFAULT 1 NOT NULL,
  MinPflichtRes     INTEGER DEFAULT 1,
  EinResProWeitereA INTEGER DEFAULT 1,
  EinResProWeitereD INTEGER DEFAULT 1,
  ProzNichtPflicht  DECIMAL(7,1) DEFAULT 1,
  PRIMARY KEY (TabelleName, Kategorie) );

CREATE TABLE PflichtTabellenEintraege (
  TabelleName       VARCHAR(40) NOT NULL,
  Kategorie         INTEGER NOT NULL,
  TeilnehmerAVon    INTEGER NOT NULL,
  TeilnehmerABis    INTEGER DEFAULT 0,
  TeilnehmerDVon    INTEGER DEFAULT 0,
  TeilnehmerDBis    INTEGER DEFAULT 0,
  AnzahlPflichtRes  INTEGER DEFAULT 1,
  PRIMARY KEY (TabelleName, Kategorie, TeilnehmerAVon) );

CREATE TABLE GruppenPreise (
  GruppenArtName    VARCHAR(40) NOT NULL,
  GruppenKategorie  VARCHAR(80) NOT NULL,
  RangVon           INTEGER NOT NULL,
  RangBis           INTEGER,
  GruppenPreis      VARCHAR(40),
  PRIMARY KEY (GruppenArtName, GruppenKategorie, RangVon) );

CREATE TABLE Gruppen (
  GruppenNameG      VARCHAR(40) CHARACTER SET ISO8859_1 NOT NULL,
  VereinOrtG        VARCHAR(80) CHARACTER SET ISO8859_1 NOT NULL,
  VereinNameG       VARCHAR(80) CHARACTER SET ISO8859_1 NOT NULL,
  GruppenArtG       VARCHAR(40) NOT NULL,
  KategorieG        VARCHAR(80) NOT NULL,
  ResultatG         DECIMAL(7,1) DEFAULT 0,
  AnzahlSchuetzenG  INTEGER DEFAULT 0,
  MaxSchuetzenG     INTEGER DEFAULT 0,
  StreichresultateG INTEGER DEFAULT 0,
  RangfolgeNrG      INTEGER DEFAULT 0,
  EinzelresultateG  VARCHAR(80),
  TiefschuesseG     VARCHAR(80),
  PreisG            VARCHAR(80),
  BemerkungenG      VARCHAR(200),
  GruppenChefNr     VARCHAR(20),
  DurchschnittG     DECIMAL(7,1) DEFAULT 0,
  AnzahlInnenzehnerG INTEGER DEFAULT 0,
  PassenTotal01G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal02G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal03G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal04G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal05G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal06G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal07G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal08G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal09G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal10G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal11G    DECIMAL(7,1) DEFAULT 0,
  PassenTotal12G    DECIMAL(7,1) DEFAULT 0,
  PRIMARY KEY (GruppenNameG, GruppenArtG, VereinOrtG, VereinNameG) );

CREATE TABLE GruppenSchuetzen (
  GruppenNameGS     VARCHAR(40) CHARACTER SET ISO8859_1 NOT NULL,
  GruppenArtGS      VARCHAR(40) NOT NULL,
  VereinOrtGS       VARCHAR(80) CHARACTER SET ISO8859_1 NOT NULL,
  VereinNameGS      VARCHAR(80) CHARACTER SET ISO8859_1 NOT NULL,
  SchuetzeNrGS      VARCHAR(20) NOT NULL,
  PRIMARY KEY (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS) );

-- ---------------------------------------------------------------------------
-- Reference data of the delivered database (never created by the programs);
-- each keyed by the columns the programs look its rows up by.
-- ---------------------------------------------------------------------------

-- Same types and defaults as the columns of StichDefinitionen; only the key is
-- required, as a template may leave settings open.
CREATE TABLE StichVorlagen (
  StichName         VARCHAR(40) NOT NULL,
  StichNr           INTEGER,
  Distanz           VARCHAR(10),
  PflichtTabelle    VARCHAR(40),
  AnzahlSchuesse    INTEGER DEFAULT 10,
  AnzahlProbe       INTEGER DEFAULT 0,
  AnzahlPassen      INTEGER DEFAULT 1,
  DefaultGeloest    INTEGER DEFAULT 0,
  TiefschussObligatorisch INTEGER DEFAULT 0,
  SchuesseEingeben  INTEGER DEFAULT 0,
  SchuesseObligatorisch INTEGER DEFAULT 0,
  StichNrProgramm   INTEGER DEFAULT 0,
  BarcodeProgramm   VARCHAR(40),
  StichIstFinal     INTEGER DEFAULT 0,
  AuszahlungNachRes INTEGER DEFAULT 0,
  KranzVorhanden    INTEGER DEFAULT 1,
  KarteVorhanden    INTEGER DEFAULT 1,
  GabeVorhanden     INTEGER DEFAULT 0,
  MaxSchussWert     DECIMAL(7,1) DEFAULT 10,
  SKoenigFaktor     DECIMAL(7,1) DEFAULT 1,
  DoppelGeld        DECIMAL(7,2) DEFAULT 0,
  ReduktionJunioren DECIMAL(7,2),
  MaxAnzahlDoppel   INTEGER DEFAULT 1,
  Stufe1            DECIMAL(7,1) DEFAULT 10,
  Stufe2            DECIMAL(7,1) DEFAULT 0,
  Stufe3            DECIMAL(7,1) DEFAULT 0,
  Stufe4            DECIMAL(7,1) DEFAULT 0,
  ScheibenBild      VARCHAR(20),
  NaturalGabeName   VARCHAR(40),
  Bemerkungen       VARCHAR(200),
  PRIMARY KEY (StichName) );

-- Points are results, so they carry one decimal like Resultate.Resultat.
CREATE TABLE AuszahlungsDefinitionen (
  StichName         VARCHAR(40) NOT NULL,
  Distanz           VARCHAR(10) NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  PunkteVon         DECIMAL(7,1) NOT NULL,
  PunkteBis         DECIMAL(7,1),
  Auszahlung        DECIMAL(7,2) DEFAULT 0,
  PRIMARY KEY (StichName, Distanz, WaffenName, PunkteVon) );

CREATE TABLE Distanzen (
  Distanz           VARCHAR(10) NOT NULL,
  PRIMARY KEY (Distanz) );

-- Weapon categories are the group categories (KategorieG), hence 80.
CREATE TABLE WaffenKategorieNamen (
  Kategorie         VARCHAR(80) NOT NULL,
  PRIMARY KEY (Kategorie) );

CREATE TABLE WaffenKategorien (
  Kategorie         VARCHAR(80) NOT NULL,
  Distanz           VARCHAR(10) NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  PRIMARY KEY (Kategorie, Distanz, WaffenName) );

CREATE TABLE Alterskategorien (
  Alterskat         VARCHAR(10) NOT NULL,
  AlterskatName     VARCHAR(40),
  AlterVon          INTEGER DEFAULT 0,
  AlterBis          INTEGER DEFAULT 0,
  SortierReihenfolge INTEGER DEFAULT 0,
  SortierenAufwaerts INTEGER DEFAULT 0,
  PRIMARY KEY (Alterskat) );

CREATE TABLE GruppenArten (
  GruppenArtName    VARCHAR(40) NOT NULL,
  StichName         VARCHAR(40),
  AnzahlSchuetzen   INTEGER DEFAULT 0,
  StreichResultate  INTEGER DEFAULT 0,
  Kategorie1        VARCHAR(80),
  Kategorie2        VARCHAR(80),
  Kategorie3        VARCHAR(80),
  PRIMARY KEY (GruppenArtName) );

CREATE TABLE AllgEinstellungen (
  ParParameter      VARCHAR(80) NOT NULL,
  ParText           VARCHAR(200),
  ParWertGanz       INTEGER,
  ParWertKomma      DECIMAL(15,3) DEFAULT 0,
  ParBox1           INTEGER DEFAULT 0,
  ParBox2           INTEGER DEFAULT 0,
  ParBox3           INTEGER DEFAULT 0,
  ParBox4           INTEGER DEFAULT 0,
  ParBox1Name       VARCHAR(80),
  ParBox2Name       VARCHAR(80),
  ParBox3Name       VARCHAR(80),
  ParBox4Name       VARCHAR(80),
  ParBeschreibung   VARCHAR(2000),
  PRIMARY KEY (ParParameter) );

-- Federation copy: records hold fields of at most 80 characters; Ort takes the
-- club town.
CREATE TABLE VVAVereine (
  VereinOrt         VARCHAR(80),
  VereinName        VARCHAR(80),
  Kat300m           INTEGER DEFAULT 0,
  Kat50mP           INTEGER DEFAULT 0,
  Kat25mP           INTEGER DEFAULT 0,
  Kat50mG           INTEGER DEFAULT 0,
  Kat10mG           INTEGER DEFAULT 0,
  Kat10mP           INTEGER DEFAULT 0,
  Kanton            VARCHAR(10),
  Ort               VARCHAR(80),
  SSVSektNr         VARCHAR(20) NOT NULL,
  PRIMARY KEY (SSVSektNr) );

-- Shooters are copied into SFSchuetzen, so the widths are those of its columns.
CREATE TABLE VVASchuetzen (
  LizenzNr          VARCHAR(20) NOT NULL,
  ABMitglied        VARCHAR(10),
  SSVSektNr         VARCHAR(20),
  VereinOrt         VARCHAR(80),
  VereinName        VARCHAR(80),
  SName             VARCHAR(40),
  SVorname          VARCHAR(40),
  GebDat            VARCHAR(20),
  PLZ               VARCHAR(10),
  Ort               VARCHAR(40),
  Dame              INTEGER DEFAULT 0,
  PRIMARY KEY (LizenzNr) );

-- One postal code may serve several towns; the lookup takes the first row.
CREATE TABLE FSPLZ (
  PLZ               VARCHAR(10) NOT NULL,
  Ort               VARCHAR(40) NOT NULL,
  PRIMARY KEY (PLZ, Ort) );

-- ---------------------------------------------------------------------------
-- List and print formats (delivered)
-- ---------------------------------------------------------------------------

CREATE TABLE ListDefinitionen (
  MaskenName        VARCHAR(40) NOT NULL,
  FormatName        VARCHAR(80) NOT NULL,
  TabellenName      VARCHAR(40),
  SubTabellenName   VARCHAR(40),
  BasisSchriftGroesse DECIMAL(7,2) DEFAULT 1,
  SeitenNrDrucken   INTEGER DEFAULT 1,
  HoeheKopf         INTEGER DEFAULT 0,
  HoeheKolTitel     INTEGER DEFAULT 0,
  HoeheZeile        INTEGER DEFAULT 0,
  HoeheUnterZeile   INTEGER DEFAULT 0,
  HoeheFuss         INTEGER DEFAULT 0,
  Querformat        INTEGER DEFAULT 0,
  LinkerRand        INTEGER DEFAULT 0,
  ObererRand        INTEGER DEFAULT 0,
  UntererRand       INTEGER DEFAULT 0,
  PRIMARY KEY (MaskenName, FormatName) );

-- Columns in the order the editor writes them; its grid shows them by position.
-- Fixtext may hold a whole SELECT for the element kind that runs one.
CREATE TABLE ListElemente (
  MaskenName        VARCHAR(40) NOT NULL,
  FormatName        VARCHAR(80) NOT NULL,
  ReihenfolgeNr     VARCHAR(20) NOT NULL,
  ElementArt        VARCHAR(60),
  ListenTeil        VARCHAR(40),
  DatenFeldName     VARCHAR(80),
  DatenTyp          VARCHAR(20),
  GrafikDateiName   VARCHAR(255),
  Fixtext           VARCHAR(4000),
  Justierung        VARCHAR(20),
  Farbe             VARCHAR(20),
  Mehrzeilig        INTEGER DEFAULT 0,
  Horizontal        INTEGER DEFAULT 1,
  Fett              INTEGER DEFAULT 0,
  Kursiv            INTEGER DEFAULT 0,
  LinienDicke       INTEGER DEFAULT 4,
  AnzahlElemente    INTEGER DEFAULT 1,
  Abstand           INTEGER DEFAULT 0,
  SortierPrioritaet INTEGER DEFAULT 0,
  Aufsteigend       INTEGER DEFAULT 0,
  AnzahlKommastellen INTEGER DEFAULT 0,
  TotalBilden       INTEGER DEFAULT 0,
  RandX             INTEGER DEFAULT 0,
  RandY             INTEGER DEFAULT 0,
  Laenge            INTEGER DEFAULT 200,
  Hoehe             INTEGER DEFAULT 50,
  Zusammenhaengen   INTEGER DEFAULT 0,
  SchriftGroesse    DECIMAL(7,2) DEFAULT 1,
  PRIMARY KEY (MaskenName, FormatName, ReihenfolgeNr) );

-- Querformat has no default: NULL leaves the orientation to the caller.
CREATE TABLE PrintDefinitionen (
  MaskenName        VARCHAR(40) NOT NULL,
  FormatName        VARCHAR(80) NOT NULL,
  TabellenName      VARCHAR(40),
  BasisSchriftGroesse DECIMAL(7,2) DEFAULT 1,
  AktivPrint        INTEGER DEFAULT 0,
  AktivSpezPrint    INTEGER DEFAULT 0,
  AktivEtikPrint    INTEGER DEFAULT 0,
  LinkerRand        INTEGER DEFAULT 0,
  ObererRand        INTEGER DEFAULT 0,
  EtikKolonnen      INTEGER DEFAULT 3,
  EtikZeilen        INTEGER DEFAULT 8,
  EtikLaenge        INTEGER DEFAULT 700,
  EtikHoehe         INTEGER DEFAULT 360,
  EtikAbEtiketteNr  INTEGER DEFAULT 1,
  EtikDruckAnzahl   INTEGER DEFAULT 1,
  Querformat        INTEGER,
  AlternativDrucker VARCHAR(200),
  PRIMARY KEY (MaskenName, FormatName) );

CREATE TABLE PrintElemente (
  MaskenName        VARCHAR(40) NOT NULL,
  FormatName        VARCHAR(80) NOT NULL,
  ReihenfolgeNr     VARCHAR(20) NOT NULL,
  ElementArt        VARCHAR(60),
  DatenFeldName     VARCHAR(80),
  DatenTyp          VARCHAR(20),
  GrafikDateiName   VARCHAR(255),
  Fixtext           VARCHAR(4000),
  Justierung        VARCHAR(20),
  Farbe             VARCHAR(20),
  Mehrzeilig        INTEGER DEFAULT 0,
  Horizontal        INTEGER DEFAULT 1,
  Fett              INTEGER DEFAULT 0,
  Kursiv            INTEGER DEFAULT 0,
  LinienDicke       INTEGER DEFAULT 4,
  AnzahlElemente    INTEGER DEFAULT 1,
  Abstand           INTEGER DEFAULT 0,
  AnzahlKommastellen INTEGER DEFAULT 0,
  RandX             INTEGER DEFAULT 0,
  RandY             INTEGER DEFAULT 0,
  Laenge            INTEGER DEFAULT 200,
  Hoehe             INTEGER DEFAULT 50,
  Zusammenhaengen   INTEGER DEFAULT 0,
  SchriftGroesse    DECIMAL(7,2) DEFAULT 1,
  PRIMARY KEY (MaskenName, FormatName, ReihenfolgeNr) );

-- ---------------------------------------------------------------------------
-- Saved search queries (delivered)
-- ---------------------------------------------------------------------------

CREATE TABLE SFAbfrageNamen (
  SuchAbfrageName   VARCHAR(80) NOT NULL,
  SuchAbfrageMaske  VARCHAR(40) NOT NULL,
  ListenZusatzText  VARCHAR(200),
  ListenFormat      VARCHAR(80),
  PRIMARY KEY (SuchAbfrageName, SuchAbfrageMaske) );

CREATE TABLE SFAbfragen (
  AbfrageName       VARCHAR(80) NOT NULL,
  AbfrageMaske      VARCHAR(40) NOT NULL,
  AbfrageZeile      INTEGER NOT NULL,
  Verknuepfung      VARCHAR(20),
  DatenFeld         VARCHAR(80),
  Kriterium         VARCHAR(80),
  SuchWert          VARCHAR(200),
  KriteriumArt      VARCHAR(40),
  PRIMARY KEY (AbfrageName, AbfrageMaske, AbfrageZeile) );

-- ---------------------------------------------------------------------------
-- Field dictionary (delivered)
-- ---------------------------------------------------------------------------

CREATE TABLE OstraTabellen (
  TabelleName       VARCHAR(40) NOT NULL,
  Reihenfolge       VARCHAR(20),
  Bemerkungen       VARCHAR(2000),
  PRIMARY KEY (TabelleName) );

CREATE TABLE OstraItems (
  TabelleName       VARCHAR(40) NOT NULL,
  ItemName          VARCHAR(40) NOT NULL,
  ItemTyp           VARCHAR(20),
  ItemLaenge        INTEGER DEFAULT 1,
  Dezimalen         INTEGER DEFAULT 0,
  PMKNr             INTEGER DEFAULT 0,
  Plausibilitaeten  VARCHAR(20),
  Reihenfolge       VARCHAR(20),
  PRIMARY KEY (TabelleName, ItemName) );

-- ---------------------------------------------------------------------------
-- Online registration of the clubs: pending until the desk takes it over,
-- touching no shooter before (created for an older festival when missing)
-- ---------------------------------------------------------------------------

-- A club's access to the portal; its code is kept only as a salted hash.
-- ZugangNr is part of the printed code, so a login finds its row.
CREATE TABLE PortalZugaenge (
  ZugangNr          INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  Salz              VARCHAR(64) NOT NULL,
  CodeHash          VARCHAR(128) NOT NULL,
  Ausgestellt       TIMESTAMP NOT NULL,
  Widerrufen        INTEGER DEFAULT 0 NOT NULL,
  PRIMARY KEY (ZugangNr),
  UNIQUE (VereinName, VereinOrt) );

-- One row (Nr = 1): until when clubs may change their registration, and the
-- address the access letters' QR codes lead to.
CREATE TABLE PortalEinstellungen (
  Nr                INTEGER NOT NULL,
  Anmeldeschluss    TIMESTAMP,
  PortalAdresse     VARCHAR(200),
  PRIMARY KEY (Nr) );

-- A registered shooter; SchuetzeNr names his record once the desk took him
-- over (matched by licence number or newly numbered).
CREATE TABLE AnmeldeSchuetzen (
  AnmeldeNr         INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  Name              VARCHAR(40) CHARACTER SET ISO8859_1 NOT NULL,
  Vorname           VARCHAR(40) CHARACTER SET ISO8859_1 NOT NULL,
  Jahrgang          INTEGER NOT NULL,
  LizenzNr          VARCHAR(20) NOT NULL,
  Alterskat         VARCHAR(10),
  Geaendert         TIMESTAMP NOT NULL,
  SchuetzeNr        VARCHAR(20),
  Uebernommen       TIMESTAMP,
  PRIMARY KEY (AnmeldeNr) );

-- His competitions, each with its weapon and number of doubles.
CREATE TABLE AnmeldeStiche (
  AnmeldeNr         INTEGER NOT NULL,
  StichName         VARCHAR(40) NOT NULL,
  WaffenName        VARCHAR(20) NOT NULL,
  AnzahlDoppel      INTEGER DEFAULT 1 NOT NULL,
  PRIMARY KEY (AnmeldeNr, StichName) );

CREATE TABLE AnmeldeGruppen (
  GruppenNr         INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  GruppenName       VARCHAR(40) CHARACTER SET ISO8859_1 NOT NULL,
  GruppenArt        VARCHAR(40) NOT NULL,
  Kategorie         VARCHAR(80),
  PRIMARY KEY (GruppenNr) );

CREATE TABLE AnmeldeGruppenSchuetzen (
  GruppenNr         INTEGER NOT NULL,
  AnmeldeNr         INTEGER NOT NULL,
  PRIMARY KEY (GruppenNr, AnmeldeNr) );

-- What a club changed and when, in the festival's language.
CREATE TABLE AnmeldeJournal (
  JournalNr         INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  Zeit              TIMESTAMP NOT NULL,
  Aenderung         VARCHAR(400) NOT NULL,
  PRIMARY KEY (JournalNr) );

-- The ranges of a distance on one day: relays ErsteAbloese to LetzteAbloese,
-- the first starting at Beginn, each lasting AbloeseMinuten, each with the
-- targets 1 to Scheiben. Relay numbers do not repeat within a distance.
CREATE TABLE Schiesszeiten (
  Distanz           VARCHAR(10) NOT NULL,
  Tag               DATE NOT NULL,
  Beginn            TIME NOT NULL,
  ErsteAbloese      INTEGER NOT NULL,
  LetzteAbloese     INTEGER NOT NULL,
  AbloeseMinuten    INTEGER NOT NULL,
  Scheiben          INTEGER NOT NULL,
  PRIMARY KEY (Distanz, Tag) );

-- A target of a relay, booked once: for a registered shooter (AnmeldeNr)
-- until the desk took him over, for a festival shooter (SchuetzeNr) after.
CREATE TABLE AbloeseBuchungen (
  Distanz           VARCHAR(10) NOT NULL,
  AbloeseNr         INTEGER NOT NULL,
  ScheibeNr         INTEGER NOT NULL,
  VereinName        VARCHAR(80) NOT NULL,
  VereinOrt         VARCHAR(80) NOT NULL,
  AnmeldeNr         INTEGER,
  SchuetzeNr        VARCHAR(20),
  PRIMARY KEY (Distanz, AbloeseNr, ScheibeNr) );

-- ---------------------------------------------------------------------------
-- Indexes
-- ---------------------------------------------------------------------------

CREATE INDEX idx_lizenz ON SFSchuetzen (LizenzNr) ;
CREATE INDEX idx_vereinid ON SFSchuetzen (VereinOrt, VereinName) ;
-- The alphabetical list is read a page at a time from a shooter's key on, in
-- this order (the number tells namesakes apart), down and up: each page
-- walks a few entries of these indexes instead of sorting all shooters.
CREATE INDEX idx_name ON SFSchuetzen (Name, Vorname, Jahrgang, Nr) ;
CREATE DESCENDING INDEX idx_name_ab ON SFSchuetzen (Name, Vorname, Jahrgang, Nr) ;
CREATE INDEX idx_name_gross ON SFSchuetzen COMPUTED BY (UPPER(Name)) ;
-- The desk's search by name compares LOWER(Name).
CREATE INDEX idx_name_klein ON SFSchuetzen COMPUTED BY (LOWER(Name)) ;
CREATE INDEX idx_idwision ON Resultate (SchuetzeNr, StichNrProgramm, DoppelNr) ;
CREATE INDEX idx_anmeldeverein ON AnmeldeSchuetzen (VereinOrt, VereinName) ;
CREATE INDEX idx_anmeldelizenz ON AnmeldeSchuetzen (LizenzNr) ;
CREATE UNIQUE INDEX idx_buchungschuetze ON AbloeseBuchungen (AnmeldeNr, Distanz) ;

-- ---------------------------------------------------------------------------
-- Views: one per competition number 1 to 5, columns renamed with the number so
-- that they can stand side by side in the shooting card views.
-- ---------------------------------------------------------------------------

CREATE VIEW Stich1 (
    Nr1, StichName1, StichNr1, DoppelNr1, Waffe1, Distanz1, Resultat1, Tiefschuss1, Limite_1,
    SchuesseSortiert1, AuszStufe1, AuszArt1, Auszahlung1, ScheibeNr1, AbloeseNr1, StartNr1,
    Durchschnitt1, Innenzehner1, PassenTot01, PassenTot02, PassenTot03, PassenTot04, PassenTot05,
    PassenTot06, PassenTot07, PassenTot08, PassenTot09, PassenTot10, PassenTot11, PassenTot12,
    RangNrManuell1, DoppelGeld1, Munition1, Kaliber1, AK1, AKGedruckt1, AKSchicken1,
    Wiederholungen1, Nuller1, Verblieben1, ZusatzText1)
  AS SELECT
    SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss, Limite1,
    SchuesseSortiert, AuszeichnungStufe, AuszeichnungArt, Auszahlung, ScheibeNr, AbloeseNr,
    StartNr, Durchschnitt, AnzahlInnenzehner, PassenTotal01, PassenTotal02, PassenTotal03,
    PassenTotal04, PassenTotal05, PassenTotal06, PassenTotal07, PassenTotal08, PassenTotal09,
    PassenTotal10, PassenTotal11, PassenTotal12, RangNrManuell, DoppelGeld, Munition, Kaliber, AK,
    AKGedruckt, AKSchicken, Wiederholungen, Nuller, Verblieben, ZusatzText
  FROM Resultate WHERE StichNr = 1 ;

CREATE VIEW Stich2 (
    Nr2, StichName2, StichNr2, DoppelNr2, Waffe2, Distanz2, Resultat2, Tiefschuss2, Limite_2,
    SchuesseSortiert2, AuszStufe2, AuszArt2, Auszahlung2, DoppelGeld2, Munition2, Kaliber2, AK2,
    AKGedruckt2, AKSchicken2, KASchicken2, FS18FigTreffer2, ZusatzText2)
  AS SELECT
    SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss, Limite1,
    SchuesseSortiert, AuszeichnungStufe, AuszeichnungArt, Auszahlung, DoppelGeld, Munition,
    Kaliber, AK, AKGedruckt, AKSchicken, KASchicken, FS18FigTreffer, ZusatzText
  FROM Resultate WHERE StichNr = 2 ;

CREATE VIEW Stich3 (
    Nr3, StichName3, StichNr3, DoppelNr3, Waffe3, Distanz3, Resultat3, Tiefschuss3, Limite_3,
    SchuesseSortiert3, AuszStufe3, AuszArt3, Auszahlung3, DoppelGeld3, Munition3, Kaliber3,
    ZusatzText3)
  AS SELECT
    SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss, Limite1,
    SchuesseSortiert, AuszeichnungStufe, AuszeichnungArt, Auszahlung, DoppelGeld, Munition,
    Kaliber, ZusatzText
  FROM Resultate WHERE StichNr = 3 ;

CREATE VIEW Stich4 (
    Nr4, StichName4, StichNr4, DoppelNr4, Waffe4, Distanz4, Resultat4, Tiefschuss4, Limite_4,
    SchuesseSortiert4, AuszStufe4, AuszArt4, Auszahlung4, DoppelGeld4, Munition4, Kaliber4,
    ZusatzText4)
  AS SELECT
    SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss, Limite1,
    SchuesseSortiert, AuszeichnungStufe, AuszeichnungArt, Auszahlung, DoppelGeld, Munition,
    Kaliber, ZusatzText
  FROM Resultate WHERE StichNr = 4 ;

CREATE VIEW Stich5 (
    Nr5, StichName5, StichNr5, DoppelNr5, Waffe5, Distanz5, Resultat5, Tiefschuss5, Limite_5,
    SchuesseSortiert5, AuszStufe5, AuszArt5, Auszahlung5, DoppelGeld5, Munition5, Kaliber5,
    ZusatzText5)
  AS SELECT
    SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss, Limite1,
    SchuesseSortiert, AuszeichnungStufe, AuszeichnungArt, Auszahlung, DoppelGeld, Munition,
    Kaliber, ZusatzText
  FROM Resultate WHERE StichNr = 5 ;


-- Shooting card: every shooter once, with the first double of each competition.
CREATE VIEW Standblatt AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1 AND DoppelNr1 = 1
  LEFT JOIN Stich2 ON Nr = Nr2 AND DoppelNr2 = 1
  LEFT JOIN Stich3 ON Nr = Nr3 AND DoppelNr3 = 1
  LEFT JOIN Stich4 ON Nr = Nr4 AND DoppelNr4 = 1
  LEFT JOIN Stich5 ON Nr = Nr5 AND DoppelNr5 = 1 ;

-- Standblatt1 to Standblatt5: one row per purchase of that competition.
CREATE VIEW Standblatt1 AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1
  LEFT JOIN Stich2 ON Nr = Nr2 AND DoppelNr2 = 1
  LEFT JOIN Stich3 ON Nr = Nr3 AND DoppelNr3 = 1
  LEFT JOIN Stich4 ON Nr = Nr4 AND DoppelNr4 = 1
  LEFT JOIN Stich5 ON Nr = Nr5 AND DoppelNr5 = 1 ;

CREATE VIEW Standblatt2 AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1 AND DoppelNr1 = 1
  LEFT JOIN Stich2 ON Nr = Nr2
  LEFT JOIN Stich3 ON Nr = Nr3 AND DoppelNr3 = 1
  LEFT JOIN Stich4 ON Nr = Nr4 AND DoppelNr4 = 1
  LEFT JOIN Stich5 ON Nr = Nr5 AND DoppelNr5 = 1 ;

CREATE VIEW Standblatt3 AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1 AND DoppelNr1 = 1
  LEFT JOIN Stich2 ON Nr = Nr2 AND DoppelNr2 = 1
  LEFT JOIN Stich3 ON Nr = Nr3
  LEFT JOIN Stich4 ON Nr = Nr4 AND DoppelNr4 = 1
  LEFT JOIN Stich5 ON Nr = Nr5 AND DoppelNr5 = 1 ;

CREATE VIEW Standblatt4 AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1 AND DoppelNr1 = 1
  LEFT JOIN Stich2 ON Nr = Nr2 AND DoppelNr2 = 1
  LEFT JOIN Stich3 ON Nr = Nr3 AND DoppelNr3 = 1
  LEFT JOIN Stich4 ON Nr = Nr4
  LEFT JOIN Stich5 ON Nr = Nr5 AND DoppelNr5 = 1 ;

CREATE VIEW Standblatt5 AS
  SELECT * FROM SFSchuetzen
  LEFT JOIN Stich1 ON Nr = Nr1 AND DoppelNr1 = 1
  LEFT JOIN Stich2 ON Nr = Nr2 AND DoppelNr2 = 1
  LEFT JOIN Stich3 ON Nr = Nr3 AND DoppelNr3 = 1
  LEFT JOIN Stich4 ON Nr = Nr4 AND DoppelNr4 = 1
  LEFT JOIN Stich5 ON Nr = Nr5 ;


-- ---------------------------------------------------------------------------
-- Group views
-- ---------------------------------------------------------------------------

CREATE VIEW GruppenMitChef AS
  SELECT * FROM Gruppen, SFSchuetzen
  WHERE GruppenChefNr = Nr ;

CREATE VIEW GruppenSchuetzenDaten AS
  SELECT * FROM GruppenSchuetzen, Standblatt
  WHERE SchuetzeNrGS  = Nr ;

CREATE VIEW GruppenStandblatt AS
  SELECT * FROM Standblatt
  LEFT JOIN GruppenSchuetzen ON Nr = SchuetzeNrGS ;

-- ---------------------------------------------------------------------------
-- Occupation of the relays ("Rangeurliste"): every booked target with its
-- shooter (the registration's until the desk took him over, the festival
-- shooter's after) and the day and time its relay starts, as texts the lists
-- print as they stand.
-- ---------------------------------------------------------------------------

CREATE VIEW Rangeurliste AS
  SELECT Distanz, AbloeseNr, ScheibeNr,
    LPAD(CAST(EXTRACT(DAY FROM AbloeseBeginn) AS VARCHAR(2)), 2, '0') || '.' ||
    LPAD(CAST(EXTRACT(MONTH FROM AbloeseBeginn) AS VARCHAR(2)), 2, '0') || '.' ||
    CAST(EXTRACT(YEAR FROM AbloeseBeginn) AS VARCHAR(4)) AS Tag,
    LPAD(CAST(EXTRACT(HOUR FROM AbloeseBeginn) AS VARCHAR(2)), 2, '0') || ':' ||
    LPAD(CAST(EXTRACT(MINUTE FROM AbloeseBeginn) AS VARCHAR(2)), 2, '0') AS Zeit,
    Name, Vorname, VereinName, VereinOrt, SchuetzeNr, AnmeldeNr
  FROM (SELECT b.Distanz, b.AbloeseNr, b.ScheibeNr,
          DATEADD(MINUTE, (b.AbloeseNr - z.ErsteAbloese) * z.AbloeseMinuten, z.Tag + z.Beginn) AS AbloeseBeginn,
          COALESCE(f.Name, a.Name) AS Name, COALESCE(f.Vorname, a.Vorname) AS Vorname,
          COALESCE(f.VereinName, b.VereinName) AS VereinName, COALESCE(f.VereinOrt, b.VereinOrt) AS VereinOrt,
          b.SchuetzeNr, b.AnmeldeNr
        FROM AbloeseBuchungen b
        JOIN Schiesszeiten z ON z.Distanz = b.Distanz
          AND b.AbloeseNr BETWEEN z.ErsteAbloese AND z.LetzteAbloese
        LEFT JOIN AnmeldeSchuetzen a ON a.AnmeldeNr = b.AnmeldeNr
        LEFT JOIN SFSchuetzen f ON f.Nr = b.SchuetzeNr) ;

-- ---------------------------------------------------------------------------
-- Change signal of the results server: every committed change of what its
-- pages show posts an event naming what changed, so that the server renders
-- only those pages again: ANZEIGETAFEL_STICH_n for the ranking of
-- competition n (a shooter's data for each competition he has results in),
-- ANZEIGETAFEL_GRUPPEN and ANZEIGETAFEL_VEREINE for the group and club
-- rankings, ANZEIGETAFEL for anything else. Each trigger stands on one line,
-- so the loader takes the inner ";" as part of it; CREATE OR ALTER lets the
-- initialisation run them again on an existing festival.
-- ---------------------------------------------------------------------------

CREATE OR ALTER TRIGGER SFSchuetzen_Anzeigetafel FOR SFSchuetzen AFTER INSERT OR UPDATE OR DELETE AS DECLARE n INTEGER; BEGIN FOR SELECT DISTINCT StichNr FROM Resultate WHERE SchuetzeNr = COALESCE(NEW.Nr, OLD.Nr) AND StichNr BETWEEN 1 AND 5 INTO :n DO POST_EVENT 'ANZEIGETAFEL_STICH_' || n; IF (EXISTS (SELECT 1 FROM GruppenSchuetzen WHERE SchuetzeNrGS = COALESCE(NEW.Nr, OLD.Nr))) THEN POST_EVENT 'ANZEIGETAFEL_GRUPPEN'; IF (NEW.Nr IS DISTINCT FROM OLD.Nr OR NEW.VereinOrt IS DISTINCT FROM OLD.VereinOrt OR NEW.VereinName IS DISTINCT FROM OLD.VereinName) THEN POST_EVENT 'ANZEIGETAFEL_VEREINE'; END ;
CREATE OR ALTER TRIGGER Resultate_Anzeigetafel FOR Resultate AFTER INSERT OR UPDATE OR DELETE AS BEGIN IF (NEW.StichNr BETWEEN 1 AND 5) THEN POST_EVENT 'ANZEIGETAFEL_STICH_' || NEW.StichNr; IF (OLD.StichNr BETWEEN 1 AND 5) THEN POST_EVENT 'ANZEIGETAFEL_STICH_' || OLD.StichNr; IF (NOT (COALESCE(NEW.StichNr, OLD.StichNr, 0) BETWEEN 1 AND 5)) THEN POST_EVENT 'ANZEIGETAFEL'; END ;
CREATE OR ALTER TRIGGER Gruppen_Anzeigetafel FOR Gruppen AFTER INSERT OR UPDATE OR DELETE AS BEGIN POST_EVENT 'ANZEIGETAFEL_GRUPPEN'; END ;
CREATE OR ALTER TRIGGER GruppenSchuetzen_Anzeigetafel FOR GruppenSchuetzen AFTER INSERT OR UPDATE OR DELETE AS BEGIN POST_EVENT 'ANZEIGETAFEL_GRUPPEN'; END ;
CREATE OR ALTER TRIGGER SFVereinsWettkampf_Anz FOR SFVereinsWettkampf AFTER INSERT OR UPDATE OR DELETE AS BEGIN POST_EVENT 'ANZEIGETAFEL_VEREINE'; END ;
CREATE OR ALTER TRIGGER StichDefinitionen_Anz FOR StichDefinitionen AFTER INSERT OR UPDATE OR DELETE AS BEGIN POST_EVENT 'ANZEIGETAFEL'; END ;
