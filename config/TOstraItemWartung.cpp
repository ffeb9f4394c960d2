// The items window's work on whole tables: copying a table's items, possibly
// from another festival's database, and creating or dropping the described table.
#include "TOstraItem.h"
#include "TOstraItemRegeln.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"

#include <QPlainTextEdit>

namespace {

// Gathers the table name and then each item name that istSqlName refuses. The list is empty when
// all of them are plain.
QStringList ungueltigeNamen(const QString& tabelle, const QList<OstraItem>& items)
{
    QStringList namen;
    if (!istSqlName(tabelle))
        namen.append(tabelle);
    for (const OstraItem& item : items)
        if (!istSqlName(item.name))
            namen.append(item.name);
    return namen;
}

QString ungueltigeNamenMeldung(const QStringList& namen)
{
    return QStringLiteral("Ungültiger Name für die Datenbank: %1").arg(namen.join(QStringLiteral(", ")));
}

} // namespace

bool TOstraItem::DupliziereTabelle(const QString& quelle, const QString& ordner)
{
    // The current name is kept before any switch, so the guard below can point the first
    // connection back to it.
    const QString aktuell = m_aktuelleDatenbank.databaseName();
    // Another festival's dictionary is read through the first connection,
    // which points back at the current database whatever happens.
    struct Zurueck
    {
        Database& verbindung;
        QString name;
        bool aktiv;
        // The destructor runs both on return and when open, next or execute throws. A failure to
        // reopen is shown in a dialog rather than thrown, because throwing from a destructor
        // during unwinding would end the program.
        ~Zurueck()
        {
            if (!aktiv)
                return;
            verbindung.setDatabaseName(name);
            try {
                verbindung.open();
            } catch (const DatabaseError& fehler) {
                Dialoge::aktuell().datenbankFehler(fehler);
            }
        }
    } zurueck{m_datenbank, aktuell, !ordner.isEmpty()};
    // With an empty folder, the first connection stays on the current dictionary and the guard
    // does nothing.
    if (!ordner.isEmpty()) {
        m_datenbank.setDatabaseName(Database::eventDatabaseName(ordner));
        m_datenbank.open();
    }

    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM OstraItems WHERE TabelleName = %1 ORDER BY Reihenfolge ;")
                    .arg(sqlText(quelle)));
    abfrage.open();
    // Every copied item is written under the table chosen in the list, not under the source's
    // name.
    const QString ziel = gewaehlteTabelle();
    bool gefunden = false;
    while (abfrage.next()) {
        gefunden = true;
        const auto wert = [&abfrage](const char* spalte) { return abfrage.value(QLatin1String(spalte)).toString(); };
        // Writes go through the second connection, which is never switched, so the copy always
        // lands in the current event database.
        m_aktuelleDatenbank.execute(
            QStringLiteral("UPDATE OR INSERT INTO OstraItems (TabelleName, ItemName, ItemTyp, Plausibilitaeten, "
                           "Reihenfolge, PMKNr, Dezimalen, ItemLaenge) VALUES (%1, %2, %3, %4, %5, %6, %7, %8) ;")
                .arg(sqlText(ziel), sqlText(wert("ItemName")), sqlText(wert("ItemTyp")),
                     bedingungLiteral(wert("Plausibilitaeten")), sqlText(wert("Reihenfolge")),
                     sqlNumber(abfrage.value(QStringLiteral("PMKNr")).toLongLong()),
                     sqlNumber(abfrage.value(QStringLiteral("Dezimalen")).toLongLong()),
                     sqlNumber(abfrage.value(QStringLiteral("ItemLaenge")).toLongLong())));
    }
    // False means the source had no rows; the caller reports this as a missing table.
    return gefunden;
}

void TOstraItem::ButtonTabelleErzeugenClick()
{
    const QString tabelle = gewaehlteTabelle();
    if (tabelle.isEmpty())
        return;
    mitDatenbankMeldung([&] {
        // The items are read from the dictionary through the first connection; the table is
        // created through the second.
        SqlQuery abfrage(m_datenbank);
        abfrage.add(QStringLiteral("SELECT * FROM OstraItems WHERE TabelleName = %1 ORDER BY Reihenfolge ;")
                        .arg(sqlText(tabelle)));
        abfrage.open();
        QList<OstraItem> items;
        // Values are trimmed, so a type read back as "CHAR " still matches istZeichenTyp and gets
        // its length.
        while (abfrage.next())
            items.append({abfrage.value(QStringLiteral("ItemName")).toString().trimmed(),
                          abfrage.value(QStringLiteral("ItemTyp")).toString().trimmed(),
                          abfrage.value(QStringLiteral("ItemLaenge")).toInt(),
                          abfrage.value(QStringLiteral("Dezimalen")).toInt(),
                          abfrage.value(QStringLiteral("PMKNr")).toInt(),
                          abfrage.value(QStringLiteral("Plausibilitaeten")).toString().trimmed()});
        // Without items, nothing is shown and nothing is created.
        if (items.isEmpty())
            return;
        const QStringList zeilen = TabellenAnweisung(tabelle, items);
        // The statement is shown before the name check, so the user sees the lines even when
        // creation is refused.
        m_queryInhalt->setPlainText(zeilen.join(QLatin1Char('\n')));
        // Names go into the statement as they stand, so only plain names are taken.
        if (const QStringList falsch = ungueltigeNamen(tabelle, items); !falsch.isEmpty()) {
            Dialoge::aktuell().fehler(ungueltigeNamenMeldung(falsch));
            return;
        }
        SqlQuery anweisung(m_aktuelleDatenbank);
        anweisung.lines() = zeilen;
        anweisung.execute();
    });
}

void TOstraItem::ButtonTabelleLoeschenClick()
{
    const QString tabelle = gewaehlteTabelle();
    if (tabelle.isEmpty())
        return;
    // Both confirmations must be answered yes; either no stops before anything runs.
    if (!Dialoge::aktuell().frage(
            QStringLiteral("Wollen Sie wirklich die bestehende Tabelle %1 löschen (DROP) ?").arg(tabelle)) ||
        !Dialoge::aktuell().frage(
            QStringLiteral("Letzte Warnung: Wollen Sie wirklich die Tabelle %1 löschen ?").arg(tabelle)))
        return;
    // The name goes into DROP TABLE unquoted, so only a plain name is sent.
    if (!istSqlName(tabelle)) {
        Dialoge::aktuell().fehler(ungueltigeNamenMeldung({tabelle}));
        return;
    }
    mitDatenbankMeldung([&] { m_aktuelleDatenbank.execute(QStringLiteral("DROP TABLE %1 ;").arg(tabelle)); });
}
