// The clubs' registration portal (Anzeigetafel --anmeldung) over HTTP on the
// demo festival: login with the access code from the letter's link, the
// session cookie's flags, forms refused without their token, failed logins
// waiting longer each time, another club's shooters out of reach, the desk's
// rules in German and French, the fees, the journal, the deadline, and a
// thousand shooters of fifty clubs read back by SQL.
#include "AnzeigeTestHilfen.h"
#include "PortalKlient.h"
#include "SkriptDialoge.h"
#include "SprachDateien.h"

#include "start/DemoFest.h"

#include "anmeldung/AnmeldungsUebernahme.h"
#include "anmeldung/PortalEinstellungen.h"
#include "anmeldung/PortalZugang.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// A club of the tests with its access code.
struct Klub
{
    // Club name as written into SFVereine; PortalZugang issues and revokes codes by this name
    // together with the town.
    QString name;
    // Town of the club; the tests' SQL picks a club's rows by VereinOrt, and the club page is
    // checked for town and name in that order.
    QString ort;
    // Access code from PortalZugang::stelleAus; PortalKlient::melde posts it as the form field
    // code.
    QString code;
};

// A competition of the demo festival with weapons and several doubles.
struct Stich
{
    // Counted over every StichDefinitionen row, the ones dropped for lack of weapons included, so
    // it keeps its value after filtering and sorting; it makes the field names waffe_N and
    // doppel_N.
    int index = 0; // its place in the form
    QString name;
    // Weapons of the competition's distance, by name, without the four kinds that bring their own
    // cartridges.
    QStringList waffen;
    // Most doubles allowed, from MaxAnzahlDoppel; one more than this is posted to get a refusal,
    // and the bulk test cycles from 1 up to it.
    int maxDoppel = 1;
    // Price of one double, from DoppelGeld; the fee test expects the sum of these over the doubles
    // bought.
    double preis = 0.0;
};

// A group type of the demo with more than one member.
struct GruppenArt
{
    // Name of the group type, posted as field art and compared with GruppenArtG after the
    // takeover.
    QString name;
    // The competition the group type belongs to; the group tests look it up in m_stiche and fail
    // if it was filtered out.
    QString stich;
    // Members the group type needs, from AnzahlSchuetzen, so at least 2 by the query's WHERE.
    int groesse = 0;
    // Category posted as field kategorie with the group form.
    QString kategorie;
};

// Entry nr of the language table delivered for sprachCode, counted from 1; the tests pass 1 for
// German and 2 for French pages, and value() gives an empty string past the end.
QString eintrag(int sprachCode, int nr)
{
    return SprachTabelle::geliefert(sprachCode).value(nr - 1);
}

} // namespace

// Slots run in declaration order and share one server and one demo database, read and changed
// through m_db beside HTTP; several slots empty the registration tables at their end because later
// ones count rows from zero.
class TstAnmeldePortal : public QObject
{
    Q_OBJECT

private slots:
    // Builds the demo festival, picks the competitions, adds two clubs and starts the portal
    // before any test slot runs.
    void initTestCase();
    void cleanupTestCase();
    void codeAusDemBrief();
    void cookieMitSchutz_data();
    void cookieMitSchutz();
    void formularOhneTokenAbgelehnt_data();
    void formularOhneTokenAbgelehnt();
    void fremderVereinNichtGefunden_data();
    void fremderVereinNichtGefunden();
    void regelnDesSchalters_data();
    void regelnDesSchalters();
    void gebuehrenUndJournal();
    void nachDemAnmeldeschluss();
    void abmelden();
    void widerrufenerCode_data();
    void widerrufenerCode();
    void gruppen();
    void schiesszeiten();
    // Leaves its fifty clubs and their shooters in the database; only the lockout test runs after
    // it.
    void tausendSchuetzenAusFuenfzigVereinen();
    // Starts servers of its own on the same folder, beside the shared one.
    void tlsMitZertifikat();
    // Last: it makes the test's address wait.
    void fehlversucheWartenLaenger();

private:
    // Form fields of one shooter; each tuple adds the competition's name plus its weapon and
    // doubles under the competition's index.
    QList<QPair<QString, QString>> schuetzenFormular(const QString& name, const QString& jahrgang,
                                                     const QList<std::tuple<const Stich*, QString, int>>& stiche) const;
    // First column of the first row as an int, -1 when the query yields no row.
    int zahl(const QString& sql, const QVariantList& werte = {});
    // Inserts the club and issues its access code.
    Klub neuerVerein(const QString& name, const QString& ort);
    // The group type of several members that sorts first by name; aborts the whole run if the demo
    // has none.
    GruppenArt ersteGruppenArt();

    // Holds the demo database sf.fdb and the language tables; every server of the tests is started
    // on this folder.
    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    // A connection of its own to the database the server uses, so the tests can check and change
    // rows directly.
    std::unique_ptr<Database> m_db;
    std::unique_ptr<LaufendeAnzeigetafel> m_server;
    // Competitions with at least one weapon left, sorted by most doubles first.
    QList<Stich> m_stiche;
    // Club Feldschützen of Aarwangen, used by most slots.
    Klub m_a;
    // Club Sportschützen of Bévilard, the other club in the cross-club checks.
    Klub m_b;
};

// Opens the query, binds the values to its placeholders in order and reads one cell.
int TstAnmeldePortal::zahl(const QString& sql, const QVariantList& werte)
{
    SqlQuery q(*m_db);
    q.add(sql);
    q.bind(werte);
    q.open();
    // Only the first row counts; COUNT, SUM and MAX queries give exactly one.
    return q.next() ? q.value(0).toInt() : -1;
}

// The club row must exist before stelleAus, which is given the same name and town.
Klub TstAnmeldePortal::neuerVerein(const QString& name, const QString& ort)
{
    m_db->execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES (?, ?)"), {name, ort});
    return {name, ort, PortalZugang::stelleAus(*m_db, name, ort)};
}

// FIRST 1 with ORDER BY GruppenArtName makes the choice the same on every run.
GruppenArt TstAnmeldePortal::ersteGruppenArt()
{
    SqlQuery art(*m_db);
    art.add(QStringLiteral("SELECT FIRST 1 GruppenArtName, StichName, AnzahlSchuetzen, Kategorie1 FROM GruppenArten "
                           "WHERE AnzahlSchuetzen > 1 ORDER BY GruppenArtName"));
    art.open();
    if (!art.next())
        qFatal("the demo festival has no group type of several members");
    // Columns in the order of the SELECT: name, competition, member count, category.
    return {art.value(0).toString(), art.value(1).toString(), art.value(2).toInt(), art.value(3).toString()};
}

