/*
 * Fetches the 300 m rows of the event's club for one year from a MySQL table "schuetzen" and
 * writes each as a result in the local database. For each row importiere looks up the local
 * shooter with findeSchuetze, adds one with fuegeSchuetzeEin under a free number when none
 * matches, then writes the result with schreibeResultat. FernDatenbank holds the remote connection
 * under a unique name for the length of the import. Club and server are checked before any
 * connection is made, and a run that finds no remote rows ends in Abbruch.
 */
#include "FSResultateImport.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"
#include "text/Konverter.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace FSResultateImport {

namespace {

// The remote connection lives only as long as the import.
class FernDatenbank
{
public:
    // The name built from a UUID keeps each import's connection apart in Qt's registry of named
    // connections, so it never replaces another connection.
    explicit FernDatenbank(const FernVerbindung& fern)
        : m_name(QStringLiteral("FS-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
        db.setHostName(fern.host);
        db.setPort(fern.port);
        db.setDatabaseName(fern.datenbank);
        db.setUserName(fern.benutzer);
        db.setPassword(fern.passwort);
        // The value is in seconds, so an unreachable server ends the attempt after a minute
        // instead of hanging.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=60"));
        if (!db.open())
            throw Abbruch(QStringLiteral("Die Internet-Datenbank %1 auf %2 ist nicht erreichbar: %3")
                              .arg(fern.datenbank, fern.host, db.lastError().text()));
    }
    // Qt expects every query on the connection to be gone before removeDatabase; importiere
    // declares its query after this object so that the query is destroyed first.
    ~FernDatenbank() { QSqlDatabase::removeDatabase(m_name); }
    FernDatenbank(const FernDatenbank&) = delete;
    FernDatenbank& operator=(const FernDatenbank&) = delete;

    // The false keeps Qt from opening the connection again; the constructor has already opened it.
    QSqlDatabase verbindung() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

QString text(const QSqlQuery& zeile, const char* spalte)
{
    return zeile.value(QLatin1String(spalte)).toString(); // null reads as the empty text
}

qint64 zahl(const QSqlQuery& zeile, const char* spalte)
{
    // A null or non-numeric value reads as 0.
    return zeile.value(QLatin1String(spalte)).toLongLong();
}

// A result text that cannot be converted counts as 0, so one bad value does not stop the import.
double resultat(const QString& wert)
{
    try {
        return DezimalAusTextSystem(wert);
    } catch (const KonvertierungsFehler&) {
        return 0;
    }
}

// The number of the local shooter, the lowest licence number first; empty when unknown.
QString findeSchuetze(Database& db, const QSqlQuery& zeile, const Jahrgaenge& jahr)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT * FROM SFSchuetzen "));
    abfrage.add(QStringLiteral("WHERE Name    = ") + sqlText(text(zeile, "name")) + QLatin1Char(' '));
    abfrage.add(QStringLiteral("AND   Vorname = ") + sqlText(text(zeile, "vorname")) + QLatin1Char(' '));
    // Both stored forms of the year of birth match; for jahrgang 1975 in 2024 the condition is
    // "Jahrgang = 75 OR Jahrgang = 1975".
    abfrage.add(QStringLiteral("AND   ( Jahrgang = ") + sqlNumber(qint64(jahr.vierstellig))
                + QStringLiteral(" OR Jahrgang = ") + sqlNumber(qint64(jahr.zweistellig)) + QStringLiteral(") "));
    abfrage.add(QStringLiteral("AND   VereinName = ") + sqlText(text(zeile, "vereinname")) + QLatin1Char(' '));
    abfrage.add(QStringLiteral("AND   VereinOrt  = ") + sqlText(text(zeile, "vereinort")) + QLatin1Char(' '));
    abfrage.add(QStringLiteral("ORDER BY LizenzNr ;"));
    abfrage.open();
    // Only the first row is used, so among several matches the one with the lowest LizenzNr wins.
    return abfrage.next() ? abfrage.value(QStringLiteral("Nr")).toString() : QString();
}

void fuegeSchuetzeEin(Database& db, const QSqlQuery& zeile, const QString& nr)
{
    // The order of these literals must match the column list of the INSERT below; LizenzNr is
    // stored as an empty text.
    const QStringList werte{sqlText(text(zeile, "name")),       sqlText(text(zeile, "vorname")),
                            sqlNumber(zahl(zeile, "jahrgang")), sqlText(text(zeile, "vereinort")),
                            sqlText(text(zeile, "vereinname")), sqlText(nr),
                            sqlText(QString()),                 sqlText(text(zeile, "alterskategorie")),
                            sqlNumber(zahl(zeile, "altersrang")), sqlText(text(zeile, "strasse")),
                            sqlText(text(zeile, "plz")),        sqlText(text(zeile, "ort")),
                            sqlNumber(zahl(zeile, "Dame")),     sqlText(text(zeile, "telp")),
                            sqlText(text(zeile, "email"))};
    db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Name, Vorname, Jahrgang, VereinOrt, VereinName, Nr, LizenzNr, "
                              "Alterskat, Altersrang, Strasse, PLZ, Ort, Dame, Tel, Mail) VALUES ( ")
               + werte.join(QStringLiteral(", ")) + QStringLiteral(" ) ; "));
}

