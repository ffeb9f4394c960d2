// The desk's take-over of the clubs' online registrations through the core:
// a shooter matched by licence number keeps his record, new ones are
// numbered, entries with doubles bought and charged, relays written to the
// entries, groups formed; every refused row named with its reason while the
// rest is taken over; groups by the group window's rules; taking over
// twice changes nothing; an error in the middle leaves nothing.
#include "anmeldung/AnmeldungsUebernahme.h"

#include "TabellenAbzug.h"
#include "TestDatenbank.h"
#include "db/DatabaseError.h"
#include "regeln/Altersrang.h"
#include "regeln/NeueNummer.h"
#include "settings/AllgEinstellungen.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QDate>
#include <QtTest>

namespace {

// Each club is written place first, then name, matching the ort and name fields used in the
// queries.
const Verein bern{QStringLiteral("Bern"), QStringLiteral("Feldschützen")};
const Verein olten{QStringLiteral("Olten"), QStringLiteral("Sportschützen")};

} // namespace

class TstAnmeldungsUebernahme : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void uebernimmtUndNenntAbgelehnte();
    void gruppenNachIhrenRegeln();
    void zweimalAendertNichts();
    void fehlerInDerMitteLaesstNichts();

private:
    // A registered shooter of a club with his entries ("Stich/Waffe/Doppel").
    void melde(int anmeldeNr, const Verein& verein, const QString& name, const QString& lizenzNr,
               const QStringList& stiche);
    void gruppe(int gruppenNr, const Verein& verein, const QString& name, const QList<int>& mitglieder);
    UebernahmeErgebnis uebernimm(std::optional<Verein> verein = std::nullopt);
    QStringList zeilen(const QString& sql, const QVariantList& werte = {});
    QString nr(int anmeldeNr);

    // Held by pointer so that init can build a new database before every slot.
    std::unique_ptr<TestDatenbank> m_test;
    // Left at its defaults; the expected shooter numbers assume these give
    // NummernSchema::Automatisch.
    AllgEinstellungen m_optionen;
    FormatEinstellungen m_format;
    SprachTabelle m_sprache{QStringLiteral("/nirgends")};
};

// QTest calls init before every test slot, so each test starts from a new database. The festival
// tables are emptied and refilled with a small festival whose values are known.
void TstAnmeldungsUebernahme::init()
{
    m_test = std::make_unique<TestDatenbank>();
    Database& db = m_test->db();
    // Alterskategorien stays empty, so no age category fits any new shooter and each one is
    // expected in E.
    for (const char* tabelle : {"StichDefinitionen", "Resultate", "SFSchuetzen", "SFVereine", "Alterskategorien",
                                "KranzLimiten", "GruppenArten", "WaffenArten", "Gruppen", "GruppenSchuetzen"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // Kunst: up to three doubles at 15.00 with 12 cartridges; Sektion one at
    // 20.00 with 8; both at 300 m with two rifles; a pistol competition at 50 m.
    for (const auto& [name, nr, distanz, doppel, geld] :
         {std::tuple{"Kunst", 1, "300 m", 3, 15}, {"Sektion", 2, "300 m", 1, 20}, {"Pistole", 3, "50 m", 2, 10}})
        db.execute(QStringLiteral(
                       "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, "
                       "AnzahlSchuesse, AnzahlProbe, SchuesseEingeben, SchuesseObligatorisch, "
                       "TiefschussObligatorisch, AuszahlungNachRes, KarteVorhanden, KranzVorhanden, GabeVorhanden, "
                       "NaturalGabeName, Stufe1, Stufe2, Stufe3, Stufe4, MaxSchussWert, SKoenigFaktor, DoppelGeld, "
                       "DoppelGeldOhneMun, ReduktionJunioren, DefaultGeloest) VALUES "
                       "(?, ?, ?, 'A', ?, ?, 2, 0, 0, 0, 0, 0, 0, 0, '', 0, 0, 0, 0, 10, 1, ?, ?, 0, 0)"),
                   {QLatin1String(name), nr, QLatin1String(distanz), doppel, nr == 2 ? 6 : 10, geld, geld});
    // These are the only weapons per distance, so a 300 m competition entered with Pistole is
    // refused.
    for (const auto& [distanz, waffe] : {std::pair{"300 m", "Stgw-90"}, {"300 m", "Karabiner"}, {"50 m", "Pistole"}})
        db.execute(QStringLiteral("INSERT INTO WaffenArten (Distanz, WaffenName) VALUES (?, ?)"),
                   {QLatin1String(distanz), QLatin1String(waffe)});
    // The group type on Sektion admits at most two members and gives each of its groups the
    // category Elite.
    db.execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, StreichResultate, "
                              "Kategorie1) VALUES ('Sektionsgruppe', 'Sektion', 2, 0, 'Elite')"));
    for (const Verein& verein : {bern, olten})
        db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES (?, ?)"),
                   {verein.ort, verein.name});
    // Already in the festival, with his address: the registration must not overwrite him.
    db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, Jahrgang, VereinOrt, VereinName, LizenzNr, "
                              "Strasse) VALUES ('55', 'Aebi', 'Urs', 1970, 'Bern', 'Feldschützen', '123456', "
                              "'Gasse 1')"));
}