// Everything here is prepared once; a failed QVERIFY ends the run before any slot.
void TstAnmeldePortal::initTestCase()
{
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    // The language tables go into the same folder; the takeover later loads them from there.
    kopiereSprachTabellen(m_ordner.path());
    m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
    m_db->open();
    SqlQuery stiche(*m_db);
    // StichNr, then name, fixes the order and so each competition's index.
    stiche.add(QStringLiteral("SELECT StichName, Distanz, MaxAnzahlDoppel, DoppelGeld FROM StichDefinitionen "
                              "ORDER BY StichNr, StichName"));
    stiche.open();
    // i counts every row read, so dropped competitions leave gaps in the indices.
    for (int i = 0; stiche.next(); ++i) {
        // Distanz, column 1, is not kept in Stich; it only selects the weapons below.
        Stich s{i, stiche.value(0).toString(), {}, stiche.value(2).toInt(), stiche.value(3).toDouble()};
        SqlQuery waffen(*m_db);
        // Weapons belong to a distance, not to a competition, so competitions at one distance
        // share the list.
        waffen.add(QStringLiteral("SELECT WaffenName FROM WaffenArten WHERE Distanz = ? ORDER BY WaffenName"));
        waffen.bind({stiche.value(1)});
        waffen.open();
        while (waffen.next())
            s.waffen << waffen.value(0).toString();
        // Weapons that bring their own cartridges cost another price: the tests buy the others.
        s.waffen.removeIf([](const QString& w) { return QStringList{"RF", "CF", "FP", "SPK"}.contains(w); });
        // A competition with no buyable weapon left cannot be entered by the tests and is left
        // out.
        if (!s.waffen.isEmpty())
            m_stiche << s;
    }
    // The fee test needs two competitions, and the group test needs one besides the group type's.
    QVERIFY(m_stiche.size() >= 2);
    // Descending doubles put the competition with the most at index 0, which the doubles refusal
    // and the two doubles of the fee test use.
    std::sort(m_stiche.begin(), m_stiche.end(), [](const Stich& x, const Stich& y) { return x.maxDoppel > y.maxDoppel; });
    QVERIFY2(m_stiche.first().maxDoppel >= 2, "a competition with several doubles");
    // Names and towns with umlauts and accents pass through forms, cookies-free URLs and SQL.
    m_a = neuerVerein(QStringLiteral("Feldschützen"), QStringLiteral("Aarwangen"));
    m_b = neuerVerein(QStringLiteral("Sportschützen"), QStringLiteral("Bévilard"));
    // Started after both clubs have their codes, with only the portal switch.
    m_server = std::make_unique<LaufendeAnzeigetafel>(m_ordner.path(), QStringList{QStringLiteral("--anmeldung")});
    QVERIFY(m_server->laeuft());
}

void TstAnmeldePortal::cleanupTestCase()
{
    // Stops the server at the end of the run, before the test object's other members go.
    m_server.reset();
}

QList<QPair<QString, QString>>
TstAnmeldePortal::schuetzenFormular(const QString& name, const QString& jahrgang,
                                    const QList<std::tuple<const Stich*, QString, int>>& stiche) const
{
    // Every shooter has the first name Anna and a licence made from his name, e.g. L-Meier for
    // Meier.
    QList<QPair<QString, QString>> felder{{QStringLiteral("name"), name},
                                          {QStringLiteral("vorname"), QStringLiteral("Anna")},
                                          {QStringLiteral("jahrgang"), jahrgang},
                                          {QStringLiteral("lizenz"), QStringLiteral("L-") + name}};
    // A shooter with no competition gets only the four personal fields.
    for (const auto& [stich, waffe, doppel] : stiche) {
        felder.append({QStringLiteral("stich"), stich->name});
        felder.append({QStringLiteral("waffe_%1").arg(stich->index), waffe});
        felder.append({QStringLiteral("doppel_%1").arg(stich->index), QString::number(doppel)});
    }
    return felder;
}

// Login by the code that the letter's link puts into the form.
void TstAnmeldePortal::codeAusDemBrief()
{
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    // The letter's link fills in the code; only the POST logs in.
    const PortalAntwort seite = klient.hole(QStringLiteral("/anmeldung?code=") + QUrl::toPercentEncoding(m_a.code));
    QCOMPARE(seite.status, 200);
    // The GET only fills the code into the form's value attribute.
    QVERIFY(seite.inhalt.contains(QStringLiteral("value=\"%1\"").arg(m_a.code)));
    // No Set-Cookie came with the GET, so no session exists yet.
    QVERIFY(klient.sitzung().isEmpty());
    // No token: the login form is posted without one.
    const PortalAntwort anmeldung =
        klient.sende(QStringLiteral("/anmeldung"), {{QStringLiteral("code"), m_a.code}}, false);
    QCOMPARE(anmeldung.status, 303);
    // The address the browser goes on to names no code.
    QCOMPARE(anmeldung.ort, QByteArray("/verein"));
    // The session cookie caught from the 303 is sent with this GET.
    const PortalAntwort verein = klient.hole(QStringLiteral("/verein"));
    QCOMPARE(verein.status, 200);
    // The club page names town before club name.
    QVERIFY(verein.inhalt.contains(QStringLiteral("Aarwangen Feldschützen")));
    // Without the cookie, the club's page leads to the login.
    PortalKlient fremder(m_server->url(QStringLiteral("/")));
    // A client with no cookie is sent to the login with a 303.
    QCOMPARE(fremder.hole(QStringLiteral("/verein")).status, 303);
}

void TstAnmeldePortal::cookieMitSchutz_data()
{
    // Value for X-Forwarded-Proto, empty for none.
    QTest::addColumn<QByteArray>("protokoll");
    // Whether Set-Cookie must carry the Secure flag.
    QTest::addColumn<bool>("secure");
    QTest::newRow("http") << QByteArray() << false;
    // Behind a proxy that ends TLS, the browser was on https.
    QTest::newRow("https hinter Proxy") << QByteArray("https") << true;
}

void TstAnmeldePortal::cookieMitSchutz()
{
    QFETCH(QByteArray, protokoll);
    QFETCH(bool, secure);
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    // An empty value sends no header at all.
    if (!protokoll.isEmpty())
        klient.setzeKopf("X-Forwarded-Proto", protokoll);
    // Club B's code, so this slot does not touch club A's sessions.
    const PortalAntwort a = klient.sende(QStringLiteral("/anmeldung"), {{QStringLiteral("code"), m_b.code}}, false);
    QCOMPARE(a.status, 303);
    // The first part is sitzung=value; the flags follow, each after a semicolon.
    const QList<QByteArray> teile = a.cookie.split(';');
    QList<QByteArray> flaggen;
    for (const QByteArray& t : teile.mid(1))
        flaggen << t.trimmed();
    QVERIFY(flaggen.contains("HttpOnly"));
    QVERIFY(flaggen.contains("SameSite=Strict"));
    QVERIFY(flaggen.contains("Path=/"));
    // Secure exactly when the request said it came over https.
    QCOMPARE(flaggen.contains("Secure"), secure);
    // 256 random bits, as hex.
    QCOMPARE(klient.sitzung().size(), 64);
    // Lower-case hex only, the same alphabet PortalKlient's cookie pattern accepts.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(QString::fromLatin1(klient.sitzung())).hasMatch());
}

void TstAnmeldePortal::formularOhneTokenAbgelehnt_data()
{
    // The token to post, or a marker for one taken from another session.
    QTest::addColumn<QString>("token");
    QTest::newRow("ohne") << QString();
    QTest::newRow("falsch") << QString(64, QLatin1Char('0'));
    // Marker only: the test swaps it for a real token of a second session.
    QTest::newRow("einer anderen Sitzung") << QStringLiteral("andere");
}