void schreibeResultat(Database& db, const QSqlQuery& zeile, const QString& nr)
{
    // In column order: competition "Feldschiessen" with StichNr 2 and DoppelNr 1, distance "300
    // m", the rounded result, the limit, StichNrProgramm 0, AK from "karte", AKGedruckt 0, "KA" as
    // award only when kranz is 1, and the figure hits.
    const QStringList werte{sqlText(nr),
                            sqlText(QStringLiteral("Feldschiessen")),
                            sqlNumber(qint64(2)),
                            sqlNumber(qint64(1)),
                            sqlText(text(zeile, "waffekurzz")),
                            sqlText(QStringLiteral("300 m")),
                            sqlNumber(qint64(GerundetesResultat(resultat(text(zeile, "resultat"))))),
                            sqlNumber(zahl(zeile, "kartenlimite")),
                            sqlNumber(qint64(0)),
                            sqlNumber(zahl(zeile, "karte")),
                            sqlNumber(qint64(0)),
                            sqlText(zahl(zeile, "kranz") == 1 ? QStringLiteral("KA") : QString()),
                            sqlNumber(zahl(zeile, "fig"))};
    // Without a MATCHING clause Firebird's UPDATE OR INSERT matches on the table's primary key,
    // updating a row it finds and inserting otherwise.
    db.execute(QStringLiteral("UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, "
                              "Distanz, Resultat,  Limite1, StichNrProgramm, AK, AKGedruckt, AuszeichnungArt, "
                              "FS18FigTreffer) VALUES (")
               + werte.join(QStringLiteral(", ")) + QStringLiteral(") ;"));
}

} // namespace

// The four-digit year is taken in the 1900s and moved to the 2000s when that would make the
// shooter older than 106 in the given year. Example: jahrgang 5 in 2024 gives 1905, 2024 - 1905 =
// 119 > 106, so {5, 2005}; 1950 gives {50, 1950}; 0 gives {2000, 2000}.
Jahrgaenge jahrgaenge(int jahrgang, int jahr)
{
    const int rest = jahrgang % 100;
    int vierstellig = rest + 1900;
    if (jahr - vierstellig > 106)
        vierstellig += 100;
    return {rest == 0 ? 2000 : rest, vierstellig};
}

