#include "kern/SchuetzenZeile.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/Konverter.h"

#include <QStringList>

SchuetzenSpaltenWerte SchuetzenSpalten(const SchuetzenEingabe& e, int jahrgang, const Altersrang& alter,
                                       const Verein& verein)
{
    SchuetzenSpaltenWerte werte = {
        {QStringLiteral("Name"), e.name},
        {QStringLiteral("Vorname"), e.vorname},
        {QStringLiteral("VereinOrt"), verein.ort},
        {QStringLiteral("VereinName"), verein.name},
        {QStringLiteral("LizenzNr"), e.lizenzNr},
        {QStringLiteral("Jahrgang"), jahrgang},
        {QStringLiteral("GebDat"), e.gebDat},
        {QStringLiteral("Alterskat"), alter.kategorie},
        {QStringLiteral("Altersrang"), alter.rang},
        {QStringLiteral("Strasse"), e.strasse},
        {QStringLiteral("PLZ"), e.plz},
        {QStringLiteral("Ort"), e.ort},
        {QStringLiteral("Bemerkungen"), e.bemerkungen},
        {QStringLiteral("Tel"), e.tel},
        {QStringLiteral("Mail"), e.mail},
        {QStringLiteral("MatrikelNr"), e.matrikelNr},
        {QStringLiteral("Grad"), e.grad},
        {QStringLiteral("Einteilung"), e.einteilung},
        {QStringLiteral("SDatum"), DatumSortierbar(e.datum)},
        {QStringLiteral("Dame"), e.dame ? 1 : 0},
    };
    // A club missing from the club list (an imported shooter, a club deleted
    // since) must not be replaced by an empty one: the stored club stays.
    if (verein.ort.isEmpty() && verein.name.isEmpty())
        werte.removeIf([](const auto& spalte) {
            return spalte.first == QLatin1String("VereinOrt") || spalte.first == QLatin1String("VereinName");
        });
    return werte;
}

SchuetzenSpaltenWerte SummenSpalten(const WettkampfSummen& summen)
{
    // The sums as the statement text held them, so that they round as before.
    return {{QStringLiteral("GesamtResultat"),
             summen.resultat != 0.0 ? QVariant(sqlNumber(summen.resultat, 1)) : QVariant()},
            {QStringLiteral("TotalDoppel"), sqlNumber(summen.doppelGeld, 2)},
            {QStringLiteral("TotalMunition"), summen.munition}};
}

QVariant AktualisiereSchuetze(Database& datenbank, const QString& nr, const SchuetzenSpaltenWerte& werte)
{
    // Only a row that differs is written: an F5 that enters a result leaves
    // the shooter's data and totals as they were. The version comes back with
    // the write, for the check between desks.
    QStringList zuweisungen;
    QStringList unterschiede;
    QVariantList inhalte;
    for (const auto& [spalte, wert] : werte) {
        zuweisungen.append(spalte + QStringLiteral(" = ?"));
        unterschiede.append(spalte + QStringLiteral(" IS DISTINCT FROM ?"));
        inhalte.append(wert);
    }
    SqlQuery query(datenbank);
    query.add(QStringLiteral("UPDATE SFSchuetzen SET ") + zuweisungen.join(QStringLiteral(", "))
              + QStringLiteral(" WHERE Nr = ? AND (") + unterschiede.join(QStringLiteral(" OR "))
              + QStringLiteral(") RETURNING RDB$RECORD_VERSION"));
    query.bind(inhalte + QVariantList{nr} + inhalte);
    query.open();
    return query.next() ? query.value(0) : QVariant();
}

void FuegeSchuetzeEin(Database& datenbank, const QString& nr, const SchuetzenSpaltenWerte& werte)
{
    QStringList spalten{QStringLiteral("Nr")};
    QVariantList inhalte{nr};
    for (const auto& [spalte, wert] : werte) {
        spalten.append(spalte);
        inhalte.append(wert);
    }
    datenbank.execute(QStringLiteral("INSERT INTO SFSchuetzen ( ") + spalten.join(QStringLiteral(", "))
                          + QStringLiteral(" ) VALUES ( ")
                          + QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                          + QStringLiteral(" )"),
                      inhalte);
}

QString FuegeMitNeuerNummerEin(Database& datenbank, NummernSchema schema, const QString& lizenzNr, int alter,
                               const SchuetzenSpaltenWerte& werte)
{
    // The save's snapshot does not show the other desk's row, so the number
    // the database refused is where the search goes on, one number at a
    // time: a desk held up while the others registered many is that many
    // numbers behind, so the bound only stops a search that finds no end.
    constexpr int versuche = 1000;
    QString genommen;
    for (int versuch = 1;; ++versuch) {
        const int anzahl = schema == NummernSchema::Automatisch ? 0 : AnzahlSchuetzen(datenbank);
        genommen = FreieSchuetzenNummer(datenbank, schema, genommen, lizenzNr, anzahl, alter);
        try {
            FuegeSchuetzeEin(datenbank, genommen, werte);
            return genommen;
        } catch (const DatabaseError& fehler) {
            if (!fehler.istDoppelterSchluessel() || versuch == versuche)
                throw;
        }
    }
}
