/*
 * Builds the SQL text of the registration window's shooter lists: an alphabetical list, a ranking,
 * and a search on a given condition. The lists read SFSchuetzen; the search reads the table it is
 * given. The selection decides the filter: both one-club selections filter by the club, ISSF
 * "competition only" filters by the competition joined from Stich1, and any other selection adds
 * no filter. Values enter the text through sqlText.
 */
#include "registrierung/SchuetzenListen.h"

#include "db/SqlLiteral.h"

namespace {

// Ends with FROM SFSchuetzen, so appending it closes the column list; only joins, WHERE and ORDER
// BY may follow it.
const char* const restlicheSpalten = "VereinOrt,VereinName,Nr,LizenzNr,Alterskat,Altersrang,Strasse,PLZ,Ort,"
                                     "Dame,GebDat,SDatum,Bemerkungen, Tel, Mail, MatrikelNr, Grad, "
                                     "Einteilung, TotalDoppel, TotalMunition FROM SFSchuetzen ";

// The grid's columns after the total result, as the searches select them.
const char* const schuetzenSpalten = "Name, Vorname, Jahrgang, VereinOrt, VereinName, Nr, LizenzNr, Alterskat, "
                                     "Altersrang, Strasse, PLZ, Ort, Dame, GebDat, SDatum, Bemerkungen, Tel, Mail, "
                                     "MatrikelNr, Grad, Einteilung, TotalDoppel, TotalMunition ";

bool einVerein(const ListenAuswahl& auswahl)
{
    return auswahl.kriterium == Auswahl::NurEinVerein || auswahl.kriterium == Auswahl::VereinMitGruppen;
}

// In ISSF mode, each shooter's Stich1 row for the chosen competition with DoppelNr1 = 1 is
// left-joined, so StichName1 is NULL for shooters who lack one. Outside ISSF mode the join is
// empty.
QString issfJoin(const ListenAuswahl& auswahl)
{
    if (!auswahl.issfModus)
        return {};
    return QStringLiteral("LEFT JOIN Stich1 ON ( Nr = Nr1 AND StichName1 = ") + sqlText(auswahl.wettkampf)
        + QStringLiteral(" AND DoppelNr1 = 1 ) ");
}

QString vereinBedingung(const ListenAuswahl& auswahl)
{
    return QStringLiteral("VereinOrt  = ") + sqlText(auswahl.vereinOrt) + QStringLiteral(" AND   VereinName = ")
        + sqlText(auswahl.vereinName) + QLatin1Char(' ');
}

// Outside ISSF mode the selection "competition only" adds no filter.
bool nurWettkampf(const ListenAuswahl& auswahl)
{
    return auswahl.issfModus && auswahl.kriterium == Auswahl::NurWettkampf;
}

} // namespace

// The group name column and its join appear only for VereinMitGruppen. The competition column
// appears only in ISSF mode, so the grid's columns shift with the selection.
QString alfabetischeListeSql(const ListenAuswahl& auswahl)
{
    QString sql = QStringLiteral("SELECT GesamtResultat, Name,Vorname,Jahrgang,");
    if (auswahl.kriterium == Auswahl::VereinMitGruppen)
        sql += QStringLiteral("GruppenNameGS,");
    if (auswahl.issfModus)
        sql += QStringLiteral("StichName1,");
    sql += QLatin1String(restlicheSpalten);
    sql += issfJoin(auswahl);
    if (einVerein(auswahl)) {
        if (auswahl.kriterium == Auswahl::VereinMitGruppen)
            sql += QStringLiteral("LEFT JOIN GruppenSchuetzen ON Nr = SchuetzeNrGS ");
        sql += QStringLiteral("WHERE ") + vereinBedingung(auswahl);
    } else if (nurWettkampf(auswahl)) {
        sql += QStringLiteral("WHERE StichName1 = ") + sqlText(auswahl.wettkampf) + QLatin1Char(' ');
    }
    return sql + QStringLiteral("ORDER BY Name, Vorname, Jahrgang ;");
}

// Only shooters with a total above 0 are listed, best first; equal totals are sorted by name and
// first name.
QString ranglisteSql(const ListenAuswahl& auswahl)
{
    QString sql = QStringLiteral("SELECT GesamtResultat, Name,Vorname,Jahrgang,");
    sql += QLatin1String(restlicheSpalten);
    sql += issfJoin(auswahl);
    sql += QStringLiteral("WHERE GesamtResultat > 0 ");
    if (einVerein(auswahl))
        sql += QStringLiteral("AND   ") + vereinBedingung(auswahl);
    else if (nurWettkampf(auswahl))
        sql += QStringLiteral("AND StichName1 = ") + sqlText(auswahl.wettkampf) + QLatin1Char(' ');
    return sql + QStringLiteral("  ORDER BY GesamtResultat DESC, Name, Vorname ;");
}

// bedingung is either empty or starts with WHERE and ends in a blank, as suchBedingung returns it,
// so ORDER BY follows it directly.
QString suchSql(const QString& bedingung, const QString& tabelle)
{
    return QStringLiteral("SELECT GesamtResultat, ") + QLatin1String(schuetzenSpalten) + QStringLiteral("FROM ")
        + tabelle + QLatin1Char(' ') + bedingung + QStringLiteral("ORDER BY Name, Vorname ;");
}