QString mysqlText(const QString& wert)
{
    // The copy is needed because QString::replace changes its string in place. Example: a\b
    // becomes 'a\\b'.
    return sqlText(QString(wert).replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
}

Abbruch::Abbruch(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

Verein HoleOPVerein(Database& db)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT * FROM SFVereine ; "));
    abfrage.open();
    Verein verein;
    if (!abfrage.next())
        return verein;
    const Verein gefunden{abfrage.value(QStringLiteral("VereinOrt")).toString(),
                          abfrage.value(QStringLiteral("VereinName")).toString(),
                          abfrage.value(QStringLiteral("Kanton")).toString()};
    // A second row makes the club ambiguous, so the empty Verein is returned.
    return abfrage.next() ? verein : gefunden;
}

int importiere(Database& db, const FernVerbindung& fern, NummernSchema schema, int jahr)
{
    const Verein verein = HoleOPVerein(db);
    // These checks come before the connection, so an incomplete local setup never reaches the
    // network.
    if (verein.ort.isEmpty() || verein.name.isEmpty() || verein.kanton.isEmpty())
        throw Abbruch(QStringLiteral("Es muss im OP/FS-Modul ein einziger Verein inkl. Kantons-Kürzel definiert sein"));
    if (fern.host.isEmpty())
        throw Abbruch(QStringLiteral("Der Server der Internet-Datenbank ist nicht eingestellt: Knopf \"Ranglistenserver "
                                     "einstellen\" oder Umgebungsvariable SF_FS_HOST"));

    // Declared before the query so that it is destroyed after it.
    const FernDatenbank ferne(fern);
    QSqlQuery zeile(ferne.verbindung());
    // A forward-only query lets the driver hand over rows as they come instead of caching all of
    // them.
    zeile.setForwardOnly(true);
    // Club values go through mysqlText because MySQL reads backslashes as escapes; the year is a
    // plain number.
    const QString sql = QStringList{QStringLiteral("SELECT * FROM schuetzen "),
                                    QStringLiteral("WHERE kanton     = ") + mysqlText(verein.kanton) + QLatin1Char(' '),
                                    QStringLiteral("  AND distanz    = '300m' "),
                                    QStringLiteral("  AND vereinname = ") + mysqlText(verein.name) + QLatin1Char(' '),
                                    QStringLiteral("  AND vereinort  = ") + mysqlText(verein.ort) + QLatin1Char(' '),
                                    QStringLiteral("  AND jahr       = ") + sqlNumber(qint64(jahr)),
                                    QStringLiteral("ORDER BY name, vorname, jahrgang ;")}
                            .join(QLatin1Char('\n'));
    if (!zeile.exec(sql))
        throw Abbruch(QStringLiteral("Die Internet-Datenbank lehnt die Abfrage ab: ") + zeile.lastError().text());

    int anzahl = 0;
    QString letzteNeueNummer;
    while (zeile.next()) {
        const QString nrGefunden = findeSchuetze(db, zeile, jahrgaenge(int(zahl(zeile, "jahrgang")), jahr));
        QString nr = nrGefunden;
        if (nr.isEmpty()) {
            // With NummernSchema::Automatisch the last number handed out in this run is the
            // starting point (empty for the first new shooter); the other schemes read the shooter
            // count again for each new shooter, after the previous insert, and Fortlaufend passes
            // that count as the previous number.
            int schuetzen = 0;
            QString bisher = letzteNeueNummer;
            if (schema != NummernSchema::Automatisch) {
                schuetzen = AnzahlSchuetzen(db);
                bisher = schema == NummernSchema::Fortlaufend ? QString::number(schuetzen) : QString();
            }
            nr = FreieSchuetzenNummer(db, schema, bisher, QStringLiteral("000001"), schuetzen, 25);
            letzteNeueNummer = nr;
            fuegeSchuetzeEin(db, zeile, nr);
        }
        // Found and new shooters alike get their result, and every remote row counts once.
        schreibeResultat(db, zeile, nr);
        ++anzahl;
    }
    // Reached only when the remote query returned no rows, so nothing was written.
    if (anzahl == 0)
        throw Abbruch(QStringLiteral("Keine Resultate in der Internet-Datenbank gefunden"));
    return anzahl;
}

} // namespace FSResultateImport
