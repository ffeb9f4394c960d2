// The results server on the demo festival, as browsers and club websites
// reach it: the rankings in the order and columns of the office's list
// formats, the pages in the festival's language, bad input, values shown as
// text, a festival that cannot be opened, and a result saved at the desk
// announced to the open pages within two seconds.
#include "AnzeigeTestHilfen.h"
#include "DruckTestHilfen.h"
#include "StichTestHilfen.h"
#include "SkriptDialoge.h"

#include "start/DemoFest.h"

#include "db/Database.h"
#include "db/SqlQuery.h"
#include "liste/ListenSortierung.h"
#include "regeln/SchuetzenLink.h"
#include "settings/FConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {

QJsonObject alsJson(const HttpAntwort& antwort)
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(antwort.inhalt).object();
}

// The rows of every page of a ranking, in order.
QJsonArray alleZeilen(const LaufendeAnzeigetafel& server, const QString& pfad)
{
    QJsonArray zeilen;
    // Starting at 1 and taking "seiten" from each page read, the loop fetches as many pages as the
    // server reports. An answer without "seiten" gives 0, and the loop ends after the first page.
    int seiten = 1;
    for (int seite = 1; seite <= seiten; ++seite) {
        const QJsonObject liste = alsJson(server.holen(pfad + QStringLiteral("?seite=%1").arg(seite)));
        seiten = liste.value("seiten").toInt();
        for (const QJsonValue& zeile : liste.value("zeilen").toArray())
            zeilen.append(zeile);
    }
    return zeilen;
}

} // namespace

class TstAnzeigetafel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ranglisteInFormatOrdnung();
    void seiten_data();
    void seiten();
    void werteAlsText();
    void gepackt();
    void suchwerteGebunden_data();
    void suchwerteGebunden();
    void beschaedigteKonfiguration();
    void ohneDatenbank();
    void adresse_data();
    void adresse();
    void veroeffentlichen();
    void pdf_data();
    void pdf();
    void gespeichertesResultatLive();
    void nurGeaenderteRanglisteNeu();
    void gruppenNachMeldungNeu();
    void stoppSignal();
    void stoppWaehrendVorbereitung();
    void vieleAdressenBehaltenKeinenSpeicher();
    void stilleVerbindungenBlockierenNichts();
    void mitgliederOhneFremdeTitel();
    void schuetzenSeiteBeschriftet();

private:
    // Runs the query and gives the first column of its first row as text, or an empty string when
    // there is no row.
    QString wert(const QString& sql);
    // Replaces each {name} in the text with the festival value stored under that name,
    // percent-encoded when kodiert is set.
    QString mitWerten(QString text, bool kodiert) const;

    QTemporaryDir m_ordner;
    // The demo festival's values, keyed by the names that the test data use in braces.
    QMap<QString, QString> m_werte;
    // Counted after shooter 9001 has been added, so the count includes that shooter.
    int m_anzahlSchuetzen = 0;
    SkriptDialoge m_dialoge;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<LaufendeAnzeigetafel> m_server;
};

QString TstAnzeigetafel::wert(const QString& sql)
{
    SqlQuery abfrage(*m_db);
    abfrage.add(sql);
    abfrage.open();
    return abfrage.next() ? abfrage.value(0).toString() : QString();
}

