// A club's access code to the registration portal: only a salted hash is
// stored, the code opens its own club only, a reissue or revocation ends the
// old code, and the letter's link carries the code.
#include "TestDatenbank.h"

#include "anmeldung/PortalEinstellungen.h"
#include "anmeldung/PortalZugang.h"

#include <QtTest>

class TstPortalZugang : public QObject
{
    Q_OBJECT

private slots:
    void codeOeffnetNurSeinenVerein();
    void nurDerHashIstGespeichert();
    void geschriebenWieGelesen_data();
    void geschriebenWieGelesen();
    void falscheCodes_data();
    void falscheCodes();
    void neuAusstellenUndWiderrufen();
    void einstellungen();

private:
    TestDatenbank m_db;
};

// stelleAus issues a code for a club given by name and place and returns the code in plain text.
// The two clubs must receive different codes.
void TstPortalZugang::codeOeffnetNurSeinenVerein()
{
    const QString a = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    const QString b = PortalZugang::stelleAus(m_db.db(), QStringLiteral("FSG Bern"), QStringLiteral("Bern"));
    QVERIFY(a != b);
    // The printed form is a decimal access number followed by eight dash-joined groups of four
    // characters. Each character is taken from A–Z or 2–7, giving 32 secret characters in all.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+(-[A-Z2-7]{4}){8}$")).match(a).hasMatch());

    const auto vereinA = PortalZugang::pruefe(m_db.db(), a);
    QVERIFY(vereinA);
    QCOMPARE(vereinA->vereinName, QStringLiteral("SG Au"));
    QCOMPARE(vereinA->vereinOrt, QStringLiteral("Au"));
    // zugangNr takes only the string, with no database. The number it reads before the first dash
    // must equal the access number that pruefe reports for the same code.
    QCOMPARE(PortalZugang::zugangNr(a), std::optional<int>(vereinA->zugangNr));
    QCOMPARE(PortalZugang::pruefe(m_db.db(), b)->vereinName, QStringLiteral("FSG Bern"));

    // Club A's number with club B's secret opens nothing.
    const QString gemischt = a.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-') + b.section(QLatin1Char('-'), 1);
    // pruefe must check the secret against the row of the given number. A secret that is valid for
    // another number must not open anything.
    QVERIFY(!PortalZugang::pruefe(m_db.db(), gemischt));
}

void TstPortalZugang::nurDerHashIstGespeichert()
{
    const QString code = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SV Olten"), QStringLiteral("Olten"));
    // section(…, 1) takes everything after the first dash. Removing the remaining seven dashes
    // leaves the 32-character secret as one run, e.g. ABCDEFGH… for ABCD-EFGH-….
    const QString geheimnis = code.section(QLatin1Char('-'), 1).remove(QLatin1Char('-'));
    // Salt and hash are joined into one string so a single search covers both columns. The secret
    // may appear in neither of them, in any letter case.
    const QString gespeichert = m_db.wert(QStringLiteral("SELECT Salz || CodeHash FROM PortalZugaenge "
                                                         "WHERE VereinName = 'SV Olten'")).toString();
    QVERIFY(!gespeichert.contains(geheimnis, Qt::CaseInsensitive));
    // The stored hash has a fixed width of 64 characters.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT CHAR_LENGTH(CodeHash) FROM PortalZugaenge WHERE VereinName = 'SV Olten'")).toInt(), 64);
}

void TstPortalZugang::geschriebenWieGelesen_data()
{
    // art chooses how the issued code is altered before pruefe. 0 leaves it as printed, 1
    // lower-cases it, 2 drops the dashes inside the secret, and 3 pads with blanks around each
    // dash plus a leading blank and a trailing newline.
    QTest::addColumn<int>("art");
    QTest::newRow("wie gedruckt") << 0;
    QTest::newRow("klein") << 1;
    QTest::newRow("ohne Bindestriche im Geheimnis") << 2;
    QTest::newRow("mit Leerzeichen") << 3;
}

