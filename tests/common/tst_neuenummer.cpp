// New shooter numbers: the three schemes, the check digits and the search for
// a free number on a real event database; the link of a shooting card's code
// with the check digits of the number.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "regeln/NeueNummer.h"
#include "regeln/SchuetzenLink.h"
#include "settings/AllgEinstellungen.h"

#include <QtTest>

// Tests the rules that give a shooter a new number, and the link printed on a shooting card. Pure
// functions are checked row by row against fixed expectations: check digits, age digit, the three
// numbering schemes and the scheme chosen from the settings. FreieSchuetzenNummer is checked
// against shooters written into the table of an event database. Because each test function starts
// with that table emptied, its rows depend only on what they insert themselves. The link tests
// build links and read them back, and check that typing errors in a link are refused.
Q_DECLARE_METATYPE(NummernSchema)

class TstNeueNummer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pruefZiffern_data();
    void pruefZiffern();
    void altersZiffer_data();
    void altersZiffer();
    void neueNummer_data();
    void neueNummer();
    void schemaAusOptionen_data();
    void schemaAusOptionen();
    void freieNummer_data();
    void freieNummer();
    void schuetzenLink_data();
    void schuetzenLink();
    void linkVerweigertTippfehler();

private:
    void schuetzenMitNummern(const QStringList& nummern);

    TestDatenbank m_db;
};

// QtTest calls this before every test function, so the count and the taken numbers seen by
// freieNummer come only from that row's inserts.
void TstNeueNummer::init()
{
    m_db.db().execute(QStringLiteral("DELETE FROM SFSchuetzen"));
}

// Writes one shooter per number with the same placeholder name and club, because only the Nr
// column matters to the number search.
void TstNeueNummer::schuetzenMitNummern(const QStringList& nummern)
{
    for (const QString& nr : nummern)
        m_db.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                         "VALUES (%1, 'Muster', 'Max', 'Bern', 'SG', '')")
                              .arg(sqlText(nr)));
}

// Worked example: 10123456 mod 97 is 51, 5100 mod 97 is 56, and 97 - 56 gives 41, so 1012345641 is
// divisible by 97.
void TstNeueNummer::pruefZiffern_data()
{
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("pruefung");
    QTest::newRow("Basis 123456, 35 Jahre") << "10123456" << "41";
    QTest::newRow("Basis 900001") << "10900001" << "55";
    QTest::newRow("einstellige Prüfzahl") << "11000000" << "79";
    QTest::newRow("nach Kollision") << "10923457" << "12";
}

void TstNeueNummer::pruefZiffern()
{
    QFETCH(QString, ziffern);
    QFETCH(QString, pruefung);
    QCOMPARE(PruefZiffern(ziffern), pruefung);
    // The whole ten-digit number is a multiple of 97.
    QCOMPARE((ziffern + pruefung).toLongLong() % 97, 0);
}

// Age bands as the rows expect them: up to 20 gives '2', 21 to 59 gives '0', and 60 or more gives
// '1'.
void TstNeueNummer::altersZiffer_data()
{
    QTest::addColumn<int>("alter");
    QTest::addColumn<QChar>("ziffer");
    QTest::newRow("0") << 0 << QChar('2');
    QTest::newRow("20") << 20 << QChar('2');
    QTest::newRow("21") << 21 << QChar('0');
    QTest::newRow("59") << 59 << QChar('0');
    QTest::newRow("60") << 60 << QChar('1');
    QTest::newRow("95") << 95 << QChar('1');
}

void TstNeueNummer::altersZiffer()
{
    QFETCH(int, alter);
    QFETCH(QChar, ziffer);
    QCOMPARE(AltersZiffer(alter), ziffer);
}

