/*
 * Copies club and shooter addresses from an earlier event database into the current one. The
 * current club keys and both databases' licence-number counts are read first, then the old clubs
 * and shooters that have addresses. Every write goes through one Uebertragung, so either all
 * updates and inserts take effect or, if anything throws, its destructor rolls them back. meldung
 * turns the resulting counts into the user's message.
 */
#include "SchuetzenKopie.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace SchuetzenKopie {

namespace {

// Empty columns are written as empty texts, as the programs write them.
QVariant text(const SqlQuery& zeile, const char* spalte)
{
    // A null string becomes an empty, non-null string, so NULL is never bound for a text column.
    const QString wert = zeile.value(QLatin1String(spalte)).toString();
    return wert.isNull() ? QVariant(QStringLiteral("")) : QVariant(wert);
}

// Numeric columns keep NULL as a null QVariant; any other value is bound as a 64-bit integer.
QVariant zahl(const SqlQuery& zeile, const char* spalte)
{
    const QVariant wert = zeile.value(QLatin1String(spalte));
    return wert.isNull() ? QVariant() : QVariant(wert.toLongLong());
}

// Every column goes through text, so this suits only statements whose values are all text, listed
// in placeholder order.
QVariantList werte(const SqlQuery& zeile, std::initializer_list<const char*> spalten)
{
    QVariantList liste;
    for (const char* spalte : spalten)
        liste.append(text(zeile, spalte));
    return liste;
}

// How many shooters carry each licence number.
QHash<QString, int> lizenzAnzahlen(Database& db)
{
    SqlQuery abfrage(db);
    // Grouping also counts duplicates; kopiere updates by licence only where the count is exactly
    // 1.
    abfrage.add(QStringLiteral("SELECT LizenzNr, COUNT(*) FROM SFSchuetzen GROUP BY LizenzNr ;"));
    abfrage.open();
    QHash<QString, int> anzahlen;
    while (abfrage.next())
        anzahlen.insert(abfrage.value(0).toString(), abfrage.value(1).toInt());
    return anzahlen;
}

QSet<QString> vereinsSchluessel(Database& db)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT VereinOrt, VereinName FROM SFVereine ;"));
    abfrage.open();
    QSet<QString> schluessel;
    while (abfrage.next())
        schluessel.insert(abfrage.value(0).toString() + QLatin1Char('\n') + abfrage.value(1).toString());
    return schluessel;
}

// The statements of the transfer with their values bound, in one transaction
// that is rolled back unless everything ran.
class Uebertragung
{
public:
    explicit Uebertragung(Database& db)
        : m_db(db.connection())
    {
        // The transaction opens on the current database's connection before any statement; if it
        // cannot open, this throws before anything is written.
        if (!m_db.transaction())
            throw DatabaseError(m_db.lastError().text());
    }
    ~Uebertragung()
    {
        // Still open means commit was never reached, for instance because fuehreAus threw, so
        // everything since the constructor is undone.
        if (m_offen)
            m_db.rollback();
    }
    Uebertragung(const Uebertragung&) = delete;
    Uebertragung& operator=(const Uebertragung&) = delete;

    void fuehreAus(const QString& sql, const QVariantList& werte)
    {
        // Values are bound by position, so the list's order must match the placeholders.
        QSqlQuery anweisung(m_db);
        if (!anweisung.prepare(sql))
            throw DatabaseError(anweisung.lastError().text(), sql);
        for (const QVariant& wert : werte)
            anweisung.addBindValue(wert);
        if (!anweisung.exec())
            throw DatabaseError(anweisung.lastError().text(), sql);
    }

    void commit()
    {
        // Cleared first so the destructor does not roll back again; a failed commit is rolled back
        // here and reported with the commit's error.
        m_offen = false;
        if (!m_db.commit()) {
            const QString meldung = m_db.lastError().text();
            m_db.rollback();
            throw DatabaseError(meldung);
        }
    }

private:
    QSqlDatabase m_db;
    bool m_offen = true;
};

} // namespace

