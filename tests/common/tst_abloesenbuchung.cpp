// The clubs' bookings of relay targets: the choice of targets alone, the
// start of a relay, and bookings on a real festival file, two clubs at once
// among them; outcomes read back by SQL.
#include "TestDatenbank.h"

#include "anmeldung/AbloesenBuchung.h"
#include "anmeldung/ScheibenWahl.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "text/SprachTabelle.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const Verein schuetzenA{QStringLiteral("Aarau"), QStringLiteral("SG Aarau")};
const Verein schuetzenB{QStringLiteral("Brugg"), QStringLiteral("FSG Brugg")};
// Distance used for every 300m booking. It must equal the text that schiesszeiten writes into
// Distanzen and Schiesszeiten.
const QString dreihundert = QStringLiteral("300m");

// Two days of 300m: relays 1-4 on Saturday from 08:00, 5-8 on Sunday from
// 13:30, half an hour each, six targets; 50m has no shooting times.
void schiesszeiten(Database& db)
{
    // Both distances are registered, but only 300m gets shooting times, so any relay asked for at
    // 50m is unknown.
    for (const char* distanz : {"300m", "50m"})
        db.execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES (?)"), {QString::fromLatin1(distanz)});
    // Values by position: distance, day, first start, first and last relay, minutes per relay,
    // targets per relay. Relay 3 thus starts at 09:00.
    db.execute(QStringLiteral("INSERT INTO Schiesszeiten VALUES ('300m', '2027-06-12', '08:00', 1, 4, 30, 6)"));
    // In the Sunday block relay 6 begins at 14:00 and relay 8 at 15:00, as the assertions below
    // expect.
    db.execute(QStringLiteral("INSERT INTO Schiesszeiten VALUES ('300m', '2027-06-13', '13:30', 5, 8, 30, 6)"));
}

int anmelden(Database& db, const Verein& verein, const QString& name)
{
    db.execute(QStringLiteral("INSERT INTO AnmeldeSchuetzen (VereinName, VereinOrt, Name, Vorname, Jahrgang, "
                              "LizenzNr, Geaendert) VALUES (?, ?, ?, 'Hans', 1980, ?, CURRENT_TIMESTAMP)"),
               {verein.name, verein.ort, name, QStringLiteral("L-") + name});
    // The new registration's number is read back as the largest AnmeldeNr, so no other
    // registration may be inserted in between.
    SqlQuery nr(db);
    nr.add(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen"));
    nr.open();
    nr.next();
    return nr.value(0).toInt();
}

QList<int> anmelden(Database& db, const Verein& verein, int anzahl)
{
    QList<int> nummern;
    // Names are the last five letters of the club name plus a counter, e.g. Aarau0, Aarau1 for SG
    // Aarau and Brugg0 for FSG Brugg.
    for (int i = 0; i < anzahl; ++i)
        nummern.append(anmelden(db, verein, verein.name.right(5) + QString::number(i)));
    return nummern;
}

// "relay/target" of each registration, in the order given; "-" for none.
QStringList plaetze(TestDatenbank& t, const QList<int>& anmeldeNrn, const QString& distanz = QStringLiteral("300m"))
{
    QStringList ergebnis;
    for (const int nr : anmeldeNrn) {
        SqlQuery q(t.db());
        // Looks only at the given distance, so a registration booked elsewhere shows "-".
        q.add(QStringLiteral("SELECT AbloeseNr, ScheibeNr FROM AbloeseBuchungen WHERE AnmeldeNr = ? AND Distanz = ?"));
        q.bind({nr, distanz});
        q.open();
        // Only the first booking row is read. A registration without one gives "-".
        ergebnis.append(q.next() ? QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt())
                                 : QStringLiteral("-"));
    }
    return ergebnis;
}

QList<int> scheiben(const BuchungsErgebnis& ergebnis)
{
    QList<int> liste;
    // Keeps the order in which the result lists the booked targets.
    for (const GebuchteScheibe& s : ergebnis.scheiben)
        liste.append(s.scheibeNr);
    return liste;
}

} // namespace