void TstAnmeldePortal::formularOhneTokenAbgelehnt()
{
    QFETCH(QString, token);
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    // The refused posts are made within a valid session, so only the token is at fault.
    QVERIFY(klient.melde(m_a.code));
    if (token == u"andere") {
        // A second login of the same club: its token is real but belongs to another session.
        PortalKlient andere(m_server->url(QStringLiteral("/")));
        QVERIFY(andere.melde(m_a.code));
        // Reading the form makes the second client take the token of that page.
        andere.hole(QStringLiteral("/schuetze/neu"));
        token = QString::fromLatin1(andere.token());
    }
    // Counts before the refusal; neither table may grow.
    const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen"));
    const int journal = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal"));
    auto felder = schuetzenFormular(QStringLiteral("Gefälscht"), QStringLiteral("1980"),
                                    {{&m_stiche[0], m_stiche[0].waffen.first(), 1}});
    // An empty token sends no token field at all.
    if (!token.isEmpty())
        felder.prepend({QStringLiteral("token"), token});
    // false: sende must not put the session's own token in front.
    const PortalAntwort a = klient.sende(QStringLiteral("/schuetze/neu"), felder, false);
    QCOMPARE(a.status, 403);
    // The page is compared in escaped form, as the server writes it into HTML.
    QVERIFY(a.inhalt.contains(eintrag(1, 918).toHtmlEscaped()));
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen")), vorher);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal")), journal);
    // The session's own token passes.
    klient.hole(QStringLiteral("/schuetze/neu"));
    // Drop the planted token so sende prepends the one just read from the form.
    felder.removeIf([](const auto& f) { return f.first == u"token"; });
    // 303 shows the same fields pass once the token is right.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/neu"), felder).status, 303);
    // Entries go before the shooters they belong to by AnmeldeNr; both tables are emptied because
    // later slots count from zero.
    m_db->execute(QStringLiteral("DELETE FROM AnmeldeStiche"));
    m_db->execute(QStringLiteral("DELETE FROM AnmeldeSchuetzen"));
}

void TstAnmeldePortal::fremderVereinNichtGefunden_data()
{
    // HTTP verb the row stands for; a deletion goes as a POST to .../loeschen.
    QTest::addColumn<QString>("art");
    QTest::newRow("ansehen") << QStringLiteral("GET");
    QTest::newRow("ändern") << QStringLiteral("POST");
    QTest::newRow("löschen") << QStringLiteral("DELETE");
}

void TstAnmeldePortal::fremderVereinNichtGefunden()
{
    QFETCH(QString, art);
    // Two clients, one per club, each with its own session.
    PortalKlient a(m_server->url(QStringLiteral("/")));
    PortalKlient b(m_server->url(QStringLiteral("/")));
    QVERIFY(a.melde(m_a.code));
    QVERIFY(b.melde(m_b.code));
    b.hole(QStringLiteral("/schuetze/neu"));
    // Club B registers Bernasconi; club A will try to reach him.
    QCOMPARE(b.sende(QStringLiteral("/schuetze/neu"),
                     schuetzenFormular(QStringLiteral("Bernasconi"), QStringLiteral("1975"),
                                       {{&m_stiche[0], m_stiche[0].waffen.first(), 1}}))
                 .status,
             303);
    // Highest number among club B's shooters, that is Bernasconi's.
    const int nrB = zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen WHERE VereinOrt = ?"), {m_b.ort});
    // A number held by no shooter; both must get the same answer, so a foreign shooter looks like
    // a missing one.
    const int keine = nrB + 1000;
    // Club A reads a form so that its posts carry a valid token.
    a.hole(QStringLiteral("/schuetze/neu"));
    // First the foreign shooter, then the missing one.
    for (const int nr : {nrB, keine}) {
        const QString pfad = QStringLiteral("/schuetze/%1").arg(nr);
        PortalAntwort antwort;
        if (art == u"GET")
            antwort = a.hole(pfad);
        else if (art == u"POST")
            antwort = a.sende(pfad, schuetzenFormular(QStringLiteral("Übernommen"), QStringLiteral("1975"), {}));
        else
            antwort = a.sende(pfad + QStringLiteral("/loeschen"), {});
        // 404, not 403, for both numbers.
        QCOMPARE(antwort.status, 404);
        // Nothing of the foreign shooter leaks into the error page.
        QVERIFY(!antwort.inhalt.contains(QStringLiteral("Bernasconi")));
    }
    // The row is unchanged after the edit and delete attempts.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE AnmeldeNr = ? AND Name = 'Bernasconi' "
                                 "AND VereinOrt = ?"),
                  {nrB, m_b.ort}),
             1);
    // Its own club reaches it.
    QCOMPARE(b.hole(QStringLiteral("/schuetze/%1").arg(nrB)).status, 200);
    // Emptied for the following slots, as at the end of the token test.
    m_db->execute(QStringLiteral("DELETE FROM AnmeldeStiche"));
    m_db->execute(QStringLiteral("DELETE FROM AnmeldeSchuetzen"));
}

void TstAnmeldePortal::regelnDesSchalters_data()
{
    // Accept-Language header the client sends.
    QTest::addColumn<QByteArray>("sprache");
    // Which language table the expected text comes from.
    QTest::addColumn<int>("sprachCode");
    // Which field is made invalid.
    QTest::addColumn<QString>("fall");
    // Two languages times five cases give ten rows, named like "de Jahrgang" from the header's
    // first two letters.
    for (const auto& [sprache, code] : {std::pair{QByteArray("de-CH,de;q=0.9"), 1}, std::pair{QByteArray("fr-CH, fr;q=0.8"), 2}}) {
        for (const char* fall : {"Jahrgang", "Name leer", "Zeichen", "Waffe", "Doppel"})
            QTest::addRow("%s %s", sprache.left(2).constData(), fall) << sprache << code << QString::fromUtf8(fall);
    }
}

// One invalid field per row; the page must name the fault in the language asked for.
void TstAnmeldePortal::regelnDesSchalters()
{
    QFETCH(QByteArray, sprache);
    QFETCH(int, sprachCode);
    QFETCH(QString, fall);
    // The language header goes with every request of this client.
    PortalKlient klient(m_server->url(QStringLiteral("/")), sprache);
    QVERIFY(klient.melde(m_a.code));
    klient.hole(QStringLiteral("/schuetze/neu"));
    // Index 0 is the competition with the most doubles.
    const Stich& stich = m_stiche[0];
    // Valid defaults; each case below changes one of them.
    QString name = QStringLiteral("Regel");
    QString jahrgang = QStringLiteral("1980");
    QString waffe = stich.waffen.first();
    int doppel = 1;
    QString erwartet;
    if (fall == u"Jahrgang") {
        // A birth year with a letter in it.
        jahrgang = QStringLiteral("19x0");
        erwartet = eintrag(sprachCode, 913);
    } else if (fall == u"Name leer") {
        // Blank after trimming, so empty.
        name = QStringLiteral("  ");
        erwartet = eintrag(sprachCode, 365);
    } else if (fall == u"Zeichen") {
        name = QStringLiteral("Łukasz");
        // The expected text is entry 780 with entry 897 and the refused letter in its
        // placeholders.
        erwartet = eintrag(sprachCode, 780).arg(eintrag(sprachCode, 897), QStringLiteral("Ł"));
    } else if (fall == u"Waffe") {
        // A weapon name the test expects the competition not to offer.
        waffe = QStringLiteral("Armbrust");
        erwartet = eintrag(sprachCode, 914).arg(waffe, stich.name);
    } else {
        // One over the limit, e.g. 4 when maxDoppel is 3; the message then names the competition
        // and 3.
        doppel = stich.maxDoppel + 1;
        erwartet = eintrag(sprachCode, 915).arg(stich.name).arg(stich.maxDoppel);
    }
    // An empty expected text would match any page, so a missing table entry fails here.
    QVERIFY(!erwartet.isEmpty());
    const PortalAntwort a =
        klient.sende(QStringLiteral("/schuetze/neu"), schuetzenFormular(name, jahrgang, {{&stich, waffe, doppel}}));
    // 422: the form was understood but broke a rule.
    QCOMPARE(a.status, 422);
    QVERIFY2(a.inhalt.contains(erwartet.toHtmlEscaped()), qPrintable(erwartet));
    // No shooter was stored; earlier slots left the table empty.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen")), 0);
}

