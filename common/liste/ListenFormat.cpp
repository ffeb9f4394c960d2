/*
 * Reads one list format from the database with two queries: the geometry row from ListDefinitionen
 * and then the format's elements. Each element is filed under one of the five list parts by its
 * stored part name. ganzeZahl lets a missing column read as 0. ListenElement::lese adds the list
 * part, sort priority, direction and total flag to the shared element read.
 */
#include "liste/ListenFormat.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

namespace {

int ganzeZahl(const SqlQuery& abfrage, const QString& spalte)
{
    // A column the query lacks is not asked for and counts as 0.
    return abfrage.hasColumn(spalte) ? abfrage.value(spalte).toInt() : 0;
}

} // namespace

void ListenElement::lese(const SqlQuery& abfrage)
{
    FormatElement::lese(abfrage);
    listenTeil = abfrage.value(QStringLiteral("ListenTeil")).toString();
    sortierPrioritaet = ganzeZahl(abfrage, QStringLiteral("SortierPrioritaet"));
    // Only the stored value 1 sets these flags; 0, other numbers or a missing column leave them
    // false.
    aufsteigend = ganzeZahl(abfrage, QStringLiteral("Aufsteigend")) == 1;
    totalBilden = ganzeZahl(abfrage, QStringLiteral("TotalBilden")) == 1;
}

QStringList listDefinitionSql(const QString& maske, const QString& format)
{
    // Mask and format names go in through sqlText, never spliced in raw.
    return {QStringLiteral("SELECT * FROM ListDefinitionen"),
            QStringLiteral("WHERE MaskenName = ") + sqlText(maske) + QStringLiteral(" "),
            QStringLiteral("AND   FormatName = ") + sqlText(format) + QStringLiteral(" ;")};
}

QStringList listElementeSql(const QString& maske, const QString& format)
{
    return formatElementeSql(QStringLiteral("ListElemente"), maske, format);
}

ListenFormat ListenFormat::lese(Database& datenbank, const QString& maske, const QString& format)
{
    ListenFormat ergebnis;

    SqlQuery definition(datenbank);
    definition.lines() = listDefinitionSql(maske, format);
    definition.open();
    // Only the first matching row is read; with none, the definition keeps its zeros.
    if (definition.next()) {
        ListDefinition& d = ergebnis.definition;
        // The font size is read as a double; the heights and margins below are whole numbers.
        d.basisSchriftGroesse = definition.value(QStringLiteral("BasisSchriftGroesse")).toDouble();
        d.hoeheKopf = ganzeZahl(definition, QStringLiteral("HoeheKopf"));
        d.hoeheKolTitel = ganzeZahl(definition, QStringLiteral("HoeheKolTitel"));
        d.hoeheZeile = ganzeZahl(definition, QStringLiteral("HoeheZeile"));
        d.hoeheUnterZeile = ganzeZahl(definition, QStringLiteral("HoeheUnterZeile"));
        d.hoeheFuss = ganzeZahl(definition, QStringLiteral("HoeheFuss"));
        d.linkerRand = ganzeZahl(definition, QStringLiteral("LinkerRand"));
        d.obererRand = ganzeZahl(definition, QStringLiteral("ObererRand"));
        d.untererRand = ganzeZahl(definition, QStringLiteral("UntererRand"));
    }

    SqlQuery elemente(datenbank);
    elemente.lines() = listElementeSql(maske, format);
    elemente.open();
    while (elemente.next()) {
        ListenElement e;
        e.lese(elemente);
        // An element whose part matches none of the five names is dropped; within a part, elements
        // keep the query's row order.
        if (e.listenTeil == ListenTeil::Kopf)
            ergebnis.kopf.append(e);
        else if (e.listenTeil == ListenTeil::KolonnenTitel)
            ergebnis.kolonnenTitel.append(e);
        else if (e.listenTeil == ListenTeil::Zeile)
            ergebnis.zeile.append(e);
        else if (e.listenTeil == ListenTeil::Unterzeile)
            ergebnis.unterzeile.append(e);
        else if (e.listenTeil == ListenTeil::Fuss)
            ergebnis.fuss.append(e);
    }
    return ergebnis;
}
