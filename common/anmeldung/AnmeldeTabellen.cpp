/*
 * Brings a festival database up to the registration schema of the delivered event scripts, and
 * leaves everything already present unchanged. Each listed table that is missing is created from
 * its CREATE statement. Then each script index on one of those tables that is absent is created,
 * then the Rangeurliste view, then the view's delivered list-format and field-dictionary rows.
 * Each step appends what it made to the returned list, so an up-to-date database yields an empty
 * list.
 */
#include "anmeldung/AnmeldeTabellen.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "db/IndexVorhanden.h"
#include "db/SqlQuery.h"
#include "db/SqlScript.h"

#include <QRegularExpression>

namespace AnmeldeTabellen {

namespace {

// Name of the view, and also the key value by which its delivered rows are found and counted.
const QString rangeurliste = QStringLiteral("Rangeurliste");

void erzeuge(Database& datenbank, const QStringList& skript, const QString& name)
{
    // Takes the statement for one object out of the script. An empty result means the script has
    // none, and that is raised as DatabaseError instead of executing nothing.
    const QString anweisung = SqlScript::createStatement(skript, name);
    if (anweisung.isEmpty())
        throw DatabaseError(QStringLiteral("Die Definition von %1 fehlt im Datenbankskript.").arg(name));
    datenbank.execute(anweisung);
}

// The delivered rows of the view's list format (ListDefinitionen and
// ListElemente) or field dictionary (OstraTabellen and OstraItems), when the
// first table of the pair has none of them.
bool ergaenzeZeilen(Database& datenbank, const QStringList& zeilen, const QString& kopf, const QString& teil,
                    const QString& spalte)
{
    // Any row in the head table keyed to the view counts as already delivered. A database that has
    // such rows, even edited ones, is left untouched and false is returned.
    SqlQuery vorhanden(datenbank);
    vorhanden.add(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(kopf, spalte));
    vorhanden.bind({rangeurliste});
    vorhanden.open();
    if (vorhanden.next() && vorhanden.value(0).toInt() > 0)
        return false;
    // Keeps only INSERT lines into either table of the pair whose first value is the view's name,
    // e.g. INSERT INTO ListElemente (MaskenName, ...) VALUES ('Rangeurliste', ...), ignoring case.
    // True is returned even when no line matched.
    const QRegularExpression eigene(QStringLiteral("^INSERT INTO (%1|%2) \\(.*VALUES \\('%3'")
                                        .arg(kopf, teil, rangeurliste),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList anweisungen;
    for (const QString& zeile : zeilen)
        if (eigene.match(zeile).hasMatch())
            anweisungen.append(zeile);
    datenbank.executeAll(anweisungen);
    return true;
}

} // namespace

const QStringList& tabellen()
{
    static const QStringList namen{
        QStringLiteral("PortalZugaenge"),   QStringLiteral("PortalEinstellungen"),
        QStringLiteral("AnmeldeSchuetzen"), QStringLiteral("AnmeldeStiche"),
        QStringLiteral("AnmeldeGruppen"),   QStringLiteral("AnmeldeGruppenSchuetzen"),
        QStringLiteral("AnmeldeJournal"),   QStringLiteral("Schiesszeiten"),
        QStringLiteral("AbloeseBuchungen")};
    return namen;
}

QStringList ergaenze(Database& datenbank)
{
    const DatabaseCreator::Scripts skripte = DatabaseCreator::eventDatabaseScripts();
    QStringList erzeugt;
    for (const QString& tabelle : tabellen())
        if (!datenbank.exists(tabelle)) {
            erzeuge(datenbank, skripte.schema, tabelle);
            erzeugt.append(tabelle);
        }
    // Every index the script makes on one of them.
    static const QRegularExpression index(
        QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?((ASC|DESC)ENDING\\s+)?INDEX\\s+(\\w+)\\s+ON\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& anweisung : skripte.schema) {
        const QRegularExpressionMatch treffer = index.match(anweisung);
        // captured(4) is the index name and captured(5) its table, e.g. CREATE UNIQUE INDEX IX_X
        // ON AnmeldeStiche (...) gives IX_X and AnmeldeStiche. Indexes on other tables are
        // skipped, and an existing one is looked up by its upper-cased name.
        if (!treffer.hasMatch() || !tabellen().contains(treffer.captured(5), Qt::CaseInsensitive)
            || indexVorhanden(datenbank, treffer.captured(4).toUpper()))
            continue;
        datenbank.execute(anweisung);
        erzeugt.append(treffer.captured(4));
    }
    if (!datenbank.exists(rangeurliste)) {
        erzeuge(datenbank, skripte.schema, rangeurliste);
        erzeugt.append(rangeurliste);
    }
    if (ergaenzeZeilen(datenbank, skripte.deliveredRows, QStringLiteral("ListDefinitionen"),
                       QStringLiteral("ListElemente"), QStringLiteral("MaskenName")))
        erzeugt.append(QStringLiteral("ListDefinitionen"));
    if (ergaenzeZeilen(datenbank, skripte.deliveredRows, QStringLiteral("OstraTabellen"),
                       QStringLiteral("OstraItems"), QStringLiteral("TabelleName")))
        erzeugt.append(QStringLiteral("OstraTabellen"));
    return erzeugt;
}

} // namespace AnmeldeTabellen
