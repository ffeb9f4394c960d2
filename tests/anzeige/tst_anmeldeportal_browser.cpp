// The registration portal in a real browser, headless Chromium, as club
// leaders use it: two clubs at once, one browser asking for German, the other
// for French, each following its access letter's link, logging in, adding a
// shooter with his competitions and doubles through the form (the French one
// first refused by the desk's rules, in French); the session cookie of one
// club opening nothing of the other; a form posted without its token refused.
#include "AnzeigeTestHilfen.h"
#include "Chromium.h"
#include "PortalKlient.h"
#include "SkriptDialoge.h"
#include "SprachDateien.h"

#include "start/DemoFest.h"

#include "anmeldung/PortalZugang.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "text/SprachTabelle.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// Looks up entry nr of the language table delivered for sprachCode; entries are counted from 1, so
// entry nr sits at index nr - 1.
QString eintrag(int sprachCode, int nr)
{
    return SprachTabelle::geliefert(sprachCode).value(nr - 1);
}

// Turns text into a quoted JavaScript string literal so it can be put into scripts. It encodes a
// one-element JSON array and strips the brackets, so a"b becomes ["a\"b"] and then "a\"b", with
// quotes and backslashes escaped.
QString js(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace

// Drives the portal through two Chromium instances and checks results in the festival database.
// The slots run in declaration order, and the second one relies on the shooter that the first one
// stored for the club from Bévilard.
class TstAnmeldePortalBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zweiVereineZugleich();
    void fremdeSitzungUndGefaelschtesFormular();

private:
    // One club leader: his browser, the club's place as stored in SFVereine, and the language
    // code, where 2 means French and anything else German.
    struct Leiter
    {
        std::unique_ptr<Chromium> browser;
        QString vereinOrt;
        int sprache = 1;
    };
    // Waits until the page at `pfad` has loaded.
    static bool warteAuf(Chromium& browser, const QString& pfad);
    // Sets the value of the element with id feld, then fires a bubbling input event so the page's
    // own listeners see the change as if it were typed.
    static void tippe(Chromium& browser, const QString& feld, const QString& wert);
    // Clicks the first element matching selektor, then waits until the page at path danach has
    // finished loading.
    static bool klicke(Chromium& browser, const QString& selektor, const QString& danach);
    // Runs sql with werte bound and returns the first column of the first row as an int, or -1 if
    // there is no row.
    int zahl(const QString& sql, const QVariantList& werte = {});

    // Holds the demo festival's database and the copied language tables for the whole test run.
    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<LaufendeAnzeigetafel> m_server;
    // Access codes issued for the two clubs, passed in the login link's code parameter.
    QString m_codeA;
    QString m_codeB;
    // The competition chosen in initTestCase, its position among the form's competitions, and the
    // weapon to pick for it.
    QString m_stich;
    int m_stichIndex = -1;
    QString m_waffe;
    // Starts at 1, so only a competition allowing more than one double can be chosen.
    int m_maxDoppel = 1;
};

int TstAnmeldePortalBrowser::zahl(const QString& sql, const QVariantList& werte)
{
    SqlQuery q(*m_db);
    q.add(sql);
    q.bind(werte);
    q.open();
    // An empty result yields -1, which callers such as the check nrB > 0 treat as not found.
    return q.next() ? q.value(0).toInt() : -1;
}

