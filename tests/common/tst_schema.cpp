// The delivered empty databases: layouts of tables and views as the programs
// address them by name and position, keys, and the behaviour of the views.

#include "TestDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Names as Firebird stores unquoted identifiers: upper case.
QStringList namen(const QString& text)
{
    // Upper-cases the text and splits it at blanks. SkipEmptyParts makes double spaces yield no
    // empty names.
    return text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Builds twelve names vorne01 to vorne12 with hinten appended, in upper case. For example
// ("PassenTotal", "G") gives PASSENTOTAL01G through PASSENTOTAL12G.
QStringList nummeriert(const QString& vorne, const QString& hinten = {})
{
    QStringList result;
    for (int i = 1; i <= 12; ++i)
        result << (vorne + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + hinten).toUpper();
    return result;
}

// Runs the query made from the given lines and returns the first column of every row, trimmed so
// that padded system-table names compare equal to plain names.
QStringList abfrageSpalte(Database& db, const QStringList& zeilen)
{
    SqlQuery query(db);
    for (const QString& zeile : zeilen)
        query.add(zeile);
    query.open();
    QStringList result;
    while (query.next())
        result << query.value(0).toString().trimmed();
    return result;
}

// Returns the column names in their stored position order. The relation name is upper-cased
// because the system tables hold unquoted names that way.
QStringList spalten(Database& db, const QString& relation)
{
    return abfrageSpalte(db, {QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"),
                              QStringLiteral("WHERE RDB$RELATION_NAME = ") + sqlText(relation.toUpper()),
                              QStringLiteral("ORDER BY RDB$FIELD_POSITION")});
}

// Returns the primary key's columns in key order, read through the segments of the index behind
// the PRIMARY KEY constraint. A table without a key gives an empty list.
QStringList primaerschluessel(Database& db, const QString& tabelle)
{
    return abfrageSpalte(db, {QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C"),
                              QStringLiteral("JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"),
                              QStringLiteral("WHERE C.RDB$RELATION_NAME = ") + sqlText(tabelle.toUpper()),
                              QStringLiteral("AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                              QStringLiteral("ORDER BY S.RDB$FIELD_POSITION")});
}

// Returns the columns of the named index in segment order. An unknown index name gives an empty
// list, which then fails the comparison.
QStringList indexSpalten(Database& db, const QString& tabelle, const QString& index)
{
    return abfrageSpalte(db, {QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I"),
                              QStringLiteral("JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME"),
                              QStringLiteral("WHERE I.RDB$RELATION_NAME = ") + sqlText(tabelle.toUpper()),
                              QStringLiteral("AND I.RDB$INDEX_NAME = ") + sqlText(index.toUpper()),
                              QStringLiteral("ORDER BY S.RDB$FIELD_POSITION")});
}

// A column's declaration as "TYPE | NOT NULL | DEFAULT x", e.g.
// "VARCHAR(40) ISO8859_1 | NULL | ", so one comparison shows every difference.
QString deklaration(Database& db, const QString& tabelle, const QString& spalte)
{
    SqlQuery query(db);
    query.add(QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_PRECISION,"));
    query.add(QStringLiteral("  F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, TRIM(CS.RDB$CHARACTER_SET_NAME),"));
    query.add(QStringLiteral("  COALESCE(RF.RDB$NULL_FLAG, 0), CAST(RF.RDB$DEFAULT_SOURCE AS VARCHAR(200))"));
    query.add(QStringLiteral("FROM RDB$RELATION_FIELDS RF"));
    query.add(QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"));
    query.add(QStringLiteral("LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID"));
    query.add(QStringLiteral("WHERE RF.RDB$RELATION_NAME = ") + sqlText(tabelle.toUpper()));
    query.add(QStringLiteral("AND RF.RDB$FIELD_NAME = ") + sqlText(spalte.toUpper()));
    query.open();
    // A missing column returns "fehlt", so the comparison names the gap instead of showing a
    // partial string.
    if (!query.next())
        return QStringLiteral("fehlt");
    const int typ = query.value(0).toInt();
    const int subTyp = query.value(1).toInt();
    // The scale is stored as a negative number and is negated here, so a column stored with scale
    // −1 becomes DECIMAL(7,1).
    const int skala = -query.value(3).toInt();
    QString text;
    // Type 37 becomes VARCHAR with its character length and character set. Sub type 2 or a
    // positive scale becomes DECIMAL(precision,scale), type 8 without scale becomes INTEGER, and
    // anything else shows its raw type number.
    if (typ == 37)
        text = QStringLiteral("VARCHAR(%1) %2").arg(query.value(4).toInt()).arg(query.value(5).toString());
    else if (subTyp == 2 || skala > 0)
        text = QStringLiteral("DECIMAL(%1,%2)").arg(query.value(2).toInt()).arg(skala);
    else if (typ == 8)
        text = QStringLiteral("INTEGER");
    else
        text = QStringLiteral("Typ %1").arg(typ);
    // The null flag is 1 for NOT NULL. COALESCE turns a missing flag into 0, which prints as NULL.
    text += query.value(6).toInt() == 1 ? QStringLiteral(" | NOT NULL | ") : QStringLiteral(" | NULL | ");
    // The default clause is appended as stored, trimmed, e.g. "DEFAULT 0". Without one, the string
    // ends after the last separator.
    return text + query.value(7).toString().trimmed();
}

// SFSchuetzen's columns in stored order. They also open every Standblatt view and close
// GruppenMitChef.
const QString sfSchuetzen = QStringLiteral(
    "Name Vorname Jahrgang VereinOrt VereinName Nr LizenzNr Alterskat Altersrang Strasse PLZ Ort Dame "
    "GebDat SDatum GesamtResultat Bemerkungen Tel Mail Land MatrikelNr Grad Einteilung TotalDoppel TotalMunition");

// Columns of view Stich n. All share the same 13 columns suffixed with n, e.g. LIMITE_3 for n = 3.
// Views 1 and 2 add their own extras, and view 1 also carries PassenTot01 to PassenTot12 without
// the suffix. For n from 3 to 5 there are 13 plus 4, so 17 columns.
QStringList stichSpalten(int n)
{
    const QString gemeinsam = QStringLiteral(
        "Nr%1 StichName%1 StichNr%1 DoppelNr%1 Waffe%1 Distanz%1 Resultat%1 Tiefschuss%1 Limite_%1 "
        "SchuesseSortiert%1 AuszStufe%1 AuszArt%1 Auszahlung%1 ").arg(n);
    if (n == 1)
        return namen(gemeinsam + QStringLiteral("ScheibeNr1 AbloeseNr1 StartNr1 Durchschnitt1 Innenzehner1"))
            + nummeriert(QStringLiteral("PassenTot"))
            + namen(QStringLiteral("RangNrManuell1 DoppelGeld1 Munition1 Kaliber1 AK1 AKGedruckt1 AKSchicken1 "
                                   "Wiederholungen1 Nuller1 Verblieben1 ZusatzText1"));
    if (n == 2)
        return namen(gemeinsam + QStringLiteral("DoppelGeld2 Munition2 Kaliber2 AK2 AKGedruckt2 AKSchicken2 "
                                                "KASchicken2 FS18FigTreffer2 ZusatzText2"));
    return namen(gemeinsam + QStringLiteral("DoppelGeld%1 Munition%1 Kaliber%1 ZusatzText%1").arg(n));
}

// The Standblatt layout: the shooter's columns followed by Stich1 to Stich5 in that order.
QStringList standblattSpalten()
{
    QStringList result = namen(sfSchuetzen);
    for (int n = 1; n <= 5; ++n)
        result += stichSpalten(n);
    return result;
}

// Group columns shared by table Gruppen and view GruppenMitChef. Both append PassenTotal01G to
// PassenTotal12G to these.
const QString gruppen = QStringLiteral(
    "GruppenNameG VereinOrtG VereinNameG GruppenArtG KategorieG ResultatG AnzahlSchuetzenG MaxSchuetzenG "
    "StreichresultateG RangfolgeNrG EinzelresultateG TiefschuesseG PreisG BemerkungenG GruppenChefNr "
    "DurchschnittG AnzahlInnenzehnerG");
const QString gruppenSchuetzen = QStringLiteral("GruppenNameGS GruppenArtGS VereinOrtGS VereinNameGS SchuetzeNrGS");

// Layout of Passen in the separate shot database. It also opens view SchuetzenPasse.
const QString shotPassen = QStringLiteral(
    "SchuetzeNr ScheibeNr DatumT ZeitT AnzahlSchuesse AnzahlProbeschuesse AnzahlTeilpassen Resultat EndZeit "
    "Dauer Demo Abbruch PasseFehlerhaft ImInternet ImSF Visualisiert SequenzNr ProgrammNrStgt Scheibenbild "
    "Stellung StichNr StichName WaffeNr Tiefschuss1 Tiefschuss2 Tiefschuss3 Teilpasse1 Teilpasse2 Teilpasse3 "
    "Kaliber Datum Zeit");
const QString munSchuetzen = QStringLiteral(
    "Nr LizenzNr Name Vorname VereinOrt VereinName Alterskat Altersrang Bemerkungen Dame Jahrgang PLZ Ort "
    "Strasse Tel");

} // namespace

class TstSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void spaltenfolge_data();
    void spaltenfolge();
    void deklaration_data();
    void deklaration();
    void schluessel_data();
    void schluessel();

    void doppelteEinesSchuetzenImStandblatt();
    void schuetzeOhneResultateEinmalImStandblatt();
    void schuetzeInZweiGruppen();
    void stichNummerSechsHatKeineSicht();
    void stichNameIstEindeutig();
    void texteMitSonderzeichen_data();
    void texteMitSonderzeichen();

    void schussDatenbank();

private:
    void schuetze(const QString& nr, const QString& name = QStringLiteral("Muster"));
    void resultat(const QString& nr, const QString& stich, int stichNr, int doppel, const QString& wert);
    int anzahl(const QString& sql) { return m_db.wert(sql).toInt(); }

    TestDatenbank m_db;
};

// Runs before each test function and empties the tables the view tests fill, so every case starts
// without shooters, results, groups or definitions. Reference tables are left as delivered.
void TstSchema::init()
{
    for (const char* tabelle : {"EinzelSchuesse", "Resultate", "GruppenSchuetzen", "Gruppen", "SFSchuetzen",
                                "StichDefinitionen"})
        m_db.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
}

// Adds a shooter of club SG Bern in Bern with first name Hans and licence "L" plus the number. All
// texts are quoted through sqlText.
void TstSchema::schuetze(const QString& nr, const QString& name)
{
    m_db.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Name, Vorname, VereinOrt, VereinName, Nr, LizenzNr) "
                                     "VALUES (%1, 'Hans', 'Bern', 'SG Bern', %2, %3)")
                          .arg(sqlText(name), sqlText(nr), sqlText(QStringLiteral("L") + nr)));
}

// Adds one result at 300m with StichNrProgramm 0. wert goes into the SQL unquoted, so callers pass
// a numeric literal such as "88.0".
void TstSchema::resultat(const QString& nr, const QString& stich, int stichNr, int doppel, const QString& wert)
{
    m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                     "DoppelNr, WaffenName, Distanz, Resultat) "
                                     "VALUES (%1, %2, %3, 0, %4, 'Stgw 90', '300m', %5)")
                          .arg(sqlText(nr), sqlText(stich), sqlNumber(stichNr), sqlNumber(doppel), wert));
}

