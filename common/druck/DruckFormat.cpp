/*
 * Reads print formats from the database: one row of PrintDefinitionen, chosen either by format
 * name or by a flag column, and the elements of a format. The SQL builders produce the lines of a
 * query, and the readers hand those lines to SqlQuery, open it and read the rows.
 * lesePrintDefinition keeps only the first row. raster() copies the label fields of a definition
 * into the grid that etikettenPlaetze lays out.
 */
#include "druck/DruckFormat.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QRegularExpression>

namespace {

// QVariant::toInt turns a null or non-numeric column into 0, so a missing margin or grid value
// reads as 0.
int ganzeZahl(const SqlQuery& abfrage, const QString& spalte)
{
    return abfrage.value(spalte).toInt();
}

} // namespace

EtikettenRaster PrintDefinition::raster() const
{
    EtikettenRaster r;
    r.kolonnen = etikKolonnen;
    r.zeilen = etikZeilen;
    r.laenge = etikLaenge;
    r.hoehe = etikHoehe;
    r.abEtiketteNr = etikAbEtiketteNr;
    r.druckAnzahl = etikDruckAnzahl;
    r.linkerRand = linkerRand;
    r.obererRand = obererRand;
    return r;
}

// When selecting by name, the mask and the format name go in as SQL text through sqlText.
// Otherwise wahl is written into the statement as a column name, so it must first match the
// identifier pattern. For example, "AktivPrint" gives "AND AktivPrint = 1 ;", while "AktivPrint =
// 1 OR 1" throws before any line is built.
QStringList printDefinitionSql(const QString& maske, bool nachName, const QString& wahl)
{
    QStringList sql{QStringLiteral("SELECT * FROM PrintDefinitionen"),
                    QStringLiteral("WHERE MaskenName = ") + sqlText(maske) + QStringLiteral(" ")};
    if (nachName) {
        sql.append(QStringLiteral("AND   FormatName = ") + sqlText(wahl) + QStringLiteral(" ;"));
        return sql;
    }
    static const QRegularExpression spaltenName(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!spaltenName.match(wahl).hasMatch())
        throw DatabaseError(QStringLiteral("Unbekannte Spalte der Druckformate: %1").arg(wahl));
    sql.append(QStringLiteral("AND ") + wahl + QStringLiteral(" = 1 ;"));
    return sql;
}

QStringList printElementeSql(const QString& maske, const QString& format)
{
    return formatElementeSql(QStringLiteral("PrintElemente"), maske, format);
}

std::optional<PrintDefinition> lesePrintDefinition(Database& datenbank, const QString& maske, bool nachName,
                                                   const QString& wahl)
{
    SqlQuery abfrage(datenbank);
    abfrage.lines() = printDefinitionSql(maske, nachName, wahl);
    abfrage.open();
    // No row means the mask has no format of that name, or none with the flag set.
    if (!abfrage.next())
        return std::nullopt;
    PrintDefinition d;
    d.formatName = abfrage.value(QStringLiteral("FormatName")).toString();
    d.basisSchriftGroesse = abfrage.value(QStringLiteral("BasisSchriftGroesse")).toDouble();
    d.linkerRand = ganzeZahl(abfrage, QStringLiteral("LinkerRand"));
    d.obererRand = ganzeZahl(abfrage, QStringLiteral("ObererRand"));
    d.etikKolonnen = ganzeZahl(abfrage, QStringLiteral("EtikKolonnen"));
    d.etikZeilen = ganzeZahl(abfrage, QStringLiteral("EtikZeilen"));
    d.etikLaenge = ganzeZahl(abfrage, QStringLiteral("EtikLaenge"));
    d.etikHoehe = ganzeZahl(abfrage, QStringLiteral("EtikHoehe"));
    d.etikAbEtiketteNr = ganzeZahl(abfrage, QStringLiteral("EtikAbEtiketteNr"));
    d.etikDruckAnzahl = ganzeZahl(abfrage, QStringLiteral("EtikDruckAnzahl"));
    // A null Querformat leaves the optional empty, so the caller keeps its own orientation. Any
    // stored number other than 1 gives false.
    const QVariant quer = abfrage.value(QStringLiteral("Querformat"));
    if (!quer.isNull())
        d.querformat = quer.toInt() == 1;
    d.alternativDrucker = abfrage.value(QStringLiteral("AlternativDrucker")).toString();
    return d;
}

QVector<FormatElement> lesePrintElemente(Database& datenbank, const QString& maske, const QString& format)
{
    SqlQuery abfrage(datenbank);
    abfrage.lines() = printElementeSql(maske, format);
    abfrage.open();
    QVector<FormatElement> elemente;
    // Each row fills one element through FormatElement::lese, in the order the query returns the
    // rows.
    while (abfrage.next()) {
        FormatElement e;
        e.lese(abfrage);
        elemente.append(e);
    }
    return elemente;
}