// Every registration gets the first name Ueli, the year of birth 1990 and the same change time, so
// refusals read as "Name Ueli". Each entry string needs three slash-separated parts.
void TstAnmeldungsUebernahme::melde(int anmeldeNr, const Verein& verein, const QString& name,
                                     const QString& lizenzNr, const QStringList& stiche)
{
    Database& db = m_test->db();
    db.execute(QStringLiteral("INSERT INTO AnmeldeSchuetzen (AnmeldeNr, VereinOrt, VereinName, Name, Vorname, "
                              "Jahrgang, LizenzNr, Geaendert) VALUES (?, ?, ?, ?, 'Ueli', 1990, ?, "
                              "TIMESTAMP '2026-05-01 10:00:00')"),
               {anmeldeNr, verein.ort, verein.name, name, lizenzNr});
    for (const QString& stich : stiche) {
        const QStringList teile = stich.split(QLatin1Char('/'));
        db.execute(QStringLiteral("INSERT INTO AnmeldeStiche (AnmeldeNr, StichName, WaffenName, AnzahlDoppel) "
                                  "VALUES (?, ?, ?, ?)"),
                   {anmeldeNr, teile.at(0), teile.at(1), teile.at(2).toInt()});
    }
}

// Every group is a Sektionsgruppe; its members are given by registration number, not shooter
// number.
void TstAnmeldungsUebernahme::gruppe(int gruppenNr, const Verein& verein, const QString& name,
                                     const QList<int>& mitglieder)
{
    Database& db = m_test->db();
    db.execute(QStringLiteral("INSERT INTO AnmeldeGruppen (GruppenNr, VereinOrt, VereinName, GruppenName, GruppenArt) "
                              "VALUES (?, ?, ?, ?, 'Sektionsgruppe')"),
               {gruppenNr, verein.ort, verein.name, name});
    for (const int anmeldeNr : mitglieder)
        db.execute(QStringLiteral("INSERT INTO AnmeldeGruppenSchuetzen (GruppenNr, AnmeldeNr) VALUES (?, ?)"),
                   {gruppenNr, anmeldeNr});
}

// With a club, only that club's registrations are taken over; without one, those of all clubs.
UebernahmeErgebnis TstAnmeldungsUebernahme::uebernimm(std::optional<Verein> verein)
{
    AnmeldungsUebernahme uebernahme(m_test->db(), m_optionen, m_format, m_sprache);
    return verein ? uebernahme.uebernimm(*verein) : uebernahme.uebernimmAlle();
}