void TstSchema::spaltenfolge_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QStringList>("erwartet");

    // Each data row is named after the relation it checks.
    auto zeile = [](const QString& relation, const QStringList& erwartet) {
        QTest::newRow(qPrintable(relation)) << relation << erwartet;
    };
    auto text = [&](const char* relation, const char* spalten) {
        zeile(QLatin1String(relation), namen(QLatin1String(spalten)));
    };

    // Shooters, results and their views
    zeile(QStringLiteral("SFSchuetzen"), namen(sfSchuetzen));
    zeile(QStringLiteral("Resultate"),
          namen(QStringLiteral("SchuetzeNr StichName StichNr StichNrProgramm DoppelNr WaffenName Distanz Tiefschuss "
                               "Limite1 AnzahlInnenzehner AuszeichnungStufe AuszeichnungArt Auszahlung Resultat "
                               "Visualisiert ImInternet Datum SchuesseSortiert Zeit ScheibeNr AbloeseNr StartNr "
                               "Durchschnitt"))
              + nummeriert(QStringLiteral("PassenTotal"))
              + namen(QStringLiteral("RangNrManuell DoppelGeld Munition Kaliber AK AKGedruckt AKSchicken KASchicken "
                                     "FS18FigTreffer Wiederholungen Nuller Verblieben ZusatzText")));
    text("EinzelSchuesse", "SchuetzeNr StichName DoppelNr SchussNr SchussWert AktTotal ShootOff SchussWert100 X Y R");
    text("Passen", "SchuetzeNr StichName DoppelNr PasseNr PassenTotal");
    text("StechSchuesse", "SchuetzeNr StichName DoppelNr SchussNr StechSchussNr SchussWert SchussWert100 X Y R");
    text("SFVereine", "VereinName VereinOrt Kurzform SSVSektNr Kanton ZuHanden Strasse PLZ Ort Mail TelP TelG "
                      "Stammsektion Kat300m Kat50mP Kat25mP Kat50mG Kat10mG Kat10mP Bemerkungen");
    text("SFVereinsWettkampf", "VereinName VereinOrt StichName SSVSektNr Kategorie Distanz Teilnehmer "
                               "Pflichtresultate Stammsektion Resultat Auszeichnungen Bemerkungen");
    // The five per-competition views Stich1 to Stich5 each have their own layout from
    // stichSpalten.
    for (int n = 1; n <= 5; ++n)
        zeile(QStringLiteral("Stich%1").arg(n), stichSpalten(n));
    // Standblatt and Standblatt1 to Standblatt5 must all share the same column layout.
    zeile(QStringLiteral("Standblatt"), standblattSpalten());
    for (int k = 1; k <= 5; ++k)
        zeile(QStringLiteral("Standblatt%1").arg(k), standblattSpalten());
    // Group columns and passes first, then the chef's full shooter record.
    zeile(QStringLiteral("GruppenMitChef"),
          namen(gruppen) + nummeriert(QStringLiteral("PassenTotal"), QStringLiteral("G")) + namen(sfSchuetzen));
    // Both views combine membership with the shooter's Standblatt columns. GruppenSchuetzenDaten
    // puts membership first, GruppenStandblatt puts it last.
    zeile(QStringLiteral("GruppenSchuetzenDaten"), namen(gruppenSchuetzen) + standblattSpalten());
    zeile(QStringLiteral("GruppenStandblatt"), standblattSpalten() + namen(gruppenSchuetzen));

    // Definitions created by the programs
    text("StichDefinitionen",
         "StichName StichNr Distanz ScheibenBild PflichtTabelle AnzahlSchuesse AnzahlProbe DefaultGeloest "
         "SchuesseEingeben SchuesseObligatorisch AnzahlPassen SchuesseProPasse StichNrProgramm StichNrProbe "
         "BarcodeProgramm BarcodeProbe AuszahlungNachRes NaturalGabeName KarteVorhanden KranzVorhanden GabeVorhanden "
         "MaxAnzahlDoppel MaxSchussWert DoppelGeld KontrollGebuehr UmweltSportGebuehr MunKosten SKoenigFaktor Stufe1 "
         "Stufe2 Stufe3 Stufe4 Bemerkungen TiefschussObligatorisch ReduktionJunioren MaxSchussWertFinal "
         "AnzahlSubtotale Match3stellig StichIstFinal WettkampfAktiv DoppelGeldOhneMun");
    text("KranzLimiten", "StichName Distanz WaffenName AltersKat Limite1 Limite2 Limite3 Limite4");
    text("WaffenArten", "Distanz WaffenName MitMunition WaffenFaktor");
    text("PflichtTabelleNamen", "TabelleName Beschreibung");
    text("PflichtTabellen", "TabelleName Kategorie MinPflichtRes EinResProWeitereA EinResProWeitereD ProzNichtPflicht");
    text("PflichtTabellenEintraege", "TabelleName Kategorie TeilnehmerAVon TeilnehmerABis TeilnehmerDVon "
                                     "TeilnehmerDBis AnzahlPflichtRes");
    text("GruppenPreise", "GruppenArtName GruppenKategorie RangVon RangBis GruppenPreis");
    zeile(QStringLiteral("Gruppen"), namen(gruppen) + nummeriert(QStringLiteral("PassenTotal"), QStringLiteral("G")));
    zeile(QStringLiteral("GruppenSchuetzen"), namen(gruppenSchuetzen));

    // Reference data of the delivered database
    text("StichVorlagen",
         "StichName StichNr Distanz PflichtTabelle AnzahlSchuesse AnzahlProbe AnzahlPassen DefaultGeloest "
         "TiefschussObligatorisch SchuesseEingeben SchuesseObligatorisch StichNrProgramm BarcodeProgramm "
         "StichIstFinal AuszahlungNachRes KranzVorhanden KarteVorhanden GabeVorhanden MaxSchussWert SKoenigFaktor "
         "DoppelGeld ReduktionJunioren MaxAnzahlDoppel Stufe1 Stufe2 Stufe3 Stufe4 ScheibenBild NaturalGabeName "
         "Bemerkungen");
    text("AuszahlungsDefinitionen", "StichName Distanz WaffenName PunkteVon PunkteBis Auszahlung");
    text("Distanzen", "Distanz");
    text("WaffenKategorieNamen", "Kategorie");
    text("WaffenKategorien", "Kategorie Distanz WaffenName");
    text("Alterskategorien", "Alterskat AlterskatName AlterVon AlterBis SortierReihenfolge SortierenAufwaerts");
    text("GruppenArten", "GruppenArtName StichName AnzahlSchuetzen StreichResultate Kategorie1 Kategorie2 Kategorie3");
    text("AllgEinstellungen", "ParParameter ParText ParWertGanz ParWertKomma ParBox1 ParBox2 ParBox3 ParBox4 "
                              "ParBox1Name ParBox2Name ParBox3Name ParBox4Name ParBeschreibung");
    text("VVAVereine", "VereinOrt VereinName Kat300m Kat50mP Kat25mP Kat50mG Kat10mG Kat10mP Kanton Ort SSVSektNr");
    text("VVASchuetzen", "LizenzNr ABMitglied SSVSektNr VereinOrt VereinName SName SVorname GebDat PLZ Ort Dame");
    text("FSPLZ", "PLZ Ort");

    // Formats, saved queries and the field dictionary
    text("ListDefinitionen", "MaskenName FormatName TabellenName SubTabellenName BasisSchriftGroesse "
                             "SeitenNrDrucken HoeheKopf HoeheKolTitel HoeheZeile HoeheUnterZeile HoeheFuss "
                             "Querformat LinkerRand ObererRand UntererRand");
    text("ListElemente", "MaskenName FormatName ReihenfolgeNr ElementArt ListenTeil DatenFeldName DatenTyp "
                         "GrafikDateiName Fixtext Justierung Farbe Mehrzeilig Horizontal Fett Kursiv LinienDicke "
                         "AnzahlElemente Abstand SortierPrioritaet Aufsteigend AnzahlKommastellen TotalBilden RandX "
                         "RandY Laenge Hoehe Zusammenhaengen SchriftGroesse");
    text("PrintDefinitionen", "MaskenName FormatName TabellenName BasisSchriftGroesse AktivPrint AktivSpezPrint "
                              "AktivEtikPrint LinkerRand ObererRand EtikKolonnen EtikZeilen EtikLaenge EtikHoehe "
                              "EtikAbEtiketteNr EtikDruckAnzahl Querformat AlternativDrucker");
    text("PrintElemente", "MaskenName FormatName ReihenfolgeNr ElementArt DatenFeldName DatenTyp GrafikDateiName "
                          "Fixtext Justierung Farbe Mehrzeilig Horizontal Fett Kursiv LinienDicke AnzahlElemente "
                          "Abstand AnzahlKommastellen RandX RandY Laenge Hoehe Zusammenhaengen SchriftGroesse");
    text("SFAbfrageNamen", "SuchAbfrageName SuchAbfrageMaske ListenZusatzText ListenFormat");
    text("SFAbfragen", "AbfrageName AbfrageMaske AbfrageZeile Verknuepfung DatenFeld Kriterium SuchWert KriteriumArt");
    text("OstraTabellen", "TabelleName Reihenfolge Bemerkungen");
    text("OstraItems", "TabelleName ItemName ItemTyp ItemLaenge Dezimalen PMKNr Plausibilitaeten Reihenfolge");
}

