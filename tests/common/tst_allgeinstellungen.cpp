/*
 * Checks how AllgEinstellungen turns rows of its parameter table into options in two ways. First,
 * rows given as maps go straight through ausZeilen. Second, the same rows are written into the
 * database and read back by InitAllgEinstellungen. Both slots share one data table, so every case
 * runs through both paths against the same expectation. A case names only the options that differ
 * from a default-constructed AllgEinstellungen. vergleiche merges these into the full default map
 * and compares every option, so an option changed by mistake also fails.
 */
#include "settings/AllgEinstellungen.h"

#include "TestDatenbank.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QtTest>

#include <memory>

using Zeile = AllgEinstellungen::Zeile;
using Zeilen = QList<Zeile>;

namespace {

// A parameter row; an invalid QVariant stands for NULL.
Zeile zeile(const QString& schluessel, const QVariantList& boxen,
            const QVariant& text = {}, const QVariant& ganz = {})
{
    // Always sets the key, ParText and ParWertGanz. An invalid QVariant stands for NULL.
    Zeile z{{QStringLiteral("ParParameter"), schluessel},
            {QStringLiteral("ParText"), text},
            {QStringLiteral("ParWertGanz"), ganz}};
    // Always adds four box keys. Boxes beyond the given list are NULL, e.g. {1, 1} gives ParBox1
    // and ParBox2 as 1 and ParBox3 and ParBox4 as NULL.
    for (int i = 0; i < 4; ++i)
        z.insert(QStringLiteral("ParBox%1").arg(i + 1), i < boxen.size() ? boxen[i] : QVariant());
    return z;
}

// Every option by name, so that a case can state only what differs from the defaults.
QVariantMap optionen(const AllgEinstellungen& e)
{
    // The array standblattProStich, indexed 0 to 3, appears under the names standblattProStich1 to
    // standblattProStich4.
    return {
        {"automatischeNummerierung", e.automatischeNummerierung},
        {"nummerierungNeunerSchritte", e.nummerierungNeunerSchritte},
        {"cursorAufLizenzNr", e.cursorAufLizenzNr},
        {"nurEinStandblatt", e.nurEinStandblatt},
        {"querformatStandblatt", e.querformatStandblatt},
        {"querformatKarte", e.querformatKarte},
        {"standblattProStich1", e.standblattProStich[0]},
        {"standblattProStich2", e.standblattProStich[1]},
        {"standblattProStich3", e.standblattProStich[2]},
        {"standblattProStich4", e.standblattProStich[3]},
        {"ranglisteNurEineSektionsArt", e.ranglisteNurEineSektionsArt},
        {"ranglisteStammsektionen", e.ranglisteStammsektionen},
        {"issfModus", e.issfModus},
        {"opFsModus", e.opFsModus},
        {"issf2Box1", e.issf2Box1},
        {"issf2InnenzehnerUeberschreiben", e.issf2InnenzehnerUeberschreiben},
        {"issfNummerierung", e.issfNummerierung},
        {"issf2Text", e.issf2Text},
        {"issfOffset", e.issfOffset},
        {"waffeUebertragen", e.waffeUebertragen},
        {"karteVerlangtKranzkarte", e.karteVerlangtKranzkarte},
        {"stich4Gesamtresultat", e.stich4Gesamtresultat},
        {"stich3Gesamtresultat", e.stich3Gesamtresultat},
        {"stich2KumuliertStich1", e.stich2KumuliertStich1},
        {"stich3KumuliertStich2", e.stich3KumuliertStich2},
        {"anzahlKumulierteDoppel", e.anzahlKumulierteDoppel},
        {"stich2KopiertStich1Variante1", e.stich2KopiertStich1Variante1},
        {"stich2KopiertStich1Variante2", e.stich2KopiertStich1Variante2},
        {"stich3KopiertStich1", e.stich3KopiertStich1},
        {"stich4KopiertStich1", e.stich4KopiertStich1},
        {"einzelschuesse", e.einzelschuesse},
        {"ranglistentitel1", e.ranglistentitel1},
        {"ranglistentitel2", e.ranglistentitel2},
        {"anzeigetafelAdresse", e.anzeigetafelAdresse},
    };
}

void vergleiche(const AllgEinstellungen& ist, const QVariantMap& abweichungen)
{
    // Starts from the options of a default-constructed object, so cases list only deviations.
    QVariantMap erwartet = optionen(AllgEinstellungen{});
    for (auto it = abweichungen.cbegin(); it != abweichungen.cend(); ++it) {
        // A key that is not among the options fails the check, so a misspelt name in a case cannot
        // pass unnoticed. QVERIFY2 returns from this helper on failure.
        QVERIFY2(erwartet.contains(it.key()), qPrintable(it.key()));
        erwartet.insert(it.key(), it.value());
    }
    const QVariantMap gelesen = optionen(ist);
    // Compares every option, not only the listed ones. The message reads "name: read statt
    // expected".
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QVERIFY2(gelesen.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2 statt %3")
                                .arg(it.key(), gelesen.value(it.key()).toString(), it.value().toString())));
}

