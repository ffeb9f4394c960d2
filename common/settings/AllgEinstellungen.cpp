/*
 * Reads the general settings. InitAllgEinstellungen copies seven named columns of every row of
 * AllgEinstellungen into a row map, and ausZeilen applies the rows one after another to a default
 * object. Each row is chosen by its ParParameter key and sets only the fields of that key; rows
 * with other keys change nothing. Where a key appears twice, the later row in ParParameter order
 * wins.
 */
#include "settings/AllgEinstellungen.h"

#include "db/Database.h"
#include "db/SqlQuery.h"

namespace {

// Only these columns are copied into each row. box, ganzzahl and text look them up by these names.
const QStringList spalten{
    QStringLiteral("ParParameter"), QStringLiteral("ParText"), QStringLiteral("ParWertGanz"),
    QStringLiteral("ParBox1"), QStringLiteral("ParBox2"), QStringLiteral("ParBox3"), QStringLiteral("ParBox4"),
};

bool box(const AllgEinstellungen::Zeile& zeile, int nr)
{
    const QVariant wert = zeile.value(QStringLiteral("ParBox%1").arg(nr));
    bool ok = false;
    // A box counts as ticked only for a non-null value that converts to exactly 1. NULL, 0, -1 or
    // a text that is no number all read as not ticked.
    return !wert.isNull() && wert.toDouble(&ok) == 1.0 && ok;
}

// A NULL converts to 0 in Qt, so it is caught before the conversion.
int ganzzahl(const AllgEinstellungen::Zeile& zeile, const QString& spalte, int vorgabe)
{
    const QVariant wert = zeile.value(spalte);
    bool ok = false;
    // The value goes through its text, so "12" and 12 both read as 12, while NULL or "abc" give
    // the default.
    const int zahl = wert.isNull() ? 0 : wert.toString().toInt(&ok);
    return ok ? zahl : vorgabe;
}

QString text(const AllgEinstellungen::Zeile& zeile, const QString& spalte)
{
    const QVariant wert = zeile.value(spalte);
    return wert.isNull() ? QString() : wert.toString();
}

} // namespace

void AllgEinstellungen::wendeZeileAn(const Zeile& zeile)
{
    const QString schluessel = text(zeile, QStringLiteral("ParParameter"));
    const auto b = [&zeile](int nr) { return box(zeile, nr); };

    if (schluessel == QStringLiteral("Standblattoptionen Nur 1 Standblatt")) {
        nurEinStandblatt = b(1);
        querformatStandblatt = b(3);
        querformatKarte = b(4);
    } else if (schluessel == QStringLiteral("Standblattoptionen Pro Stich 1 Standblatt")) {
        for (int i = 0; i < 4; ++i)
            standblattProStich[i] = b(i + 1);
    } else if (schluessel == QStringLiteral("Ranglistenoptionen 1")) {
        ranglisteNurEineSektionsArt = b(1);
        ranglisteStammsektionen = b(2);
    } else if (schluessel == QStringLiteral("Schützen Nummer")) {
        automatischeNummerierung = b(1);
        // Nine-step numbering counts only while automatic numbering is off, so the two are never
        // both set.
        nummerierungNeunerSchritte = b(2) && !automatischeNummerierung;
        cursorAufLizenzNr = b(4);
    } else if (schluessel == QStringLiteral("Stichoptionen ISSF")) {
        issfModus = b(1);
        // In the same way, OP/FS mode yields to ISSF mode.
        opFsModus = b(2) && !issfModus;
    } else if (schluessel == QStringLiteral("Stichoptionen ISSF 2")) {
        issf2Box1 = b(1);
        issf2InnenzehnerUeberschreiben = b(2);
        issfNummerierung = b(3);
        // The defaults 1 and 20 apply where the column is NULL or holds no integer.
        issf2Text = ganzzahl(zeile, QStringLiteral("ParText"), 1);
        issfOffset = ganzzahl(zeile, QStringLiteral("ParWertGanz"), 20);
    } else if (schluessel == QStringLiteral("Stichoptionen Waffe")) {
        waffeUebertragen = b(1);
    } else if (schluessel == QStringLiteral("Stichoptionen Auszeichnungen")) {
        karteVerlangtKranzkarte = b(1);
    } else if (schluessel == QStringLiteral("Stichoptionen Stiche addieren")) {
        stich4Gesamtresultat = b(1);
        stich3Gesamtresultat = b(2);
        stich2KumuliertStich1 = b(3);
        stich3KumuliertStich2 = b(4);
        // This becomes 0 where the column is NULL or holds no integer.
        anzahlKumulierteDoppel = ganzzahl(zeile, QStringLiteral("ParWertGanz"), 0);
    } else if (schluessel == QStringLiteral("Stichoptionen Einzelschuesse")) {
        einzelschuesse = b(1);
    } else if (schluessel == QStringLiteral("Stichoptionen Stiche kopieren")) {
        stich2KopiertStich1Variante1 = b(1);
        stich2KopiertStich1Variante2 = b(2);
        stich3KopiertStich1 = b(3);
        stich4KopiertStich1 = b(4);
    } else if (schluessel == QStringLiteral("Ranglistentitel 1")) {
        ranglistentitel1 = text(zeile, QStringLiteral("ParText"));
    } else if (schluessel == QStringLiteral("Ranglistentitel 2")) {
        ranglistentitel2 = text(zeile, QStringLiteral("ParText"));
    } else if (schluessel == anzeigetafelSchluessel) {
        // Blanks around the address are dropped before it is stored.
        anzeigetafelAdresse = text(zeile, QStringLiteral("ParText")).trimmed();
    }
}

AllgEinstellungen AllgEinstellungen::ausZeilen(const QList<Zeile>& zeilen)
{
    AllgEinstellungen einstellungen;
    for (const Zeile& zeile : zeilen)
        einstellungen.wendeZeileAn(zeile);
    return einstellungen;
}

AllgEinstellungen AllgEinstellungen::InitAllgEinstellungen(Database& db)
{
    SqlQuery abfrage(db);
    // ORDER BY fixes the order of the rows, and so fixes which of two rows with the same key is
    // applied last.
    abfrage.add(QStringLiteral("SELECT * FROM AllgEinstellungen ORDER BY ParParameter ;"));
    abfrage.open();
    QList<Zeile> zeilen;
    while (abfrage.next()) {
        Zeile zeile;
        for (const QString& spalte : spalten)
            zeile.insert(spalte, abfrage.value(spalte));
        zeilen.append(zeile);
    }
    return ausZeilen(zeilen);
}