// Fees, editing, deleting and the journal rows these steps write.
void TstAnmeldePortal::gebuehrenUndJournal()
{
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    QVERIFY(klient.melde(m_a.code));
    // Journal rows before this slot; only the ones added after are checked.
    const int journal = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal"));
    const Stich& erster = m_stiche[0];
    const Stich& zweiter = m_stiche[1];
    klient.hole(QStringLiteral("/schuetze/neu"));
    // Typed by the club: escaped on every page.
    const QString name = QStringLiteral("<b>Meier</b>");
    // Two doubles of the first competition and one of the second.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/neu"),
                          schuetzenFormular(name, QStringLiteral("1970"),
                                            {{&erster, erster.waffen.first(), 2}, {&zweiter, zweiter.waffen.first(), 1}}))
                 .status,
             303);
    // The newest number is taken as the shooter just added.
    const int nr = zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen"));
    PortalAntwort seite = klient.hole(QStringLiteral("/verein"));
    // The raw markup must not appear, only its escaped form.
    QVERIFY(!seite.inhalt.contains(name));
    QVERIFY(seite.inhalt.contains(name.toHtmlEscaped()));
    // An adult with weapons that take the festival's cartridges pays the price of each double.
    const double total = 2 * erster.preis + zweiter.preis;
    QVERIFY2(seite.inhalt.contains(eintrag(1, 905).arg(QString::number(total, 'f', 2)).toHtmlEscaped()),
             qPrintable(QString::number(total, 'f', 2)));
    // Change the doubles, then delete him.
    klient.hole(QStringLiteral("/schuetze/%1").arg(nr));
    // The edit keeps only the first competition with one double, dropping the second.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/%1").arg(nr),
                          schuetzenFormular(name, QStringLiteral("1970"), {{&erster, erster.waffen.first(), 1}}))
                 .status,
             303);
    // One double left in all his entries.
    QCOMPARE(zahl(QStringLiteral("SELECT SUM(AnzahlDoppel) FROM AnmeldeStiche WHERE AnmeldeNr = ?"), {nr}), 1);
    // Deleting also removes his entries.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/%1/loeschen").arg(nr), {}).status, 303);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE AnmeldeNr = ?"), {nr}), 0);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeStiche WHERE AnmeldeNr = ?"), {nr}), 0);
    // Three changes, three rows in the club's name, in words.
    SqlQuery zeilen(*m_db);
    // JournalNr gives the order the rows were written in.
    zeilen.add(QStringLiteral("SELECT VereinName, VereinOrt, Zeit, Aenderung FROM AnmeldeJournal "
                              "ORDER BY JournalNr"));
    zeilen.open();
    QStringList texte;
    for (int i = 0; zeilen.next(); ++i) {
        // Rows written by earlier slots are skipped by count.
        if (i < journal)
            continue;
        QCOMPARE(zeilen.value(0).toString(), m_a.name);
        QCOMPARE(zeilen.value(1).toString(), m_a.ort);
        // Written within the last ten minutes.
        QVERIFY(zeilen.value(2).toDateTime().secsTo(QDateTime::currentDateTime()) < 600);
        texte << zeilen.value(3).toString();
    }
    // Add, change and delete: one row each.
    QCOMPARE(texte.size(), 3);
    QVERIFY(texte[0].startsWith(eintrag(1, 920).arg(name)));
    QVERIFY(texte[0].contains(erster.name) && texte[0].contains(zweiter.name));
    // The change row starts with entry 921 filled with name, first name and a colon.
    QVERIFY(texte[1].startsWith(eintrag(1, 921).arg(name + QStringLiteral(" Anna: "))));
    // The change row names either entry 931 with an empty placeholder or the dropped second
    // competition.
    QVERIFY(texte[1].contains(eintrag(1, 931).arg(QString())) || texte[1].contains(zweiter.name));
    QVERIFY(texte[2].startsWith(eintrag(1, 922).arg(name)));
    // The club reads its journal.
    seite = klient.hole(QStringLiteral("/journal"));
    QCOMPARE(seite.status, 200);
    // The club's journal page shows the delete row, escaped.
    QVERIFY(seite.inhalt.contains(texte[2].toHtmlEscaped()));
}

// Registration after the deadline, with a French client.
void TstAnmeldePortal::nachDemAnmeldeschluss()
{
    PortalKlient klient(m_server->url(QStringLiteral("/")), "fr");
    QVERIFY(klient.melde(m_a.code));
    klient.hole(QStringLiteral("/schuetze/neu"));
    // Registered while the deadline is still ahead.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/neu"),
                          schuetzenFormular(QStringLiteral("Frist"), QStringLiteral("1990"),
                                            {{&m_stiche[0], m_stiche[0].waffen.first(), 1}}))
                 .status,
             303);
    const int nr = zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen"));
    // Kept so the refused posts below carry a valid token and the refusal can only come from the
    // deadline.
    const QByteArray token = klient.token();
    PortalEinstellungen einstellungen = PortalEinstellungen::lese(*m_db);
    // Deadline one minute in the past, written where the server reads it.
    einstellungen.anmeldeschluss = QDateTime::currentDateTime().addSecs(-60);
    einstellungen.schreibe(*m_db);
    const PortalAntwort seite = klient.hole(QStringLiteral("/verein"));
    // The club page marks the portal closed and offers no new shooter.
    QVERIFY(seite.inhalt.contains(QStringLiteral("id=\"geschlossen\"")));
    QVERIFY(!seite.inhalt.contains(QStringLiteral("id=\"neu\"")));
    const int journal = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal"));
    // The GET of the club page may have changed the stored token; the saved one goes back.
    klient.setzeToken(token);
    // Both adding and editing are refused.
    for (const QString& pfad : {QStringLiteral("/schuetze/neu"), QStringLiteral("/schuetze/%1").arg(nr)}) {
        const PortalAntwort a = klient.sende(pfad, schuetzenFormular(QStringLiteral("Spät"), QStringLiteral("1990"), {}));
        QCOMPARE(a.status, 403);
        // The refusal comes from the French table.
        QVERIFY(a.inhalt.contains(eintrag(2, 935).toHtmlEscaped()));
    }
    // Deleting is refused too.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/%1/loeschen").arg(nr), {}).status, 403);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE Name = 'Frist'")), 1);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE Name = 'Spät'")), 0);
    // Refused posts write no journal row.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal")), journal);
    // Deadline 30 days ahead again, which later slots keep.
    einstellungen.anmeldeschluss = QDateTime::currentDateTime().addDays(30);
    einstellungen.schreibe(*m_db);
    // Now the deletion passes, which also removes Frist.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/%1/loeschen").arg(nr), {}).status, 303);
}