QString sqlWert(const QVariant& wert)
{
    // Invalid means NULL. Int becomes a number, and everything else, such as the text "3", becomes
    // quoted text.
    if (!wert.isValid())
        return QStringLiteral("NULL");
    if (wert.typeId() == QMetaType::Int)
        return sqlNumber(wert.toLongLong());
    return sqlText(wert.toString());
}

} // namespace

class TstAllgEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anwenden_data();
    void anwenden();
    // Reuses the cases of anwenden, so the database path must match the direct one.
    void ausDatenbank_data() { anwenden_data(); }
    void ausDatenbank();

private:
    // Created in initTestCase and kept for all rows. ausDatenbank empties the table before each
    // case.
    std::unique_ptr<TestDatenbank> m_datenbank;
};

void TstAllgEinstellungen::initTestCase()
{
    m_datenbank = std::make_unique<TestDatenbank>();
}

void TstAllgEinstellungen::anwenden_data()
{
    QTest::addColumn<Zeilen>("zeilen");
    QTest::addColumn<QVariantMap>("abweichungen");

    const QString nummer = QStringLiteral("Schützen Nummer");
    const QString issf = QStringLiteral("Stichoptionen ISSF");
    const QString issf2 = QStringLiteral("Stichoptionen ISSF 2");

    // With no rows, every option keeps its default.
    QTest::newRow("leere Tabelle") << Zeilen{} << QVariantMap{};
    // With both boxes set, ISSF mode wins and OP/FS mode stays off.
    QTest::newRow("ISSF beide Boxen") << Zeilen{zeile(issf, {1, 1})}
                                      << QVariantMap{{"issfModus", true}, {"opFsModus", false}};
    QTest::newRow("OP/FS ohne ISSF") << Zeilen{zeile(issf, {0, 1})} << QVariantMap{{"opFsModus", true}};
    // Boxes 1 and 2 both at 1 give automatic numbering without steps of nine, and box 4 puts the
    // cursor on the LizenzNr.
    QTest::newRow("Nummer 1/1") << Zeilen{zeile(nummer, {1, 1, 0, 1})}
                                << QVariantMap{{"automatischeNummerierung", true},
                                               {"nummerierungNeunerSchritte", false},
                                               {"cursorAufLizenzNr", true}};
    QTest::newRow("Nummer 0/1") << Zeilen{zeile(nummer, {0, 1})}
                                << QVariantMap{{"automatischeNummerierung", false},
                                               {"nummerierungNeunerSchritte", true}};
    // A NULL box reads the same as 0.
    QTest::newRow("Nummer NULL/1") << Zeilen{zeile(nummer, {QVariant(), 1})}
                                   << QVariantMap{{"automatischeNummerierung", false},
                                                  {"nummerierungNeunerSchritte", true}};
    // Only 1 counts as set. A 2 turns automatic numbering and weapon transfer off and leaves
    // everything else at its default.
    QTest::newRow("Box mit 2") << Zeilen{zeile(nummer, {2, 2, 2, 2}), zeile(QStringLiteral("Stichoptionen Waffe"), {2})}
                               << QVariantMap{{"automatischeNummerierung", false},
                                              {"waffeUebertragen", false}};
    // The key must match exactly: ue for ü, a lower-case letter or a trailing blank each leave all
    // defaults.
    QTest::newRow("ue statt Umlaut") << Zeilen{zeile(QStringLiteral("Schuetzen Nummer"), {0, 1})} << QVariantMap{};
    QTest::newRow("Gross/klein und Blank") << Zeilen{zeile(QStringLiteral("schützen Nummer"), {0}),
                                                     zeile(QStringLiteral("Stichoptionen ISSF "), {1})}
                                           << QVariantMap{};
    // In Nur 1 Standblatt, box 1 clears nurEinStandblatt and boxes 2 and 3 set the two landscape
    // options. In Pro Stich 1 Standblatt, each box sets the flag of its competition.
    QTest::newRow("Standblatt") << Zeilen{zeile(QStringLiteral("Standblattoptionen Nur 1 Standblatt"), {0, 1, 1, 1}),
                                          zeile(QStringLiteral("Standblattoptionen Pro Stich 1 Standblatt"), {1, 0, 1, 0})}
                                << QVariantMap{{"nurEinStandblatt", false},
                                               {"querformatStandblatt", true},
                                               {"querformatKarte", true},
                                               {"standblattProStich1", true},
                                               {"standblattProStich3", true}};
    // Titles come from ParText with their blanks kept.
    QTest::newRow("Ranglisten") << Zeilen{zeile(QStringLiteral("Ranglistenoptionen 1"), {1, 1}),
                                          zeile(QStringLiteral("Ranglistentitel 1"), {}, QStringLiteral("Schützenfest 2024")),
                                          zeile(QStringLiteral("Ranglistentitel 2"), {}, QStringLiteral("  Rangliste  "))}
                                << QVariantMap{{"ranglisteNurEineSektionsArt", true},
                                               {"ranglisteStammsektionen", true},
                                               {"ranglistentitel1", QStringLiteral("Schützenfest 2024")},
                                               {"ranglistentitel2", QStringLiteral("  Rangliste  ")}};
    // The text 3 is read as the number 3, and ParWertGanz 25 becomes the offset.
    QTest::newRow("ISSF 2 mit Zahlen") << Zeilen{zeile(issf2, {1, 1, 1}, QStringLiteral("3"), 25)}
                                       << QVariantMap{{"issf2Box1", true},
                                                      {"issf2InnenzehnerUeberschreiben", true},
                                                      {"issfNummerierung", true},
                                                      {"issf2Text", 3},
                                                      {"issfOffset", 25}};
    // A text that is no number gives issf2Text 1, and a NULL ParWertGanz gives offset 20.
    QTest::newRow("ISSF 2 ohne Zahlen") << Zeilen{zeile(issf2, {0, 0, 1}, QStringLiteral("drei"))}
                                        << QVariantMap{{"issfNummerierung", true},
                                                       {"issf2Text", 1},
                                                       {"issfOffset", 20}};
    // Zero text and zero ParWertGanz are kept as 0, not replaced by 1 and 20.
    QTest::newRow("ISSF 2 Null") << Zeilen{zeile(issf2, {}, QStringLiteral("0"), 0)}
                                 << QVariantMap{{"issf2Text", 0}, {"issfOffset", 0}};
    // Box 1 sets stich4Gesamtresultat, box 3 stich2KumuliertStich1, and ParWertGanz 3 the number
    // of doubles.
    QTest::newRow("Stiche addieren") << Zeilen{zeile(QStringLiteral("Stichoptionen Stiche addieren"), {1, 0, 1, 0}, {}, 3)}
                                     << QVariantMap{{"stich4Gesamtresultat", true},
                                                    {"stich2KumuliertStich1", true},
                                                    {"anzahlKumulierteDoppel", 3}};
    // Box 2 sets stich3Gesamtresultat and box 4 stich3KumuliertStich2. A NULL ParWertGanz gives 0
    // doubles.
    QTest::newRow("Stiche addieren ohne Anzahl") << Zeilen{zeile(QStringLiteral("Stichoptionen Stiche addieren"), {0, 1, 0, 1})}
                                                 << QVariantMap{{"stich3Gesamtresultat", true},
                                                                {"stich3KumuliertStich2", true},
                                                                {"anzahlKumulierteDoppel", 0}};
    QTest::newRow("Stiche kopieren") << Zeilen{zeile(QStringLiteral("Stichoptionen Stiche kopieren"), {0, 1, 1, 1})}
                                     << QVariantMap{{"stich2KopiertStich1Variante2", true},
                                                    {"stich3KopiertStich1", true},
                                                    {"stich4KopiertStich1", true}};
    QTest::newRow("Auszeichnungen und Einzelschuesse")
        << Zeilen{zeile(QStringLiteral("Stichoptionen Auszeichnungen"), {1}),
                  zeile(QStringLiteral("Stichoptionen Einzelschuesse"), {1}),
                  zeile(QStringLiteral("Stichoptionen Waffe"), {0})}
        << QVariantMap{{"karteVerlangtKranzkarte", true}, {"einzelschuesse", true}, {"waffeUebertragen", false}};
    // The address loses its leading and trailing blanks, unlike the ranking titles.
    QTest::newRow("Anzeigetafel") << Zeilen{zeile(QStringLiteral("Anzeigetafel Adresse"), {1},
                                                  QStringLiteral(" https://resultate.festname.ch/ "))}
                                  << QVariantMap{{"anzeigetafelAdresse", QStringLiteral("https://resultate.festname.ch/")}};
    // An unknown key changes nothing, whatever its values.
    QTest::newRow("unbekannter Schluessel") << Zeilen{zeile(QStringLiteral("Irgendwas"), {1, 1, 1, 1}, QStringLiteral("x"), 5)}
                                            << QVariantMap{};
}

