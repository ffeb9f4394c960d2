/*
 * Checks how SprachTabelle loads a language table from a folder. Each test writes SPRACH_TABELLE
 * files into a QTemporaryDir, builds a table on that folder and calls LadeSprachTabelle with a
 * language code. It then reads single entries by their one-based number through eintrag, reads
 * them with a fallback text through text, and reads the load's message through meldung. The cases
 * cover which file a code picks, missing, short, overlong and damaged files, line endings and
 * 8-bit or UTF-8 text, and how the delivered tables fill entries that an older table lacks.
 */
#include "text/SprachTabelle.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed open makes QVERIFY return from this helper only, so the calling test runs on with no
// file written.
void schreibeDatei(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt)
{
    QFile datei(ordner.filePath(name));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Builds anzahl lines ending in CRLF, so entry nr reads "Zeile nr"; zeilen(2) gives "Zeile
// 1\r\nZeile 2\r\n".
QByteArray zeilen(int anzahl)
{
    QByteArray inhalt;
    for (int i = 1; i <= anzahl; ++i)
        inhalt += "Zeile " + QByteArray::number(i) + "\r\n";
    return inhalt;
}

} // namespace

class TstSprachTabelle : public QObject
{
    Q_OBJECT

private slots:
    void dateiNachCode_data();
    void dateiNachCode();
    void fehlendeDateiGibtLeereTabelle();
    void ladenErsetztAlleEintraege();
    void zeilenNachDemEndeIgnoriert();
    void alteTabelleNimmtNeueEintraegeGeliefert_data();
    void alteTabelleNimmtNeueEintraegeGeliefert();
    void kurzeDateiLaesstRestLeer();
    void leereZeileBehaeltEingebautenText();
    void zeileWirdGanzGenommen();
    void kodierung_data();
    void kodierung();
    void eintragAusserhalbDesBereichs();
    void setzeEintrag();
    void mitgelieferteTabelleGeladen();
    void beschaedigteTabelle_data();
    void beschaedigteTabelle();
};

// Code 1 and every code but 2 and 3 read the German file; the code stays as given.
void TstSprachTabelle::dateiNachCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erste");
    QTest::newRow("0") << 0 << "Deutsch";
    QTest::newRow("1") << 1 << "Deutsch";
    QTest::newRow("2") << 2 << "Français";
    QTest::newRow("3") << 3 << "Italiano";
    QTest::newRow("7") << 7 << "Deutsch";
}

void TstSprachTabelle::dateiNachCode()
{
    QFETCH(int, code);
    QFETCH(QString, erste);
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), "Deutsch\r\n");
    // The literal is split after \xe7 because a hex escape takes every hex digit that follows, and
    // 'a' is one; the byte is read as 8-bit text and gives "Français".
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), "Fran\xe7" "ais\r\n");
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.ITA"), "Italiano\r\n");
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(code);
    QCOMPARE(tabelle.eintrag(1), erste);
    QCOMPARE(tabelle.sprachCode(), code);
}

void TstSprachTabelle::fehlendeDateiGibtLeereTabelle()
{
    QTemporaryDir ordner;
    SprachTabelle tabelle(ordner.path());
    // With no file, the code is still taken and every entry is empty, so text returns the fallback
    // it is given.
    tabelle.LadeSprachTabelle(2);
    QCOMPARE(tabelle.sprachCode(), 2);
    for (int nr = 1; nr <= SprachTabelle::anzahlEintraege; ++nr)
        QVERIFY(tabelle.eintrag(nr).isEmpty());
    QCOMPARE(tabelle.text(354, QStringLiteral("Name")), QStringLiteral("Name"));
}

void TstSprachTabelle::ladenErsetztAlleEintraege()
{
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), zeilen(10));
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(2);
    // An entry set by hand is not kept either: the next load, here of a missing file, empties
    // entries 10 and 461 alike.
    tabelle.setzeEintrag(461, QStringLiteral("Alle Schützen"));
    QCOMPARE(tabelle.eintrag(10), QStringLiteral("Zeile 10"));
    tabelle.LadeSprachTabelle(1); // no German file
    QVERIFY(tabelle.eintrag(10).isEmpty());
    QVERIFY(tabelle.eintrag(461).isEmpty());
}