void TstSchema::spaltenfolge()
{
    QFETCH(QString, relation);
    QFETCH(QStringList, erwartet);
    // Checking existence first makes a missing relation fail on its own, rather than as a
    // comparison against an empty column list.
    QVERIFY(m_db.db().exists(relation));
    QCOMPARE(spalten(m_db.db(), relation), erwartet);
}

void TstSchema::deklaration_data()
{
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("spalte");
    QTest::addColumn<QString>("erwartet");

    // Each entry pairs a column with its expected text from deklaration, e.g. "DECIMAL(7,2) | NULL
    // | DEFAULT 0".
    const struct {
        const char* tabelle;
        const char* spalte;
        const char* erwartet;
    } zeilen[] = {
        {"SFSchuetzen", "Name", "VARCHAR(40) ISO8859_1 | NULL | "},
        {"SFSchuetzen", "Jahrgang", "INTEGER | NULL | DEFAULT 1988"},
        {"SFSchuetzen", "VereinOrt", "VARCHAR(80) UTF8 | NOT NULL | "},
        {"SFSchuetzen", "Nr", "VARCHAR(20) UTF8 | NOT NULL | "},
        {"SFSchuetzen", "GesamtResultat", "DECIMAL(7,1) | NULL | DEFAULT 0"},
        {"SFSchuetzen", "TotalDoppel", "DECIMAL(7,2) | NULL | DEFAULT 0"},
        {"Resultate", "StichNrProgramm", "INTEGER | NOT NULL | "},
        {"Resultate", "Tiefschuss", "INTEGER | NULL | "},
        {"Resultate", "Resultat", "DECIMAL(7,1) | NULL | "},
        {"Resultate", "DoppelGeld", "DECIMAL(7,2) | NULL | DEFAULT 0"},
        {"Resultate", "SchuesseSortiert", "VARCHAR(400) UTF8 | NULL | "},
        {"Resultate", "ZusatzText", "VARCHAR(40) UTF8 | NULL | "},
        {"EinzelSchuesse", "X", "DECIMAL(7,3) | NULL | "},
        {"EinzelSchuesse", "AktTotal", "DECIMAL(7,1) | NULL | DEFAULT 0"},
        {"StechSchuesse", "StechSchussNr", "INTEGER | NOT NULL | "},
        {"Passen", "PassenTotal", "DECIMAL(7,1) | NULL | "},
        {"StichDefinitionen", "ScheibenBild", "VARCHAR(20) UTF8 | NOT NULL | "},
        {"StichDefinitionen", "AnzahlSchuesse", "INTEGER | NULL | DEFAULT 10"},
        {"StichDefinitionen", "KarteVorhanden", "INTEGER | NULL | DEFAULT 1"},
        {"StichDefinitionen", "MaxSchussWert", "DECIMAL(7,1) | NULL | DEFAULT 10"},
        {"StichDefinitionen", "Bemerkungen", "VARCHAR(200) UTF8 | NULL | "},
        {"KranzLimiten", "AltersKat", "VARCHAR(10) UTF8 | NOT NULL | "},
        {"WaffenArten", "WaffenFaktor", "DECIMAL(7,2) | NULL | DEFAULT 1"},
        {"PflichtTabellen", "ProzNichtPflicht", "DECIMAL(7,1) | NULL | DEFAULT 1"},
        {"PflichtTabellenEintraege", "TeilnehmerABis", "INTEGER | NULL | DEFAULT 0"},
        {"GruppenPreise", "GruppenKategorie", "VARCHAR(80) UTF8 | NOT NULL | "},
        {"Gruppen", "GruppenNameG", "VARCHAR(40) ISO8859_1 | NOT NULL | "},
        {"Gruppen", "GruppenArtG", "VARCHAR(40) UTF8 | NOT NULL | "},
        {"Gruppen", "PassenTotal12G", "DECIMAL(7,1) | NULL | DEFAULT 0"},
        {"GruppenSchuetzen", "VereinNameGS", "VARCHAR(80) ISO8859_1 | NOT NULL | "},
        {"GruppenSchuetzen", "SchuetzeNrGS", "VARCHAR(20) UTF8 | NOT NULL | "},
        // Delivered tables: widths of names shared with the created tables.
        {"SFVereine", "VereinOrt", "VARCHAR(80) UTF8 | NOT NULL | "},
        {"StichVorlagen", "StichName", "VARCHAR(40) UTF8 | NOT NULL | "},
        {"AuszahlungsDefinitionen", "WaffenName", "VARCHAR(20) UTF8 | NOT NULL | "},
        {"Distanzen", "Distanz", "VARCHAR(10) UTF8 | NOT NULL | "},
        {"Alterskategorien", "Alterskat", "VARCHAR(10) UTF8 | NOT NULL | "},
        {"AllgEinstellungen", "ParWertKomma", "DECIMAL(15,3) | NULL | DEFAULT 0"},
        {"VVASchuetzen", "LizenzNr", "VARCHAR(20) UTF8 | NOT NULL | "},
    };
    // Rows are named "table.column", so a failure shows which declaration differs.
    for (const auto& z : zeilen)
        QTest::addRow("%s.%s", z.tabelle, z.spalte)
            << QString::fromLatin1(z.tabelle) << QString::fromLatin1(z.spalte) << QString::fromLatin1(z.erwartet);
}

