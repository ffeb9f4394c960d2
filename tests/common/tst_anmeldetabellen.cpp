// The upgrade of a festival from before the clubs' online registration: what
// it lacks is made as the delivered scripts make it, what it has stays.
#include "TestDatenbank.h"

#include "anmeldung/AnmeldeTabellen.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/IndexVorhanden.h"
#include "db/SqlQuery.h"

#include <QtTest>

namespace {

// Columns of the table or view, in order, as the engine describes them.
QString spalten(Database& db, const QString& relation)
{
    // Each column becomes NAME:type:length:nullflag, ordered by position and joined with spaces,
    // so that two schemas compare as plain strings. TRIM removes the padding of the fixed-width
    // names, and COALESCE turns the absent length of non-character types and the absent flag of
    // nullable columns into 0.
    SqlQuery q(db);
    q.add(QStringLiteral("SELECT TRIM(f.RDB$FIELD_NAME) || ':' || d.RDB$FIELD_TYPE || ':' || "
                         "COALESCE(d.RDB$CHARACTER_LENGTH, 0) || ':' || COALESCE(f.RDB$NULL_FLAG, 0) "
                         "FROM RDB$RELATION_FIELDS f JOIN RDB$FIELDS d ON d.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE "
                         "WHERE f.RDB$RELATION_NAME = ? ORDER BY f.RDB$FIELD_POSITION"));
    // The system tables store unquoted identifiers in upper case, hence toUpper. A relation that
    // does not exist yields an empty string.
    q.bind({relation.toUpper()});
    q.open();
    QStringList liste;
    while (q.next())
        liste.append(q.value(0).toString());
    return liste.join(QLatin1Char(' '));
}

QMap<QString, QString> anmeldeSchema(Database& db)
{
    QMap<QString, QString> schema;
    // The Rangeurliste view is added to the registration tables so that its columns are compared
    // too.
    for (const QString& tabelle : AnmeldeTabellen::tabellen() + QStringList{QStringLiteral("Rangeurliste")})
        schema.insert(tabelle, spalten(db, tabelle));
    return schema;
}

int anzahl(TestDatenbank& t, const QString& sql)
{
    return t.wert(sql).toInt();
}

} // namespace

class TestAnmeldeTabellen : public QObject
{
    Q_OBJECT

private slots:
    // Counts taken from a fresh, complete database are the reference for what the upgrade must
    // restore; on that database ergaenze must add nothing.
    void aelteresFestWirdErgaenzt()
    {
        TestDatenbank t;
        Database& db = t.db();
        const QMap<QString, QString> geliefert = anmeldeSchema(db);
        const int formatElemente =
            anzahl(t, "SELECT COUNT(*) FROM ListElemente WHERE MaskenName = 'Rangeurliste'");
        const int felder = anzahl(t, "SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Rangeurliste'");
        QVERIFY(formatElemente > 10);
        QCOMPARE(felder, 11);
        QVERIFY(AnmeldeTabellen::ergaenze(db).isEmpty());

        // An older festival: none of it but the access codes, which hold a row.
        db.execute("INSERT INTO PortalZugaenge (VereinName, VereinOrt, Salz, CodeHash, Ausgestellt) "
                   "VALUES ('SG Aarau', 'Aarau', 's', 'h', CURRENT_TIMESTAMP)");
        // The view goes before the tables it reads. The tables are dropped in reverse of the
        // listed order, later ones first. PortalZugaenge and its row are kept to show that an
        // existing table is left as it is.
        db.execute("DROP VIEW Rangeurliste");
        const QStringList tabellen = AnmeldeTabellen::tabellen();
        for (auto it = tabellen.crbegin(); it != tabellen.crend(); ++it)
            if (*it != QLatin1String("PortalZugaenge"))
                db.execute(QStringLiteral("DROP TABLE %1").arg(*it));
        // The view's list and mask definitions are removed too, so the upgrade must recreate these
        // metadata rows.
        for (const char* tabelle : {"ListElemente", "ListDefinitionen"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE MaskenName = 'Rangeurliste'").arg(QLatin1String(tabelle)));
        for (const char* tabelle : {"OstraItems", "OstraTabellen"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE TabelleName = 'Rangeurliste'").arg(QLatin1String(tabelle)));
        QVERIFY(!db.exists("Schiesszeiten"));
        QVERIFY(!indexVorhanden(db, "IDX_BUCHUNGSCHUETZE"));

        // Only what was missing is named, in this order: the tables, the indices in lower case,
        // the view, and the two definition tables whose rows were restored. PortalZugaenge is
        // absent because it survived.
        QCOMPARE(AnmeldeTabellen::ergaenze(db),
                 (QStringList{"PortalEinstellungen", "AnmeldeSchuetzen", "AnmeldeStiche", "AnmeldeGruppen",
                              "AnmeldeGruppenSchuetzen", "AnmeldeJournal", "Schiesszeiten", "AbloeseBuchungen",
                              "idx_anmeldeverein", "idx_anmeldelizenz", "idx_buchungschuetze", "Rangeurliste",
                              "ListDefinitionen", "OstraTabellen"}));
        QCOMPARE(anmeldeSchema(db), geliefert);
        QCOMPARE(anzahl(t, "SELECT COUNT(*) FROM PortalZugaenge"), 1);
        QCOMPARE(anzahl(t, "SELECT COUNT(*) FROM ListElemente WHERE MaskenName = 'Rangeurliste'"), formatElemente);
        QCOMPARE(anzahl(t, "SELECT COUNT(*) FROM OstraItems WHERE TabelleName = 'Rangeurliste'"), felder);
        // Index names are looked up in upper case, as the engine stores them.
        for (const char* index : {"IDX_ANMELDEVEREIN", "IDX_ANMELDELIZENZ", "IDX_BUCHUNGSCHUETZE"})
            QVERIFY2(indexVorhanden(db, QLatin1String(index)), index);
        // The unique index holds: one target per shooter and distance.
        db.execute("INSERT INTO AbloeseBuchungen VALUES ('300m', 1, 1, 'SG Aarau', 'Aarau', 7, NULL)");
        // This row differs from the one before only in its second value, so the unique index must
        // reject it.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 db.execute("INSERT INTO AbloeseBuchungen VALUES ('300m', 2, 1, 'SG Aarau', "
                                            "'Aarau', 7, NULL)"));
        // Once complete, nothing more.
        QVERIFY(AnmeldeTabellen::ergaenze(db).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAnmeldeTabellen)
#include "tst_anmeldetabellen.moc"