void TstSprachTabelle::zeilenNachDemEndeIgnoriert()
{
    constexpr int letzter = SprachTabelle::anzahlEintraege;
    QTemporaryDir ordner;
    // There are 100 lines more than there are entries; line letzter becomes the last entry, and
    // the lines after it are dropped without a message.
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), zeilen(letzter + 100));
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    QCOMPARE(tabelle.eintrag(1), QStringLiteral("Zeile 1"));
    QCOMPARE(tabelle.eintrag(letzter), QStringLiteral("Zeile %1").arg(letzter));
    QVERIFY(tabelle.eintrag(letzter + 1).isEmpty());
}

void TstSprachTabelle::alteTabelleNimmtNeueEintraegeGeliefert_data()
{
    QTest::addColumn<int>("zeilenDerTabelle");
    QTest::addColumn<QString>("ersterNeuer");
    QTest::newRow("800 Einträge") << 800 << QStringLiteral("Fr. passe");
    QTest::newRow("1000 Einträge") << 1000 << QStringLiteral("Cible");
}

void TstSprachTabelle::alteTabelleNimmtNeueEintraegeGeliefert()
{
    // A festival's own table from the time of 800 or of 1000 entries keeps its
    // texts and shows the newer ones in its language, not in German.
    QFETCH(int, zeilenDerTabelle);
    QFETCH(QString, ersterNeuer);
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), zeilen(zeilenDerTabelle));
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(2);
    // A table that simply ends at 800 or 1000 lines is not reported as damaged.
    QCOMPARE(tabelle.meldung(), QString());
    QCOMPARE(tabelle.eintrag(zeilenDerTabelle), QStringLiteral("Zeile %1").arg(zeilenDerTabelle));
    QCOMPARE(tabelle.eintrag(zeilenDerTabelle + 1), ersterNeuer);
    // The delivered list is zero-based, so entry nr is at index nr - 1.
    const QStringList geliefert = SprachTabelle::geliefert(2);
    for (int nr = zeilenDerTabelle + 1; nr <= SprachTabelle::anzahlEintraege; ++nr)
        QCOMPARE(tabelle.eintrag(nr), geliefert.at(nr - 1));
    // A shorter table leaves its own range empty, as before.
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), zeilen(10));
    tabelle.LadeSprachTabelle(2);
    // With 10 lines, entry 11 stays empty, yet entry zeilenDerTabelle + 1 still shows the
    // delivered text, so the delivered range does not begin right after the file's last line.
    QVERIFY(tabelle.eintrag(11).isEmpty());
    QCOMPARE(tabelle.eintrag(zeilenDerTabelle + 1), ersterNeuer);
}

void TstSprachTabelle::kurzeDateiLaesstRestLeer()
{
    QTemporaryDir ordner;
    // A last line without a line break is still taken as entry 2.
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), "eins\r\nzwei");
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    QCOMPARE(tabelle.eintrag(2), QStringLiteral("zwei"));
    QVERIFY(tabelle.eintrag(3).isEmpty());
    QCOMPARE(tabelle.text(3, QStringLiteral("eingebaut")), QStringLiteral("eingebaut"));
}

void TstSprachTabelle::leereZeileBehaeltEingebautenText()
{
    // The blank line is entry 354, so "Prénom" (8-bit é) stays entry 355; an empty entry lets text
    // fall back to the built-in "Name".
    QByteArray inhalt = zeilen(353);
    inhalt += "\r\nPr\xe9nom\r\n";
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), inhalt);
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(2);
    QVERIFY(tabelle.eintrag(354).isEmpty());
    QCOMPARE(tabelle.text(354, QStringLiteral("Name")), QStringLiteral("Name"));
    QCOMPARE(tabelle.text(355, QStringLiteral("Vorname")), QStringLiteral("Prénom"));
}

