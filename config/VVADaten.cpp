/*
 * Writes the federation's club and shooter records into VVAVereine and VVASchuetzen. lade reads
 * both export files through VVADatenDateien and hands the records to schreibe. schreibe skips keys
 * that are already stored or repeat within the input, counts the added clubs by language, and runs
 * the inserts in blocks inside one transaction. meldung turns the counts into the closing message,
 * and loesche empties both tables.
 */
#include "VVADaten.h"

#include "db/AnweisungsBlock.h"
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QDir>
#include <QSet>

namespace VVADaten {

namespace {

// The keys already in a table, read once instead of one lookup per record.
QSet<QString> vorhandeneSchluessel(Database& db, const QString& tabelle, const QString& spalte, bool* hatKat10mG = nullptr)
{
    // The whole table is read only to collect the key column; the same query tells whether the
    // table has the newer category columns.
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT * FROM ") + tabelle + QStringLiteral(" ;"));
    abfrage.open();
    if (hatKat10mG)
        *hatKat10mG = abfrage.hasColumn(QStringLiteral("Kat10mG"));
    QSet<QString> schluessel;
    while (abfrage.next())
        schluessel.insert(abfrage.value(spalte).toString());
    return schluessel;
}

// Romansh clubs count as German; a club in any other language is added but not counted.
void zaehle(Anzahlen& anzahlen, const QString& sprache)
{
    if (sprache == QLatin1String("Deutsch") || sprache == QLatin1String("Romanisch"))
        ++anzahlen.deutsch;
    else if (sprache == QLatin1String("Franzoesisch"))
        ++anzahlen.franzoesisch;
    else if (sprache == QLatin1String("Italienisch"))
        ++anzahlen.italienisch;
}

Database::Statement vereinEinfuegen(const VVAVerein& verein, bool hatKat10mG)
{
    // Older databases lack the rifle and air pistol categories.
    const int kategorien = hatKat10mG ? 6 : 3;
    // Placeholder count: with the newer columns, 6 categories plus Kanton, Ort and SSVSektNr add 9
    // markers after the two for town and name, 11 in all for 11 bound values; without them it is 2
    // + 6 = 8.
    Database::Statement anweisung{
        QStringLiteral("INSERT INTO VVAVereine (VereinOrt, VereinName, Kat300m, Kat50mP, Kat25mP, "),
        {verein.ort, verein.name}};
    if (hatKat10mG)
        anweisung.sql += QStringLiteral("Kat50mG, Kat10mG, Kat10mP, ");
    anweisung.sql += QStringLiteral("Kanton, Ort, SSVSektNr) VALUES (?, ?")
        + QStringLiteral(", ?").repeated(kategorien + 3) + QStringLiteral(")");
    // Binds only the first 3 or 6 categories, which VVAVerein keeps in the column order the INSERT
    // names.
    for (int i = 0; i < kategorien; ++i)
        anweisung.values.append(verein.kategorien.at(i));
    anweisung.values << verein.kanton << verein.ort << verein.sektNr;
    return anweisung;
}

Database::Statement schuetzeEinfuegen(const VVASchuetze& s)
{
    return {QStringLiteral("INSERT INTO VVASchuetzen (LizenzNr, ABMitglied, SSVSektNr, VereinOrt, VereinName, "
                           "SName, SVorname, GebDat, PLZ, Ort, Dame) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {s.lizenzNr, s.abMitglied, s.sektNr, s.vereinOrt, s.vereinName, s.name, s.vorname, s.gebDat, s.plz, s.ort,
             s.dame}};
}

} // namespace

Anzahlen schreibe(Database& db, const QList<VVAVerein>& vereine, const QList<VVASchuetze>& schuetzen)
{
    // The scope covers reading the keys and every block, so an exception before commit leaves both
    // tables as they were.
    TransactionScope transaktion(db, TransactionScope::Fehlerfall::GanzerVorgang);
    Anzahlen anzahlen;
    QList<Database::Statement> anweisungen;
    bool hatKat10mG = false;
    QSet<QString> sektionen = vorhandeneSchluessel(db, QStringLiteral("VVAVereine"), QStringLiteral("SSVSektNr"), &hatKat10mG);
    for (const VVAVerein& verein : vereine) {
        // A section already stored, or one seen earlier in this list, is skipped and not counted;
        // inserting it into the set catches later repeats.
        if (sektionen.contains(verein.sektNr))
            continue;
        sektionen.insert(verein.sektNr);
        zaehle(anzahlen, verein.sprache);
        anweisungen.append(vereinEinfuegen(verein, hatKat10mG));
    }
    QSet<QString> lizenzen = vorhandeneSchluessel(db, QStringLiteral("VVASchuetzen"), QStringLiteral("LizenzNr"));
    for (const VVASchuetze& schuetze : schuetzen) {
        // The same applies to licence numbers, which already carry their membership suffix.
        if (lizenzen.contains(schuetze.lizenzNr))
            continue;
        lizenzen.insert(schuetze.lizenzNr);
        anweisungen.append(schuetzeEinfuegen(schuetze));
    }
    // A block of rows costs one round trip to a server instead of one each;
    // twenty keep its parameters and table references well within the
    // engine's limits.
    constexpr int jeBlock = 20;
    // For example, 45 statements run as blocks of 20, 20 and 5.
    for (qsizetype i = 0; i < anweisungen.size(); i += jeBlock)
        db.executeAll(AlsEinBlock(anweisungen.mid(i, jeBlock)));
    transaktion.commit();
    return anzahlen;
}

Anzahlen lade(Database& db, const QString& ordner, const QString& distanz)
{
    const QDir verzeichnis(ordner);
    const QString schuetzenDatei = VVADatenDateien::schuetzenDatei(distanz);
    const QList<VVAVerein> vereine = VVADatenDateien::vereine(
        ImportDatei::lese(verzeichnis.filePath(VVADatenDateien::vereinsDatei), VVADatenDateien::trenner), distanz,
        VVADatenDateien::vereinsDatei);
    const QList<VVASchuetze> schuetzen = VVADatenDateien::schuetzen(
        ImportDatei::lese(verzeichnis.filePath(schuetzenDatei), VVADatenDateien::trenner), schuetzenDatei);
    // Both files are read and checked before schreibe writes anything.
    return schreibe(db, vereine, schuetzen);
}

QString meldung(const Anzahlen& anzahlen)
{
    return QStringLiteral("%1 deutschsprachige, %2 französischsprachige und %3 italienischsprachige Vereine geladen")
        .arg(anzahlen.deutsch)
        .arg(anzahlen.franzoesisch)
        .arg(anzahlen.italienisch);
}

void loesche(Database& db)
{
    db.executeAll({QStringLiteral("DELETE FROM VVAVereine ;"), QStringLiteral("DELETE FROM VVASchuetzen ;")});
}

} // namespace VVADaten
