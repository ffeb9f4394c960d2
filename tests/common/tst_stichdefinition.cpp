// The competitions read once as values: every column the rules use, and
// empty values kept empty so that each user can give them its meaning.
#include "kern/StichDefinition.h"

#include "TestDatenbank.h"

#include <QtTest>

// Reads competition definitions from a test database and checks the mapped values, including which
// columns come back as empty optionals.
class TstStichDefinition : public QObject
{
    Q_OBJECT

private slots:
    void gelesen();
    void leereWerte();

private:
    // Shared by both slots; each starts by deleting all definitions, so neither depends on the
    // rows the other left behind.
    TestDatenbank m_db;
};

void TstStichDefinition::gelesen()
{
    Database& db = m_db.db();
    db.execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    // This row sets every column the reader maps; the second insert below sets only the four key
    // columns and leaves the rest to the defaults.
    db.execute(QStringLiteral(
        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse, "
        "AnzahlProbe, AnzahlPassen, SchuesseEingeben, SchuesseObligatorisch, TiefschussObligatorisch, DefaultGeloest, "
        "StichIstFinal, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, SKoenigFaktor, AuszahlungNachRes, "
        "KarteVorhanden, KranzVorhanden, GabeVorhanden, NaturalGabeName, MaxSchussWert, Stufe1, Stufe2, Stufe3, "
        "Stufe4) VALUES ('Kunst', 2, '300 m', 'A10', 3, 6, 2, 1, 1, 1, 1, 1, 0, 16.5, 10, 4, 0.5, 1, 0, 1, 1, "
        "'Zinnbecher', 10.9, 12, 8, 0, 0)"));
    db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                              "VALUES ('Auftakt', 1, '50 m', 'B')"));
    const QList<StichDefinition> alle = LeseStichDefinitionen(db);
    // 'Auftakt', inserted second, is expected first; it has both the lower number and the earlier
    // name, so this check doesn't tell which of the two orders the reader uses.
    QCOMPARE(alle.size(), 2);
    QCOMPARE(alle.at(0).name, QStringLiteral("Auftakt"));
    // SucheStichDefinition matches by name; 'Kunst' was just inserted, so the result is
    // dereferenced without a check.
    const StichDefinition d = *SucheStichDefinition(alle, QStringLiteral("Kunst"));
    QCOMPARE(d.stichNr, 2);
    QCOMPARE(d.distanz, QStringLiteral("300 m"));
    QCOMPARE(d.maxAnzahlDoppel, std::optional<int>(3));
    QCOMPARE(d.anzahlSchuesse, std::optional<int>(6));
    QCOMPARE(d.anzahlProbe, std::optional<int>(2));
    // Integer columns holding 1 or 0 come back as flags.
    QVERIFY(d.schuesseEingeben && d.schuesseObligatorisch && d.tiefschussObligatorisch && d.defaultGeloest);
    QVERIFY(!d.istFinal);
    QCOMPARE(d.doppelGeld, 16.5);
    // The ammunition-free price is optional, unlike the plain double price checked above it.
    QCOMPARE(d.doppelGeldOhneMun, std::optional<double>(10.0));
    QCOMPARE(d.reduktionJunioren, 4.0);
    QCOMPARE(d.faktor, 0.5);
    QVERIFY(d.auszahlungNachRes && !d.karteVorhanden && d.kranzVorhanden && d.gabeVorhanden);
    QCOMPARE(d.gabeName, QStringLiteral("Zinnbecher"));
    QCOMPARE(d.hoechsterSchussWert(), 10.9);
    // Stufe1 lands at index 0 and Stufe2 at index 1.
    QCOMPARE(d.stufenWerte[0], std::optional<double>(12.0));
    QCOMPARE(d.stufenWerte[1], std::optional<double>(8.0));
    // Names match exactly: a trailing space finds nothing.
    QVERIFY(!SucheStichDefinition(alle, QStringLiteral("Kunst ")));
}

void TstStichDefinition::leereWerte()
{
    Database& db = m_db.db();
    db.execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    db.execute(QStringLiteral(
        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse, "
        "AnzahlProbe, MaxSchussWert, DoppelGeldOhneMun, Stufe2) VALUES ('Leer', 1, '300 m', 'A', NULL, NULL, NULL, "
        "NULL, NULL, NULL)"));
    // value(0) yields a default definition on an empty list, so a failed read shows up as failing
    // checks rather than an out-of-range access.
    const StichDefinition d = LeseStichDefinitionen(db).value(0);
    QVERIFY(!d.maxAnzahlDoppel);
    QVERIFY(!d.anzahlSchuesse);
    QVERIFY(!d.anzahlProbe);
    QVERIFY(!d.doppelGeldOhneMun);
    QVERIFY(!d.stufenWerte[1]);
    // Stufe1 isn't named in the insert, so its column default applies, which is read back as 10.
    QCOMPARE(d.stufenWerte[0], std::optional<double>(10.0));
    // An empty highest shot value is the column's default: shots up to 10 are
    // taken, not refused as above a highest value of 0.
    QCOMPARE(d.hoechsterSchussWert(), 10.0);
}

// Runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TstStichDefinition)
#include "tst_stichdefinition.moc"