void TstSchema::deklaration()
{
    QFETCH(QString, tabelle);
    QFETCH(QString, spalte);
    QFETCH(QString, erwartet);
    QCOMPARE(::deklaration(m_db.db(), tabelle, spalte), erwartet);
}

void TstSchema::schluessel_data()
{
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("index"); // empty: the primary key
    QTest::addColumn<QStringList>("erwartet");

    const struct {
        const char* tabelle;
        const char* index;
        const char* spalten;
    } zeilen[] = {
        {"SFSchuetzen", "", "Nr"},
        {"SFSchuetzen", "idx_lizenz", "LizenzNr"},
        {"SFSchuetzen", "idx_vereinid", "VereinOrt VereinName"},
        {"Resultate", "", "SchuetzeNr StichName DoppelNr"},
        {"Resultate", "idx_idwision", "SchuetzeNr StichNrProgramm DoppelNr"},
        {"EinzelSchuesse", "", "SchuetzeNr StichName DoppelNr SchussNr"},
        {"Passen", "", "SchuetzeNr StichName DoppelNr PasseNr"},
        {"StechSchuesse", "", "SchuetzeNr StichName DoppelNr SchussNr StechSchussNr"},
        {"SFVereine", "", "VereinName VereinOrt"},
        {"SFVereinsWettkampf", "", "VereinName VereinOrt StichName"},
        {"StichDefinitionen", "", "StichName"},
        {"KranzLimiten", "", "StichName Distanz WaffenName AltersKat"},
        {"WaffenArten", "", "Distanz WaffenName"},
        {"PflichtTabelleNamen", "", "TabelleName"},
        {"PflichtTabellen", "", "TabelleName Kategorie"},
        {"PflichtTabellenEintraege", "", "TabelleName Kategorie TeilnehmerAVon"},
        {"GruppenPreise", "", "GruppenArtName GruppenKategorie RangVon"},
        {"Gruppen", "", "GruppenNameG GruppenArtG VereinOrtG VereinNameG"},
        {"GruppenSchuetzen", "", "GruppenNameGS GruppenArtGS VereinOrtGS VereinNameGS SchuetzeNrGS"},
        {"StichVorlagen", "", "StichName"},
        {"AuszahlungsDefinitionen", "", "StichName Distanz WaffenName PunkteVon"},
        {"Distanzen", "", "Distanz"},
        {"WaffenKategorieNamen", "", "Kategorie"},
        {"WaffenKategorien", "", "Kategorie Distanz WaffenName"},
        {"Alterskategorien", "", "Alterskat"},
        {"GruppenArten", "", "GruppenArtName"},
        {"AllgEinstellungen", "", "ParParameter"},
        {"VVAVereine", "", "SSVSektNr"},
        {"VVASchuetzen", "", "LizenzNr"},
        {"ListDefinitionen", "", "MaskenName FormatName"},
        {"ListElemente", "", "MaskenName FormatName ReihenfolgeNr"},
        {"PrintDefinitionen", "", "MaskenName FormatName"},
        {"PrintElemente", "", "MaskenName FormatName ReihenfolgeNr"},
        {"SFAbfrageNamen", "", "SuchAbfrageName SuchAbfrageMaske"},
        {"SFAbfragen", "", "AbfrageName AbfrageMaske AbfrageZeile"},
        {"OstraTabellen", "", "TabelleName"},
        {"OstraItems", "", "TabelleName ItemName"},
    };
    // An empty index string is tested through its first character and named "PK" in the row title.
    for (const auto& z : zeilen)
        QTest::addRow("%s %s", z.tabelle, *z.index ? z.index : "PK")
            << QString::fromLatin1(z.tabelle) << QString::fromLatin1(z.index) << namen(QLatin1String(z.spalten));
}

