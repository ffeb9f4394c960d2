// Every kind of refusal a person can meet, provoked on a real festival
// database and explained in German and French: the field named where the
// engine or the statement names its column, the database's words below.
#include "TestDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/PlatzhalterSpalten.h"
#include "db/SqlQuery.h"
#include "db/TransaktionsStart.h"
#include "text/DatenbankMeldung.h"
#include "text/SprachTabelle.h"

#include <QtTest>

#include <functional>

// Registering these types lets QTest::addColumn and QFETCH carry a callable and an Art value per
// data row.
Q_DECLARE_METATYPE(std::function<void(TestDatenbank&)>)
Q_DECLARE_METATYPE(DatenbankMeldung::Art)

namespace {

using Anweisung = std::function<void(TestDatenbank&)>;

// A table filled with the delivered entries of the language.
SprachTabelle gelieferteSprache(int sprachCode)
{
    // The table is rooted in the temp folder. The delivered entries are numbered from 1, so entry
    // nr takes list index nr - 1. The tests use code 1 for German and 2 for French.
    SprachTabelle sprache(QDir::tempPath());
    const QStringList eintraege = SprachTabelle::geliefert(sprachCode);
    for (int nr = 1; nr <= eintraege.size(); ++nr)
        sprache.setzeEintrag(nr, eintraege.at(nr - 1));
    return sprache;
}

Anweisung ausfuehren(const QString& sql, const QVariantList& werte = {})
{
    // The SQL and the values are captured by value, so the statement runs only later, when
    // erklaert calls the closure on m_test.
    return [sql, werte](TestDatenbank& test) { test.db().execute(sql, werte); };
}

Anweisung lesen(const QString& sql, const QVariantList& werte = {})
{
    // Opens the query and reads every row, so the statement runs to its end inside the closure.
    return [sql, werte](TestDatenbank& test) {
        SqlQuery abfrage(test.db());
        abfrage.add(sql);
        abfrage.bind(werte);
        abfrage.open();
        while (abfrage.next()) {
        }
    };
}

// The five placeholders follow the column list Nr, LizenzNr, VereinOrt, VereinName, Name. A
// message for a bound value names its field by this position.
const QString einfuegen =
    QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, VereinOrt, VereinName, Name) VALUES (?, ?, ?, ?, ?)");

} // namespace

// initTestCase creates the database behind m_test once. Every data row of erklaert runs against
// that same festival.
class TstDatenbankMeldung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void erklaert_data();
    void erklaert();
    void ohneSprachTabelleDeutsch();
    void eigeneMeldungBleibt();
    void platzhalterSpalten_data();
    void platzhalterSpalten();

private:
    std::unique_ptr<TestDatenbank> m_test;
};

// One festival for all cases: each is refused whole, as the end of each checks.
void TstDatenbankMeldung::initTestCase()
{
    // The shooter Nr '1' and the club SG/Aarau are what the duplicate rows below collide with.
    m_test = std::make_unique<TestDatenbank>();
    m_test->db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, VereinOrt, VereinName, Name) "
                                        "VALUES ('1', '', 'Aarau', 'SG', 'Muster')"));
    m_test->db().execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('SG', 'Aarau')"));
}