void TstAnzeigetafel::initTestCase()
{
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
    m_db->open();
    // Shooter 9001 has markup as a name and an ampersand in the club name. werteAlsText and
    // veroeffentlichen check that both appear as text.
    m_db->execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {QStringLiteral("9001"), QStringLiteral("<script>alert(1)</script>"), QStringLiteral("Eva"),
                   QStringLiteral("Bern"), QStringLiteral("Feldschützen & Co"), QString()});
    // Art, category and name come from the same group, the one with the highest result.
    m_werte = {{"stich2", wert("SELECT StichName FROM StichDefinitionen WHERE StichNr = 2")},
               {"art", wert("SELECT FIRST 1 GruppenArtG FROM Gruppen WHERE ResultatG > 0 ORDER BY ResultatG DESC")},
               {"kategorie", wert("SELECT FIRST 1 KategorieG FROM Gruppen WHERE ResultatG > 0 ORDER BY ResultatG DESC")},
               {"gruppe", wert("SELECT FIRST 1 GruppenNameG FROM Gruppen WHERE ResultatG > 0 ORDER BY ResultatG DESC")},
               {"vereinsstich", wert("SELECT FIRST 1 StichName FROM SFVereinsWettkampf WHERE Teilnehmer > 0")},
               {"festTitel", wert("SELECT ParText FROM AllgEinstellungen WHERE ParParameter = 'Ranglistentitel 1'")}};
    // A member of that same leading group. Its pages must name the group.
    m_werte["mitglied"] = wert("SELECT FIRST 1 SchuetzeNrGS FROM GruppenSchuetzen WHERE GruppenNameGS = "
                               "(SELECT FIRST 1 GruppenNameG FROM Gruppen WHERE ResultatG > 0 ORDER BY ResultatG DESC)");
    m_werte["mitgliedName"] = wert("SELECT Name FROM SFSchuetzen WHERE Nr = (SELECT FIRST 1 SchuetzeNrGS FROM "
                                   "GruppenSchuetzen WHERE GruppenNameGS = (SELECT FIRST 1 GruppenNameG FROM Gruppen "
                                   "WHERE ResultatG > 0 ORDER BY ResultatG DESC))");
    // Each value must have been found, since an empty one would leave holes in the paths and the
    // expected texts.
    for (auto it = m_werte.cbegin(); it != m_werte.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    m_anzahlSchuetzen = wert("SELECT COUNT(*) FROM SFSchuetzen").toInt();
    // A French festival: its pages speak French.
    FConfig konfiguration = FConfig::lese(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")));
    konfiguration.sprachCode = 2;
    QVERIFY(konfiguration.schreibe(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT"))));
    // The French table is copied into the festival folder that the server is started on.
    QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/SPRACH_TABELLE.FRA"),
                        QDir(m_ordner.path()).filePath(QStringLiteral("SPRACH_TABELLE.FRA"))));
    // The server starts only after the language has been changed, so it reads the French setting.
    m_server = std::make_unique<LaufendeAnzeigetafel>(m_ordner.path());
    QVERIFY(m_server->laeuft());
}

void TstAnzeigetafel::cleanupTestCase()
{
    m_server.reset();
}

void TstAnzeigetafel::ranglisteInFormatOrdnung()
{
    const QJsonObject liste = alsJson(m_server->holen(QStringLiteral("/api/stich/1")));
    // The list format's column headings, in French.
    QCOMPARE(liste.value("spalten").toArray().toVariantList(),
             (QVariantList{"Rang", "Nom Prénom", "Année", "Société", "Arme", "Résultat", "Coup prof.", "Dist.",
                           "Fr."}));
    // The rows of the list's own query in the order its format's sort elements give.
    SqlQuery erwartet(*m_db);
    erwartet.add(QStringLiteral("SELECT * FROM Standblatt1 WHERE Resultat1 > 0"));
    erwartet.add(leseSortierKlausel(*m_db, QStringLiteral("Schuetzen"), QStringLiteral("Rangliste Stich 1"),
                                    u"Listenzeile", QStringLiteral("ORDER BY "),
                                    {QStringLiteral("Nr"), QStringLiteral("DoppelNr1")}));
    erwartet.open();
    // A page holds a hundred rows; they follow on the next pages.
    QVERIFY(liste.value("zeilen").toArray().size() <= 100);
    const QJsonArray zeilen = alleZeilen(*m_server, QStringLiteral("/api/stich/1"));
    int nr = 0;
    while (erwartet.next()) {
        // Rows are taken by position in the joined pages, and each must have the rank of its
        // position, starting at 1.
        const QJsonArray zellen = zeilen.at(nr).toObject().value("zellen").toArray();
        ++nr;
        QCOMPARE(zellen.at(0).toString(), QString::number(nr));
        QCOMPARE(zellen.at(1).toString(), erwartet.value("Name").toString() + ' ' + erwartet.value("Vorname").toString());
        // The result is shown with no decimals, so a stored value is compared as a whole number.
        QCOMPARE(zellen.at(5).toString(), QString::number(erwartet.value("Resultat1").toDouble(), 'f', 0));
    }
    QVERIFY(nr > 50);
    // No rows beyond those of the list's own query.
    QCOMPARE(zeilen.size(), nr);
}

void TstAnzeigetafel::seiten_data()
{
    // {name} stands for a value of the demo festival (see wert()).
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("Übersicht") << "/" << 200 << "Classement individuel";
    // The overview's title starts with the festival's own title followed by a dash.
    QTest::newRow("Übersicht nennt das Fest") << "/" << 200 << "{festTitel} – ";
    // The delivered format's titles, heads and footer in the festival's language.
    QTest::newRow("Rangliste") << "/stich/2" << 200 << "Classement {stich2}";
    QTest::newRow("Rangliste Fuss") << "/stich/2" << 200 << "Imprimé le";
    QTest::newRow("Gruppen Titel") << "/gruppen?art={art}&kategorie={kategorie}" << 200 << "Classement des groupes ";
    QTest::newRow("Gruppen") << "/gruppen?art={art}&kategorie={kategorie}" << 200 << "{gruppe}";
    QTest::newRow("Vereine") << "/vereine?stich={vereinsstich}" << 200 << "Classement des sociétés {vereinsstich}";
    QTest::newRow("Schütze") << "/schuetze/{mitglied}" << 200 << "{gruppe}";
    // A search for the member's surname links to that member's page.
    QTest::newRow("Suche") << "/suche?q={mitgliedName}" << 200 << "/schuetze/{mitglied}";
    QTest::newRow("Suche ohne Treffer") << "/suche?q=Zzyzx" << 200 << "Aucun tireur trouvé.";
    QTest::newRow("Suchknopf mit Wort") << "/suche?q=x" << 200 << "<button>Chercher</button>";
    QTest::newRow("Kiosk") << "/kiosk" << 200 << "/stich/1";
    QTest::newRow("JSON") << "/api/schuetze/{mitglied}" << 200 << "\"gruppe\":\"{gruppe}\"";
    QTest::newRow("unbekannter Pfad") << "/gibt/es/nicht" << 404 << "Page introuvable";
    QTest::newRow("unbekannter Schütze") << "/schuetze/424242" << 404 << "Page introuvable";
    QTest::newRow("Stich ausserhalb 1 bis 5") << "/stich/6" << 404 << "Page introuvable";
    // A number of 21 digits is refused with 404.
    QTest::newRow("Nummer zu lang") << "/schuetze/123456789012345678901" << 404 << "Page introuvable";
    QTest::newRow("unbekannte Gruppenart") << "/gruppen?art=x&kategorie=y" << 404 << "Page introuvable";
    QTest::newRow("unbekannter Stich der Vereine") << "/vereine?stich=x" << 404 << "Page introuvable";
    QTest::newRow("JSON unbekannt") << "/api/schuetze/424242" << 404 << "Page introuvable";
    // The code on the shooting card: 9001 with its check digits 77, worked by hand (1009 read from the right).
    QTest::newRow("Code") << "/s/9001-77" << 200 << "Feldschützen & Co";
    QTest::newRow("Code als JSON") << "/api/s/9001-77" << 200 << "\"nr\":\"9001\"";
    QTest::newRow("Code falsche Prüfziffern") << "/s/9001-76" << 404 << "Page introuvable";
    QTest::newRow("Code vertauschte Ziffern") << "/s/9010-77" << 404 << "Page introuvable";
    QTest::newRow("Code unbekannter Schütze") << "/s/424242-34" << 404 << "Page introuvable";
    QTest::newRow("Code ohne Prüfziffern") << "/s/9001" << 404 << "Page introuvable";
    // A code with quotes in it is refused like any other code that does not fit.
    QTest::newRow("Code mit Text") << "/s/9001' OR '1'='1-77" << 404 << "Page introuvable";
}

QString TstAnzeigetafel::mitWerten(QString text, bool kodiert) const
{
    for (auto it = m_werte.cbegin(); it != m_werte.cend(); ++it)
        text.replace('{' + it.key() + '}',
                     kodiert ? QString::fromLatin1(QUrl::toPercentEncoding(it.value())) : it.value());
    return text;
}

void TstAnzeigetafel::seiten()
{
    QFETCH(QString, pfad);
    QFETCH(int, status);
    QFETCH(QString, text);
    const HttpAntwort antwort = m_server->holen(mitWerten(pfad, true));
    QCOMPARE(antwort.status, status);
    const QString erwartet = mitWerten(text, false);
    // The expected text counts as found either HTML-escaped, as in pages, or raw, as in JSON. For
    // example, "Feldschützen & Co" appears in a page as "Feldschützen &amp; Co".
    QVERIFY2(QString::fromUtf8(antwort.inhalt).contains(erwartet.toHtmlEscaped())
                 || QString::fromUtf8(antwort.inhalt).contains(erwartet),
             qPrintable(erwartet));
}

void TstAnzeigetafel::werteAlsText()
{
    // Both the shooter's own page and a list of search hits must show the name as escaped text.
    for (const QString& pfad : {QStringLiteral("/schuetze/9001"), QStringLiteral("/suche?q=script")}) {
        const QString seite = QString::fromUtf8(m_server->holen(pfad).inhalt);
        QVERIFY2(seite.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")), qPrintable(pfad));
        QVERIFY2(!seite.contains(QStringLiteral("<script>alert")), qPrintable(pfad));
        QVERIFY(seite.contains(QStringLiteral("Feldschützen &amp; Co")));
    }
    const QJsonObject json = alsJson(m_server->holen(QStringLiteral("/api/schuetze/9001")));
    // JSON carries the name unchanged, since escaping there is up to the client.
    QCOMPARE(json.value("name").toString(), QStringLiteral("<script>alert(1)</script>"));
}

void TstAnzeigetafel::suchwerteGebunden_data()
{
    QTest::addColumn<QString>("suche");
    QTest::addColumn<int>("treffer");
    // The quotes would widen the query if they were read as SQL. As a search value, nothing
    // matches them.
    QTest::newRow("Hochkomma") << "x' OR '1'='1" << 0;
    QTest::newRow("Kommentar") << "'; DELETE FROM SFSchuetzen; --" << 0;
    // Only shooter 9001 has this number.
    QTest::newRow("Nummer") << "9001" << 1;
    QTest::newRow("sehr lang") << QString(500, QLatin1Char('a')) << 0;
}

void TstAnzeigetafel::suchwerteGebunden()
{
    QFETCH(QString, suche);
    QFETCH(int, treffer);
    const HttpAntwort antwort =
        m_server->holen(QStringLiteral("/api/suche?q=") + QString::fromLatin1(QUrl::toPercentEncoding(suche)));
    QCOMPARE(antwort.status, 200);
    QCOMPARE(alsJson(antwort).value("treffer").toArray().size(), treffer);
    // The festival is untouched.
    SqlQuery anzahl(*m_db);
    anzahl.add(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen"));
    anzahl.open();
    QVERIFY(anzahl.next());
    // The count taken at the start still holds, so the text with DELETE in it was only searched
    // for.
    QCOMPARE(anzahl.value(0).toInt(), m_anzahlSchuetzen);
}

// A damaged FCONFIG.DAT ends the start with the lines that do not fit.
void TstAnzeigetafel::beschaedigteKonfiguration()
{
    QTemporaryDir ordner;
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // The first line holds a word where the language's number is expected.
    datei.write("Deutsch\r\n");
    datei.close();
    QProcess prozess;
    prozess.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ordner"), ordner.path()});
    QVERIFY(prozess.waitForFinished(60000));
    // The start ends with code 1, and the error message names the file, the line and the text that
    // was read.
    QCOMPARE(prozess.exitCode(), 1);
    const QString meldung = QString::fromUtf8(prozess.readAllStandardError());
    QVERIFY2(meldung.contains(QStringLiteral("FCONFIG.DAT, Zeile 1: erwartet 1, 2 oder 3 (Sprache), gelesen \"Deutsch\"")),
             qPrintable(meldung));
}

void TstAnzeigetafel::ohneDatenbank()
{
    QTemporaryDir leer;
    QProcess prozess;
    prozess.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM), {QStringLiteral("--port"), QStringLiteral("0"),
                                                          QStringLiteral("--ordner"), leer.path()});
    QVERIFY(prozess.waitForFinished(60000));
    // A normal exit, not a crash, with code 1 and a message that names sf.fdb.
    QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
    QCOMPARE(prozess.exitCode(), 1);
    const QString meldung = QString::fromUtf8(prozess.readAllStandardError());
    QVERIFY2(meldung.contains(QStringLiteral("sf.fdb")) && meldung.contains(QStringLiteral("kann nicht geöffnet")),
             qPrintable(meldung));
}

void TstAnzeigetafel::adresse_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("host");
    // With no address given, the server is reached as localhost.
    QTest::newRow("alle") << "" << "localhost";
    QTest::newRow("nur dieser PC") << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("localhost") << "localhost" << "127.0.0.1";
    // An empty host marks the case where the program must refuse to start.
    QTest::newRow("ungültig") << "300.1.2.3" << "";
}

