// The results server's pages in a real browser, headless Chromium: the
// ranking of the demo festival in the order of its list format, a result
// saved at the desk appearing in the open page within two seconds without a
// reload, and screenshots of a phone and of the hall's kiosk kept in the
// build folder, a group ranking's among them.
#include "AnzeigeTestHilfen.h"
#include "Chromium.h"
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

#include "start/DemoFest.h"

#include "db/Database.h"
#include "db/SqlQuery.h"
#include "liste/ListenSortierung.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <memory>

class TstAnzeigeBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ranglisteImDom();
    void bildschirmfotos_data();
    void bildschirmfotos();
    void gespeichertesResultatOhneNeuladen();
    void kioskBehaeltKopf();
    void gruppenmitgliederAufDemTelefon();

private:
    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<LaufendeAnzeigetafel> m_server;
};

void TstAnzeigeBrowser::initTestCase()
{
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
    m_db->open();
    m_server = std::make_unique<LaufendeAnzeigetafel>(m_ordner.path());
    QVERIFY(m_server->laeuft());
}

void TstAnzeigeBrowser::cleanupTestCase()
{
    m_server.reset();
}

void TstAnzeigeBrowser::ranglisteImDom()
{
    const QString dom = QString::fromUtf8(Chromium::dom(m_server->url(QStringLiteral("/stich/1"))));
    static const QRegularExpression zeile(QStringLiteral("<tr class=\"zeile\">(.*?)</tr>"));
    static const QRegularExpression zelle(QStringLiteral("<td[^>]*>(.*?)</td>"));
    QStringList namen;
    for (auto z = zeile.globalMatch(dom); z.hasNext();) {
        QStringList zellen;
        for (auto c = zelle.globalMatch(z.next().captured(1)); c.hasNext();)
            zellen << QTextDocumentFragment::fromHtml(c.next().captured(1)).toPlainText();
        namen << zellen.value(1);
    }
    // The list's own query in the order of its format's sort elements.
    SqlQuery erwartet(*m_db);
    erwartet.add(QStringLiteral("SELECT * FROM Standblatt1 WHERE Resultat1 > 0"));
    erwartet.add(leseSortierKlausel(*m_db, QStringLiteral("Schuetzen"), QStringLiteral("Rangliste Stich 1"),
                                    u"Listenzeile", QStringLiteral("ORDER BY "),
                                    {QStringLiteral("Nr"), QStringLiteral("DoppelNr1")}));
    erwartet.open();
    QStringList reihenfolge;
    while (erwartet.next())
        reihenfolge << erwartet.value("Name").toString() + ' ' + erwartet.value("Vorname").toString();
    QVERIFY(reihenfolge.size() > 50);
    // The first page: a hundred rows.
    QCOMPARE(namen, reihenfolge.mid(0, 100));
}

void TstAnzeigeBrowser::bildschirmfotos_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Telefon") << "/stich/1" << QSize(360, 740) << "anzeige_telefon.png";
    QTest::newRow("Halle") << "/kiosk" << QSize(1920, 1080) << "anzeige_halle.png";
}

void TstAnzeigeBrowser::bildschirmfotos()
{
    QFETCH(QString, pfad);
    QFETCH(QSize, groesse);
    QFETCH(QString, datei);
    Chromium browser(m_server->url(pfad), groesse);
    QVERIFY(browser.verbunden());
    browser.ansicht(groesse);
    QTRY_VERIFY_WITH_TIMEOUT(browser.auswerten(QStringLiteral("document.querySelectorAll('tr.zeile').length")).toInt()
                                 > 0,
                             20000);
    // The whole row within the screen's width, on the phone too: nothing to scroll sideways.
    QVERIFY(browser.auswerten(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth && "
                                             "[...document.querySelectorAll('.tabelle')].every("
                                             "function(t){return t.scrollWidth <= t.clientWidth;})"))
                .toBool());
    const QByteArray png = browser.bildschirmfoto();
    QFile ziel(QDir(QStringLiteral(ARTEFAKT_ORDNER)).filePath(datei));
    QVERIFY(ziel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(ziel.write(png), png.size());
    ziel.close();
    const QImage bild(ziel.fileName());
    QCOMPARE(bild.size(), groesse);
    // Not all one colour: the page was drawn.
    QVERIFY(bild.pixel(10, 10) != bild.pixel(groesse.width() / 2, groesse.height() / 3)
            || bild.pixel(10, 10) != bild.pixel(groesse.width() / 4, 150));
}