void TstSchema::schluessel()
{
    QFETCH(QString, tabelle);
    QFETCH(QString, index);
    QFETCH(QStringList, erwartet);
    // An empty index selects the primary key; otherwise the named index is read.
    const QStringList ist = index.isEmpty() ? primaerschluessel(m_db.db(), tabelle)
                                            : indexSpalten(m_db.db(), tabelle, index);
    QCOMPARE(ist, erwartet);
}

void TstSchema::doppelteEinesSchuetzenImStandblatt()
{
    schuetze(QStringLiteral("1001"));
    // Double 2 is inserted before double 1. Standblatt must therefore pick by DoppelNr, not by
    // insertion order.
    resultat(QStringLiteral("1001"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("88.0"));
    resultat(QStringLiteral("1001"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("95.0"));

    // Standblatt shows the shooter once despite two doubles, using double 1 with result 95.0.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Standblatt WHERE Nr = '1001'")), 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT DoppelNr1 FROM Standblatt WHERE Nr = '1001'")).toInt(), 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Resultat1 FROM Standblatt WHERE Nr = '1001'")).toDouble(), 95.0);
    // Standblatt1 lists every double of competition 1, so it shows two rows.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Standblatt1 WHERE Nr = '1001'")), 2);
    // The other per-purchase views keep the first double of competition 1.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Standblatt2 WHERE Nr = '1001'")), 1);
}

void TstSchema::schuetzeOhneResultateEinmalImStandblatt()
{
    // A shooter with no results at all.
    schuetze(QStringLiteral("1002"));
    SqlQuery query(m_db.db());
    query.add(QStringLiteral("SELECT * FROM Standblatt WHERE Nr = '1002'"));
    query.open();
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("NR")).toString(), QStringLiteral("1002"));
    const QStringList spaltenNamen = query.columnNames();
    // Every column after the shooter's own columns must be NULL, since there are no results to
    // join.
    const int eigene = namen(sfSchuetzen).size();
    // The row carries the full Standblatt layout even without results.
    QCOMPARE(spaltenNamen.size(), standblattSpalten().size());
    for (int i = eigene; i < spaltenNamen.size(); ++i)
        QVERIFY2(query.value(i).isNull(), qPrintable(spaltenNamen.at(i)));
    // The shooter appears exactly once.
    QVERIFY(!query.next());
}