void TstAnmeldePortal::abmelden()
{
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    QVERIFY(klient.melde(m_a.code));
    const QByteArray sitzung = klient.sitzung();
    // Logout is a form post with the session's token.
    const PortalAntwort a = klient.sende(QStringLiteral("/abmelden"), {});
    QCOMPARE(a.status, 303);
    // Max-Age=0 makes the browser drop the cookie.
    QVERIFY(a.cookie.contains("Max-Age=0"));
    // The old id opens nothing any more.
    klient.setzeSitzung(sitzung);
    // The server no longer knows the old id, so the club page leads to the login.
    QCOMPARE(klient.hole(QStringLiteral("/verein")).status, 303);
}

void TstAnmeldePortal::widerrufenerCode_data()
{
    // false revokes the code, true issues a new one.
    QTest::addColumn<bool>("neuAusgestellt");
    QTest::newRow("widerrufen") << false;
    QTest::newRow("neu ausgestellt") << true;
}

// A code revoked or issued anew in Planwerk ends the sessions opened with it.
void TstAnmeldePortal::widerrufenerCode()
{
    QFETCH(bool, neuAusgestellt);
    // The row's flag ends up in the club's name, so the two rows use two clubs.
    const Klub verein = neuerVerein(QStringLiteral("Widerruf %1").arg(neuAusgestellt), QStringLiteral("Cham"));
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    // A session opened with the code that is about to change.
    QVERIFY(klient.melde(verein.code));
    QCOMPARE(klient.hole(QStringLiteral("/verein")).status, 200);
    // Reads the form so the post below carries a valid token.
    klient.hole(QStringLiteral("/schuetze/neu"));
    QTest::qWait(5);
    QString neu;
    if (neuAusgestellt)
        neu = PortalZugang::stelleAus(*m_db, verein.name, verein.ort);
    else
        PortalZugang::widerrufe(*m_db, verein.name, verein.ort);
    // The session is gone after the change.
    QCOMPARE(klient.hole(QStringLiteral("/verein")).status, 303);
    // A post with the old session's token is refused and stores nothing.
    QCOMPARE(klient.sende(QStringLiteral("/schuetze/neu"), schuetzenFormular(QStringLiteral("Zu spät"), QStringLiteral("1980"), {}))
                 .status,
             403);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE VereinName = ?"), {verein.name}), 0);
    PortalKlient wieder(m_server->url(QStringLiteral("/")));
    // The old code no longer logs in; this failure counts against the test's address.
    QVERIFY(!wieder.melde(verein.code));
    // After the wait of the failure the new code opens; a login clears the address's count.
    QTest::qWait(1100);
    // The revoked club has no code left, so that row logs in with club A's.
    QVERIFY(wieder.melde(neuAusgestellt ? neu : m_a.code));
}

void TstAnmeldePortal::gruppen()
{
    // The group type, its competition and size come from the demo database.
    const GruppenArt art = ersteGruppenArt();
    const QString& artName = art.name;
    const QString& kategorie = art.kategorie;
    const int groesse = art.groesse;
    const auto stich = std::find_if(m_stiche.cbegin(), m_stiche.cend(), [&](const Stich& s) { return s.name == art.stich; });
    // The group type's competition must be among the kept ones.
    QVERIFY(stich != m_stiche.cend());
    // Club A asks for French; the expected messages come from table 2.
    PortalKlient a(m_server->url(QStringLiteral("/")), "fr");
    PortalKlient b(m_server->url(QStringLiteral("/")));
    QVERIFY(a.melde(m_a.code));
    QVERIFY(b.melde(m_b.code));
    a.hole(QStringLiteral("/schuetze/neu"));
    b.hole(QStringLiteral("/schuetze/neu"));
    QStringList mitglieder;
    // groesse + 1 shooters, one more than a group holds.
    for (int i = 0; i <= groesse; ++i) {
        QCOMPARE(a.sende(QStringLiteral("/schuetze/neu"),
                         schuetzenFormular(QStringLiteral("Gruppe%1").arg(i), QStringLiteral("1985"),
                                           {{&*stich, stich->waffen.first(), 1}}))
                     .status,
                 303);
        // Each shooter's number, as the group form posts them.
        mitglieder << QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
    }
    // One without the group type's competition, and one of the other club.
    const Stich& anderer = *std::find_if(m_stiche.cbegin(), m_stiche.cend(), [&](const Stich& s) { return s.name != stich->name; });
    // A shooter of club A not in the group type's competition.
    QCOMPARE(a.sende(QStringLiteral("/schuetze/neu"), schuetzenFormular(QStringLiteral("Ohne"), QStringLiteral("1985"),
                                                                        {{&anderer, anderer.waffen.first(), 1}}))
                 .status,
             303);
    const QString ohne = QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
    // A shooter of club B in the right competition.
    QCOMPARE(b.sende(QStringLiteral("/schuetze/neu"), schuetzenFormular(QStringLiteral("Fremd"), QStringLiteral("1985"),
                                                                        {{&*stich, stich->waffen.first(), 1}}))
                 .status,
             303);
    const QString fremd = QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
    // Group form: name, type and category, then one field mitglied per shooter number.
    const auto formular = [&](const QStringList& nummern) {
        QList<QPair<QString, QString>> felder{{QStringLiteral("name"), QStringLiteral("Équipe 1")},
                                              {QStringLiteral("art"), artName},
                                              {QStringLiteral("kategorie"), kategorie}};
        for (const QString& nr : nummern)
            felder.append({QStringLiteral("mitglied"), nr});
        return felder;
    };
    // Reads the group form for its token.
    a.hole(QStringLiteral("/gruppe/neu"));
    struct Fall
    {
        QStringList nummern;
        int status;
        QString meldung;
    };
    // E.g. groesse 4: five members refused with entry 924 naming 5 and 4; three plus Ohne refused
    // with entry 941; three plus club B's shooter answered 404 with entry 919.
    const QList<Fall> faelle{
        {mitglieder, 422, eintrag(2, 924).arg(QStringLiteral("Équipe 1")).arg(groesse + 1).arg(groesse)},
        {mitglieder.mid(0, groesse - 1) << ohne, 422,
         eintrag(2, 941).arg(QStringLiteral("Ohne Anna"), stich->name)},
        {mitglieder.mid(0, groesse - 1) << fremd, 404, eintrag(2, 919)},
    };
    // None of the refused forms may leave a group behind.
    for (const Fall& fall : faelle) {
        const PortalAntwort antwort = a.sende(QStringLiteral("/gruppe/neu"), formular(fall.nummern));
        QCOMPARE(antwort.status, fall.status);
        QVERIFY2(antwort.inhalt.contains(fall.meldung.toHtmlEscaped()), qPrintable(fall.meldung));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeGruppen")), 0);
    }
    // Exactly groesse of the members forms the group.
    QCOMPARE(a.sende(QStringLiteral("/gruppe/neu"), formular(mitglieder.mid(0, groesse))).status, 303);
    const int gruppenNr = zahl(QStringLiteral("SELECT MAX(GruppenNr) FROM AnmeldeGruppen"));
    // Each member row joined to its group, counted for club A's town and the type.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeGruppen g JOIN AnmeldeGruppenSchuetzen m "
                                 "ON m.GruppenNr = g.GruppenNr WHERE g.VereinOrt = ? AND g.GruppenArt = ?"),
                  {m_a.ort, artName}),
             groesse);
    // The other club reaches neither the group nor its page.
    QCOMPARE(b.hole(QStringLiteral("/gruppe/%1").arg(gruppenNr)).status, 404);
    // Reads a page for a token so the refusal below is about ownership, not the token.
    b.hole(QStringLiteral("/gruppen"));
    QCOMPARE(b.sende(QStringLiteral("/gruppe/%1/loeschen").arg(gruppenNr), {}).status, 404);
    // The group shows on club A's list of groups.
    QVERIFY(a.hole(QStringLiteral("/gruppen")).inhalt.contains(QStringLiteral("Équipe 1")));
    // The journal text is matched against the German table, though club A's client asks for
    // French.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal WHERE Aenderung STARTING WITH ?"),
                  {eintrag(1, 944).arg(QStringLiteral("Équipe 1"))}),
             1);
    // A deleted shooter leaves his group.
    a.hole(QStringLiteral("/schuetze/%1").arg(mitglieder.first()));
    // Deleting the first member also removes him from the group.
    QCOMPARE(a.sende(QStringLiteral("/schuetze/%1/loeschen").arg(mitglieder.first()), {}).status, 303);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeGruppenSchuetzen WHERE GruppenNr = ?"), {gruppenNr}),
             groesse - 1);
    // Read before the delete post, as a browser would.
    a.hole(QStringLiteral("/gruppe/%1").arg(gruppenNr));
    QCOMPARE(a.sende(QStringLiteral("/gruppe/%1/loeschen").arg(gruppenNr), {}).status, 303);
    // Deleting the group removes its member rows.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeGruppenSchuetzen")), 0);
    // Entries before shooters, as in the other slots.
    for (const char* tabelle : {"AnmeldeStiche", "AnmeldeSchuetzen"})
        m_db->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
}