// Each row has an action, the expected kind, and the German and French lead text. Bound values and
// literals in the statement both lead to a field label where the column is known: "Name"/"Nom",
// "Jahrgang"/"Année". The date cast and the literal in "Altersrang = 99999999999" get no label.
void TstDatenbankMeldung::erklaert_data()
{
    QTest::addColumn<Anweisung>("anweisung");
    QTest::addColumn<DatenbankMeldung::Art>("art");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("franzoesisch");
    using Art = DatenbankMeldung::Art;
    // 45 characters, five more than the 40 the expected text gives as the limit.
    const QString lang(45, QLatin1Char('x'));

    QTest::newRow("zu lang, gebunden")
        << ausfuehren(einfuegen, {QStringLiteral("2"), QString(), QStringLiteral("Aarau"), QStringLiteral("SG"), lang})
        << Art::ZuLang << QStringLiteral("Name: Der Text ist zu lang: höchstens 40 Zeichen, eingegeben 45.")
        << QStringLiteral("Nom : Le texte est trop long : 40 caractères au plus, 45 saisis.");
    QTest::newRow("zu lang, im Text der Anweisung")
        << ausfuehren(QStringLiteral("UPDATE SFSchuetzen SET Name = '%1' WHERE Nr = '1'").arg(lang)) << Art::ZuLang
        << QStringLiteral("Name: Der Text ist zu lang: höchstens 40 Zeichen, eingegeben 45.")
        << QStringLiteral("Nom : Le texte est trop long : 40 caractères au plus, 45 saisis.");
    QTest::newRow("keine Zahl, gebunden")
        << ausfuehren(QStringLiteral("UPDATE SFSchuetzen SET Jahrgang = ? WHERE Nr = ?"),
                      {QStringLiteral("19x8"), QStringLiteral("1")})
        << Art::KeineZahl << QStringLiteral("Jahrgang: \"19x8\" ist keine Zahl.")
        << QStringLiteral("Année : « 19x8 » n'est pas un nombre.");
    QTest::newRow("keine Zahl, im Text der Anweisung")
        << lesen(QStringLiteral("SELECT Nr FROM SFSchuetzen WHERE Jahrgang = 'abc'")) << Art::KeineZahl
        << QStringLiteral("Jahrgang: \"abc\" ist keine Zahl.") << QStringLiteral("Année : « abc » n'est pas un nombre.");
    QTest::newRow("kein Datum")
        << lesen(QStringLiteral("SELECT CAST('31.02.2026' AS DATE) FROM RDB$DATABASE")) << Art::KeinDatum
        << QStringLiteral("\"31.02.2026\" ist kein gültiges Datum.")
        << QStringLiteral("« 31.02.2026 » n'est pas une date valable.");
    QTest::newRow("Zahl zu gross, gebunden")
        << ausfuehren(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = ? WHERE Nr = ?"),
                      {1e12, QStringLiteral("1")})
        << Art::ZuGross << QStringLiteral("Gesamtresultat: Die Zahl ist zu gross für dieses Feld.")
        << QStringLiteral("Résultat total : Le nombre est trop grand pour ce champ.");
    QTest::newRow("Zahl zu gross, im Text der Anweisung")
        << ausfuehren(QStringLiteral("UPDATE SFSchuetzen SET Altersrang = 99999999999 WHERE Nr = '1'"))
        << Art::ZuGross << QStringLiteral("Die Zahl ist zu gross für dieses Feld.")
        << QStringLiteral("Le nombre est trop grand pour ce champ.");
    // "Łukasz" contains a character that the 8-bit column cannot store.
    QTest::newRow("Zeichen ausserhalb der 8-Bit-Spalte")
        << ausfuehren(einfuegen, {QStringLiteral("2"), QString(), QStringLiteral("Aarau"), QStringLiteral("SG"),
                                  QStringLiteral("Łukasz")})
        << Art::Zeichen << QStringLiteral("Name: Der Text enthält Zeichen, die dieses Feld nicht speichern kann.")
        << QStringLiteral("Nom : Le texte contient des caractères que ce champ ne peut pas enregistrer.");
    // Nr '1' was inserted in initTestCase. The message names the field "Schützen-Nr." and quotes
    // the value.
    QTest::newRow("Eintrag gibt es schon")
        << ausfuehren(einfuegen, {QStringLiteral("1"), QString(), QStringLiteral("Aarau"), QStringLiteral("SG"),
                                  QStringLiteral("Muster")})
        << Art::Doppelt
        << QStringLiteral("Schützen-Nr.: '1' gibt es schon; der Wert kann nicht ein zweites Mal vergeben werden.")
        << QStringLiteral("No tireur : '1' existe déjà ; cette valeur ne peut pas être attribuée une deuxième fois.");
    // With a key of two columns, no field is named; both values are listed, separated by a comma.
    QTest::newRow("Eintrag mit zwei Schlüsselspalten gibt es schon")
        << ausfuehren(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES (?, ?)"),
                      {QStringLiteral("SG"), QStringLiteral("Aarau")})
        << Art::Doppelt
        << QStringLiteral("'SG', 'Aarau' gibt es schon; der Wert kann nicht ein zweites Mal vergeben werden.")
        << QStringLiteral("'SG', 'Aarau' existe déjà ; cette valeur ne peut pas être attribuée une deuxième fois.");
    // Only VereinOrt gets an untyped QVariant(), and it is the field the message names.
    QTest::newRow("Pflichtwert fehlt")
        << ausfuehren(einfuegen, {QStringLiteral("2"), QString(), QVariant(), QStringLiteral("SG"), QString()})
        << Art::Pflicht << QStringLiteral("Vereinsort: Das Feld darf nicht leer sein.")
        << QStringLiteral("Lieu société : Ce champ ne doit pas être vide.");
    QTest::newRow("anderer Arbeitsplatz")
        << Anweisung([](TestDatenbank& test) {
               // haelt keeps the first update of row 1 open while the second connection writes the
               // same row. The second connection then fails with a lock conflict. Both scopes
               // unwind with the error, so Name stays "Muster".
               TransactionScope haelt(test.db());
               test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Name = ? WHERE Nr = ?"),
                                 {QStringLiteral("A"), QStringLiteral("1")});
               const auto zweite = test.zweiteVerbindung();
               TransactionScope wartet(*zweite);
               zweite->execute(QStringLiteral("UPDATE SFSchuetzen SET Name = ? WHERE Nr = ?"),
                               {QStringLiteral("B"), QStringLiteral("1")});
           })
        << Art::Gesperrt
        << QStringLiteral("Ein anderer Arbeitsplatz bearbeitet diese Daten gerade. Bitte in einem Augenblick "
                          "nochmals versuchen.")
        << QStringLiteral("Un autre poste modifie ces données en ce moment. Veuillez réessayer dans un instant.");
    // An unknown table falls into the general kind, with no field named.
    QTest::newRow("allgemein") << lesen(QStringLiteral("SELECT * FROM KeineSolcheTabelle")) << Art::Allgemein
                               << QStringLiteral("Die Datenbank hat den Auftrag abgelehnt.")
                               << QStringLiteral("La base de données a refusé l'opération.");
}