void TstAnzeigetafel::adresse()
{
    QFETCH(QString, adresse);
    QFETCH(QString, host);
    // This case runs the program itself and reads its exit code and error output.
    if (host.isEmpty()) {
        QProcess prozess;
        prozess.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM),
                      {QStringLiteral("--ordner"), m_ordner.path(), QStringLiteral("--adresse"), adresse});
        QVERIFY(prozess.waitForFinished(60000));
        QCOMPARE(prozess.exitCode(), 1);
        const QString meldung = QString::fromUtf8(prozess.readAllStandardError());
        QVERIFY2(meldung.contains(QStringLiteral("Anzeigetafel: ungültige Adresse: 300.1.2.3\n")), qPrintable(meldung));
        return;
    }
    LaufendeAnzeigetafel server(m_ordner.path(), adresse.isEmpty() ? QStringList{}
                                                                   : QStringList{QStringLiteral("--adresse"), adresse});
    QVERIFY(server.laeuft());
    QCOMPARE(server.host(), host);
    QCOMPARE(server.holen(QStringLiteral("/")).status, 200);
}

namespace {

// Anzeigetafel run to its end with the arguments; its exit code.
int laufe(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM), argumente);
    // Gives -1 when the run takes longer than two minutes or does not end normally; otherwise it
    // gives the exit code.
    if (!prozess.waitForFinished(120000))
        return -1;
    return prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
}

} // namespace