// Booking relays of a distance for a club's shooters.
void TstAnmeldePortal::schiesszeiten()
{
    const Stich& stich = m_stiche[0];
    SqlQuery d(*m_db);
    // The relays belong to the distance of the first competition.
    d.add(QStringLiteral("SELECT Distanz FROM StichDefinitionen WHERE StichName = ?"));
    d.bind({stich.name});
    d.open();
    QVERIFY(d.next());
    const QString stichDistanz = d.value(0).toString();
    // Two relays of two targets on a day of the festival.
    m_db->execute(QStringLiteral("INSERT INTO Schiesszeiten (Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, "
                                 "AbloeseMinuten, Scheiben) VALUES (?, ?, '08:00', 1, 2, 30, 2)"),
                  {stichDistanz, QDate::currentDate().addDays(20)});
    // One client per club.
    PortalKlient a(m_server->url(QStringLiteral("/")));
    PortalKlient b(m_server->url(QStringLiteral("/")));
    QVERIFY(a.melde(m_a.code));
    QVERIFY(b.melde(m_b.code));
    a.hole(QStringLiteral("/schuetze/neu"));
    b.hole(QStringLiteral("/schuetze/neu"));
    QStringList nummern;
    // Three shooters of club A in that competition.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(a.sende(QStringLiteral("/schuetze/neu"),
                         schuetzenFormular(QStringLiteral("Zeit%1").arg(i), QStringLiteral("1990"),
                                           {{&stich, stich.waffen.first(), 1}}))
                     .status,
                 303);
        nummern << QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
    }
    // One shooter of club B, for the cross-club check.
    QCOMPARE(b.sende(QStringLiteral("/schuetze/neu"), schuetzenFormular(QStringLiteral("Fremd"), QStringLiteral("1990"),
                                                                        {{&stich, stich.waffen.first(), 1}}))
                 .status,
             303);
    const QString fremd = QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
    // Booking form: distance, relay number and one field schuetze per shooter.
    const auto buchung = [&](const QStringList& wer, int abloese) {
        QList<QPair<QString, QString>> felder{{QStringLiteral("distanz"), stichDistanz},
                                              {QStringLiteral("abloese"), QString::number(abloese)}};
        for (const QString& nr : wer)
            felder.append({QStringLiteral("schuetze"), nr});
        return felder;
    };
    // The relay page lists the club's shooters.
    const PortalAntwort seite = a.hole(QStringLiteral("/schiesszeiten"));
    QCOMPARE(seite.status, 200);
    QVERIFY(seite.inhalt.contains(QStringLiteral("Zeit2")));
    // Three shooters do not fit two targets: nothing is booked, and the page says why.
    PortalAntwort antwort = a.sende(QStringLiteral("/schiesszeiten"), buchung(nummern, 1));
    // 422 with the error class, and no booking written.
    QCOMPARE(antwort.status, 422);
    QVERIFY(antwort.inhalt.contains(QStringLiteral("class=\"fehler\"")));
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AbloeseBuchungen")), 0);
    // Another club's shooter is one that does not exist.
    QCOMPARE(a.sende(QStringLiteral("/schiesszeiten"), buchung({nummern[0], fremd}, 1)).status, 404);
    // The 404 booked nothing, not even club A's own shooter.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AbloeseBuchungen")), 0);
    // Two shooters fill both targets of relay 1.
    QCOMPARE(a.sende(QStringLiteral("/schiesszeiten"), buchung(nummern.mid(0, 2), 1)).status, 303);
    // The third goes to relay 2.
    QCOMPARE(a.sende(QStringLiteral("/schiesszeiten"), buchung(nummern.mid(2), 2)).status, 303);
    SqlQuery gebucht(*m_db);
    gebucht.add(QStringLiteral("SELECT AnmeldeNr, AbloeseNr, ScheibeNr, VereinOrt FROM AbloeseBuchungen "
                               "WHERE Distanz = ? ORDER BY AbloeseNr, ScheibeNr"));
    gebucht.bind({stichDistanz});
    gebucht.open();
    QStringList zeilen;
    while (gebucht.next())
        zeilen << QStringLiteral("%1/%2/%3/%4").arg(gebucht.value(0).toString(), gebucht.value(1).toString(),
                                                     gebucht.value(2).toString(), gebucht.value(3).toString());
    // Targets are given in the order posted: shooters 0 and 1 on targets 1 and 2 of relay 1,
    // shooter 2 on target 1 of relay 2, each row ending with Aarwangen.
    QCOMPARE(zeilen, QStringList({nummern[0] + QStringLiteral("/1/1/") + m_a.ort, nummern[1] + QStringLiteral("/1/2/") + m_a.ort,
                                  nummern[2] + QStringLiteral("/2/1/") + m_a.ort}));
    // Entry 949 gets "1" and "%" in its placeholders and is cut at that %, so only the relay 1
    // booking's row matches the prefix.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeJournal WHERE Aenderung STARTING WITH ?"),
                  {eintrag(1, 949).arg(QStringLiteral("1"), QStringLiteral("%")).section(QLatin1Char('%'), 0, 0)}),
             1);
    // The page shows relay and target as entries 909 and 936 followed by their numbers.
    QVERIFY(a.hole(QStringLiteral("/schiesszeiten")).inhalt.contains(
        QStringLiteral("%1 1, %2 2").arg(eintrag(1, 909), eintrag(1, 936))));
    // Bookings before the relays, entries before the shooters.
    for (const char* tabelle : {"AbloeseBuchungen", "Schiesszeiten", "AnmeldeStiche", "AnmeldeSchuetzen"})
        m_db->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
}