// The values are bound to the ? placeholders in order. Each result row becomes its columns joined
// with |, so whole tables compare as lists of strings.
QStringList TstAnmeldungsUebernahme::zeilen(const QString& sql, const QVariantList& werte)
{
    SqlQuery query(m_test->db());
    query.add(sql);
    query.bind(werte);
    query.open();
    QStringList ergebnis;
    while (query.next()) {
        QStringList spalten;
        for (int i = 0; i < query.columnNames().size(); ++i)
            spalten << query.value(i).toString();
        ergebnis << spalten.join(QLatin1Char('|'));
    }
    return ergebnis;
}

// Reads the shooter number that the take-over wrote back to the registration.
QString TstAnmeldungsUebernahme::nr(int anmeldeNr)
{
    return m_test->wert(QStringLiteral("SELECT SchuetzeNr FROM AnmeldeSchuetzen WHERE AnmeldeNr = %1").arg(anmeldeNr))
        .toString();
}

// New numbers are known only at run time, so expected Resultate rows are sorted as strings to
// match the query's ORDER BY.
QStringList sortiert(QStringList liste)
{
    liste.sort();
    return liste;
}

// Each refusal becomes place|who|reason, where who is a shooter's name and first name or a group's
// name.
QStringList abgelehnt(const UebernahmeErgebnis& ergebnis)
{
    QStringList liste;
    for (const UebernahmeAblehnung& a : ergebnis.abgelehnt)
        liste << a.verein.ort + QLatin1Char('|') + a.wer + QLatin1Char('|') + a.grund;
    return liste;
}

