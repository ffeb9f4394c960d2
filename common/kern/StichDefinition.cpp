/*
 * Reads every row of StichDefinitionen into StichDefinition values, ordered by number and then
 * name, and finds one by name. Nullable counts and values become empty optionals, so a caller can
 * tell unset from zero. Flags count as set only for the stored value 1.
 */
#include "kern/StichDefinition.h"

#include "db/SqlQuery.h"

namespace {

template<class T>
std::optional<T> wennGesetzt(const QVariant& wert)
{
    if (wert.isNull())
        return std::nullopt;
    if constexpr (std::is_same_v<T, int>)
        return wert.toInt();
    else
        return wert.toDouble();
}

} // namespace

QList<StichDefinition> LeseStichDefinitionen(Database& datenbank)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT * FROM StichDefinitionen ORDER BY StichNr, StichName"));
    query.open();
    // The column is checked once, before the rows are read; without it doppelGeldOhneMun stays
    // empty.
    const bool ohneMunSpalte = query.hasColumn(QStringLiteral("DoppelGeldOhneMun"));
    const auto wert = [&query](const char* spalte) { return query.value(QLatin1String(spalte)); };
    // For example, 1 gives true, and 0, 2 or null give false.
    const auto ja = [&wert](const char* spalte) { return wert(spalte).toInt() == 1; };
    QList<StichDefinition> definitionen;
    while (query.next()) {
        StichDefinition d;
        d.name = wert("StichName").toString();
        d.stichNr = wert("StichNr").toInt();
        d.distanz = wert("Distanz").toString();
        d.maxAnzahlDoppel = wennGesetzt<int>(wert("MaxAnzahlDoppel"));
        d.anzahlSchuesse = wennGesetzt<int>(wert("AnzahlSchuesse"));
        d.anzahlProbe = wennGesetzt<int>(wert("AnzahlProbe"));
        d.anzahlPassen = wennGesetzt<int>(wert("AnzahlPassen"));
        d.maxSchussWert = wennGesetzt<double>(wert("MaxSchussWert"));
        d.schuesseEingeben = ja("SchuesseEingeben");
        d.schuesseObligatorisch = ja("SchuesseObligatorisch");
        d.tiefschussObligatorisch = ja("TiefschussObligatorisch");
        d.defaultGeloest = ja("DefaultGeloest");
        d.istFinal = ja("StichIstFinal");
        // Plain numbers turn null into 0, unlike the optional fields above.
        d.doppelGeld = wert("DoppelGeld").toDouble();
        if (ohneMunSpalte)
            d.doppelGeldOhneMun = wennGesetzt<double>(wert("DoppelGeldOhneMun"));
        d.reduktionJunioren = wert("ReduktionJunioren").toDouble();
        d.faktor = wert("SKoenigFaktor").toDouble();
        d.auszahlungNachRes = ja("AuszahlungNachRes");
        d.karteVorhanden = ja("KarteVorhanden");
        d.kranzVorhanden = ja("KranzVorhanden");
        d.gabeVorhanden = ja("GabeVorhanden");
        d.gabeName = wert("NaturalGabeName").toString();
        // Columns Stufe1 to Stufe4 go to indexes 0 to 3.
        for (int i = 0; i < 4; ++i)
            d.stufenWerte[i] = wennGesetzt<double>(query.value(QStringLiteral("Stufe%1").arg(i + 1)));
        definitionen.append(d);
    }
    return definitionen;
}

std::optional<StichDefinition> SucheStichDefinition(const QList<StichDefinition>& definitionen, const QString& name)
{
    // Names must match exactly, with no trimming of blanks; the first match in list order is
    // returned.
    for (const StichDefinition& d : definitionen)
        if (d.name == name)
            return d;
    return std::nullopt;
}