void TstAllgEinstellungen::anwenden()
{
    QFETCH(Zeilen, zeilen);
    QFETCH(QVariantMap, abweichungen);
    vergleiche(AllgEinstellungen::ausZeilen(zeilen), abweichungen);
}

void TstAllgEinstellungen::ausDatenbank()
{
    QFETCH(Zeilen, zeilen);
    QFETCH(QVariantMap, abweichungen);
    Database& db = m_datenbank->db();
    // Empties the table so rows of an earlier case do not remain.
    db.execute(QStringLiteral("DELETE FROM AllgEinstellungen"));
    const QStringList spalten{"ParParameter", "ParText", "ParWertGanz", "ParBox1", "ParBox2", "ParBox3", "ParBox4"};
    for (const Zeile& z : zeilen) {
        QStringList werte;
        // Columns go in a fixed order, and a key missing from the row map is written as NULL.
        for (const QString& spalte : spalten)
            werte.append(sqlWert(z.value(spalte)));
        db.execute(QStringLiteral("INSERT INTO AllgEinstellungen (%1) VALUES (%2)")
                       .arg(spalten.join(QStringLiteral(", ")), werte.join(QStringLiteral(", "))));
    }
    // Reads the options back through the database path and checks them against the same
    // expectation as anwenden.
    vergleiche(AllgEinstellungen::InitAllgEinstellungen(db), abweichungen);
}

QTEST_GUILESS_MAIN(TstAllgEinstellungen)
#include "tst_allgeinstellungen.moc"