void TstAnzeigeBrowser::gespeichertesResultatOhneNeuladen()
{
    Chromium browser(m_server->url(QStringLiteral("/stich/1")));
    QVERIFY(browser.verbunden());
    QTRY_VERIFY_WITH_TIMEOUT(browser.auswerten(QStringLiteral("document.querySelectorAll('tr.zeile').length")).toInt()
                                 > 0,
                             20000);
    // A mark that a reload would lose.
    QCOMPARE(browser.auswerten(QStringLiteral("window.marke = 42")).toInt(), 42);
    QTest::qWait(500); // the page's event stream is open

    // The last shooter of the first page (his first purchase), one point
    // better: he stays on the page the browser shows.
    SqlQuery rangliste(*m_db);
    rangliste.add(QStringLiteral("SELECT Nr, Name, Vorname, Resultat1, DoppelNr1 FROM Standblatt1 WHERE Resultat1 > 0"));
    rangliste.add(leseSortierKlausel(*m_db, QStringLiteral("Schuetzen"), QStringLiteral("Rangliste Stich 1"),
                                     u"Listenzeile", QStringLiteral("ORDER BY "),
                                     {QStringLiteral("Nr"), QStringLiteral("DoppelNr1")}));
    rangliste.open();
    QVariantList letzter;
    for (int zeile = 0; zeile < 100 && rangliste.next(); ++zeile)
        if (rangliste.value(4).toInt() == 1)
            letzter = {rangliste.value(0), rangliste.value(1), rangliste.value(2), rangliste.value(3)};
    QVERIFY(!letzter.isEmpty());
    const QString name = letzter.at(1).toString() + ' ' + letzter.at(2).toString();
    const QString neu = QString::number(letzter.at(3).toInt() + 1);
    auto fenster = starteVovazidurarad(m_ordner.path());
    QVERIFY(fenster);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    feld(fenster.get(), "SchuetzeNr")->setText(letzter.at(0).toString());
    fenster->SucheSchuetzeMitNr();
    stichFeld(fenster.get(), 1, "Resultat")->setText(neu);
    QTest::keyClick(feld(fenster.get(), "SchuetzeName"), Qt::Key_F5);
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));

    const QString gezeigt =
        QStringLiteral("window.marke === 42 && Array.from(document.querySelectorAll('tr.zeile')).some(function(z)"
                       "{return z.cells[1].textContent === %1 && z.cells[5].textContent === %2;})")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                 QString::fromUtf8(QJsonDocument(QJsonArray{neu}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    QTRY_VERIFY_WITH_TIMEOUT(browser.auswerten(gezeigt).toBool(), 2000);
}

// The hall's screen scrolls the rows of a long ranking; its title and
// column heads stay in sight.
void TstAnzeigeBrowser::kioskBehaeltKopf()
{
    const QSize groesse(1280, 600);
    Chromium browser(m_server->url(QStringLiteral("/kiosk")), groesse);
    QVERIFY(browser.verbunden());
    browser.ansicht(groesse);
    QTRY_VERIFY_WITH_TIMEOUT(browser.auswerten(QStringLiteral("document.querySelectorAll('tr.zeile').length")).toInt()
                                 > 20,
                             20000);
    const QString sichtbar = QStringLiteral(
        "(function(e){var r=e.getBoundingClientRect();return r.top>=0&&r.bottom<=window.innerHeight;})");
    QVERIFY(browser.auswerten(QStringLiteral("(function(){var k=document.querySelector('#kiosk .tabelle');"
                                             "var vorher=k.scrollTop;k.scrollTop=k.scrollHeight;"
                                             "return k.scrollTop>vorher;})()"))
                .toBool());
    QVERIFY(browser.auswerten(sichtbar + QStringLiteral("(document.querySelector('#kiosk .kopf'))")).toBool());
    QVERIFY(browser.auswerten(sichtbar + QStringLiteral("(document.querySelector('#kiosk thead th'))")).toBool());
    QVERIFY(browser.auswerten(QStringLiteral("window.scrollY")).toInt() == 0);
}

// On a phone every value of a group's member carries its own name, none the
// name of the group's column above it ("Preis" over his deep shot).
void TstAnzeigeBrowser::gruppenmitgliederAufDemTelefon()
{
    const QJsonArray gruppen =
        QJsonDocument::fromJson(m_server->holen(QStringLiteral("/api/")).inhalt).object().value("gruppen").toArray();
    QVERIFY(!gruppen.isEmpty());
    const QSize groesse(360, 740);
    Chromium browser(m_server->url(gruppen.first().toObject().value("seite").toString()), groesse);
    QVERIFY(browser.verbunden());
    browser.ansicht(groesse);
    QTRY_VERIFY_WITH_TIMEOUT(browser.auswerten(QStringLiteral("document.querySelectorAll('tr.unter').length")).toInt()
                                 > 0,
                             20000);
    // The member's name alone unnamed: every other value in a name of its own.
    QVERIFY(browser
                .auswerten(QStringLiteral(
                    "[...document.querySelectorAll('tr.unter')].every(function(z){return [...z.cells].filter("
                    "function(c){return c.textContent.trim()!==''&&!c.querySelector('span[data-t]');}).length===1;})"))
                .toBool());
    const QStringList namen =
        browser
            .auswerten(QStringLiteral("[...document.querySelectorAll('tr.unter span[data-t]')].map(function(s)"
                                      "{return s.getAttribute('data-t');}).join('|')"))
            .toString()
            .split(u'|');
    for (const QString& name : namen)
        QVERIFY2(!name.isEmpty() && name != u"Preis", qPrintable(namen.join(',')));
    QVERIFY(namen.contains(QStringLiteral("Resultat")));
    QVERIFY(namen.contains(QStringLiteral("Tiefschuss")));
    QVERIFY(browser.auswerten(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth")).toBool());
    const QByteArray png = browser.bildschirmfoto();
    QFile ziel(QDir(QStringLiteral(ARTEFAKT_ORDNER)).filePath(QStringLiteral("anzeige_telefon_gruppen.png")));
    QVERIFY(ziel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(ziel.write(png), png.size());
}

QTEST_MAIN(TstAnzeigeBrowser)
#include "tst_anzeige_browser.moc"