class TestAbloesenBuchung : public QObject
{
    Q_OBJECT

private slots:
    // The expected choice, as the rows show: the lowest run of adjacent free targets long enough
    // for everyone. Failing that, the longest runs are taken first, the lower run on a tie. If too
    // few targets are free, or nobody is asked for, the list is empty.
    void scheibenWahl_data()
    {
        QTest::addColumn<QList<int>>("freie");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("leere Ablösung") << QList<int>{1, 2, 3, 4, 5, 6} << 3 << QList<int>{1, 2, 3};
        // Runs are 1-2 and 4-7. The first run of three is 4-6.
        QTest::newRow("erste passende Lücke") << QList<int>{1, 2, 4, 5, 6, 7} << 3 << QList<int>{4, 5, 6};
        QTest::newRow("spätere Lücke") << QList<int>{1, 3, 4, 6, 7, 8} << 3 << QList<int>{6, 7, 8};
        QTest::newRow("genau die letzten") << QList<int>{5, 6} << 2 << QList<int>{5, 6};
        // Runs of 1-2, 4, 6-8 and 10 hold no five in a row. 6-8 (three) plus 1-2 (two) give five,
        // returned in ascending order.
        QTest::newRow("längste Läufe zuerst") << QList<int>{1, 2, 4, 6, 7, 8, 10} << 5 << QList<int>{1, 2, 6, 7, 8};
        // No run of three: 3-4 is longest, then the single 1 beats the single 6 as the lower one.
        QTest::newRow("gleich lange: die untere") << QList<int>{1, 3, 4, 6} << 3 << QList<int>{1, 3, 4};
        QTest::newRow("nur Einzelne") << QList<int>{2, 4, 6} << 3 << QList<int>{2, 4, 6};
        // Two free targets for three shooters gives nothing, not a partial booking.
        QTest::newRow("zu wenige frei") << QList<int>{1, 2} << 3 << QList<int>{};
        QTest::newRow("keine frei") << QList<int>{} << 1 << QList<int>{};
        QTest::newRow("niemand") << QList<int>{1, 2} << 0 << QList<int>{};
    }
    void scheibenWahl()
    {
        QFETCH(QList<int>, freie);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, erwartet);
        QCOMPARE(waehleScheiben(freie, anzahl), erwartet);
    }

    void beginnDerAbloese_data()
    {
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<int>("abloese");
        QTest::addColumn<QString>("erwartet");
        // The range starts at relay 5, so relay 5 starts at the range's own start.
        QTest::newRow("erste") << "08:00" << 5 << "12.06.2027 08:00";
        // Relay 7 is two relays after 5: 08:00 plus 2 × 45 minutes gives 09:30.
        QTest::newRow("dritte") << "08:00" << 7 << "12.06.2027 09:30";
        // 23:00 plus 90 minutes crosses midnight, so the date moves to the next day.
        QTest::newRow("über Mitternacht") << "23:00" << 7 << "13.06.2027 00:30";
    }
    void beginnDerAbloese()
    {
        QFETCH(QString, beginn);
        QFETCH(int, abloese);
        QFETCH(QString, erwartet);
        // Fields by position: distance, first day, start, relays 5 to 8, 45 minutes each, 6
        // targets.
        const SchiessZeitBereich bereich{dreihundert, QDate(2027, 6, 12), QTime::fromString(beginn, "HH:mm"), 5, 8, 45, 6};
        QCOMPARE(bereich.abloese(abloese).beginn.toString("dd.MM.yyyy HH:mm"), erwartet);
        // Relays 5 to 8 inclusive make four.
        QCOMPARE(bereich.abloesen().size(), 4);
    }

    // Two clubs fill relay 1; a booking beyond the free targets, of another
    // club's shooter or into a relay the distance lacks leaves all as it was;
    // a freed target is filled again; a shooter booked anew moves.
    void buchungenEinesFestes()
    {
        TestDatenbank t;
        schiesszeiten(t.db());
        const QList<int> a = anmelden(t.db(), schuetzenA, 5);
        const QList<int> b = anmelden(t.db(), schuetzenB, 2);

        BuchungsErgebnis e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, a.mid(0, 3));
        QVERIFY(e.gebucht());
        QCOMPARE(scheiben(e), (QList<int>{1, 2, 3}));
        e = AbloesenBuchung::buche(t.db(), schuetzenB, dreihundert, 1, b);
        QCOMPARE(scheiben(e), (QList<int>{4, 5}));
        // Order is a0 to a4, then b0 and b1. a3 and a4 are not yet booked.
        QCOMPARE(plaetze(t, a + b), (QStringList{"1/1", "1/2", "1/3", "-", "-", "1/4", "1/5"}));

        // Two more of A, one target free.
        e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, a.mid(3, 2));
        // Six targets with five taken leave one. Two shooters were asked for, so the whole request
        // is refused rather than one booked.
        QCOMPARE(e.grund, BuchungsErgebnis::Grund::AbloeseVoll);
        QCOMPARE(e.freieScheiben, 1);
        // Language 1 yields the German texts and language 2 the French ones, both loaded from
        // DATEN_ORDNER.
        SprachTabelle deutsch(QStringLiteral(DATEN_ORDNER));
        deutsch.LadeSprachTabelle(1);
        QCOMPARE(e.meldung(deutsch), QStringLiteral("Die Ablösung 1 (12.06.2027 08:00) hat noch 1 freie Scheiben, zu "
                                                   "wenige für 2 Schützen. Es wurde nichts gebucht."));
        SprachTabelle franzoesisch(QStringLiteral(DATEN_ORDNER));
        franzoesisch.LadeSprachTabelle(2);
        QCOMPARE(e.meldung(franzoesisch), QStringLiteral("La relève 1 (12.06.2027 08:00) n'a plus que 1 cibles libres, "
                                                        "trop peu pour 2 tireurs. Rien n'a été réservé."));
        // Refusals of the other kinds.
        e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 9, a.mid(3, 1));
        // Relay 9 lies beyond the relays 1 to 8 that have shooting times.
        QCOMPARE(e.grund, BuchungsErgebnis::Grund::AbloeseUnbekannt);
        QCOMPARE(e.meldung(deutsch),
                 QStringLiteral("Die Ablösung 9 gibt es auf der Distanz 300m nicht. Es wurde nichts gebucht."));
        // 50m has no shooting times, so even relay 1 is unknown there.
        QCOMPARE(AbloesenBuchung::buche(t.db(), schuetzenA, QStringLiteral("50m"), 1, a.mid(3, 1)).grund,
                 BuchungsErgebnis::Grund::AbloeseUnbekannt);
        // b0 alone could be booked, but a4 belongs to club A, so the whole request is refused.
        e = AbloesenBuchung::buche(t.db(), schuetzenB, dreihundert, 2, {b.at(0), a.at(4)});
        QCOMPARE(e.grund, BuchungsErgebnis::Grund::FremderSchuetze);
        // The refusal names the registration that belongs to the other club.
        QCOMPARE(e.anmeldeNr, a.at(4));
        // None of the refused requests changed a place. b0 is still not in relay 2.
        QCOMPARE(plaetze(t, a + b), (QStringList{"1/1", "1/2", "1/3", "-", "-", "1/4", "1/5"}));

        // A gives target 2 back; his next shooter fills the gap, his last the end.
        QVERIFY(AbloesenBuchung::storniere(t.db(), schuetzenA, dreihundert, a.at(1)));
        // Club B cannot cancel a shooter of club A, so the call returns false.
        QVERIFY(!AbloesenBuchung::storniere(t.db(), schuetzenB, dreihundert, a.at(0)));
        e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, a.mid(3, 2));
        // The free targets are now 2 and 6, with no run of two, so both singles are used: a3 gets
        // 2 and a4 gets 6.
        QCOMPARE(scheiben(e), (QList<int>{2, 6}));
        // Booked again as they are: nothing moves.
        e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, {a.at(4), a.at(0), a.at(4)});
        // a0 keeps target 1 and a4 keeps 6. a4, named twice, is booked once.
        QCOMPARE(scheiben(e), (QList<int>{1, 6}));
        // To Sunday: his Saturday target is free again.
        e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 6, {a.at(0), a.at(1)});
        // a0 leaves relay 1 and the cancelled a1 is booked anew. Relay 6 is empty, so they get
        // targets 1 and 2.
        QCOMPARE(scheiben(e), (QList<int>{1, 2}));
        // Relay 6 is the second of the Sunday block 5 to 8: 13:30 plus 30 minutes gives 14:00.
        QCOMPARE(e.abloese.beginn.toString("dd.MM.yyyy HH:mm"), QStringLiteral("13.06.2027 14:00"));
        QCOMPARE(plaetze(t, a + b), (QStringList{"6/1", "6/2", "1/3", "1/2", "1/6", "1/4", "1/5"}));
        // Seven registrations make seven booking rows. A move replaces a row rather than adding
        // one.
        QCOMPARE(t.wert("SELECT COUNT(*) FROM AbloeseBuchungen").toInt(), 7);

        // One entry per relay of the distance. Index 0 is relay 1 and index 7 is relay 8.
        const QList<AbloesenBuchung::AbloeseBelegung> abloesen = AbloesenBuchung::abloesen(t.db(), dreihundert);
        QCOMPARE(abloesen.size(), 8);
        // Relay 1 holds targets 2 to 6, five of six.
        QCOMPARE(abloesen.at(0).frei(), 1);
        QCOMPARE(abloesen.at(5).belegt, 2);
        // Relay 8 is three relays after 13:30: 13:30 plus 3 × 30 minutes gives 15:00.
        QCOMPARE(abloesen.at(7).abloese.beginn.toString("HH:mm"), QStringLiteral("15:00"));
    }

    // Club B holds targets 1-3 of relay 1 in a transaction not yet committed
    // when club A books three: A waits, then finds them taken and books the
    // next three; no target twice.
    void zweiVereineZugleich()
    {
        TestDatenbank t;
        schiesszeiten(t.db());
        const QList<int> a = anmelden(t.db(), schuetzenA, 3);
        const QList<int> b = anmelden(t.db(), schuetzenB, 3);
        // Set by the other thread once B's booking exists but is not committed. It is atomic
        // because the main thread polls it.
        std::atomic<bool> gehalten = false;
        // Written only in the thread and read only after join, which orders the two.
        BuchungsErgebnis vonB;
        std::thread andereStation([&] {
            // A connection of its own to the same database, so its transaction is separate from
            // the one on t.db().
            Database db(t.datenbankName());
            db.open();
            TransactionScope vorgang(db);
            vonB = AbloesenBuchung::buche(db, schuetzenB, dreihundert, 1, b);
            gehalten = true;
            // Holds the uncommitted booking for 1.5 seconds while A books.
            QThread::msleep(1500);
            vorgang.commit();
        });
        // Waits until B's targets are held before A starts.
        while (!gehalten)
            QThread::msleep(10);
        // A's booking runs while B's transaction is still open.
        const BuchungsErgebnis vonA = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, a);
        andereStation.join();
        QCOMPARE(scheiben(vonB), (QList<int>{1, 2, 3}));
        QVERIFY(vonA.gebucht());
        QCOMPARE(scheiben(vonA), (QList<int>{4, 5, 6}));
        // Six distinct targets in relay 1 for six shooters, so no target was given twice.
        QCOMPARE(t.wert("SELECT COUNT(DISTINCT ScheibeNr) FROM AbloeseBuchungen WHERE AbloeseNr = 1").toInt(), 6);
    }

    // Inside a caller's transaction a target taken meanwhile is answered at
    // once, and the caller's own earlier work stays.
    void besetztImVorgangDesAufrufers()
    {
        TestDatenbank t;
        schiesszeiten(t.db());
        const QList<int> a = anmelden(t.db(), schuetzenA, 2);
        const QList<int> b = anmelden(t.db(), schuetzenB, 1);
        std::atomic<bool> gehalten = false;
        std::thread andereStation([&] {
            Database db(t.datenbankName());
            db.open();
            TransactionScope vorgang(db);
            // B takes target 1 of relay 1 without committing.
            AbloesenBuchung::buche(db, schuetzenB, dreihundert, 1, b);
            gehalten = true;
            QThread::msleep(1500);
            vorgang.commit();
        });
        while (!gehalten)
            QThread::msleep(10);
        BuchungsErgebnis e;
        {
            // The caller's own transaction spans both bookings.
            TransactionScope vorgang(t.db());
            // Relay 5 is untouched by B, so a0 is booked there.
            QCOMPARE(AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 5, {a.at(0)}).gebucht(), true);
            // Target 1 of relay 1 is held by B's open transaction, so this booking is refused as
            // GleichzeitigBelegt.
            e = AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 1, {a.at(1)});
            // Committing keeps the relay 5 booking made before the refusal.
            vorgang.commit();
        }
        andereStation.join();
        QCOMPARE(e.grund, BuchungsErgebnis::Grund::GleichzeitigBelegt);
        SprachTabelle deutsch(QStringLiteral(DATEN_ORDNER));
        deutsch.LadeSprachTabelle(1);
        // On failure, the full message is printed.
        QVERIFY2(e.meldung(deutsch).startsWith(QStringLiteral("Die Ablösung 1 (12.06.2027 08:00) wurde eben")),
                 qPrintable(e.meldung(deutsch)));
        // a0 is in 5/1, a1 has no place, and b0 is in 1/1 after B committed.
        QCOMPARE(plaetze(t, a + b), (QStringList{"5/1", "-", "1/1"}));
    }

    // Once the desk took a shooter over, his results at the booked distance
    // carry relay and target; a move and a cancel follow them there.
    void resultateDesUebernommenen()
    {
        TestDatenbank t;
        schiesszeiten(t.db());
        const int nr = anmelden(t.db(), schuetzenA, QStringLiteral("Muster"));
        // Booked before the takeover: relay 2, target 1.
        QVERIFY(AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 2, {nr}).gebucht());
        t.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
                                      "VALUES ('17', 'L-Muster', 'Muster', 'Hans', 'Aarau', 'SG Aarau')"));
        // Two competitions at 300m and one at 50m. Only results at the booked distance should get
        // relay and target.
        const char* stiche[][2] = {{"Kunst", "300m"}, {"Sektion", "300m"}, {"Pistole", "50m"}};
        for (const auto& stich : stiche)
            t.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                          "DoppelNr, WaffenName, Distanz) VALUES ('17', ?, 1, 1, 1, 'Stgw-90', ?)"),
                           {QString::fromLatin1(stich[0]), QString::fromLatin1(stich[1])});
        // Links the registration to shooter 17.
        t.db().execute(QStringLiteral("UPDATE AnmeldeSchuetzen SET SchuetzeNr = '17' WHERE AnmeldeNr = ?"), {nr});

        // Lists results as "StichName relay/target", ordered by StichName, with "-" for NULL.
        const auto resultate = [&t] {
            SqlQuery q(t.db());
            q.add(QStringLiteral("SELECT StichName, AbloeseNr, ScheibeNr FROM Resultate ORDER BY StichName"));
            q.open();
            QStringList zeilen;
            const auto zahl = [&q](int spalte) {
                return q.value(spalte).isNull() ? QStringLiteral("-") : q.value(spalte).toString();
            };
            while (q.next())
                zeilen.append(QStringLiteral("%1 %2/%3").arg(q.value(0).toString(), zahl(1), zahl(2)));
            return zeilen;
        };
        // The takeover sets the booking's SchuetzeNr and writes its relay and target into the
        // results at 300m.
        AbloesenBuchung::uebernimm(t.db(), nr, QStringLiteral("17"));
        QCOMPARE(t.wert("SELECT SchuetzeNr FROM AbloeseBuchungen").toString(), QStringLiteral("17"));
        QCOMPARE(resultate(), (QStringList{"Kunst 2/1", "Pistole -/-", "Sektion 2/1"}));
        // A booking row without a registration takes target 1 of relay 7. Values are given by
        // position.
        t.db().execute(QStringLiteral("INSERT INTO AbloeseBuchungen VALUES ('300m', 7, 1, 'x', 'y', NULL, NULL)"));
        // Relay 7 target 1 is taken, so the move lands on target 2.
        QVERIFY(AbloesenBuchung::buche(t.db(), schuetzenA, dreihundert, 7, {nr}).gebucht());
        // The results follow the move to 7/2. The 50m result stays empty.
        QCOMPARE(resultate(), (QStringList{"Kunst 7/2", "Pistole -/-", "Sektion 7/2"}));
        // Only the row with a registration is the shooter's, and it keeps SchuetzeNr 17.
        QCOMPARE(t.wert("SELECT SchuetzeNr FROM AbloeseBuchungen WHERE AnmeldeNr IS NOT NULL").toString(),
                 QStringLiteral("17"));
        QVERIFY(AbloesenBuchung::storniere(t.db(), schuetzenA, dreihundert, nr));
        // Cancelling clears relay and target from every result.
        QCOMPARE(resultate(), (QStringList{"Kunst -/-", "Pistole -/-", "Sektion -/-"}));
    }
};

QTEST_GUILESS_MAIN(TestAbloesenBuchung)
#include "tst_abloesenbuchung.moc"
