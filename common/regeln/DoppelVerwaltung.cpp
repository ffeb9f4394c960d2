/*
 * Reads, renumbers and deletes a shooter's doubles of a competition. A double is made of its rows
 * in the four doppelTabellen that share SchuetzeNr, StichName and DoppelNr. SortiereDoppel reads
 * each double's result and deep shot, BesteZuerst ranks them, and the four-argument overload turns
 * that ranking into UPDATE statements passed to a single executeAll call. Changed doubles first
 * move above zwischenAblage and then all shift down together, so no two doubles ever hold the same
 * number in between.
 */
#include "regeln/DoppelVerwaltung.h"

#include "db/Database.h"
#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <algorithm>

namespace {

// Every table whose rows belong to one double, the result row last.
constexpr const char* doppelTabellen[] = {"StechSchuesse", "EinzelSchuesse", "Passen", "Resultate"};

// Numbers above this one are free while the doubles change places.
constexpr int zwischenAblage = 1000;

QString doppelBedingung(const QString& schuetzeNr, const QString& stichName)
{
    // The values go in as quoted literals because the statements built from this condition reach
    // executeAll without bound values.
    return QStringLiteral("WHERE SchuetzeNr = ") + sqlText(schuetzeNr) + QStringLiteral(" AND StichName = ")
        + sqlText(stichName);
}

} // namespace

QList<DoppelKauf> GekaufteDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT DoppelNr, ") + gleitkommaSpalte(QStringLiteral("DoppelGeld"))
              + QStringLiteral(", Munition, Distanz, WaffenName FROM Resultate"));
    query.add(QStringLiteral("WHERE SchuetzeNr = ? AND StichName = ? ORDER BY DoppelNr ;"));
    query.bind({schuetzeNr, stichName});
    query.open();
    QList<DoppelKauf> doppel;
    while (query.next())
        doppel.append({query.value(0).toInt(), query.value(1).toDouble(), query.value(2).toInt(),
                       query.value(3).toString(), query.value(4).toString()});
    return doppel;
}

bool SortiereDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT DoppelNr, ") + gleitkommaSpalte(QStringLiteral("Resultat"))
              + QStringLiteral(", Tiefschuss FROM Resultate ") + doppelBedingung(schuetzeNr, stichName));
    query.add(QStringLiteral("ORDER BY DoppelNr ;"));
    query.open();
    QList<DoppelRang> doppel;
    while (query.next()) {
        DoppelRang rang;
        rang.nr = query.value(0).toInt();
        // A NULL result or deep shot stays an empty optional, so BesteZuerst ranks it after
        // present values instead of treating it as 0.
        if (!query.value(1).isNull())
            rang.resultat = query.value(1).toDouble();
        if (!query.value(2).isNull())
            rang.tiefschuss = query.value(2).toInt();
        doppel.append(rang);
    }
    return SortiereDoppel(datenbank, schuetzeNr, stichName, doppel);
}

QList<int> BesteZuerst(QList<DoppelRang> doppel)
{
    // Present before missing, then the greater value first.
    auto vor = [](const auto& a, const auto& b) { return a && (!b || *a > *b); };
    // A stable sort keeps the order of the read (by DoppelNr) for ties, so equal doubles keep
    // their order relative to each other.
    std::stable_sort(doppel.begin(), doppel.end(), [&vor](const DoppelRang& a, const DoppelRang& b) {
        // The deep shot decides only when the results are equal, including when both are missing.
        if (a.resultat != b.resultat)
            return vor(a.resultat, b.resultat);
        return vor(a.tiefschuss, b.tiefschuss);
    });
    QList<int> nummern;
    for (const DoppelRang& d : doppel)
        nummern.append(d.nr);
    return nummern;
}

bool SortiereDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName,
                    const QList<DoppelRang>& doppel)
{
    // A single double keeps its number, whatever it is.
    if (doppel.size() < 2)
        return false;
    const QString bedingung = doppelBedingung(schuetzeNr, stichName);
    QStringList verschieben;
    int neu = 0;
    // Example: doubles 1, 2, 3 with results 80, 95, 90 rank as 2, 3, 1; double 2 moves to 1001, 3
    // to 1002 and 1 to 1003.
    for (const int alt : BesteZuerst(doppel)) {
        ++neu;
        if (alt == neu)
            continue;
        for (const char* tabelle : doppelTabellen)
            verschieben << QStringLiteral("UPDATE %1 SET DoppelNr = %2 %3 AND DoppelNr = %4 ;")
                               .arg(QLatin1String(tabelle), sqlNumber(neu + zwischenAblage), bedingung,
                                    sqlNumber(alt));
    }
    // The ranking already matches the numbers, so no statement runs.
    if (verschieben.isEmpty())
        return false;
    // Second pass: every parked double drops back to its rank, so 1002 becomes 2.
    for (const char* tabelle : doppelTabellen)
        verschieben << QStringLiteral("UPDATE %1 SET DoppelNr = DoppelNr - %2 %3 AND DoppelNr > %2 ;")
                           .arg(QLatin1String(tabelle), sqlNumber(zwischenAblage), bedingung);
    datenbank.executeAll(verschieben);
    return true;
}

void LoescheDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName, int doppelNr)
{
    QStringList anweisungen;
    // The delete statements follow the doppelTabellen order, so the Resultate row is removed after
    // the shot and pass rows.
    for (const char* tabelle : doppelTabellen)
        anweisungen << QStringLiteral("DELETE FROM %1 %2 AND DoppelNr = %3 ;")
                           .arg(QLatin1String(tabelle), doppelBedingung(schuetzeNr, stichName), sqlNumber(doppelNr));
    datenbank.executeAll(anweisungen);
}