void TstAnzeigetafel::veroeffentlichen()
{
    QTemporaryDir ziel;
    QCOMPARE(laufe({QStringLiteral("--ordner"), m_ordner.path(), QStringLiteral("--export"), ziel.path()}), 0);
    const QString index = QString::fromUtf8(dateiInhalt(ziel.filePath(QStringLiteral("index.html"))));
    QVERIFY(index.contains(QStringLiteral("href=\"stich_1.html\"")));
    // The exported index must work without script.
    QVERIFY(!index.contains(QStringLiteral("<script")));
    // The same rows as the server's, and every shooter's page.
    const QJsonObject datei = QJsonDocument::fromJson(dateiInhalt(ziel.filePath(QStringLiteral("api/stich_1.json")))).object();
    // The exported list of competition 1 has the same rows as all of the server's pages together.
    QCOMPARE(datei.value("zeilen").toArray(), alleZeilen(*m_server, QStringLiteral("/api/stich/1")));
    QVERIFY(QString::fromUtf8(dateiInhalt(ziel.filePath(QStringLiteral("schuetze_9001.html"))))
                .contains(QStringLiteral("&lt;script&gt;")));
    QCOMPARE(QDir(ziel.path()).entryList({QStringLiteral("schuetze_*.html")}).size(), m_anzahlSchuetzen);
    // The code on a shooting card leads to his page on a plain web host too.
    const QString karte = QStringLiteral("s/9001-") + LinkPruefZiffern(QStringLiteral("9001"));
    QVERIFY(QString::fromUtf8(dateiInhalt(ziel.filePath(karte + QStringLiteral("/index.html"))))
                .contains(QStringLiteral("url=../../schuetze_9001.html")));
    // There is one code folder for each shooter.
    QCOMPARE(QDir(ziel.filePath(QStringLiteral("s"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             m_anzahlSchuetzen);
}

void TstAnzeigetafel::gepackt()
{
    // A browser gets the ranking compressed, a client that does not ask gets it as it is.
    const QUrl url = m_server->url(QStringLiteral("/stich/1"));
    // Asked for gzip or deflate, the server answers with gzip.
    const HttpAntwort gepackt = holen(url, QByteArrayLiteral("gzip, deflate"));
    const HttpAntwort klar = holen(url, QByteArrayLiteral("identity"));
    QCOMPARE(gepackt.status, 200);
    QCOMPARE(gepackt.kodierung, QByteArray("gzip"));
    // Every gzip stream starts with the two bytes 1f 8b.
    QVERIFY(gepackt.inhalt.startsWith("\x1f\x8b"));
    QCOMPARE(klar.kodierung, QByteArray());
    QVERIFY(klar.inhalt.contains("</table>"));
    // Packed, the page must take less than a third of its plain size.
    QVERIFY2(gepackt.inhalt.size() * 3 < klar.inhalt.size(),
             qPrintable(QStringLiteral("%1 / %2").arg(gepackt.inhalt.size()).arg(klar.inhalt.size())));
    // Unpacked the way Qt unpacks for a browser: the same page.
    QCOMPARE(holen(url).inhalt, klar.inhalt);
}

void TstAnzeigetafel::pdf_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("code");
    // A text the list must hold, read from the festival.
    QTest::addColumn<QString>("inhalt");
    QTest::newRow("Rangliste") << "Rangliste Stich 1" << 0 << "";
    QTest::newRow("Vereinsrangliste") << "Vereinsrangliste" << 0 << "";
    // Each group with its members below it.
    QTest::newRow("Gruppenrangliste")
        << "Gruppenrangliste1" << 0
        << "SELECT FIRST 1 s.Name || ' ' || s.Vorname FROM GruppenSchuetzen m JOIN SFSchuetzen s ON s.Nr = "
           "m.SchuetzeNrGS JOIN GruppenArten a ON a.GruppenArtName = m.GruppenArtGS JOIN StichDefinitionen d ON "
           "d.StichName = a.StichName WHERE d.StichNr = 1 ORDER BY s.Nr";
    QTest::newRow("Gruppenrangliste kurz") << "Gruppenrangliste1 kurz" << 0 << "";
    // An unknown format ends with code 1.
    QTest::newRow("unbekannt") << "Gibt es nicht" << 1 << "";
}

void TstAnzeigetafel::pdf()
{
    QFETCH(QString, format);
    QFETCH(int, code);
    QTemporaryDir ziel;
    const QString datei = ziel.filePath(QStringLiteral("liste.pdf"));
    QCOMPARE(laufe({QStringLiteral("--ordner"), m_ordner.path(), QStringLiteral("--pdf"), format, datei}), code);
    // Only a successful run leaves a file that starts with %PDF.
    QCOMPARE(dateiInhalt(datei).startsWith("%PDF"), code == 0);
    QFETCH(QString, inhalt);
    if (!inhalt.isEmpty()) {
        const QString gesucht = wert(inhalt);
        QVERIFY(!gesucht.trimmed().isEmpty());
        // Both texts have their whitespace collapsed before the comparison, since line breaks in
        // the PDF may fall inside a name.
        const QString text = DruckTest::pdfText(datei).simplified();
        QVERIFY2(text.contains(gesucht.simplified()), qPrintable(gesucht + QStringLiteral(" fehlt in:\n") + text.left(2000)));
    }
}

void TstAnzeigetafel::gespeichertesResultatLive()
{
    // The event stream, held open as a browser holds it.
    QNetworkAccessManager netz;
    QNetworkReply* strom = netz.get(QNetworkRequest(m_server->url(QStringLiteral("/ereignisse"))));
    QByteArray empfangen;
    connect(strom, &QNetworkReply::readyRead, this, [&] { empfangen += strom->readAll(); });
    // The stream's first event carries version 0 before anything has been saved.
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains("data: 0"), 10000);

    // The desk raises a shooter's result of the first competition and saves it with F5.
    auto fenster = starteVovazidurarad(m_ordner.path());
    QVERIFY(fenster);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The last of the first competition's ranking, one point better.
    SqlQuery letzter(*m_db);
    // Ordering by result and then by number, FIRST 1 gives the shooter with the lowest result of
    // competition 1.
    letzter.add(QStringLiteral("SELECT FIRST 1 Nr, Name, Vorname, Resultat1 FROM Standblatt WHERE Resultat1 > 0 "
                               "ORDER BY Resultat1, Nr"));
    letzter.open();
    QVERIFY(letzter.next());
    const QString nr = letzter.value(0).toString();
    const QString name = letzter.value(1).toString() + ' ' + letzter.value(2).toString();
    const QString neu = QString::number(letzter.value(3).toInt() + 1);
    feld(fenster.get(), "SchuetzeNr")->setText(nr);
    fenster->SucheSchuetzeMitNr();
    // The desk loaded the shooter that was asked for, not another.
    QCOMPARE(feld(fenster.get(), "SchuetzeName")->text(), letzter.value(1).toString());
    stichFeld(fenster.get(), 1, "Resultat")->setText(neu);
    QTest::keyClick(feld(fenster.get(), "SchuetzeName"), Qt::Key_F5);
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QElapsedTimer uhr;
    uhr.start();
    // The save must be announced as version 1 within two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains("data: 1"), 2000);
    const QJsonArray zeilen = alleZeilen(*m_server, QStringLiteral("/api/stich/1"));
    // The announcement plus fetching every page must stay within two seconds of the save.
    QVERIFY2(uhr.elapsed() < 2000, qPrintable(QString::number(uhr.elapsed())));
    QStringList gezeigt;
    for (const QJsonValue& zeile : zeilen) {
        const QJsonArray zellen = zeile.toObject().value("zellen").toArray();
        if (zellen.at(1).toString() == name)
            gezeigt << zellen.at(5).toString();
    }
    // The shooter must appear in exactly one row, and it shows the raised result.
    QCOMPARE(gezeigt, QStringList{neu});
    strom->abort();
}

// A result of competition 2 saved: its ranking is rendered again, the
// first competition's is served as it was rendered before.
void TstAnzeigetafel::nurGeaenderteRanglisteNeu()
{
    const HttpAntwort stich1 = m_server->holen(QStringLiteral("/stich/1"));
    const HttpAntwort stich2 = m_server->holen(QStringLiteral("/stich/2"));
    QCOMPARE(stich1.status, 200);
    QCOMPARE(stich2.status, 200);
    // Both pages were rendered and carry a version.
    QVERIFY(stich1.stand >= 0 && stich2.stand >= 0);
    QNetworkAccessManager netz;
    QNetworkReply* strom = netz.get(QNetworkRequest(m_server->url(QStringLiteral("/ereignisse"))));
    QByteArray empfangen;
    connect(strom, &QNetworkReply::readyRead, this, [&] { empfangen += strom->readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains("data: "), 10000);
    // The number after the last space of what was received is the newest version. For example,
    // "data: 3" followed by the blank lines gives 3.
    const int vorher = QByteArray(empfangen).split(' ').last().trimmed().toInt();
    // The change goes straight into the database, not through the desk. It touches only
    // competition 2.
    m_db->execute(QStringLiteral("UPDATE Resultate SET Tiefschuss = Tiefschuss + 1 WHERE StichNr = 2 AND SchuetzeNr = "
                                 "(SELECT FIRST 1 SchuetzeNr FROM Resultate WHERE StichNr = 2 ORDER BY SchuetzeNr)"));
    const QByteArray erwartet = "data: " + QByteArray::number(vorher + 1);
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains(erwartet), 5000);
    // The version rendered for competition 2 is the announced one.
    QCOMPARE(m_server->holen(QStringLiteral("/stich/2")).stand, vorher + 1);
    const HttpAntwort danach1 = m_server->holen(QStringLiteral("/stich/1"));
    QCOMPARE(danach1.stand, stich1.stand);
    // Competition 1 is served byte for byte as before, so it was not rendered again.
    QCOMPARE(danach1.inhalt, stich1.inhalt);
    strom->abort();
}

// A group's result changed: the announcement may come before the group
// ranking is rendered again, but a browser told of it gets the new version.
void TstAnzeigetafel::gruppenNachMeldungNeu()
{
    // The group ranking's /teil path, with the leading group's art and category.
    const QString pfad = mitWerten(QStringLiteral("/teil/gruppen?art={art}&kategorie={kategorie}"), true);
    const HttpAntwort vorher = m_server->holen(pfad);
    QCOMPARE(vorher.status, 200);
    QNetworkAccessManager netz;
    QNetworkReply* strom = netz.get(QNetworkRequest(m_server->url(QStringLiteral("/ereignisse"))));
    QByteArray empfangen;
    connect(strom, &QNetworkReply::readyRead, this, [&] { empfangen += strom->readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains("data: "), 10000);
    // The next version to be announced is one above the newest one received.
    const int stand = QByteArray(empfangen).split(' ').last().trimmed().toInt() + 1;
    const QString aendern = QStringLiteral("UPDATE Gruppen SET ResultatG = ResultatG + ? WHERE GruppenNameG = ? AND "
                                           "GruppenArtG = ? AND KategorieG = ?");
    m_db->execute(aendern, {1, m_werte.value("gruppe"), m_werte.value("art"), m_werte.value("kategorie")});
    QTRY_VERIFY_WITH_TIMEOUT(empfangen.contains("data: " + QByteArray::number(stand)), 5000);
    // Passing the announced version asks for exactly that version, so the answer must carry it
    // even when the announcement came before the new rendering.
    const HttpAntwort danach = holen(m_server->url(pfad), {}, stand);
    QCOMPARE(danach.status, 200);
    QCOMPARE(danach.stand, stand);
    QVERIFY(danach.inhalt != vorher.inhalt);
    // The group's result is put back, so the tests after this one see the festival as it was.
    m_db->execute(aendern, {-1, m_werte.value("gruppe"), m_werte.value("art"), m_werte.value("kategorie")});
    strom->abort();
}

void TstAnzeigetafel::stoppSignal()
{
    LaufendeAnzeigetafel server(m_ordner.path());
    QVERIFY(server.laeuft());
    // Asked to stop, the server ends with code 0.
    QCOMPARE(server.beende(), 0);
}

// Stopped at any moment of its start, the preparation of the pages included,
// it ends within a second.
void TstAnzeigetafel::stoppWaehrendVorbereitung()
{
    // The delays catch the program at different moments of its start: some while it prepares,
    // others once it serves.
    for (const int nach : {50, 150, 400}) {
        QProcess prozess;
        endetMitTest(prozess);
        prozess.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ordner"), m_ordner.path()});
        QVERIFY(prozess.waitForStarted());
        QTest::qWait(nach);
        // The address printed on standard output marks a server that is already serving.
        const bool bereit = prozess.readAllStandardOutput().contains("http://");
        QElapsedTimer uhr;
        uhr.start();
        // On Unix, terminate() sends SIGTERM.
        prozess.terminate();
        QVERIFY2(prozess.waitForFinished(10000), "Anzeigetafel did not end on SIGTERM");
        qInfo("SIGTERM after %d ms (%s): ended in %lld ms", nach, bereit ? "serving" : "preparing", uhr.elapsed());
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), 0);
        QVERIFY2(uhr.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(uhr.elapsed())));
    }
}