// Eight registrations: three valid ones of Bern, four of Bern each broken in one way, and one of
// Olten that a take-over of Bern must leave alone.
void TstAnmeldungsUebernahme::uebernimmtUndNenntAbgelehnte()
{
    melde(1, bern, QStringLiteral("Aebi"), QStringLiteral("123456"), {QStringLiteral("Kunst/Stgw-90/2")});
    melde(2, bern, QStringLiteral("Brand"), QStringLiteral("654321"),
          {QStringLiteral("Kunst/Stgw-90/1"), QStringLiteral("Sektion/Stgw-90/1")});
    melde(3, bern, QStringLiteral("Christen"), QString(), {QStringLiteral("Pistole/Pistole/2")});
    melde(4, bern, QStringLiteral("Dubach"), QString(), {QStringLiteral("Gibtsnicht/Stgw-90/1")});
    melde(5, bern, QStringLiteral("Egger"), QString(), {QStringLiteral("Kunst/Pistole/1")});
    melde(6, bern, QStringLiteral("Frei"), QString(), {QStringLiteral("Kunst/Stgw-90/4")});
    melde(7, bern, QStringLiteral("Gerber"), QStringLiteral("654321"), {QStringLiteral("Kunst/Karabiner/1")});
    melde(8, olten, QStringLiteral("Huber"), QString(), {QStringLiteral("Kunst/Karabiner/1")});
    Database& db = m_test->db();
    // Relays booked at the portal: the two distances of Brand, one of a refused shooter.
    for (const auto& [distanz, abloese, scheibe, anmeldeNr] :
         {std::tuple{"300 m", 3, 2, 1}, {"300 m", 3, 3, 2}, {"50 m", 1, 4, 3}, {"300 m", 4, 1, 4}})
        db.execute(QStringLiteral("INSERT INTO AbloeseBuchungen (Distanz, AbloeseNr, ScheibeNr, VereinOrt, VereinName, "
                                  "AnmeldeNr) VALUES (?, ?, ?, 'Bern', 'Feldschützen', ?)"),
                   {QLatin1String(distanz), abloese, scheibe, anmeldeNr});

    // Only 1, 2 and 3 are taken over. Registration 4 names an unknown competition, 5 a 50 m weapon
    // for a 300 m competition, and 6 four doubles where three are the maximum. Registration 7
    // carries the licence number Brand registered with.
    const UebernahmeErgebnis ergebnis = uebernimm(bern);
    QCOMPARE(ergebnis.uebernommen, 3);
    QCOMPARE(abgelehnt(ergebnis),
             (QStringList{"Bern|Dubach Ueli|Stich \"Gibtsnicht\" gibt es an diesem Fest nicht",
                          "Bern|Egger Ueli|Stich \"Kunst\": Waffe \"Pistole\" ist nicht erlaubt",
                          "Bern|Frei Ueli|Stich \"Kunst\": 4 Doppel, erlaubt sind 1 bis 3",
                          QStringLiteral("Bern|Gerber Ueli|Lizenz-Nr. 654321 ist schon einem anderen angemeldeten "
                                         "Schützen zugeordnet")}));

    // Matched by licence: one record, as stored, with the entries added.
    QCOMPARE(nr(1), QStringLiteral("55"));
    // The stored record keeps Urs and his street although the registration says Ueli. TotalDoppel
    // is expected to hold the price, 2 × 15 = 30, and TotalMunition the cartridges, 2 × 12 = 24,
    // where 12 is 10 shots plus 2 sighters.
    QCOMPARE(zeilen(QStringLiteral("SELECT Nr, Name, Vorname, Strasse, TotalDoppel, TotalMunition FROM SFSchuetzen "
                                   "WHERE LizenzNr = '123456'")),
             QStringList{"55|Aebi|Urs|Gasse 1|30|24"});
    // New ones numbered by the festival's rule (automatic: from the licence, or 900001 without).
    const int alter = AlterImJahr(1990, QDate::currentDate().year());
    QCOMPARE(nr(2), NeueNummer(NummernSchema::Automatisch, {}, QStringLiteral("654321"), 0, alter));
    QCOMPARE(nr(3), NeueNummer(NummernSchema::Automatisch, {}, QString(), 0, alter));
    // One Kunst and one Sektion double give Brand 15 + 20 = 35 and 12 + 8 = 20 cartridges. With no
    // age categories present, his category is E.
    QCOMPARE(zeilen(QStringLiteral("SELECT Name, VereinOrt, VereinName, Jahrgang, Alterskat, TotalDoppel, "
                                   "TotalMunition FROM SFSchuetzen WHERE Nr = ?"),
                    {nr(2)}),
             QStringList{"Brand|Bern|Feldschützen|1990|E|35|20"});
    // Every double bought with its weapon, price and cartridges, at the relay and target booked for its distance.
    QCOMPARE(zeilen(QStringLiteral("SELECT SchuetzeNr, StichName, DoppelNr, WaffenName, DoppelGeld, Munition, "
                                   "AbloeseNr, ScheibeNr FROM Resultate ORDER BY SchuetzeNr, StichName, DoppelNr")),
             sortiert({"55|Kunst|1|Stgw-90|15|12|3|2", "55|Kunst|2|Stgw-90|15|12|3|2",
                       nr(2) + "|Kunst|1|Stgw-90|15|12|3|3", nr(2) + "|Sektion|1|Stgw-90|20|8|3|3",
                       nr(3) + "|Pistole|1|Pistole|10|12|1|4", nr(3) + "|Pistole|2|Pistole|10|12|1|4"}));
    // Each booking is linked to the shooter number of its registration. The booking of the refused
    // registration 4 stays without one, shown as -.
    QCOMPARE(zeilen(QStringLiteral("SELECT AnmeldeNr, COALESCE(SchuetzeNr, '-') FROM AbloeseBuchungen ORDER BY 1")),
             (QStringList{"1|55", "2|" + nr(2), "3|" + nr(3), "4|-"}));
    // Refused ones stay pending and touch nothing; the other club was not asked.
    QCOMPARE(zeilen(QStringLiteral("SELECT AnmeldeNr FROM AnmeldeSchuetzen WHERE Uebernommen IS NULL ORDER BY 1")),
             (QStringList{"4", "5", "6", "7", "8"}));
    // Three records: Aebi's existing one and the two new ones, so the licence match created no
    // duplicate.
    QCOMPARE(m_test->wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 3);
}