// An automatic number is read as 1, the age digit, a six-digit base and two check digits. For
// example, 1012345641 is 1, 0, 123456 and 41.
void TstNeueNummer::neueNummer_data()
{
    QTest::addColumn<NummernSchema>("schema");
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<QString>("lizenz");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("alter");
    QTest::addColumn<QString>("nummer");

    const auto a = NummernSchema::Automatisch;
    QTest::newRow("Lizenz als Basis") << a << "" << "123456" << 0 << 35 << "1012345641";
    QTest::newRow("Alter 20") << a << "" << "123456" << 0 << 20 << "1212345673";
    QTest::newRow("Alter 21") << a << "" << "123456" << 0 << 21 << "1012345641";
    QTest::newRow("Alter 60") << a << "" << "123456" << 0 << 60 << "1112345657";
    // A licence longer than six digits gives its first six digits. One that is too short or not a
    // number falls back to base 900001, as the next two rows show.
    QTest::newRow("Lizenz mit 7 Ziffern") << a << "" << "1234567" << 0 << 35 << "1012345641";
    QTest::newRow("Lizenz mit 5 Zeichen") << a << "" << "12345" << 0 << 35 << "1090000155";
    QTest::newRow("Lizenz keine Zahl") << a << "" << "12a456" << 0 << 18 << "1290000187";
    // Leading zeros of the licence are kept in the base, so the number stays ten digits long.
    QTest::newRow("Lizenz mit Nullen vorne") << a << "" << "012345" << 0 << 35 << "1001234582";
    QTest::newRow("Basis 000001") << a << "" << "000001" << 0 << 25 << "1000000160";
    // In these expectations, a collision with 1012345641 moves to base 923457, and a collision
    // with 1092345712 moves on to 923458. The check digits are then computed for the new base.
    QTest::newRow("nach Kollision") << a << "1012345641" << "123456" << 0 << 35 << "1092345712";
    QTest::newRow("zweite Kollision") << a << "1092345712" << "123456" << 0 << 35 << "1092345809";
    // The age digit of the colliding number is not kept; age 19 still yields digit 2 in the new
    // number.
    QTest::newRow("Kollision mit Altersziffer") << a << "1012345641" << "123456" << 0 << 19 << "1292345744";

    // Nine-step rows: 10 shooters start at 117 and 17 at 180, while an empty event gives 18. A
    // taken number moves on by 9 from 18.
    const auto n = NummernSchema::Neunerschritte;
    QTest::newRow("9er: 10 Schützen") << n << "" << "" << 10 << 30 << "117";
    QTest::newRow("9er: 17 Schützen") << n << "" << "" << 17 << 30 << "180";
    QTest::newRow("9er: leer") << n << "" << "" << 0 << 30 << "18";
    QTest::newRow("9er: Kollision mit Start") << n << "117" << "" << 10 << 30 << "18";
    QTest::newRow("9er: weitere Kollision") << n << "18" << "" << 10 << 30 << "27";
    // 90 + 9 would be 99, which ends in 9, so the expected next number is 108.
    QTest::newRow("9er: Endziffer 9 übersprungen") << n << "90" << "" << 10 << 30 << "108";

    const auto f = NummernSchema::Fortlaufend;
    // The sequential scheme gives the shooter count plus one, and moves on by one on a collision.
    QTest::newRow("fortlaufend") << f << "" << "" << 10 << 30 << "11";
    QTest::newRow("fortlaufend nach Kollision") << f << "11" << "" << 10 << 30 << "12";
}

void TstNeueNummer::neueNummer()
{
    QFETCH(NummernSchema, schema);
    QFETCH(QString, bisher);
    QFETCH(QString, lizenz);
    QFETCH(int, anzahl);
    QFETCH(int, alter);
    QFETCH(QString, nummer);
    QCOMPARE(NeueNummer(schema, bisher, lizenz, anzahl, alter), nummer);
}