// Thousands of addresses nobody links to (unknown pages, searches) are
// answered but not kept: the server does not grow with them.
void TstAnzeigetafel::vieleAdressenBehaltenKeinenSpeicher()
{
    LaufendeAnzeigetafel server(m_ordner.path());
    QVERIFY(server.laeuft());
    // Odd numbers ask for unknown pages and even ones for searches, each with an address of its
    // own. A status of 0, meaning no answer, ends the asking with false.
    const auto frage = [&server](int von, int bis) {
        for (int i = von; i < bis; ++i) {
            const QString pfad = i % 2 ? QStringLiteral("/gibt/es/nicht/%1").arg(i) : QStringLiteral("/suche?q=x%1").arg(i);
            if (server.holen(pfad).status == 0)
                return false;
        }
        return true;
    };
    // The first 300 addresses come before the measurement, so the memory the server takes at its
    // first answers is not counted.
    QVERIFY(frage(0, 300));
    const qint64 vorher = server.speicherKb();
    QVERIFY(vorher > 0);
    QVERIFY(frage(300, 3300));
    const qint64 nachher = server.speicherKb();
    qInfo("3000 addresses: %lld kB before, %lld kB after", vorher, nachher);
    // Kept, 3000 pages of several kilobytes each grew it by over ten megabytes.
    QVERIFY2(nachher - vorher < 4096, qPrintable(QStringLiteral("%1 kB more").arg(nachher - vorher)));
    QCOMPARE(server.holen(QStringLiteral("/")).status, 200);
}

