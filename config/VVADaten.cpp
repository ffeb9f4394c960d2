#include "VVADaten.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QDir>
#include <QSet>

namespace VVADaten {

namespace {

// The keys already in a table, read once instead of one lookup per record.
QSet<QString> vorhandeneSchluessel(Database& db, const QString& tabelle, const QString& spalte, bool* hatKat10mG = nullptr)
{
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

void zaehle(Anzahlen& anzahlen, const QString& sprache)
{
    if (sprache == QLatin1String("Deutsch") || sprache == QLatin1String("Romanisch"))
        ++anzahlen.deutsch;
    else if (sprache == QLatin1String("Franzoesisch"))
        ++anzahlen.franzoesisch;
    else if (sprache == QLatin1String("Italienisch"))
        ++anzahlen.italienisch;
}

QString vereinEinfuegen(const VVAVerein& verein, bool hatKat10mG)
{
    // Older databases lack the rifle and air pistol categories.
    const int kategorien = hatKat10mG ? 6 : 3;
    QString sql = QStringLiteral("INSERT INTO VVAVereine (VereinOrt, VereinName, Kat300m, Kat50mP, Kat25mP, ");
    if (hatKat10mG)
        sql += QStringLiteral("Kat50mG, Kat10mG, Kat10mP, ");
    sql += QStringLiteral("Kanton, Ort, SSVSektNr ) VALUES (") + sqlText(verein.ort) + QStringLiteral(", ")
        + sqlText(verein.name);
    for (int i = 0; i < kategorien; ++i)
        sql += QStringLiteral(", ") + sqlNumber(verein.kategorien.at(i).toLongLong());
    sql += QStringLiteral(", ") + sqlText(verein.kanton) + QStringLiteral(", ") + sqlText(verein.ort)
        + QStringLiteral(", ") + sqlText(verein.sektNr) + QStringLiteral(") ;");
    return sql;
}

QString schuetzeEinfuegen(const VVASchuetze& s)
{
    QStringList werte{s.lizenzNr, s.abMitglied, s.sektNr, s.vereinOrt, s.vereinName,
                      s.name,     s.vorname,    s.gebDat, s.plz,       s.ort};
    for (QString& wert : werte)
        wert = sqlText(wert);
    werte.append(sqlNumber(s.dame));
    return QStringLiteral("INSERT INTO VVASchuetzen (LizenzNr, ABMitglied, SSVSektNr, VereinOrt, VereinName, "
                          "SName, SVorname, GebDat, PLZ, Ort, Dame) VALUES (")
        + werte.join(QStringLiteral(", ")) + QStringLiteral(") ;");
}

// Inserts gathered into blocks that the server runs in one call each, which
// is many times faster than one call per row; a block stays below the
// server's limits of 64 KB of statement text and 256 table references.
QStringList inBloecken(const QStringList& anweisungen)
{
    constexpr int hoechstensZeichen = 60000;
    constexpr int hoechstensAnweisungen = 200;
    QStringList bloecke;
    QString block;
    int imBlock = 0;
    qsizetype bytes = 0;
    for (const QString& anweisung : anweisungen) {
        const qsizetype laenge = anweisung.toUtf8().size() + 1;
        if (!block.isEmpty() && (imBlock == hoechstensAnweisungen || bytes + laenge + 16 > hoechstensZeichen)) {
            bloecke.append(block + QStringLiteral(" END"));
            block.clear();
            imBlock = 0;
        }
        ++imBlock;
        bytes = block.isEmpty() ? laenge + 30 : bytes + laenge;
        if (block.isEmpty())
            block = QStringLiteral("EXECUTE BLOCK AS BEGIN ");
        block += anweisung + QLatin1Char(' ');
    }
    if (!block.isEmpty())
        bloecke.append(block + QStringLiteral(" END"));
    return bloecke;
}

} // namespace

Anzahlen schreibe(Database& db, const QList<VVAVerein>& vereine, const QList<VVASchuetze>& schuetzen)
{
    Anzahlen anzahlen;
    QStringList anweisungen;
    bool hatKat10mG = false;
    QSet<QString> sektionen = vorhandeneSchluessel(db, QStringLiteral("VVAVereine"), QStringLiteral("SSVSektNr"), &hatKat10mG);
    for (const VVAVerein& verein : vereine) {
        if (sektionen.contains(verein.sektNr))
            continue;
        sektionen.insert(verein.sektNr);
        zaehle(anzahlen, verein.sprache);
        anweisungen.append(vereinEinfuegen(verein, hatKat10mG));
    }
    QSet<QString> lizenzen = vorhandeneSchluessel(db, QStringLiteral("VVASchuetzen"), QStringLiteral("LizenzNr"));
    for (const VVASchuetze& schuetze : schuetzen) {
        if (lizenzen.contains(schuetze.lizenzNr))
            continue;
        lizenzen.insert(schuetze.lizenzNr);
        anweisungen.append(schuetzeEinfuegen(schuetze));
    }
    if (!anweisungen.isEmpty())
        db.executeAll(inBloecken(anweisungen));
    return anzahlen;
}

Anzahlen lade(Database& db, const QString& ordner, const QString& distanz)
{
    const QDir verzeichnis(ordner);
    const QString schuetzenDatei = VVADatenDateien::schuetzenDatei(distanz);
    const QList<VVAVerein> vereine = VVADatenDateien::vereine(
        ImportDatei::lese(verzeichnis.filePath(VVADatenDateien::vereinsDatei)), distanz,
        VVADatenDateien::vereinsDatei);
    const QList<VVASchuetze> schuetzen = VVADatenDateien::schuetzen(
        ImportDatei::lese(verzeichnis.filePath(schuetzenDatei)), schuetzenDatei);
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