// Registration 5 alone has no Sektion, 6 is refused for its competition, and 8 belongs to Olten
// but matches Bern's shooter 55 by licence.
void TstAnmeldungsUebernahme::gruppenNachIhrenRegeln()
{
    for (const int anmeldeNr : {1, 2, 3, 4, 5, 7})
        melde(anmeldeNr, bern, QStringLiteral("Schütze%1").arg(anmeldeNr), QString(),
              {anmeldeNr == 5 ? QStringLiteral("Kunst/Stgw-90/1") : QStringLiteral("Sektion/Stgw-90/1")});
    melde(6, bern, QStringLiteral("Abgelehnt"), QString(), {QStringLiteral("Gibtsnicht/Stgw-90/1")});
    gruppe(1, bern, QStringLiteral("Bern 1"), {1, 2, 6});
    gruppe(2, bern, QStringLiteral("Bern 2"), {2, 5});
    gruppe(3, bern, QStringLiteral("Zu gross"), {3, 4, 7});
    gruppe(4, bern, QStringLiteral("Gross genug"), {3});
    // Matched by licence with a shooter of Bern, who stays in his club.
    melde(8, olten, QStringLiteral("Aebi"), QStringLiteral("123456"), {QStringLiteral("Sektion/Stgw-90/1")});
    gruppe(5, olten, QStringLiteral("Olten 1"), {8});

    const UebernahmeErgebnis ergebnis = uebernimm();
    // The count is of shooters taken over (1 to 5, 7 and 8), not of groups. The refused
    // registration 6 is simply left out of Bern 1, and no refusal names the group for it.
    QCOMPARE(ergebnis.uebernommen, 7);
    // A group with several faults, such as Bern 2 (member 2 already in Bern 1, member 5 without
    // Sektion), gets one line per fault and is not formed. Group refusals carry the group's name
    // in place of a shooter.
    QCOMPARE(abgelehnt(ergebnis),
             (QStringList{"Bern|Abgelehnt Ueli|Stich \"Gibtsnicht\" gibt es an diesem Fest nicht",
                          "Bern|Bern 2|Gruppe \"Bern 2\": Schütze2 Ueli ist schon in der Gruppe \"Bern 1\"",
                          QStringLiteral("Bern|Bern 2|Gruppe \"Bern 2\": Schütze5 Ueli hat den Stich \"Sektion\" nicht "
                                         "gelöst"),
                          "Bern|Zu gross|Gruppe \"Zu gross\": 3 Schützen, erlaubt sind höchstens 2",
                          "Olten|Olten 1|Gruppe \"Olten 1\": Aebi Ueli ist Schütze eines anderen Vereins"}));
    // A group of its type's category, with its members; a group too big is not formed at all.
    QCOMPARE(zeilen(QStringLiteral("SELECT GruppenNameG, GruppenArtG, KategorieG, AnzahlSchuetzenG, MaxSchuetzenG "
                                   "FROM Gruppen ORDER BY 1")),
             (QStringList{"Bern 1|Sektionsgruppe|Elite|2|2", "Gross genug|Sektionsgruppe|Elite|1|2"}));
    // The join runs through the shooter number written back to each registration. Registrations 4,
    // 5 and 7 end up in no group, and 3 only in Gross genug, formed with 1 of its 2 places, since
    // Zu gross was never created.
    QCOMPARE(zeilen(QStringLiteral("SELECT g.GruppenNameGS, a.AnmeldeNr FROM GruppenSchuetzen g "
                                   "JOIN AnmeldeSchuetzen a ON a.SchuetzeNr = g.SchuetzeNrGS ORDER BY 1, 2")),
             (QStringList{"Bern 1|1", "Bern 1|2", "Gross genug|3"}));
}