// Connections that send nothing cannot use up the server: one address holds
// only so many, and they are closed after the idle time; an event stream,
// which only receives, stays open.
void TstAnzeigetafel::stilleVerbindungenBlockierenNichts()
{
    // At most 5 connections per address, and silent ones are closed after 2 seconds.
    LaufendeAnzeigetafel server(m_ordner.path(), {QStringLiteral("--je-adresse"), QStringLiteral("5"),
                                                  QStringLiteral("--leerlauf"), QStringLiteral("2")});
    QVERIFY(server.laeuft());
    QTcpSocket strom;
    strom.connectToHost(QHostAddress::LocalHost, quint16(server.port()));
    QVERIFY(strom.waitForConnected(5000));
    strom.write("GET /ereignisse HTTP/1.1\r\nHost: localhost\r\n\r\n");
    // The stream has received data. It counts as one of the address's five connections.
    QVERIFY(strom.waitForReadyRead(5000));
    std::vector<std::unique_ptr<QTcpSocket>> still;
    // Four silent connections make five in all with the stream.
    for (int i = 0; i < 4; ++i) {
        still.push_back(std::make_unique<QTcpSocket>());
        still.back()->connectToHost(QHostAddress::LocalHost, quint16(server.port()));
        QVERIFY(still.back()->waitForConnected(5000));
    }
    // The sixth connection of the address is closed at once.
    QTcpSocket zuViel;
    zuViel.connectToHost(QHostAddress::LocalHost, quint16(server.port()));
    QVERIFY(zuViel.waitForConnected(5000));
    QTRY_COMPARE_WITH_TIMEOUT(zuViel.state(), QAbstractSocket::UnconnectedState, 5000);
    // After the idle time the silent ones are closed, the stream is not, and the server answers again.
    for (const auto& socket : still)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 10000);
    // The event stream stays open through the idle time.
    QCOMPARE(strom.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server.holen(QStringLiteral("/")).status, 200);
}