Anzahlen kopiere(Database& alt, Database& aktuell)
{
    Anzahlen anzahlen;
    const QSet<QString> vereineHier = vereinsSchluessel(aktuell);
    const QHash<QString, int> lizenzenHier = lizenzAnzahlen(aktuell);
    const QHash<QString, int> lizenzenAlt = lizenzAnzahlen(alt);
    // Decided once: with no shooters here at all, every old shooter with a street is inserted;
    // otherwise only updates are made.
    anzahlen.eingefuegt = lizenzenHier.isEmpty();

    SqlQuery vereine(alt);
    vereine.add(QStringLiteral("SELECT * FROM SFVereine "));
    vereine.add(QStringLiteral("WHERE Strasse  <> '' "));
    vereine.add(QStringLiteral("OR    Kurzform <> '' "));
    vereine.add(QStringLiteral("ORDER BY VereinOrt, VereinName ;"));
    vereine.open();
    SqlQuery schuetzen(alt);
    schuetzen.add(QStringLiteral("SELECT * FROM SFSchuetzen "));
    schuetzen.add(QStringLiteral("WHERE Strasse <> '' "));
    schuetzen.add(QStringLiteral("ORDER BY LizenzNr ;"));
    schuetzen.open();

    Uebertragung uebertragung(aktuell);
    while (vereine.next()) {
        const QString ort = vereine.value(QStringLiteral("VereinOrt")).toString();
        const QString name = vereine.value(QStringLiteral("VereinName")).toString();
        // Only clubs already present here are updated; an old club with no matching place and name
        // is skipped without being counted.
        if (!vereineHier.contains(ort + QLatin1Char('\n') + name))
            continue;
        ++anzahlen.vereine;
        uebertragung.fuehreAus(
            QStringLiteral("UPDATE SFVereine SET ZuHanden = ?, Strasse = ?, PLZ = ?, Ort = ?, Kurzform = ?, Mail = ?, "
                           "TelP = ?, TelG = ?, Bemerkungen = ? WHERE VereinOrt = ? AND VereinName = ?"),
            werte(vereine, {"ZuHanden", "Strasse", "PLZ", "Ort", "Kurzform", "Mail", "TelP", "TelG", "Bemerkungen",
                            "VereinOrt", "VereinName"}));
    }

    while (schuetzen.next()) {
        if (anzahlen.eingefuegt) {
            ++anzahlen.schuetzen;
            uebertragung.fuehreAus(
                QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, Altersrang, Alterskat, "
                               "GebDat, Dame, VereinOrt, VereinName, SDatum, Strasse, PLZ, Ort, Tel, Mail, "
                               "Bemerkungen, Land, MatrikelNr, Grad, Einteilung) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {text(schuetzen, "Nr"),         text(schuetzen, "LizenzNr"),   text(schuetzen, "Name"),
                 text(schuetzen, "Vorname"),    zahl(schuetzen, "Jahrgang"),   zahl(schuetzen, "Altersrang"),
                 text(schuetzen, "Alterskat"),  text(schuetzen, "GebDat"),     zahl(schuetzen, "Dame"),
                 text(schuetzen, "VereinOrt"),  text(schuetzen, "VereinName"), text(schuetzen, "SDatum"),
                 text(schuetzen, "Strasse"),    text(schuetzen, "PLZ"),        text(schuetzen, "Ort"),
                 text(schuetzen, "Tel"),        text(schuetzen, "Mail"),       text(schuetzen, "Bemerkungen"),
                 text(schuetzen, "Land"),       text(schuetzen, "MatrikelNr"), text(schuetzen, "Grad"),
                 text(schuetzen, "Einteilung")});
            continue;
        }
        const QString lizenz = schuetzen.value(QStringLiteral("LizenzNr")).toString();
        // A number absent from a hash gives 0 from value, so a licence missing from either
        // database fails like a duplicate; a number held twice here is skipped and counted in
        // uebersprungen.
        if (lizenz.trimmed().isEmpty() || lizenzenAlt.value(lizenz) != 1 || lizenzenHier.value(lizenz) != 1) {
            ++anzahlen.uebersprungen;
            continue;
        }
        ++anzahlen.schuetzen;
        uebertragung.fuehreAus(
            QStringLiteral("UPDATE SFSchuetzen SET Strasse = ?, PLZ = ?, Ort = ?, Mail = ?, Tel = ? WHERE LizenzNr = ?"),
            werte(schuetzen, {"Strasse", "PLZ", "Ort", "Mail", "Tel", "LizenzNr"}));
    }
    uebertragung.commit();
    return anzahlen;
}

QString meldung(const Anzahlen& anzahlen)
{
    const QString uebertragen = QStringLiteral("%1 Vereins-Adressen und %2 Schützen-Adressen übertragen")
                                    .arg(QString::number(anzahlen.vereine), QString::number(anzahlen.schuetzen));
    // In the insert case nothing is ever skipped, so the skipped count is left out.
    if (anzahlen.eingefuegt)
        return uebertragen + QStringLiteral(" (Schützen neu eingefügt)");
    return uebertragen
        + QStringLiteral(", %1 Schützen übersprungen (Lizenznummer leer oder nicht in beiden Datenbanken genau "
                         "einmal vorhanden)")
              .arg(anzahlen.uebersprungen);
}

} // namespace SchuetzenKopie