void TstPortalZugang::geschriebenWieGelesen()
{
    QFETCH(int, art);
    const QString code = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    QString getippt = code;
    if (art == 1)
        getippt = code.toLower();
    else if (art == 2)
        getippt = code.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-') + code.section(QLatin1Char('-'), 1).remove(QLatin1Char('-'));
    else if (art == 3)
        getippt = QStringLiteral(" ") + QString(code).replace(QLatin1Char('-'), QStringLiteral(" - ")) + QStringLiteral("\n");
    // Every variant must be accepted as typed and open SG Au.
    QCOMPARE(PortalZugang::pruefe(m_db.db(), getippt)->vereinName, QStringLiteral("SG Au"));
}

void TstPortalZugang::falscheCodes_data()
{
    // Each row must be rejected by pruefe.
    QTest::addColumn<QString>("code");
    QTest::newRow("leer") << QString();
    QTest::newRow("nur Nummer") << QStringLiteral("1");
    // A well-formed code whose number is expected to have no row.
    QTest::newRow("unbekannte Nummer") << QStringLiteral("999-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA");
    // Only two groups of four, so the secret is too short.
    QTest::newRow("zu kurz") << QStringLiteral("1-AAAA-AAAA");
    // '0' lies outside the digits 2–7, so the last group fails although its length is right.
    QTest::newRow("fremde Zeichen") << QStringLiteral("1-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAA0");
    // A quote in the input must not change the lookup; pruefe has to return nothing.
    QTest::newRow("SQL") << QStringLiteral("1' OR '1'='1");
}

void TstPortalZugang::falscheCodes()
{
    QFETCH(QString, code);
    // A real code exists, so a rejection cannot come from an empty table alone.
    PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    QVERIFY(!PortalZugang::pruefe(m_db.db(), code));
}

void TstPortalZugang::neuAusstellenUndWiderrufen()
{
    const QString alt = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    // Issuing again for the same club keeps the access number but replaces the secret, so the
    // earlier code stops working.
    const QString neu = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    QVERIFY(!PortalZugang::pruefe(m_db.db(), alt));
    QVERIFY(PortalZugang::pruefe(m_db.db(), neu));
    QCOMPARE(PortalZugang::zugangNr(alt), PortalZugang::zugangNr(neu));

    // Revoking ends the current code. A later issue works again and still leaves exactly one row
    // for the club.
    PortalZugang::widerrufe(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    QVERIFY(!PortalZugang::pruefe(m_db.db(), neu));
    const QString wieder = PortalZugang::stelleAus(m_db.db(), QStringLiteral("SG Au"), QStringLiteral("Au"));
    QVERIFY(PortalZugang::pruefe(m_db.db(), wieder));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM PortalZugaenge WHERE VereinName = 'SG Au'")).toInt(), 1);
}

void TstPortalZugang::einstellungen()
{
    // With nothing stored yet, lese must yield settings under which the portal is open now.
    QVERIFY(PortalEinstellungen::lese(m_db.db()).offen(QDateTime::currentDateTime()));

    PortalEinstellungen einstellungen;
    einstellungen.anmeldeschluss = QDateTime(QDate(2027, 5, 1), QTime(18, 0));
    // The address has a trailing blank. The link checked below shows it trimmed and joined to the
    // path anmeldung without a doubled slash.
    einstellungen.portalAdresse = QStringLiteral("https://anmeldung.example.ch/ ");
    einstellungen.schreibe(m_db.db());
    // Writing twice must update the single settings row, not add a second one; the COUNT at the
    // end checks this.
    einstellungen.schreibe(m_db.db());

    const auto gelesen = PortalEinstellungen::lese(m_db.db());
    QCOMPARE(gelesen.anmeldeschluss, einstellungen.anmeldeschluss);
    // The deadline is inclusive: the portal is open at exactly 18:00 and closed from 18:01.
    QVERIFY(gelesen.offen(QDateTime(QDate(2027, 5, 1), QTime(18, 0))));
    QVERIFY(!gelesen.offen(QDateTime(QDate(2027, 5, 1), QTime(18, 1))));
    // The code goes into the query string percent-encoded, so 7-AB+C becomes 7-AB%2BC.
    QCOMPARE(gelesen.anmeldeLink(QStringLiteral("7-AB+C")),
             QStringLiteral("https://anmeldung.example.ch/anmeldung?code=7-AB%2BC"));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM PortalEinstellungen")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TstPortalZugang)
#include "tst_portalzugang.moc"