// A group's members have columns of their own: on a phone each of their
// values carries its own name, in the festival's language, never a title of
// the groups' columns, which named a deep shot "Preis".
void TstAnzeigetafel::mitgliederOhneFremdeTitel()
{
    const QString seite = QString::fromUtf8(
        m_server->holen(mitWerten(QStringLiteral("/gruppen?art={art}&kategorie={kategorie}"), true)).inhalt);
    static const QRegularExpression mitglied(QStringLiteral("<tr class=\"unter\">(.*?)</tr>"));
    static const QRegularExpression name(QStringLiteral("<span data-t=\"([^\"]*)\">"));
    int mitglieder = 0;
    for (const QRegularExpressionMatch& zeile : mitglied.globalMatch(seite)) {
        ++mitglieder;
        // The label sits on a span in the member's row, not on the cell.
        QVERIFY2(!zeile.captured(1).contains(QStringLiteral("<td data-t=")), qPrintable(zeile.captured(1)));
        QStringList namen;
        for (const QRegularExpressionMatch& n : name.globalMatch(zeile.captured(1)))
            namen << n.captured(1);
        // A member's result is labelled with the French word for result, and never with the French
        // for "Preis".
        QVERIFY2(namen.contains(QStringLiteral("Résultat")) && !namen.contains(QStringLiteral("Prix")),
                 qPrintable(zeile.captured(1)));
    }
    QVERIFY(mitglieder > 0);
    // The group rows themselves are on the page, and the page carries labels.
    QVERIFY(seite.contains(QStringLiteral("<tr class=\"zeile\">")) && seite.contains(QStringLiteral("data-t=")));
}