void TstSprachTabelle::zeileWirdGanzGenommen()
{
    QTemporaryDir ordner;
    // Spaces, tabs, ';' and '#' are kept as they are: nothing is trimmed or read as a comment, and
    // the blank second line stays an empty entry.
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), "  Name ; # x  \r\n\r\n\tTab\r\n");
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    QCOMPARE(tabelle.eintrag(1), QStringLiteral("  Name ; # x  "));
    QVERIFY(tabelle.eintrag(2).isEmpty());
    QCOMPARE(tabelle.eintrag(3), QStringLiteral("\tTab"));
}

void TstSprachTabelle::kodierung_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("eintrag1");
    QTest::addColumn<QString>("eintrag2");
    // In Windows-1252, byte 0x80 is the euro sign, and 0xFC, 0xF6 and 0xE4 are ü, ö and ä.
    QTest::newRow("Windows-1252") << QByteArray("Sch\xfctze l\xf6schen\r\nEintr\xe4ge \x80\r\n")
                                  << "Schütze löschen" << "Einträge €";
    QTest::newRow("UTF-8") << QByteArray("Schütze löschen\r\nEinträge €\r\n")
                           << "Schütze löschen" << "Einträge €";
    // The byte order mark is dropped and does not show in entry 1.
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xef\xbb\xbfSchütze löschen\r\nEinträge €\r\n")
                                   << "Schütze löschen" << "Einträge €";
    QTest::newRow("nur LF") << QByteArray("Sch\xfctze l\xf6schen\nEintr\xe4ge \x80\n")
                            << "Schütze löschen" << "Einträge €";
    // The line holds a valid UTF-8 pair and a lone 8-bit byte, so the whole line is read as 8-bit
    // and C3 A4 becomes "Ã¤".
    QTest::newRow("UTF-8-Folge und 8 Bit gemischt") << QByteArray("\xc3\xa4 \xe4\r\nx\r\n")
                                                    << "Ã¤ ä" << "x";
    // One 8-bit line leaves the UTF-8 lines of the file as they are.
    QTest::newRow("UTF-8-Zeile und 8-Bit-Zeile") << QByteArray("Schütze löschen\r\nEintr\xe4ge \x80\r\n")
                                                 << "Schütze löschen" << "Einträge €";
}

void TstSprachTabelle::kodierung()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, eintrag1);
    QFETCH(QString, eintrag2);
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), inhalt);
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    QCOMPARE(tabelle.eintrag(1), eintrag1);
    QCOMPARE(tabelle.eintrag(2), eintrag2);
}

void TstSprachTabelle::eintragAusserhalbDesBereichs()
{
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.DEU"), zeilen(SprachTabelle::anzahlEintraege));
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    // Numbers below 1 or above anzahlEintraege give an empty entry, and text gives its fallback.
    QVERIFY(tabelle.eintrag(0).isEmpty());
    QVERIFY(tabelle.eintrag(-1).isEmpty());
    QVERIFY(tabelle.eintrag(SprachTabelle::anzahlEintraege + 1).isEmpty());
    QCOMPARE(tabelle.text(0, QStringLiteral("eingebaut")), QStringLiteral("eingebaut"));
}

void TstSprachTabelle::setzeEintrag()
{
    QTemporaryDir ordner;
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(1);
    tabelle.setzeEintrag(461, QStringLiteral("Alle Schützen"));
    // Setting an entry past the last number is ignored and adds nothing.
    tabelle.setzeEintrag(SprachTabelle::anzahlEintraege + 1, QStringLiteral("verworfen"));
    QCOMPARE(tabelle.eintrag(461), QStringLiteral("Alle Schützen"));
    QVERIFY(tabelle.eintrag(SprachTabelle::anzahlEintraege + 1).isEmpty());
}