// A second run over the same data, compared through a snapshot of all tables, must take over
// nothing and change nothing.
void TstAnmeldungsUebernahme::zweimalAendertNichts()
{
    melde(1, bern, QStringLiteral("Aebi"), QStringLiteral("123456"), {QStringLiteral("Kunst/Stgw-90/2")});
    melde(2, bern, QStringLiteral("Brand"), QString(), {QStringLiteral("Sektion/Stgw-90/1")});
    melde(3, olten, QStringLiteral("Christen"), QString(), {QStringLiteral("Sektion/Karabiner/1")});
    gruppe(1, bern, QStringLiteral("Bern 1"), {1, 2});
    QCOMPARE(uebernimm().uebernommen, 3);
    // The first run already names Aebi's missing Sektion once; the snapshot is taken after it.
    const auto vorher = tabellenAbzug(m_test->db());

    const UebernahmeErgebnis nochmals = uebernimm();
    QCOMPARE(nochmals.uebernommen, 0);
    // Aebi has no Sektion: his membership is named each time, nothing else.
    QCOMPARE(abgelehnt(nochmals),
             QStringList{"Bern|Bern 1|Gruppe \"Bern 1\": Aebi Ueli hat den Stich \"Sektion\" nicht gelöst"});
    QCOMPARE(tabellenAbzug(m_test->db()), vorher);

    // A registration changed after its take-over is named, and not taken over again.
    m_test->db().execute(QStringLiteral("UPDATE AnmeldeSchuetzen SET Geaendert = DATEADD(1 MINUTE TO Uebernommen) "
                                        "WHERE AnmeldeNr = 3"));
    // Geaendert now lies one minute after Uebernommen. The snapshot is taken after this update, so
    // only what the take-over itself does is compared.
    const auto geaendert = tabellenAbzug(m_test->db());
    // Only Olten is taken over here, which is why Bern's group refusal does not appear.
    QCOMPARE(abgelehnt(uebernimm(olten)),
             QStringList{"Olten|Christen Ueli|Nach der Übernahme geändert; nicht nochmals übernommen"});
    QCOMPARE(tabellenAbzug(m_test->db()), geaendert);
}

// Bern's registrations break no rule; the trigger makes the insert of Olten's shooter fail, and
// the whole take-over must be undone.
void TstAnmeldungsUebernahme::fehlerInDerMitteLaesstNichts()
{
    melde(1, bern, QStringLiteral("Aebi"), QStringLiteral("123456"), {QStringLiteral("Kunst/Stgw-90/2")});
    melde(2, bern, QStringLiteral("Brand"), QString(), {QStringLiteral("Sektion/Stgw-90/1")});
    gruppe(1, bern, QStringLiteral("Bern 1"), {2});
    melde(3, olten, QStringLiteral("Kaputt"), QString(), {QStringLiteral("Sektion/Karabiner/1")});
    // The database refuses the second club's shooter: not a rule of the desk, a failure.
    m_test->db().execute(QStringLiteral("CREATE EXCEPTION Verweigert 'verweigert'"));
    // The trigger fires only for the name Kaputt, so the other inserts succeed until that one.
    m_test->db().execute(QStringLiteral("CREATE TRIGGER Kaputt FOR SFSchuetzen BEFORE INSERT AS BEGIN "
                                        "IF (NEW.Name = 'Kaputt') THEN EXCEPTION Verweigert; END"));
    const auto vorher = tabellenAbzug(m_test->db());
    // The failure must reach the caller as a DatabaseError instead of becoming a refusal.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, uebernimm());
    QCOMPARE(tabellenAbzug(m_test->db()), vorher);
    // No registration is marked as taken over, Bern's included, although they were valid.
    QCOMPARE(
        m_test->wert(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE Uebernommen IS NOT NULL")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TstAnmeldungsUebernahme)
#include "tst_anmeldungsuebernahme.moc"
