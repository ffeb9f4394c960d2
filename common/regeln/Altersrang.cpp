#include "regeln/Altersrang.h"

#include "db/SqlQuery.h"
#include "text/Konverter.h"

int JahrgangAusText(const QString& text)
{
    bool ganzzahl = false;
    const int jahrgang = text.trimmed().toInt(&ganzzahl);
    if (!ganzzahl)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert.").arg(text));
    if (jahrgang <= 0 || jahrgang > 2100)
        return 2000;
    return jahrgang;
}

int AlterImJahr(int jahrgang, int aktuellesJahr)
{
    int geburtsjahr = 1900 + jahrgang % 100;
    if (aktuellesJahr - geburtsjahr > 105)
        geburtsjahr += 100;
    return aktuellesJahr - geburtsjahr;
}

Altersrang BestimmeAltersRang(Database& datenbank, int jahrgang, int aktuellesJahr)
{
    Altersrang ergebnis;
    ergebnis.alter = AlterImJahr(jahrgang, aktuellesJahr);
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT * FROM Alterskategorien WHERE AlterVon <= ? AND AlterBis >= ?"));
    query.bind({ergebnis.alter, ergebnis.alter});
    query.open();
    if (!query.next()) {
        ergebnis.kategorie = QStringLiteral("E");
        ergebnis.rang = 140 - ergebnis.alter;
        return ergebnis;
    }
    ergebnis.kategorie = query.value(QStringLiteral("Alterskat")).toString();
    const bool aufwaerts = query.value(QStringLiteral("SortierenAufwaerts")).toInt() == 1;
    ergebnis.rang = aufwaerts ? ergebnis.alter : 120 - ergebnis.alter;
    return ergebnis;
}