void TstSchema::schuetzeInZweiGruppen()
{
    schuetze(QStringLiteral("1003"));
    schuetze(QStringLiteral("1004"));
    // The same shooter joins group Adler under two group kinds, giving two membership rows.
    for (const char* art : {"Gruppe 300m", "Gruppe Pistole"})
        m_db.db().execute(QStringLiteral("INSERT INTO GruppenSchuetzen VALUES ('Adler', %1, 'Bern', 'SG Bern', '1003')")
                              .arg(sqlText(QLatin1String(art))));

    // Each membership yields its own row in both group views.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM GruppenStandblatt WHERE Nr = '1003'")), 2);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzenDaten WHERE Nr = '1003'")), 2);
    // A shooter in no group is in GruppenStandblatt once, without membership.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM GruppenStandblatt WHERE Nr = '1004' "
                                   "AND SchuetzeNrGS IS NULL")), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzenDaten WHERE Nr = '1004'")), 0);

    // 1003 becomes chef of Adler. GruppenMitChef must join that chef's shooter record and show the
    // name Muster, schuetze's default.
    m_db.db().execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
                                     "KategorieG, GruppenChefNr) "
                                     "VALUES ('Adler', 'Bern', 'SG Bern', 'Gruppe 300m', 'A', '1003')"));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Name FROM GruppenMitChef WHERE GruppenNameG = 'Adler'")).toString(),
             QStringLiteral("Muster"));
}

