/*
 * Turns a typed year of birth into an age, and the age into a category and sort rank.
 * LeseAltersKategorien reads the Alterskategorien rows once, and BestimmeAltersRang then tries
 * them in that order.
 */
#include "regeln/Altersrang.h"

#include "db/SqlQuery.h"
#include "text/Konverter.h"

int JahrgangAusText(const QString& text)
{
    bool ganzzahl = false;
    const int jahrgang = text.trimmed().toInt(&ganzzahl);
    if (!ganzzahl)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert.").arg(text));
    // This range check runs only after the integer check: "abc" throws, but "0" or "2500" gives
    // 2000.
    if (jahrgang <= 0 || jahrgang > 2100)
        return 2000;
    return jahrgang;
}

int AlterImJahr(int jahrgang, int aktuellesJahr)
{
    // Only the last two digits count. For 2024, 1988 and 88 both give 1988 (age 36); 10 gives
    // 1910, whose age of 114 is above 105, so 2010 is used (age 14).
    int geburtsjahr = 1900 + jahrgang % 100;
    if (aktuellesJahr - geburtsjahr > 105)
        geburtsjahr += 100;
    return aktuellesJahr - geburtsjahr;
}

QList<AltersKategorie> LeseAltersKategorien(Database& datenbank)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT Alterskat, AlterVon, AlterBis, SortierenAufwaerts FROM Alterskategorien"));
    query.open();
    QList<AltersKategorie> kategorien;
    const auto grenze = [](const QVariant& wert) { return wert.isNull() ? std::nullopt : std::optional<int>(wert.toInt()); };
    while (query.next())
        kategorien.append({query.value(0).toString(), grenze(query.value(1)), grenze(query.value(2)),
                           query.value(3).toInt() == 1});
    return kategorien;
}

Altersrang BestimmeAltersRang(const QList<AltersKategorie>& kategorien, int jahrgang, int aktuellesJahr)
{
    Altersrang ergebnis;
    ergebnis.alter = AlterImJahr(jahrgang, aktuellesJahr);
    for (const AltersKategorie& k : kategorien)
        if (k.von && k.bis && *k.von <= ergebnis.alter && *k.bis >= ergebnis.alter) {
            ergebnis.kategorie = k.kategorie;
            // A category not ranked ascending inverts the age: age 70 gives rank 50.
            ergebnis.rang = k.aufwaerts ? ergebnis.alter : 120 - ergebnis.alter;
            return ergebnis;
        }
    ergebnis.kategorie = QStringLiteral("E");
    // The uncovered case uses 140 instead of 120, so its rank for an age is 20 above that of an
    // inverted category.
    ergebnis.rang = 140 - ergebnis.alter;
    return ergebnis;
}