// On a phone each value of a shooter's results carries its column's name, and
// a competition scored in whole points shows whole points.
void TstAnzeigetafel::schuetzenSeiteBeschriftet()
{
    const QString nr = m_werte.value(QStringLiteral("mitglied"));
    const QString seite = QString::fromUtf8(m_server->holen(QStringLiteral("/schuetze/") + nr).inhalt);
    static const QRegularExpression zeile(QStringLiteral("<tr class=\"zeile\">(.*?)</tr>"));
    int zeilen = 0;
    for (const QRegularExpressionMatch& treffer : zeile.globalMatch(seite)) {
        ++zeilen;
        // Each result row on the shooter's page has four cells, and each of them carries a label.
        QCOMPARE(treffer.captured(1).count(QStringLiteral("<td")), 4);
        QCOMPARE(treffer.captured(1).count(QStringLiteral(" data-t=\"")), 4);
    }
    QVERIFY(zeilen > 0);

    // This is a result of a competition scored in whole points (MaxSchussWert 10). It is written
    // as the competition name and the result joined by "|", with the result cast to an integer.
    const QString ganz = wert(QStringLiteral("SELECT FIRST 1 r.StichName || '|' || CAST(r.Resultat AS INTEGER) FROM "
                                             "Resultate r JOIN StichDefinitionen s ON s.StichName = r.StichName WHERE "
                                             "r.SchuetzeNr = '%1' AND s.MaxSchussWert = 10 AND r.Resultat > 0 "
                                             "AND r.DoppelNr = 1")
                                  .arg(nr));
    QVERIFY(!ganz.isEmpty());
    bool gefunden = false;
    for (const QJsonValue& resultat :
         alsJson(m_server->holen(QStringLiteral("/api/schuetze/") + nr)).value("resultate").toArray()) {
        const QJsonObject r = resultat.toObject();
        // The JSON result must equal that integer text, so a stored 87 must come back as "87".
        if (r.value("stich").toString() + QLatin1Char('|') + r.value("resultat").toString() == ganz
            && r.value("doppel").toInt() == 1)
            gefunden = true;
    }
    QVERIFY2(gefunden, qPrintable(ganz));
}

QTEST_MAIN(TstAnzeigetafel)
#include "tst_anzeigetafel.moc"