// A thousand shooters over fifty clubs through the portal, then the desk's takeover.
void TstAnmeldePortal::tausendSchuetzenAusFuenfzigVereinen()
{
    // 50 clubs times 20 shooters make 1000.
    const int vereine = 50;
    const int jeVerein = 20;
    QList<Klub> liste;
    for (int v = 0; v < vereine; ++v)
        liste << neuerVerein(QStringLiteral("Schützengesellschaft %1").arg(v), QStringLiteral("Dorf %1").arg(v));
    // Shooters already there; only the new ones are counted.
    const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen"));
    // Every shooter enters the first competition: its distance gets a relay of
    // twenty targets per club.
    SqlQuery d(*m_db);
    // The distance of the competition every shooter enters.
    d.add(QStringLiteral("SELECT Distanz FROM StichDefinitionen WHERE StichName = ?"));
    d.bind({m_stiche[0].name});
    d.open();
    QVERIFY(d.next());
    const QString distanz = d.value(0).toString();
    // Relays 1 to 50 of 20 targets each: club v books its 20 shooters into relay v + 1.
    m_db->execute(QStringLiteral("INSERT INTO Schiesszeiten (Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, "
                                 "AbloeseMinuten, Scheiben) VALUES (?, ?, '08:00', 1, ?, 30, ?)"),
                  {distanz, QDate::currentDate().addDays(30), vereine, jeVerein});
    // And a group of the first group type per club, of shooters in its competition.
    const GruppenArt art = ersteGruppenArt();
    // The group type each club forms one group of.
    const QString& artName = art.name;
    const int groesse = art.groesse;
    const QString& kategorie = art.kategorie;
    const auto gruppenStich =
        std::find_if(m_stiche.cbegin(), m_stiche.cend(), [&](const Stich& s) { return s.name == art.stich; });
    // The group type's competition must be among the kept ones.
    QVERIFY(gruppenStich != m_stiche.cend());
    // Entries and doubles expected, counted as the forms are built.
    int erwarteteStiche = 0;
    int erwarteteDoppel = 0;
    for (int v = 0; v < vereine; ++v) {
        // Odd clubs ask for French, even ones for German.
        PortalKlient klient(m_server->url(QStringLiteral("/")), v % 2 ? "fr" : "de");
        QVERIFY(klient.melde(liste[v].code));
        klient.hole(QStringLiteral("/schuetze/neu"));
        QStringList nummern;
        QStringList gruppe;
        for (int s = 0; s < jeVerein; ++s) {
            QList<std::tuple<const Stich*, QString, int>> stiche;
            // Shooter s enters competitions 0 to s mod their number; e.g. with three competitions
            // shooter 4 enters 0 and 1.
            for (int k = 0; k <= s % m_stiche.size(); ++k) {
                const Stich& stich = m_stiche[k];
                // Doubles stay from 1 to maxDoppel; e.g. maxDoppel 3, s 4, k 1 gives 1 + 5 % 3 =
                // 3.
                const int doppel = 1 + (s + k) % stich.maxDoppel;
                // The weapon cycles over the competition's list by the same sum.
                stiche.append({&stich, stich.waffen[(s + k) % stich.waffen.size()], doppel});
                ++erwarteteStiche;
                erwarteteDoppel += doppel;
            }
            const PortalAntwort a = klient.sende(
                QStringLiteral("/schuetze/neu"),
                schuetzenFormular(QStringLiteral("Schütze%1x%2").arg(v).arg(s), QString::number(1950 + s), stiche));
            QCOMPARE(a.status, 303);
            // The newest number is taken as this shooter's.
            nummern << QString::number(zahl(QStringLiteral("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen")));
            // Shooter s enters the competitions at places 0 to s modulo their number.
            if (s % m_stiche.size() >= gruppenStich - m_stiche.cbegin() && gruppe.size() < groesse)
                gruppe << nummern.last();
        }
        // Reads the relay page for its token.
        klient.hole(QStringLiteral("/schiesszeiten"));
        // All 20 of the club into its own relay.
        QList<QPair<QString, QString>> buchung{{QStringLiteral("distanz"), distanz},
                                               {QStringLiteral("abloese"), QString::number(v + 1)}};
        for (const QString& nr : std::as_const(nummern))
            buchung.append({QStringLiteral("schuetze"), nr});
        QCOMPARE(klient.sende(QStringLiteral("/schiesszeiten"), buchung).status, 303);
        // Enough shooters in the group type's competition were found for a full group.
        QCOMPARE(gruppe.size(), groesse);
        klient.hole(QStringLiteral("/gruppe/neu"));
        QList<QPair<QString, QString>> formular{{QStringLiteral("name"), QStringLiteral("Gruppe %1").arg(v)},
                                                {QStringLiteral("art"), artName},
                                                {QStringLiteral("kategorie"), kategorie}};
        for (const QString& nr : std::as_const(gruppe))
            formular.append({QStringLiteral("mitglied"), nr});
        // One group per club, of the shooters collected above.
        const PortalAntwort gebildet = klient.sende(QStringLiteral("/gruppe/neu"), formular);
        // On failure, prints up to 300 characters after the error class.
        QVERIFY2(gebildet.status == 303, qPrintable(gebildet.inhalt.section(QStringLiteral("class=\"fehler\""), 1).left(300)));
    }
    // All thousand shooters were stored.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen")) - vorher, vereine * jeVerein);
    // Every club's shooters under its own name, with every entry and double.
    SqlQuery je(*m_db);
    // Per town: distinct shooters, entries and the sum of doubles.
    je.add(QStringLiteral("SELECT s.VereinOrt, COUNT(DISTINCT s.AnmeldeNr), COUNT(*), SUM(t.AnzahlDoppel) "
                          "FROM AnmeldeSchuetzen s JOIN AnmeldeStiche t ON t.AnmeldeNr = s.AnmeldeNr "
                          "WHERE s.VereinName STARTING WITH 'Schützengesellschaft' GROUP BY s.VereinOrt"));
    je.open();
    int gruppen = 0;
    int stiche = 0;
    int doppel = 0;
    // One result row per town, each with its 20 shooters.
    while (je.next()) {
        ++gruppen;
        QCOMPARE(je.value(1).toInt(), jeVerein);
        stiche += je.value(2).toInt();
        doppel += je.value(3).toInt();
    }
    // The variable counts towns; all 50 came back.
    QCOMPARE(gruppen, vereine);
    QCOMPARE(stiche, erwarteteStiche);
    QCOMPARE(doppel, erwarteteDoppel);
    // Each shooter's name comes back as typed, with the club's number in it.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen WHERE Name = 'Schütze7x13' "
                                 "AND VereinOrt = 'Dorf 7' AND Jahrgang = 1963 AND Alterskat IS NOT NULL")),
             1);

    // The desk takes them all over: every shooter, entry, double, group and relay arrives.
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(*m_db);
    // Default formatting for the takeover.
    const FormatEinstellungen format;
    SprachTabelle sprache(m_ordner.path());
    // Loads table 1 for the takeover's texts.
    sprache.LadeSprachTabelle(1);
    AnmeldungsUebernahme uebernahme(*m_db, optionen, format, sprache);
    // Each club is taken over by town and name.
    for (const Klub& klub : std::as_const(liste)) {
        const UebernahmeErgebnis ergebnis = uebernahme.uebernimm(Verein{klub.ort, klub.name});
        QCOMPARE(ergebnis.uebernommen, jeVerein);
        // On failure shows the reason of the first refused shooter.
        QVERIFY2(ergebnis.abgelehnt.isEmpty(), qPrintable(ergebnis.abgelehnt.value(0).grund));
    }
    // The demo's own clubs share the name, not the towns.
    const QString vonDenVereinen = QStringLiteral(" s.VereinOrt STARTING WITH 'Dorf ' ");
    // The desk's shooter table has all thousand.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen s WHERE") + vonDenVereinen), vereine * jeVerein);
    // One Resultate row per double.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM Resultate r JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr WHERE")
                  + vonDenVereinen),
             erwarteteDoppel);
    // Distinct competition and shooter pairs equal the entries.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(DISTINCT r.StichName || '|' || r.SchuetzeNr) FROM Resultate r "
                                 "JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr WHERE")
                  + vonDenVereinen),
             erwarteteStiche);
    // Every entry at the relay's distance carries the booked relay and target; no target twice.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM Resultate r JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr "
                                 "WHERE r.Distanz = ? AND (r.AbloeseNr IS NULL OR r.ScheibeNr IS NULL) AND")
                      + vonDenVereinen,
                  {distanz}),
             0);
    // Relay times 1000 plus target is distinct for targets below 1000, e.g. relay 8 target 15
    // gives 8015; 1000 distinct values means no target was given twice.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(DISTINCT r.AbloeseNr * 1000 + r.ScheibeNr) FROM Resultate r "
                                 "JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr WHERE r.Distanz = ? AND")
                      + vonDenVereinen,
                  {distanz}),
             vereine * jeVerein);
    // Each booking matches the relay of its shooter's results.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM AbloeseBuchungen b JOIN SFSchuetzen s ON s.Nr = b.SchuetzeNr "
                                 "WHERE b.AbloeseNr = (SELECT MAX(r.AbloeseNr) FROM Resultate r WHERE r.SchuetzeNr = s.Nr) AND")
                  + vonDenVereinen),
             vereine * jeVerein);
    // One group per club.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM Gruppen WHERE GruppenArtG = ? AND VereinOrtG STARTING WITH 'Dorf '"),
                  {artName}),
             vereine);
    // Each group's members are shooters of the same town.
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzen g JOIN SFSchuetzen s ON s.Nr = g.SchuetzeNrGS "
                                 "WHERE g.GruppenArtGS = ? AND g.VereinOrtGS = s.VereinOrt AND")
                      + vonDenVereinen,
                  {artName}),
             vereine * groesse);
    // Taken over twice, nothing changes.
    QCOMPARE(uebernahme.uebernimmAlle().uebernommen, 0);
    QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen s WHERE") + vonDenVereinen), vereine * jeVerein);
}