// Automatic numbering decides when set; otherwise the nine-step flag chooses between nine steps
// and sequential numbers.
void TstNeueNummer::schemaAusOptionen_data()
{
    QTest::addColumn<bool>("automatisch");
    QTest::addColumn<bool>("neuner");
    QTest::addColumn<NummernSchema>("schema");
    QTest::newRow("automatisch") << true << false << NummernSchema::Automatisch;
    QTest::newRow("Neunerschritte") << false << true << NummernSchema::Neunerschritte;
    QTest::newRow("fortlaufend") << false << false << NummernSchema::Fortlaufend;
}

void TstNeueNummer::schemaAusOptionen()
{
    QFETCH(bool, automatisch);
    QFETCH(bool, neuner);
    QFETCH(NummernSchema, schema);
    AllgEinstellungen optionen;
    optionen.automatischeNummerierung = automatisch;
    optionen.nummerierungNeunerSchritte = neuner;
    QCOMPARE(nummernSchema(optionen), schema);
}

void TstNeueNummer::freieNummer_data()
{
    QTest::addColumn<NummernSchema>("schema");
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<QString>("lizenz");
    QTest::addColumn<QString>("nummer");

    QStringList eins_bis_zehn;
    for (int nr = 1; nr <= 10; ++nr)
        eins_bis_zehn << QString::number(nr);
    QTest::newRow("fortlaufend frei") << NummernSchema::Fortlaufend << eins_bis_zehn << "" << "11";
    QTest::newRow("fortlaufend 11 vergeben")
        << NummernSchema::Fortlaufend << (QStringList(eins_bis_zehn) << "11") << "" << "12";
    // Nine numbers plus 117 keep the count at 10, so the start 117 is itself taken and the search
    // goes on to 18.
    QStringList zehnMitStart = eins_bis_zehn.mid(0, 9) << "117";
    QTest::newRow("9er: Start vergeben") << NummernSchema::Neunerschritte << zehnMitStart << "" << "18";
    QTest::newRow("9er: Start und 18 vergeben")
        << NummernSchema::Neunerschritte << (eins_bis_zehn.mid(0, 8) << "117" << "18") << "" << "27";
    QTest::newRow("automatisch frei") << NummernSchema::Automatisch << QStringList{"1"} << "123456" << "1012345641";
    QTest::newRow("automatisch zweimal vergeben")
        << NummernSchema::Automatisch << QStringList{"1012345641", "1092345712"} << "123456" << "1092345809";
}

void TstNeueNummer::freieNummer()
{
    QFETCH(NummernSchema, schema);
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, lizenz);
    QFETCH(QString, nummer);
    // The numbers from the row are written as existing shooters and are not passed as the previous
    // number; the search has to find them in the database.
    schuetzenMitNummern(vorhanden);
    // Confirms that init left the table empty, so the count passed below is the row's own count.
    QCOMPARE(AnzahlSchuetzen(m_db.db()), vorhanden.size());
    // The previous number is empty and the age is 35, so the age digit of the automatic rows is 0.
    QCOMPARE(FreieSchuetzenNummer(m_db.db(), schema, {}, lizenz, AnzahlSchuetzen(m_db.db()), 35), nummer);
}