void TstSprachTabelle::mitgelieferteTabelleGeladen()
{
    // The delivered table, and one with its own words in an entry, load as they stand.
    QFile geliefert(QStringLiteral(DATEN_ORDNER "/SPRACH_TABELLE.FRA"));
    QVERIFY(geliefert.open(QIODevice::ReadOnly));
    const QByteArray inhalt = geliefert.readAll();
    QList<QByteArray> eigene = inhalt.split('\n');
    // Index 303 is entry 304; the CR is kept so that the line still ends in CRLF like the rest of
    // the file.
    eigene[303] = "Tireur\r";
    QTemporaryDir ordner;
    for (const QByteArray& tabelle : {inhalt, eigene.join('\n')}) {
        schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), tabelle);
        SprachTabelle sprache(ordner.path());
        sprache.LadeSprachTabelle(2);
        QCOMPARE(sprache.meldung(), QString());
        QCOMPARE(sprache.eintrag(354), QStringLiteral("Nom"));
        // The unchanged file shows the delivered entry 304, and the edited one shows its own word;
        // entry 354 reads "Nom" in both.
        QCOMPARE(sprache.eintrag(304), tabelle == inhalt ? SprachTabelle::geliefert(2).at(303) : QStringLiteral("Tireur"));
    }
}

// Copies of the delivered table damaged as files are damaged: each is
// refused with its file and line named, and the delivered texts are used.
void TstSprachTabelle::beschaedigteTabelle_data()
{
    QFile datei(QStringLiteral(DATEN_ORDNER "/SPRACH_TABELLE.FRA"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray gut = datei.readAll();
    const QList<QByteArray> zeilen = gut.split('\n');
    // Returns the delivered file with the line at this zero-based index removed, so every later
    // entry moves up by one.
    const auto ohne = [&](int index) {
        QList<QByteArray> z = zeilen;
        z.removeAt(index);
        return z.join('\n');
    };
    // Returns the delivered file with the given line inserted before this zero-based index, so
    // every later entry moves down by one.
    const auto mit = [&](int index, const QByteArray& zeile) {
        QList<QByteArray> z = zeilen;
        z.insert(index, zeile);
        return z.join('\n');
    };
    QByteArray utf16;
    for (const char c : gut)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("genannt");
    QTest::newRow("Zeile fehlt") << ohne(353) << "SPRACH_TABELLE.FRA, Zeile 354:";
    QTest::newRow("Leerzeile eingefügt") << mit(300, "\r") << "SPRACH_TABELLE.FRA, Zeile 305:";
    QTest::newRow("nur CR") << QByteArray(gut).replace("\r\n", "\r") << "SPRACH_TABELLE.FRA, Zeile 1:";
    QTest::newRow("UTF-16") << utf16 << "SPRACH_TABELLE.FRA, Zeile 1:";
    // The length argument keeps the embedded NUL; without it, the constructor would stop at the
    // NUL and give only "Nom".
    QTest::newRow("NUL") << mit(400, QByteArray("Nom\0\r", 5)) << "SPRACH_TABELLE.FRA, Zeile 401:";
    QTest::newRow("leer") << QByteArray() << "SPRACH_TABELLE.FRA ist leer";
}

void TstSprachTabelle::beschaedigteTabelle()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, genannt);
    QTemporaryDir ordner;
    schreibeDatei(ordner, QStringLiteral("SPRACH_TABELLE.FRA"), inhalt);
    SprachTabelle tabelle(ordner.path());
    tabelle.LadeSprachTabelle(2);
    // The message names the file and the first line found wrong, or says the file is empty.
    QVERIFY2(tabelle.meldung().contains(genannt), qPrintable(tabelle.meldung()));
    // In the language of the table, from its delivered copy.
    QVERIFY2(tabelle.meldung().startsWith(QStringLiteral("La table des langues")), qPrintable(tabelle.meldung()));
    const QStringList geliefert = SprachTabelle::geliefert(2);
    QCOMPARE(geliefert.size(), SprachTabelle::anzahlEintraege);
    // After a refusal, every entry holds the delivered text of the same language.
    for (int nr = 1; nr <= SprachTabelle::anzahlEintraege; ++nr)
        QCOMPARE(tabelle.eintrag(nr), geliefert.at(nr - 1));
    // The next load of a table that fits says nothing.
    tabelle.LadeSprachTabelle(1);
    QCOMPARE(tabelle.meldung(), QString());
}

QTEST_APPLESS_MAIN(TstSprachTabelle)
#include "tst_sprachtabelle.moc"
