// The occupation of the relays ("Rangeurliste"): the view over the bookings
// and the delivered list format, printed through the list engine as the
// desk prints any list.
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "anmeldung/AbloesenBuchung.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QtTest>

namespace {

const Verein aarau{QStringLiteral("Aarau"), QStringLiteral("SG Aarau")};
const Verein brugg{QStringLiteral("Brugg"), QStringLiteral("FSG Brugg")};

// Registers a shooter born in 1980 with licence "L-" plus the name. It returns the registration's
// number by reading the highest AnmeldeNr, so it relies on the newest row holding the highest
// number.
int anmelden(TestDatenbank& t, const Verein& verein, const QString& name, const QString& vorname)
{
    t.db().execute(QStringLiteral("INSERT INTO AnmeldeSchuetzen (VereinName, VereinOrt, Name, Vorname, Jahrgang, "
                                  "LizenzNr, Geaendert) VALUES (?, ?, ?, ?, 1980, ?, CURRENT_TIMESTAMP)"),
                   {verein.name, verein.ort, name, vorname, QStringLiteral("L-") + name});
    return t.wert(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")).toInt();
}

} // namespace

class TestRangeurliste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Database& db = m_db.db();
        // The view derives each relay's start from these rows. Here the day starts at 08:00 with
        // relay 1 and relays last 30 minutes, so relay 2 begins at 08:30.
        db.execute("INSERT INTO Schiesszeiten VALUES ('300m', '2027-06-12', '08:00', 1, 4, 30, 6)");
        // This day's first relay is 5, so relay 5 starts right at 13:30.
        db.execute("INSERT INTO Schiesszeiten VALUES ('300m', '2027-06-13', '13:30', 5, 8, 45, 6)");
        // The 50m day starts at 23:30 with 40-minute relays. Relay 2 therefore begins at 00:10,
        // and the view must roll its date over to the next day.
        db.execute("INSERT INTO Schiesszeiten VALUES ('50m', '2027-06-12', '23:30', 1, 2, 40, 4)");
        const int aebi = anmelden(m_db, aarau, "Aebi", "Hans");
        const int baer = anmelden(m_db, aarau, "Bär", "Rösli");
        const int frei = anmelden(m_db, aarau, "Frei", "Urs");
        const int zehnder = anmelden(m_db, brugg, "Zehnder", "Eva");
        // The three shooters are booked into relay 2 and fill targets 1 to 3 in the order given.
        QVERIFY(AbloesenBuchung::buche(db, aarau, "300m", 2, {aebi, baer, frei}).gebucht());
        QVERIFY(AbloesenBuchung::buche(db, brugg, "300m", 5, {zehnder}).gebucht());
        QVERIFY(AbloesenBuchung::buche(db, aarau, "50m", 2, {frei}).gebucht());
        // Frei, taken over by the desk under his festival name.
        db.execute("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
                   "VALUES ('17', 'L-Frei', 'Frei-Moser', 'Urs', 'Aarau', 'SG Aarau')");
        // Links the registration to desk shooter 17. uebernimm then carries this over to the
        // bookings, so both of Frei's rows show his festival name Frei-Moser and number 17.
        db.execute("UPDATE AnmeldeSchuetzen SET SchuetzeNr = '17' WHERE AnmeldeNr = ?", {frei});
        AbloesenBuchung::uebernimm(db, frei, "17");
    }

    void viewZeigtJedeScheibe()
    {
        SqlQuery q(m_db.db());
        q.add("SELECT Distanz, AbloeseNr, ScheibeNr, Tag, Zeit, Name, Vorname, VereinName, SchuetzeNr "
              "FROM Rangeurliste ORDER BY Distanz, AbloeseNr, ScheibeNr");
        q.open();
        QStringList zeilen;
        while (q.next()) {
            QStringList spalten;
            // All nine columns are joined with '|'. A shooter not yet taken over has an empty
            // SchuetzeNr, so the line ends in "|".
            for (int i = 0; i < 9; ++i)
                spalten.append(q.value(i).toString());
            zeilen.append(spalten.join('|'));
        }
        QCOMPARE(zeilen, (QStringList{"300m|2|1|12.06.2027|08:30|Aebi|Hans|SG Aarau|",
                                      "300m|2|2|12.06.2027|08:30|Bär|Rösli|SG Aarau|",
                                      "300m|2|3|12.06.2027|08:30|Frei-Moser|Urs|SG Aarau|17",
                                      "300m|5|1|13.06.2027|13:30|Zehnder|Eva|FSG Brugg|",
                                      "50m|2|1|13.06.2027|00:10|Frei-Moser|Urs|SG Aarau|17"}));
    }

    // The delivered format orders the rows by distance, relay and target and
    // prints day, time, shooter and club of each.
    void listeDerDistanz()
    {
        SkriptDialoge dialoge;
        AllgEinstellungen optionen;
        // The list engine runs with default options and the test database's folder, the same way
        // as for any printed list.
        TSFList liste(m_db.db(), optionen, m_db.ordner());
        // These lines replace the list's query and limit it to 300m. They hold no ORDER BY, so the
        // order of the drawn names must come from the format.
        liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Rangeurliste "),
                                       QStringLiteral("WHERE Distanz = '300m' ")};
        // Reads the delivered format named Rangeurliste for the Rangeurliste mask.
        QVERIFY(liste.ListeLesen("Rangeurliste", "", "", 0, false, 0, "Rangeurliste"));
        // The four 300m bookings: three from Aarau in relay 2 and Zehnder in relay 5.
        QCOMPARE(liste.AnzahlListenZeilen(), 4);
        ZeichenRekorder rekorder(2970);
        liste.zeichnePapier(rekorder, 999);
        const QStringList texte = rekorder.texte();
        QVERIFY2(texte.contains("Rangeurliste"), qPrintable(texte.join('|')));
        // The names are listed out of order, so the comparison below tests only the order in which
        // the list draws them.
        const QStringList namen{"Zehnder", "Bär", "Aebi", "Frei-Moser"};
        QStringList gezeichnet;
        for (const QString& text : texte)
            if (namen.contains(text))
                gezeichnet.append(text);
        QCOMPARE(gezeichnet, (QStringList{"Aebi", "Bär", "Frei-Moser", "Zehnder"}));
        const QString alle = texte.join('|');
        // Joining the drawn texts with '|' makes the cells of one row adjacent. Frei's row must
        // show distance, day, time, relay 2, target 3 and his festival name.
        QVERIFY2(alle.contains("300m|12.06.2027|08:30|2|3|Frei-Moser|Urs"), qPrintable(alle));
        QVERIFY2(alle.contains("300m|13.06.2027|13:30|5|1|Zehnder|Eva"), qPrintable(alle));
        // Printing must not have raised any error dialog.
        QVERIFY(dialoge.fehlerTexte.isEmpty());
    }

private:
    TestDatenbank m_db;
};

QTEST_MAIN(TestRangeurliste)
#include "tst_rangeurliste.moc"