// The portal over TLS with a certificate made for the test.
void TstAnmeldePortal::tlsMitZertifikat()
{
    QTemporaryDir schluessel;
    const QString zertifikat = schluessel.filePath(QStringLiteral("zertifikat.pem"));
    const QString privat = schluessel.filePath(QStringLiteral("schluessel.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), privat, QStringLiteral("-out"), zertifikat});
    // The certificate must exist before the server starts.
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    LaufendeAnzeigetafel tls(m_ordner.path(), {QStringLiteral("--anmeldung"), QStringLiteral("--adresse"),
                                               QStringLiteral("127.0.0.1"), QStringLiteral("--zertifikat"), zertifikat,
                                               QStringLiteral("--schluessel"), privat});
    QVERIFY(tls.laeuft());
    // The server's URL uses https once a certificate is given.
    QCOMPARE(tls.url(QStringLiteral("/")).scheme(), QStringLiteral("https"));
    QFile pem(zertifikat);
    QVERIFY(pem.open(QIODevice::ReadOnly));
    PortalKlient klient(tls.url(QStringLiteral("/")));
    // The client trusts this certificate as its only authority.
    klient.vertraue(QSslCertificate(pem.readAll()));
    const PortalAntwort a = klient.sende(QStringLiteral("/anmeldung"), {{QStringLiteral("code"), m_b.code}}, false);
    QCOMPARE(a.status, 303);
    // Over TLS the browser sends the session back only over TLS.
    QVERIFY(a.cookie.contains("; Secure"));
    // The session works over TLS.
    QCOMPARE(klient.hole(QStringLiteral("/verein")).status, 200);
    // A certificate or key that is not one ends the start with the reason.
    LaufendeAnzeigetafel falsch(m_ordner.path(), {QStringLiteral("--anmeldung"), QStringLiteral("--zertifikat"), privat,
                                                  QStringLiteral("--schluessel"), privat});
    // The key file given as certificate: the server does not come up.
    QVERIFY(!falsch.laeuft());
    // It ends with exit code 1.
    QCOMPARE(falsch.beende(), 1);
}

// The wait after each failed login doubles.
void TstAnmeldePortal::fehlversucheWartenLaenger()
{
    // Runs last because it leaves the address with failures counted.
    PortalKlient klient(m_server->url(QStringLiteral("/")));
    // The code of club A with a wrong secret: counted for the address and the club.
    const QString falsch = m_a.code.left(m_a.code.indexOf(QLatin1Char('-')) + 1) + QString(32, QLatin1Char('A'));
    // A login post without a token, as the login form sends it.
    const auto versuch = [&](const QString& code) {
        return klient.sende(QStringLiteral("/anmeldung"), {{QStringLiteral("code"), code}}, false);
    };
    QList<int> wartezeiten;
    // Four failures in a row.
    for (int i = 0; i < 4; ++i) {
        const PortalAntwort a = versuch(falsch);
        // 401 for the wrong code, with Retry-After.
        QCOMPARE(a.status, 401);
        QVERIFY(a.inhalt.contains(eintrag(1, 894).toHtmlEscaped()));
        wartezeiten << a.warten;
        // Within the wait even the right code is not looked at.
        const PortalAntwort gesperrt = versuch(m_a.code);
        // 429 while waiting, however right the code.
        QCOMPARE(gesperrt.status, 429);
        // Entry 895 gives the seconds left, the same as Retry-After.
        QVERIFY(gesperrt.inhalt.contains(eintrag(1, 895).arg(gesperrt.warten).toHtmlEscaped()));
        // The wait left lies between one second and the wait just set.
        QVERIFY(gesperrt.warten >= 1 && gesperrt.warten <= a.warten);
        // The full wait plus 200 ms; e.g. 8 s gives 8200 ms.
        QTest::qWait(a.warten * 1000 + 200);
    }
    // 1, 2, 4 and 8 seconds: the wait doubles with each failure.
    QCOMPARE(wartezeiten, QList<int>({1, 2, 4, 8}));
    // After the wait the right code opens, and the count starts again.
    QVERIFY(klient.melde(m_a.code));
    // After the successful login the next failure waits one second again.
    QCOMPARE(versuch(falsch).warten, 1);
}

// Creates the application and runs the slots in declaration order.
QTEST_MAIN(TstAnmeldePortal)
#include "tst_anmeldeportal.moc"