void TstSchema::stichNummerSechsHatKeineSicht()
{
    schuetze(QStringLiteral("1005"));
    // A competition numbered 6, one above the highest per-competition view.
    m_db.db().execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                     "VALUES ('Sechster', 6, '300m', 'A10')"));
    resultat(QStringLiteral("1005"), QStringLiteral("Sechster"), 6, 1, QStringLiteral("77.0"));

    // The per-competition views go up to Stich5 only; there is no Stich6.
    QVERIFY(m_db.db().exists(QStringLiteral("Stich5")));
    QVERIFY(!m_db.db().exists(QStringLiteral("Stich6")));
    // The result of competition 6 must not leak into any of Stich1 to Stich5.
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Stich%1 WHERE Nr%1 = '1005'").arg(n)), 0);
    // Standblatt still shows the shooter once with empty competition columns, and the result
    // itself stays in Resultate.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Standblatt WHERE Nr = '1005' AND Nr1 IS NULL")), 1);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE SchuetzeNr = '1005' AND StichNr = 6")), 1);
}

void TstSchema::stichNameIstEindeutig()
{
    // The same competition name with two different numbers.
    const QString einfuegen = QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                             "VALUES ('Kunst', %1, '300m', 'A10')");
    m_db.db().execute(einfuegen.arg(1));
    // The second insert must fail with DatabaseError, leaving one definition, so StichName stays
    // unique even when StichNr differs.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db.db().execute(einfuegen.arg(2)));
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM StichDefinitionen")), 1);
}

void TstSchema::texteMitSonderzeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Apostroph") << QStringLiteral("D'Alessandro");
    QTest::newRow("Umlaut") << QStringLiteral("Müller");
    QTest::newRow("Zirkumflex") << QStringLiteral("Neuchâtel");
    QTest::newRow("gemischt") << QStringLiteral("L'Épée-Zürcher");
}