bool TstAnmeldePortalBrowser::warteAuf(Chromium& browser, const QString& pfad)
{
    // At most 300 tries, 50 ms apart: about 15 seconds before giving up.
    for (int versuch = 0; versuch < 300; ++versuch) {
        // The page must be fully loaded and on the expected path, so the old page still showing
        // during navigation does not count.
        if (browser.auswerten(QStringLiteral("document.readyState === 'complete' && location.pathname === %1")
                                  .arg(js(pfad)))
                .toBool())
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TstAnmeldePortalBrowser::tippe(Chromium& browser, const QString& feld, const QString& wert)
{
    browser.auswerten(QStringLiteral("(function(){var f=document.getElementById(%1);f.focus();f.value=%2;"
                                     "f.dispatchEvent(new Event('input',{bubbles:true}));})()")
                          .arg(js(feld), js(wert)));
}

bool TstAnmeldePortalBrowser::klicke(Chromium& browser, const QString& selektor, const QString& danach)
{
    browser.auswerten(QStringLiteral("document.querySelector(%1).click()").arg(js(selektor)));
    return warteAuf(browser, danach);
}

void TstAnmeldePortalBrowser::initTestCase()
{
    // The demo festival is created in the temporary folder, and the server started below serves
    // that same folder.
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    kopiereSprachTabellen(m_ordner.path());
    m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
    m_db->open();
    // The competition of the form with the most doubles and a weapon of the festival's cartridges.
    SqlQuery stiche(*m_db);
    // The row order here is taken as the order of the competitions in the form; i becomes the
    // suffix of the stich_, waffe_ and doppel_ element ids.
    stiche.add(QStringLiteral("SELECT StichName, Distanz, MaxAnzahlDoppel FROM StichDefinitionen "
                              "ORDER BY StichNr, StichName"));
    stiche.open();
    for (int i = 0; stiche.next(); ++i) {
        SqlQuery waffe(*m_db);
        // Takes the alphabetically first weapon for the competition's distance, leaving out the
        // four listed names.
        waffe.add(QStringLiteral("SELECT MIN(WaffenName) FROM WaffenArten WHERE Distanz = ? "
                                 "AND WaffenName NOT IN ('RF', 'CF', 'FP', 'SPK')"));
        waffe.bind({stiche.value(1)});
        waffe.open();
        // The strict comparison keeps the first competition in row order among those tied for the
        // most doubles. A competition with no matching weapon is skipped.
        if (waffe.next() && !waffe.value(0).isNull() && stiche.value(2).toInt() > m_maxDoppel) {
            m_stich = stiche.value(0).toString();
            m_stichIndex = i;
            m_waffe = waffe.value(0).toString();
            m_maxDoppel = stiche.value(2).toInt();
        }
    }
    QVERIFY(m_stichIndex >= 0);
    // Both clubs are inserted before their access codes are issued below.
    for (const auto& [name, ort] : {std::pair{"Feldschützen", "Aarwangen"}, std::pair{"Tireurs", "Bévilard"}})
        m_db->execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES (?, ?)"),
                      {QString::fromUtf8(name), QString::fromUtf8(ort)});
    m_codeA = PortalZugang::stelleAus(*m_db, QStringLiteral("Feldschützen"), QStringLiteral("Aarwangen"));
    m_codeB = PortalZugang::stelleAus(*m_db, QStringLiteral("Tireurs"), QStringLiteral("Bévilard"));
    // The display board runs with --anmeldung on the prepared folder; the browsers and
    // PortalKlient reach it through m_server->url.
    m_server = std::make_unique<LaufendeAnzeigetafel>(m_ordner.path(), QStringList{QStringLiteral("--anmeldung")});
    QVERIFY(m_server->laeuft());
}

void TstAnmeldePortalBrowser::cleanupTestCase()
{
    // Releases the running server when the test case ends.
    m_server.reset();
}

void TstAnmeldePortalBrowser::zweiVereineZugleich()
{
    // Leader A uses a desktop-sized window asking for German; leader B uses a phone-sized window
    // asking for French.
    Leiter a{std::make_unique<Chromium>(m_server->url(QStringLiteral("/anmeldung?code=") + m_codeA), QSize(1280, 800),
                                        QStringList{QStringLiteral("--accept-lang=de-CH,de")}),
             QStringLiteral("Aarwangen"), 1};
    Leiter b{std::make_unique<Chromium>(m_server->url(QStringLiteral("/anmeldung?code=") + m_codeB), QSize(412, 900),
                                        QStringList{QStringLiteral("--accept-lang=fr-CH,fr")}),
             QStringLiteral("Bévilard"), 2};
    QVERIFY(a.browser->verbunden() && b.browser->verbunden());
    // The letters' links fill in the codes; each leader presses the button.
    for (Leiter* l : {&a, &b}) {
        QVERIFY(warteAuf(*l->browser, QStringLiteral("/anmeldung")));
        QCOMPARE(l->browser->auswerten(QStringLiteral("document.documentElement.lang")).toString(),
                 l->sprache == 2 ? QStringLiteral("fr") : QStringLiteral("de"));
        // Following the link must already fill the code field with that club's own code.
        QCOMPARE(l->browser->auswerten(QStringLiteral("document.querySelector('input[name=code]').value")).toString(),
                 l == &a ? m_codeA : m_codeB);
    }
    for (Leiter* l : {&a, &b})
        QVERIFY(klicke(*l->browser, QStringLiteral("form.maske button"), QStringLiteral("/verein")));
    for (Leiter* l : {&a, &b}) {
        // The page speaks the browser's language.
        QVERIFY(l->browser->auswerten(QStringLiteral("document.body.innerText")).toString().contains(eintrag(l->sprache, 927)));
        QVERIFY(klicke(*l->browser, QStringLiteral("#neu"), QStringLiteral("/schuetze/neu")));
        tippe(*l->browser, QStringLiteral("name"), l == &a ? QStringLiteral("Müller") : QStringLiteral("Rochat"));
        tippe(*l->browser, QStringLiteral("vorname"), l == &a ? QStringLiteral("Käthi") : QStringLiteral("Aimé"));
        // The French leader first types a year of one digit.
        tippe(*l->browser, QStringLiteral("jahrgang"), l == &a ? QStringLiteral("1968") : QStringLiteral("7"));
        tippe(*l->browser, QStringLiteral("lizenz"), l == &a ? QStringLiteral("123456") : QStringLiteral("654321"));
        // Ticks the chosen competition. The weapon is then set directly on its element, with no
        // input event.
        l->browser->auswerten(QStringLiteral("document.getElementById('stich_%1').click()").arg(m_stichIndex));
        l->browser->auswerten(QStringLiteral("document.getElementById('waffe_%1').value=%2").arg(m_stichIndex).arg(js(m_waffe)));
        // Asks for the largest number of doubles the competition allows.
        tippe(*l->browser, QStringLiteral("doppel_%1").arg(m_stichIndex), QString::number(m_maxDoppel));
    }
    QVERIFY(klicke(*a.browser, QStringLiteral("#speichern"), QStringLiteral("/verein")));
    // B's one-digit year is refused, so the form page stays. The error text must be entry 913 of
    // the French table.
    QVERIFY(klicke(*b.browser, QStringLiteral("#speichern"), QStringLiteral("/schuetze/neu")));
    QCOMPARE(b.browser->auswerten(QStringLiteral("document.getElementById('fehler').innerText")).toString().trimmed(),
             eintrag(2, 913));
    // With a four-digit year, the same form is accepted.
    tippe(*b.browser, QStringLiteral("jahrgang"), QStringLiteral("1977"));
    QVERIFY(klicke(*b.browser, QStringLiteral("#speichern"), QStringLiteral("/verein")));
    for (Leiter* l : {&a, &b}) {
        const QString text = l->browser->auswerten(QStringLiteral("document.body.innerText")).toString();
        QVERIFY(text.contains(eintrag(l->sprache, 917)));
        QVERIFY(text.contains(l == &a ? QStringLiteral("Müller Käthi") : QStringLiteral("Rochat Aimé")));
        // Each club page lists only that club's own shooter.
        QVERIFY(!text.contains(l == &a ? QStringLiteral("Rochat") : QStringLiteral("Müller")));
        QVERIFY(text.contains(eintrag(l->sprache, 929).arg(m_maxDoppel)));
    }
    // The club pages as the leaders see them, on a desktop and on a phone, kept to be looked at.
    for (Leiter* l : {&a, &b}) {
        // The screenshots go to the folder named by ARTEFAKT_ORDNER, one file per language.
        QFile bild(QStringLiteral(ARTEFAKT_ORDNER "/anmeldeportal_%1.png").arg(l->sprache == 2 ? "fr" : "de"));
        QVERIFY(bild.open(QIODevice::WriteOnly));
        QVERIFY(bild.write(l->browser->bildschirmfoto()) > 0);
    }
    // Each shooter stored under his own club with his competition and doubles.
    SqlQuery gespeichert(*m_db);
    // Ordering by name puts Müller before Rochat, which matches the expected list below.
    gespeichert.add(QStringLiteral("SELECT s.VereinOrt, s.Name, s.Vorname, s.Jahrgang, t.StichName, t.WaffenName, "
                                   "t.AnzahlDoppel FROM AnmeldeSchuetzen s JOIN AnmeldeStiche t "
                                   "ON t.AnmeldeNr = s.AnmeldeNr ORDER BY s.Name"));
    gespeichert.open();
    QStringList zeilen;
    while (gespeichert.next()) {
        QStringList werte;
        // The seven columns are joined with |, giving for example
        // Aarwangen|Müller|Käthi|1968|<stich>|<weapon>|<doubles>.
        for (int i = 0; i < 7; ++i)
            werte << gespeichert.value(i).toString();
        zeilen << werte.join(QLatin1Char('|'));
    }
    const QString rest = QStringLiteral("|%1|%2|%3").arg(m_stich, m_waffe).arg(m_maxDoppel);
    QCOMPARE(zeilen, QStringList({QStringLiteral("Aarwangen|Müller|Käthi|1968") + rest,
                                  QStringLiteral("Bévilard|Rochat|Aimé|1977") + rest}));
    // Both are journaled, in the festival's language.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal WHERE Aenderung STARTING WITH ?"),
                  {eintrag(1, 920).arg(QString())}),
             2);
}