// The expected links are the trimmed address without its trailing slash, then /s/, the number, a
// dash and two check digits taken from the digits read right to left.
void TstNeueNummer::schuetzenLink_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("link");
    const QString adresse = QStringLiteral("https://resultate.festname.ch");
    // By hand: 9001 read from the right is 1009; 1009 mod 97 = 39; 3900 mod 97 = 20; 97 - 20 = 77.
    QTest::newRow("fortlaufend") << adresse << "9001" << "https://resultate.festname.ch/s/9001-77";
    QTest::newRow("automatisch") << adresse << "1012345641" << "https://resultate.festname.ch/s/1012345641-68";
    // The check is 97 minus a remainder from 0 to 96, so it ranges from 01 to 97, and 97 is a
    // valid result.
    QTest::newRow("andere automatische") << adresse << "1090000155" << "https://resultate.festname.ch/s/1090000155-97";
    // Digit 7: 7 mod 97 is 7, 700 mod 97 is 21, and 97 - 21 gives 76.
    QTest::newRow("eine Ziffer") << adresse << "7" << "https://resultate.festname.ch/s/7-76";
    // Twenty digits is the longest number accepted; the 21-digit row below expects an empty link.
    QTest::newRow("20 Ziffern") << adresse << "12345678901234567890"
                                << "https://resultate.festname.ch/s/12345678901234567890-59";
    QTest::newRow("Schrägstrich und Blanks") << " http://192.168.1.20:8080/ " << "9001"
                                             << "http://192.168.1.20:8080/s/9001-77";
    QTest::newRow("mit Ordner") << "https://festname.ch/resultate/" << "7" << "https://festname.ch/resultate/s/7-76";
    // An empty result means no link. That happens for a missing address, an address without http
    // or https, an address with a query, letters in the number, a number that is too long, or an
    // empty number.
    QTest::newRow("ohne Adresse") << "" << "9001" << "";
    QTest::newRow("ohne Schema") << "resultate.festname.ch" << "9001" << "";
    QTest::newRow("mit Abfrage") << "https://festname.ch/?seite=1" << "9001" << "";
    QTest::newRow("Buchstaben") << adresse << "A12" << "";
    QTest::newRow("21 Ziffern") << adresse << "123456789012345678901" << "";
    QTest::newRow("leere Nummer") << adresse << "" << "";
}

void TstNeueNummer::schuetzenLink()
{
    QFETCH(QString, adresse);
    QFETCH(QString, nr);
    QFETCH(QString, link);
    QCOMPARE(SchuetzenLink(adresse, nr), link);
    // The last path segment must give back the exact number, so every link built here can also be
    // read back.
    if (!link.isEmpty())
        QCOMPARE(NummerAusLink(link.section(QLatin1Char('/'), -1)), nr);
}

// Every changed digit and every swap of two neighbours is refused, as are
// malformed endings; the number as printed is accepted.
void TstNeueNummer::linkVerweigertTippfehler()
{
    // Covers a ten-digit automatic number, a nine-step number and a sequential one.
    for (const QString& nr : {QStringLiteral("1012345641"), QStringLiteral("117"), QStringLiteral("9001")}) {
        const QString pruefung = LinkPruefZiffern(nr);
        QCOMPARE(NummerAusLink(nr + QLatin1Char('-') + pruefung), nr);
        int verweigert = 0;
        for (int i = 0; i < nr.size(); ++i) {
            for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
                QString falsch = nr;
                falsch[i] = QLatin1Char(ziffer);
                if (falsch == nr)
                    continue;
                QVERIFY2(NummerAusLink(falsch + QLatin1Char('-') + pruefung).isEmpty(), qPrintable(falsch));
                ++verweigert;
            }
            // Swapping two equal neighbours leaves the number as it was, so only differing pairs
            // are tried.
            if (i + 1 < nr.size() && nr[i] != nr[i + 1]) {
                QString getauscht = nr;
                std::swap(getauscht[i], getauscht[i + 1]);
                QVERIFY2(NummerAusLink(getauscht + QLatin1Char('-') + pruefung).isEmpty(), qPrintable(getauscht));
                ++verweigert;
            }
        }
        // Each position has nine other digits, so the substitutions alone reach 9 times the
        // length, and swaps only add to it.
        QVERIFY(verweigert >= 9 * nr.size());
    }
    // Refused: a check with one or three digits, a missing check or number, trailing or leading
    // characters, a wrong check, and extra leading zeros before a correct one.
    for (const char* teil : {"9001-7", "9001-077", "9001", "9001-", "-77", "9001-77x", "+9001-77", " 9001-77",
                             "9001-76", "0009001-77"})
        QVERIFY2(NummerAusLink(QString::fromLatin1(teil)).isEmpty(), teil);
}

QTEST_GUILESS_MAIN(TstNeueNummer)
#include "tst_neuenummer.moc"