void TstSchema::texteMitSonderzeichen()
{
    QFETCH(QString, text);
    // Name is ISO8859_1, VereinOrt the database's default character set.
    m_db.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Name, VereinOrt, VereinName, Nr, LizenzNr) "
                                     "VALUES (%1, %1, 'SG', '2001', '2001')")
                          .arg(sqlText(text)));
    // The text must come back unchanged from both the ISO8859_1 and the default character set
    // columns.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Name FROM SFSchuetzen WHERE Nr = '2001'")).toString(), text);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT VereinOrt FROM SFSchuetzen WHERE Nr = '2001'")).toString(), text);
    // A WHERE comparison against the quoted literal must find the row, so quoting and character
    // set agree.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE Name = %1").arg(sqlText(text))), 1);
}

void TstSchema::schussDatenbank()
{
    // A fresh shot database is created in a temporary folder, removed together with its contents
    // when the test ends.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("sdb.fdb"));
    // createShotDatabase creates the file, which is then opened as a separate database from m_db.
    DatabaseCreator::createShotDatabase(name);
    Database sdb(name);
    sdb.open();

    QCOMPARE(spalten(sdb, QStringLiteral("Passen")), namen(shotPassen));
    QCOMPARE(spalten(sdb, QStringLiteral("Schuesse")),
             namen(QStringLiteral("SchussNr SchussWert SchussWert100 SchussZeitT X Y R Scheibenbild SchussZeit "
                                  "Datum Zeit ScheibeNr")));
    QCOMPARE(spalten(sdb, QStringLiteral("MunSchuetzen")), namen(munSchuetzen));
    // SchuetzenPasse has Passen's columns followed by MunSchuetzen's.
    QCOMPARE(spalten(sdb, QStringLiteral("SchuetzenPasse")), namen(shotPassen) + namen(munSchuetzen));
    for (const char* tabelle : {"ScheibeStatus", "SchuetzeNamen", "AllgStatus", "MunVereine"})
        QVERIFY2(sdb.exists(QLatin1String(tabelle)), tabelle);
    // Only the first two columns of MunVereine are fixed.
    QCOMPARE(spalten(sdb, QStringLiteral("MunVereine")).mid(0, 2), namen(QStringLiteral("VereinOrt VereinName")));

    QCOMPARE(::deklaration(sdb, QStringLiteral("Passen"), QStringLiteral("Resultat")),
             QStringLiteral("DECIMAL(7,1) | NULL | DEFAULT 0"));
    QCOMPARE(::deklaration(sdb, QStringLiteral("Passen"), QStringLiteral("DatumT")),
             QStringLiteral("VARCHAR(12) UTF8 | NULL | "));
    QCOMPARE(::deklaration(sdb, QStringLiteral("Schuesse"), QStringLiteral("R")),
             QStringLiteral("DECIMAL(7,3) | NULL | "));
    // A pass is keyed by date, time and target, and a shot adds its shot number to that key.
    QCOMPARE(primaerschluessel(sdb, QStringLiteral("Passen")), namen(QStringLiteral("Datum Zeit ScheibeNr")));
    QCOMPARE(primaerschluessel(sdb, QStringLiteral("Schuesse")),
             namen(QStringLiteral("Datum Zeit ScheibeNr SchussNr")));
    QCOMPARE(indexSpalten(sdb, QStringLiteral("Passen"), QStringLiteral("idx_stichid")), namen(QStringLiteral("StichNr")));
    QCOMPARE(indexSpalten(sdb, QStringLiteral("Passen"), QStringLiteral("idx_schuetzenid")),
             namen(QStringLiteral("SchuetzeNr")));
    QCOMPARE(indexSpalten(sdb, QStringLiteral("Passen"), QStringLiteral("idx_datumid")), namen(QStringLiteral("Datum")));
    QCOMPARE(indexSpalten(sdb, QStringLiteral("Schuesse"), QStringLiteral("idx_passenid")),
             namen(QStringLiteral("Datum Zeit ScheibeNr")));

    // A new shot database looks like a reset one.
    SqlQuery status(sdb);
    // A new shot database holds exactly one status row: LetzterSchuetze with a shooter number of
    // ten zeros.
    status.add(QStringLiteral("SELECT StatusTyp, SchuetzeNr FROM AllgStatus"));
    status.open();
    QVERIFY(status.next());
    QCOMPARE(status.value(QStringLiteral("STATUSTYP")).toString(), QStringLiteral("LetzterSchuetze"));
    QCOMPARE(status.value(QStringLiteral("SCHUETZENR")).toString(), QStringLiteral("0000000000"));
    QVERIFY(!status.next());

    // A pass joins the scoring side's shooter record.
    sdb.execute(QStringLiteral("INSERT INTO MunSchuetzen (Nr, Name) VALUES ('7', 'Müller')"));
    // A pass of shooter '7' must appear exactly once in SchuetzenPasse, with the name taken from
    // MunSchuetzen's row '7'.
    sdb.execute(QStringLiteral("INSERT INTO Passen (SchuetzeNr, ScheibeNr, Datum, Zeit) VALUES ('7', 3, 20240601, 101500)"));
    SqlQuery passe(sdb);
    passe.add(QStringLiteral("SELECT * FROM SchuetzenPasse"));
    passe.open();
    QVERIFY(passe.next());
    QCOMPARE(passe.value(QStringLiteral("NAME")).toString(), QStringLiteral("Müller"));
    QVERIFY(!passe.next());
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