void TstAnmeldePortalBrowser::fremdeSitzungUndGefaelschtesFormular()
{
    // This browser sends no language choice, so the German entries 919 and 918 are expected below.
    Chromium a(m_server->url(QStringLiteral("/anmeldung?code=") + m_codeA));
    QVERIFY(warteAuf(a, QStringLiteral("/anmeldung")));
    QVERIFY(klicke(a, QStringLiteral("form.maske button"), QStringLiteral("/verein")));
    const QString sitzungA = a.cookie(QStringLiteral("sitzung"));
    // The session cookie's value must be 64 characters long.
    QCOMPARE(sitzungA.size(), 64);
    // The page's script cannot read the session.
    QVERIFY(!a.auswerten(QStringLiteral("document.cookie")).toString().contains(sitzungA));
    // Club A's cookie shows club A, and club B's shooter is not found.
    const int nrB = zahl(QStringLiteral("SELECT MIN(AnmeldeNr) FROM AnmeldeSchuetzen WHERE VereinOrt = ?"),
                         {QStringLiteral("Bévilard")});
    QVERIFY(nrB > 0);
    // A plain HTTP client carrying A's session cookie checks the server's answers without a
    // browser.
    PortalKlient mitCookieA(m_server->url(QStringLiteral("/")));
    mitCookieA.setzeSitzung(sitzungA.toLatin1());
    const PortalAntwort verein = mitCookieA.hole(QStringLiteral("/verein"));
    QCOMPARE(verein.status, 200);
    QVERIFY(verein.inhalt.contains(QStringLiteral("Aarwangen Feldschützen")));
    QVERIFY(!verein.inhalt.contains(QStringLiteral("Rochat")));
    // Club B's shooter must answer 404 to A's session, not a refusal that would show that he
    // exists.
    QCOMPARE(mitCookieA.hole(QStringLiteral("/schuetze/%1").arg(nrB)).status, 404);
    // In the browser too: changing the number in the address.
    a.auswerten(QStringLiteral("location.href='/schuetze/%1'").arg(nrB));
    QVERIFY(warteAuf(a, QStringLiteral("/schuetze/%1").arg(nrB)));
    // Entry 919 is the text the browser shows for that foreign shooter number.
    QVERIFY(a.auswerten(QStringLiteral("document.body.innerText")).toString().contains(eintrag(1, 919)));
    // A form without the token, as another site would post it, changes nothing.
    const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen"));
    // Builds and posts a form with name, first name and year but no token field, like a post sent
    // from another site.
    a.auswerten(QStringLiteral(
        "(function(){var f=document.createElement('form');f.method='post';f.action='/schuetze/neu';"
        "[['name','Falsch'],['vorname','Fritz'],['jahrgang','1980']].forEach(function(p){"
        "var i=document.createElement('input');i.name=p[0];i.value=p[1];f.appendChild(i);});"
        "document.body.appendChild(f);f.submit();})()"));
    QVERIFY(warteAuf(a, QStringLiteral("/schuetze/neu")));
    // The refusal shows entry 918, and the counts below show that no row was added.
    QVERIFY(a.auswerten(QStringLiteral("document.body.innerText")).toString().contains(eintrag(1, 918)));
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen")), vorher);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE Name = 'Falsch'")), 0);
}

// Generates main(), which runs the slots in the order they are declared.
QTEST_MAIN(TstAnmeldePortalBrowser)
#include "tst_anmeldeportal_browser.moc"
