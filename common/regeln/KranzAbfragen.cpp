/*
 * Reads the wreath limits of one age category, and all payout rows, into hashes keyed by
 * competition, distance and weapon, and looks a competition up in them. Both readers build their
 * keys with KranzSchluessel, and both lookups rebuild the same key from their arguments, so
 * reading and searching treat trailing blanks alike.
 */
#include "regeln/KranzAbfragen.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlQuery.h"
#include "text/DatenbankVergleich.h"

QString KranzSchluessel(const QString& stichName, const QString& distanz, const QString& waffe)
{
    // The NUL separator keeps the parts apart, so "ab" + "c" and "a" + "bc" give different keys as
    // long as no text holds NUL.
    return QStringList{OhneEndBlanks(stichName), OhneEndBlanks(distanz), OhneEndBlanks(waffe)}.join(QChar(0));
}

KranzLimitenDerKategorie LeseKranzLimitenDerKategorie(Database& datenbank, const QString& alterskategorie)
{
    SqlQuery query(datenbank);
    QStringList limiten;
    for (int i = 1; i <= 4; ++i)
        limiten << gleitkommaSpalte(QStringLiteral("Limite%1").arg(i));
    query.add(QStringLiteral("SELECT StichName, Distanz, WaffenName, ") + limiten.join(QStringLiteral(", ")));
    query.add(QStringLiteral("FROM KranzLimiten WHERE AltersKat = ?"));
    query.bind({alterskategorie});
    query.open();
    KranzLimitenDerKategorie tabelle;
    while (query.next()) {
        KranzLimiten werte{};
        for (int i = 0; i < 4; ++i)
            werte[i] = query.value(QStringLiteral("Limite%1").arg(i + 1)).toDouble();
        // insert replaces an existing key, so of several rows sharing a key the last one read
        // stays.
        tabelle.insert(KranzSchluessel(query.value(0).toString(), query.value(1).toString(), query.value(2).toString()),
                       werte);
    }
    return tabelle;
}

std::optional<KranzLimiten> SucheKranzLimiten(const KranzLimitenDerKategorie& tabelle, const QString& stichName,
                                              const QString& distanz, const QString& waffe)
{
    if (const auto limiten = tabelle.constFind(KranzSchluessel(stichName, distanz, waffe)); limiten != tabelle.cend())
        return *limiten;
    return std::nullopt;
}

Auszahlungen LeseAuszahlungen(Database& datenbank)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT StichName, Distanz, WaffenName, ") + gleitkommaSpalte(QStringLiteral("PunkteVon"))
              + QStringLiteral(", ") + gleitkommaSpalte(QStringLiteral("PunkteBis")) + QStringLiteral(", ")
              + gleitkommaSpalte(QStringLiteral("Auszahlung")));
    // Sorting puts the rows of each stored competition, distance and weapon in ascending order of
    // PunkteVon, so SucheAuszahlung meets the lower ranges first.
    query.add(QStringLiteral("FROM AuszahlungsDefinitionen ORDER BY StichName, Distanz, WaffenName, PunkteVon"));
    query.open();
    Auszahlungen tabelle;
    while (query.next()) {
        const QVariant bis = query.value(4);
        tabelle[KranzSchluessel(query.value(0).toString(), query.value(1).toString(), query.value(2).toString())]
            .append({query.value(3).toDouble(), bis.isNull() ? std::nullopt : std::optional<double>(bis.toDouble()),
                     query.value(5).toDouble()});
    }
    return tabelle;
}

double SucheAuszahlung(const Auszahlungen& tabelle, const QString& stichName, const QString& distanz,
                       const QString& waffe, int gerundetesResultat)
{
    const double punkte = gerundetesResultat;
    // A missing key yields an empty list and thus 0. A row 40 to 45 and a row 45 to 40 both hold
    // 42; a row without PunkteBis never matches.
    for (const AuszahlungsStufe& stufe : tabelle.value(KranzSchluessel(stichName, distanz, waffe)))
        if (stufe.punkteBis
            && ((stufe.punkteVon <= punkte && *stufe.punkteBis >= punkte)
                || (stufe.punkteVon >= punkte && *stufe.punkteBis <= punkte)))
            return stufe.auszahlung;
    return 0.0;
}