void TstDatenbankMeldung::eigeneMeldungBleibt()
{
    // The programs' own refusal carries no engine's number and already says what is wrong.
    SqlQuery abfrage(m_test->db());
    abfrage.add(QStringLiteral("SELECT Nr FROM SFSchuetzen"));
    abfrage.open();
    QVERIFY(abfrage.next());
    try {
        abfrage.value(QStringLiteral("KeinFeld"));
        QFAIL("an unknown column was read");
    } catch (const DatabaseError& fehler) {
        const SprachTabelle fra = gelieferteSprache(2);
        // The error comes from SqlQuery::value, not from the engine. Its own German text is kept
        // even with the French table, and the second argument follows it directly, without the
        // heading for the database's message.
        QCOMPARE(DatenbankMeldung(fehler).text(&fra, QStringLiteral("\nRien.")),
                 QStringLiteral("Unbekanntes Feld: KeinFeld\nRien."));
    }
}

void TstDatenbankMeldung::erklaert()
{
    QFETCH(Anweisung, anweisung);
    QFETCH(DatenbankMeldung::Art, art);
    QFETCH(QString, deutsch);
    QFETCH(QString, franzoesisch);
    try {
        anweisung(*m_test);
        QFAIL("the database took it");
    } catch (const DatabaseError& fehler) {
        const DatenbankMeldung meldung(fehler);
        QVERIFY2(meldung.art() == art, qPrintable(fehler.message()));
        const SprachTabelle deu = gelieferteSprache(1);
        const SprachTabelle fra = gelieferteSprache(2);
        // The full text is the lead text, a blank line, a heading, and then the engine's message
        // unchanged.
        QCOMPARE(meldung.text(&deu), deutsch + QStringLiteral("\n\nMeldung der Datenbank:\n") + fehler.message());
        QCOMPARE(meldung.text(&fra),
                 franzoesisch + QStringLiteral("\n\nMessage de la base de données :\n") + fehler.message());
    }
    // Refused whole: the row stands as it was.
    QCOMPARE(m_test->wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 1);
    // Each data row must leave the seeded shooter as it was: one row, with the same name and
    // numbers.
    QCOMPARE(m_test->wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE Name = 'Muster' AND Jahrgang = "
                                         "1988 AND GesamtResultat = 0 AND Altersrang = 0"))
                 .toInt(),
             1);
}

void TstDatenbankMeldung::ohneSprachTabelleDeutsch()
{
    // Planwerk's editors without a table: the built-in German, the same as the delivered entries.
    try {
        m_test->db().execute(QStringLiteral("UPDATE SFSchuetzen SET Ort = ? WHERE Nr = ?"),
                             {QString(41, QLatin1Char('o')), QStringLiteral("1")});
        QFAIL("the database took it");
    } catch (const DatabaseError& fehler) {
        const SprachTabelle deu = gelieferteSprache(1);
        // Without a table, the built-in German must equal the delivered German entries word for
        // word.
        QCOMPARE(DatenbankMeldung(fehler).text(nullptr), DatenbankMeldung(fehler).text(&deu));
        QVERIFY(DatenbankMeldung(fehler).text(nullptr).startsWith(
            QStringLiteral("Ort: Der Text ist zu lang: höchstens 40 Zeichen, eingegeben 41.\n\n")));
    }
}

void TstDatenbankMeldung::platzhalterSpalten_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("spalten");
    // The first "?" maps to A. The literal '?,' holds no placeholder. The "?" inside COALESCE maps
    // to "" because it is not a plain column value. The last "?" maps to D, even though the quoted
    // "B" and the comma in the literal come before it.
    QTest::newRow("Spaltenliste") << "INSERT INTO T (A, \"B\", C, D) VALUES (?, '?,', COALESCE(?, 0), ?)"
                                  << QStringList{"A", "", "D"};
    QTest::newRow("Zuweisung und Vergleich")
        << "UPDATE T SET A = ?, B=? WHERE s.Nr = ? AND (A IS DISTINCT FROM ? OR C LIKE ?) RETURNING X"
        << QStringList{"A", "B", "Nr", "A", "C"};
    // A "?" inside UPPER() gives "", "B <= ?" gives B, and the "?" after "--" is in a comment and
    // gets no entry.
    QTest::newRow("Ausdruck") << "SELECT * FROM T WHERE UPPER(A) = UPPER(?) AND B <= ? -- C = ?"
                              << QStringList{"", "B"};
}

void TstDatenbankMeldung::platzhalterSpalten()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, spalten);
    QCOMPARE(PlatzhalterSpalten(sql), spalten);
}

QTEST_GUILESS_MAIN(TstDatenbankMeldung)
#include "tst_datenbankmeldung.moc"
