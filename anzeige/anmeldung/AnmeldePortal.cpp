/*
 * Serves the clubs' registration portal. handleRequest only turns each request into an Anfrage and
 * queues it. A zero-interval timer then answers all the requests gathered so far inside one
 * database transaction, with each form post in its own savepoint. beantworte checks the session
 * and the form token and routes by path to handlers that build Antwort values from PortalSeiten.
 * schreibe finally writes each Antwort to its socket with fixed headers and optional gzip.
 */
#include "AnmeldePortal.h"

#include "AnmeldeFest.h"
#include "FestOrdner.h"
#include "Gzip.h"
#include "PortalSeiten.h"
#include "SeitenVorlage.h"

#include "anmeldung/AbloesenBuchung.h"
#include "anmeldung/AnmeldeAenderung.h"
#include "anmeldung/AnmeldeJournal.h"
#include "anmeldung/PortalEinstellungen.h"
#include "anmeldung/PortalZugang.h"
#include "db/DatabaseError.h"

#include <QDate>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>

#include <cstdio>

namespace {

// Only the codes the portal produces have texts. Any other status goes out as 503, the same code
// the database-error answers use.
QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("200 OK");
    case 303:
        return QByteArrayLiteral("303 See Other");
    case 401:
        return QByteArrayLiteral("401 Unauthorized");
    case 403:
        return QByteArrayLiteral("403 Forbidden");
    case 404:
        return QByteArrayLiteral("404 Not Found");
    case 405:
        return QByteArrayLiteral("405 Method Not Allowed");
    case 422:
        return QByteArrayLiteral("422 Unprocessable Content");
    case 429:
        return QByteArrayLiteral("429 Too Many Requests");
    default:
        return QByteArrayLiteral("503 Service Unavailable");
    }
}

// The first of German, French and Italian the browser asks for; 0 for none of them.
int browserSprache(const QByteArray& annahme)
{
    // Accept-Language is read in the order sent, and q weights are ignored. Example: "fr-CH;q=0.9,
    // de" gives 2, because fr comes first.
    for (const QByteArray& teil : annahme.split(',')) {
        const QByteArray sprache = teil.split(';').value(0).trimmed().left(2).toLower();
        if (sprache == "de")
            return 1;
        if (sprache == "fr")
            return 2;
        if (sprache == "it")
            return 3;
    }
    return 0;
}

QByteArray sitzungAusCookie(const QByteArray& cookies)
{
    // The first sitzung= pair wins, and its value is taken as sent, up to the next semicolon.
    for (const QByteArray& teil : cookies.split(';')) {
        const QByteArray paar = teil.trimmed();
        if (paar.startsWith("sitzung="))
            return paar.mid(8);
    }
    return {};
}

// A form as browsers send it: "+" is a blank.
QUrlQuery formularAus(const QByteArray& rumpf)
{
    // QUrlQuery decodes percent escapes but not plus signs, so pluses become blanks first. A
    // literal plus arrives as %2B and survives.
    QByteArray text = rumpf;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

} // namespace

AnmeldePortal::AnmeldePortal(AnmeldeFest& fest, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_fest(fest)
    , m_speicher(fest.datenbank())
    , m_gruppen(fest.datenbank())
{
    // Single-shot with interval 0, so it fires once the event loop is idle. By then every request
    // already read has been queued, and they are answered as one batch.
    m_sammeln.setSingleShot(true);
    m_sammeln.setInterval(0);
    connect(&m_sammeln, &QTimer::timeout, this, &AnmeldePortal::beantworteWartende);
}

bool AnmeldePortal::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Anfrage anfrage;
    anfrage.post = request.method() == QHttpServerRequest::Method::Post;
    anfrage.pfad = request.url().path();
    anfrage.abfrage = request.query();
    if (anfrage.post)
        anfrage.formular = formularAus(request.body());
    anfrage.sitzungsId = sitzungAusCookie(request.value(QByteArrayLiteral("Cookie")));
    anfrage.adresse = request.remoteAddress().toString();
    const QByteArray weitergeleitet = request.value(QByteArrayLiteral("X-Forwarded-For"));
    // X-Forwarded-For is used only when the request comes from the configured proxy address. Its
    // last entry is the one that proxy appended, the client as it saw it.
    if (!m_proxy.isNull() && request.remoteAddress().isEqual(m_proxy) && !weitergeleitet.isEmpty())
        anfrage.adresse = QString::fromLatin1(weitergeleitet.split(',').last().trimmed());
    // The browser's choice among the festival's three languages, else the festival's own.
    anfrage.sprachCode = browserSprache(request.value(QByteArrayLiteral("Accept-Language")));
    if (anfrage.sprachCode == 0)
        anfrage.sprachCode = m_fest.festSprache();
    // A request counts as encrypted on a TLS socket, or when a proxy reports https. This decides
    // the Secure flag of the cookie.
    anfrage.verschluesselt = qobject_cast<QSslSocket*>(socket) != nullptr
        || request.value(QByteArrayLiteral("X-Forwarded-Proto")) == "https";
    anfrage.gepackt = request.value(QByteArrayLiteral("Accept-Encoding")).contains("gzip");
    // Returning true marks the request as handled. The answer is written later, on the stored
    // socket, by beantworteWartende.
    m_wartend.append({socket, std::move(anfrage)});
    m_sammeln.start();
    return true;
}

void AnmeldePortal::beantworteWartende()
{
    // The list is swapped out first, so requests arriving while this batch runs form the next
    // batch.
    const QList<Wartend> wartend = std::exchange(m_wartend, {});
    // Planwerk may have moved the deadline or revoked a code since the last requests.
    m_einstellungen.reset();
    // Issue times are likewise cached for one batch only, so a reissued code ends its sessions at
    // the next batch.
    m_ausgestellt.clear();
    QList<Antwort> antworten(wartend.size());
    const auto fehlerAntwort = [](const DatabaseError& fehler) {
        std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(fehler.message()));
        return Antwort{503, fehler.message().toUtf8(), {{"Content-Type", "text/plain; charset=utf-8"}}};
    };
    try {
        // The requests that arrived together share one transaction: one
        // commit, one wait for the disk, for all the clubs saving at once;
        // each is undone alone when it fails, and answered once committed.
        TransactionScope gemeinsam(m_fest.datenbank());
        for (qsizetype i = 0; i < wartend.size(); ++i) {
            try {
                // Only a form writes.
                std::optional<SavepointScope> einzeln;
                // Reads need no savepoint. A failing post is undone back to its own savepoint and
                // answered with 503, while the rest of the batch still commits.
                if (wartend[i].anfrage.post)
                    einzeln.emplace(m_fest.datenbank());
                antworten[i] = beantworte(wartend[i].anfrage);
            } catch (const DatabaseError& fehler) {
                antworten[i] = fehlerAntwort(fehler);
            }
        }
        gemeinsam.commit();
    } catch (const DatabaseError& fehler) {
        // If the shared transaction fails to start or to commit, every request in the batch gets
        // the same 503, including those already answered, since none of their writes was kept.
        antworten.fill(fehlerAntwort(fehler));
    }
    // Answers are written only after the commit, so a club never sees "saved" for a write that was
    // lost.
    for (qsizetype i = 0; i < wartend.size(); ++i)
        schreibe(wartend[i].socket, wartend[i].anfrage.gepackt, std::move(antworten[i]));
}

void AnmeldePortal::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // A bare 404, without the portal's page or its extra headers.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

AnmeldePortal::Antwort AnmeldePortal::nichtGefunden(const Anfrage& anfrage, const PortalSitzungen::Sitzung* sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage, seiten.meldung(404, seiten.text(919, "Die Seite gibt es nicht.")), sitzung);
}

AnmeldePortal::Antwort AnmeldePortal::formularUngueltig(const Anfrage& anfrage,
                                                       const PortalSitzungen::Sitzung* sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage,
                 seiten.meldung(403, seiten.text(918, "Das Formular ist abgelaufen oder ungültig. Bitte laden Sie die "
                                                      "Seite neu.")),
                 sitzung);
}

const PortalEinstellungen& AnmeldePortal::einstellungen()
{
    // Read at most once per batch; beantworteWartende resets it.
    if (!m_einstellungen)
        m_einstellungen = PortalEinstellungen::lese(m_fest.datenbank());
    return *m_einstellungen;
}

QDateTime AnmeldePortal::ausgestellt(int zugangNr)
{
    // Cached per access number within the batch, so several requests of one club read the issue
    // time once.
    if (const auto bekannt = m_ausgestellt.constFind(zugangNr); bekannt != m_ausgestellt.cend())
        return *bekannt;
    const QDateTime wann = PortalZugang::ausgestellt(m_fest.datenbank(), zugangNr);
    m_ausgestellt.insert(zugangNr, wann);
    return wann;
}

bool AnmeldePortal::offen()
{
    return einstellungen().offen(QDateTime::currentDateTime());
}

PortalSeiten AnmeldePortal::seitenFuer(const Anfrage& anfrage) const
{
    return PortalSeiten(m_fest, m_fest.sprache(anfrage.sprachCode), QDate::currentDate().year());
}

AnmeldePortal::Antwort AnmeldePortal::weiter(const QString& ziel)
{
    // 303 makes the browser follow with a GET, so reloading the result does not post the form
    // again.
    return {303, {}, {{"Location", ziel.toUtf8()}}};
}

QByteArray AnmeldePortal::cookie(const Anfrage& anfrage, const QByteArray& wert, bool loeschen) const
{
    // HttpOnly keeps page scripts from reading the session, and SameSite=Strict keeps other sites
    // from sending it along. Max-Age=0 makes the browser delete the cookie.
    QByteArray text = QByteArrayLiteral("sitzung=") + wert + QByteArrayLiteral("; HttpOnly; SameSite=Strict; Path=/");
    if (loeschen)
        text += QByteArrayLiteral("; Max-Age=0");
    if (anfrage.verschluesselt)
        text += QByteArrayLiteral("; Secure");
    return text;
}

AnmeldePortal::Antwort AnmeldePortal::seite(const Anfrage& anfrage, const Seite& seite,
                                           const PortalSitzungen::Sitzung* sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    // Example: a festival titled "Fest" gives "Fest – Anmeldung der Vereine"; an empty title gives
    // the portal's name alone.
    const QString titel = m_fest.titel().isEmpty()
        ? seiten.text(890, "Anmeldung der Vereine")
        : QStringLiteral("%1 – %2").arg(m_fest.titel(), seiten.text(890, "Anmeldung der Vereine"));
    // A signed-in page links its header to /verein and carries the logout form; any other page
    // links /anmeldung.
    return {seite.status,
            SeitenVorlage::formularDokument(seite, sprachKuerzel(anfrage.sprachCode), titel,
                                            sitzung ? QStringLiteral("/verein") : QStringLiteral("/anmeldung"),
                                            sitzung ? seiten.abmelden(sitzung->token) : QString()),
            {{"Content-Type", "text/html; charset=utf-8"}}};
}

AnmeldePortal::Antwort AnmeldePortal::beantworte(const Anfrage& anfrage)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    const QString& pfad = anfrage.pfad;
    if (pfad == u"/" )
        return weiter(QStringLiteral("/anmeldung"));
    if (pfad == u"/anmeldung") {
        if (anfrage.post)
            return anmelden(anfrage);
        // An open session skips the login form.
        if (m_sitzungen.finde(anfrage.sitzungsId))
            return weiter(QStringLiteral("/verein"));
        return seite(anfrage, seiten.anmeldung(anfrage.abfrage.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), {}),
                     nullptr);
    }
    const PortalSitzungen::Sitzung* sitzung = m_sitzungen.finde(anfrage.sitzungsId);
    // A session ends when the code's issue time in the database no longer matches the one stored
    // at login, as after the code was reissued or revoked.
    if (sitzung && ausgestellt(sitzung->zugangNr) != sitzung->ausgestellt) {
        m_sitzungen.beende(anfrage.sitzungsId);
        sitzung = nullptr;
    }
    if (!sitzung) {
        // A post without a session gets the expired-form page rather than a redirect, so the club
        // learns why its entry was not saved.
        if (anfrage.post)
            return formularUngueltig(anfrage, nullptr);
        return weiter(QStringLiteral("/anmeldung"));
    }
    // Every post must carry the session's token in the field token; a form from another page or
    // from an ended session fails here.
    if (anfrage.post && !PortalSitzungen::tokenPasst(*sitzung, anfrage.feld(QStringLiteral("token")).toLatin1()))
        return formularUngueltig(anfrage, sitzung);
    // The session is ended and the cookie is deleted in the same answer.
    if (pfad == u"/abmelden" && anfrage.post) {
        Antwort a = weiter(QStringLiteral("/anmeldung"));
        a.setze("Set-Cookie", cookie(anfrage, {}, true));
        m_sitzungen.beende(anfrage.sitzungsId);
        return a;
    }
    if (pfad == u"/verein" && !anfrage.post)
        return vereinsSeite(anfrage, *sitzung);
    if (pfad == u"/journal" && !anfrage.post)
        return seite(anfrage, seiten.journal(sitzung->verein, AnmeldeJournal::lies(m_fest.datenbank(), sitzung->verein)), sitzung);
    if (pfad == u"/gruppen" && !anfrage.post)
        return gruppenSeite(anfrage, *sitzung);
    // Handles both showing and posting the shooting times.
    if (pfad == u"/schiesszeiten")
        return schiesszeiten(anfrage, *sitzung);
    // Example: /schuetze/neu opens an empty form, and /gruppe/12/loeschen deletes group 12. Nine
    // digits at most keep toInt within int's range.
    static const QRegularExpression eintragPfad(QStringLiteral("^/(schuetze|gruppe)/(neu|\\d{1,9})(/loeschen)?$"));
    const QRegularExpressionMatch treffer = eintragPfad.match(pfad);
    if (!treffer.hasMatch())
        return nichtGefunden(anfrage, sitzung);
    const int nr = treffer.captured(2) == u"neu" ? 0 : treffer.captured(2).toInt();
    const bool loeschen = treffer.hasCaptured(3);
    // "neu" with /loeschen names nothing to delete.
    if (nr == 0 && loeschen)
        return nichtGefunden(anfrage, sitzung);
    // The deadline is read once here and passed on, so the page shown and the check on saving
    // agree within one request.
    const bool aenderbar = offen();
    return treffer.captured(1) == u"gruppe" ? gruppenEintrag(anfrage, *sitzung, nr, loeschen, aenderbar)
                                             : schuetzenEintrag(anfrage, *sitzung, nr, loeschen, aenderbar);
}

AnmeldePortal::Antwort AnmeldePortal::geschlossen(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage, seiten.meldung(403, seiten.text(935, "Nach dem Anmeldeschluss kann nichts mehr geändert werden.")),
                 &sitzung);
}

AnmeldePortal::Antwort AnmeldePortal::schuetzenEintrag(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung,
                                                       int nr, bool loeschen, bool offen)
{
    std::optional<AnmeldeSchuetze> bisher;
    if (nr != 0) {
        // Looked up within the club, so a number belonging to another club reads as not found.
        bisher = m_speicher.schuetze(sitzung.verein, nr);
        if (!bisher)
            return nichtGefunden(anfrage, &sitzung);
    }
    // A GET shows the form, also after the deadline; only a post is refused then.
    if (!anfrage.post)
        return seite(anfrage, seitenFuer(anfrage).schuetze(bisher.value_or(AnmeldeSchuetze{}), sitzung.token, offen, {}),
                     &sitzung);
    if (!offen)
        return geschlossen(anfrage, sitzung);
    // bisher is set whenever loeschen is, since beantworte refused a deletion without a number.
    return loeschen ? loescheSchuetze(anfrage, sitzung, *bisher) : speichereSchuetze(anfrage, sitzung, bisher);
}

AnmeldePortal::Antwort AnmeldePortal::gruppenEintrag(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung,
                                                     int nr, bool loeschen, bool offen)
{
    // The club's groups and shooters are loaded once here: to find the group, to check its members
    // and for the rules.
    const QList<AnmeldeGruppe> gruppen = m_gruppen.gruppen(sitzung.verein);
    const QList<AnmeldeSchuetze> schuetzen = m_speicher.schuetzen(sitzung.verein);
    std::optional<AnmeldeGruppe> bisher;
    if (nr != 0) {
        for (const AnmeldeGruppe& g : gruppen)
            if (g.gruppenNr == nr)
                bisher = g;
        if (!bisher)
            return nichtGefunden(anfrage, &sitzung);
    }
    const PortalSeiten seiten = seitenFuer(anfrage);
    if (!anfrage.post)
        return seite(anfrage, seiten.gruppe(bisher.value_or(AnmeldeGruppe{}), schuetzen, sitzung.token, offen, {}),
                     &sitzung);
    if (!offen)
        return geschlossen(anfrage, sitzung);
    // The journal is written in the festival's language, while errors shown to the club use the
    // club's.
    const SprachTabelle& festSprache = m_fest.sprache(m_fest.festSprache());
    if (loeschen) {
        if (!m_gruppen.loesche(sitzung.verein, nr, beschreibeGruppenAenderung(bisher, std::nullopt, schuetzen, festSprache)))
            return nichtGefunden(anfrage, &sitzung);
        return weiter(QStringLiteral("/gruppen?m=geloescht"));
    }
    AnmeldeGruppe neu{nr, anfrage.feld(QStringLiteral("name")).trimmed(), anfrage.feld(QStringLiteral("art")),
                      anfrage.feld(QStringLiteral("kategorie")), {}};
    // Members come as repeated mitglied fields. Duplicates are dropped and the order of first
    // appearance is kept.
    for (const QString& mitglied : anfrage.formular.allQueryItemValues(QStringLiteral("mitglied"))) {
        const int anmeldeNr = mitglied.toInt();
        // Only the club's own shooters: another number is one that does not exist.
        if (std::none_of(schuetzen.cbegin(), schuetzen.cend(),
                         [anmeldeNr](const AnmeldeSchuetze& s) { return s.anmeldeNr == anmeldeNr; }))
            return nichtGefunden(anfrage, &sitzung);
        if (!neu.mitglieder.contains(anmeldeNr))
            neu.mitglieder.append(anmeldeNr);
    }
    // The rules see the new group alongside all the club's groups and shooters.
    const QStringList fehler =
        m_fest.regeln().pruefe(neu, gruppen, schuetzen, m_fest.sprache(anfrage.sprachCode));
    if (!fehler.isEmpty())
        return seite(anfrage, seiten.gruppe(neu, schuetzen, sitzung.token, true, fehler), &sitzung);
    const QString aenderung = beschreibeGruppenAenderung(bisher, neu, schuetzen, festSprache);
    // An unchanged group writes nothing, not even a journal row. A save that reports 0 is answered
    // as not found.
    if (!aenderung.isEmpty() && m_gruppen.speichere(sitzung.verein, neu, aenderung) == 0)
        return nichtGefunden(anfrage, &sitzung);
    return weiter(QStringLiteral("/gruppen?m=gespeichert"));
}

AnmeldePortal::Antwort AnmeldePortal::gruppenSeite(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage,
                 seiten.gruppen(sitzung.verein, m_gruppen.gruppen(sitzung.verein), m_speicher.schuetzen(sitzung.verein),
                                offen(),
                                hinweis(anfrage, seiten)),
                 &sitzung);
}

AnmeldePortal::Antwort AnmeldePortal::schiesszeiten(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung)
{
    Database& datenbank = m_fest.datenbank();
    const QList<AnmeldeSchuetze> schuetzen = m_speicher.schuetzen(sitzung.verein);
    const bool aenderbar = offen();
    QString fehler;
    if (anfrage.post) {
        if (!aenderbar)
            return geschlossen(anfrage, sitzung);
        const QString distanz = anfrage.feld(QStringLiteral("distanz"));
        QList<int> nummern;
        for (const QString& nr : anfrage.formular.allQueryItemValues(QStringLiteral("schuetze"))) {
            const int anmeldeNr = nr.toInt();
            // Only the club's own shooters: another number is one that does not exist.
            if (std::none_of(schuetzen.cbegin(), schuetzen.cend(),
                             [anmeldeNr](const AnmeldeSchuetze& s) { return s.anmeldeNr == anmeldeNr; }))
                return nichtGefunden(anfrage, &sitzung);
            nummern.append(anmeldeNr);
        }
        // With no shooter ticked, nothing is booked and the page is shown again without an error.
        if (!nummern.isEmpty()) {
            // The booking and its journal row stand or fall together.
            TransactionScope vorgang(datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
            const BuchungsErgebnis ergebnis =
                AbloesenBuchung::buche(datenbank, Verein{sitzung.verein.ort, sitzung.verein.name}, distanz,
                                       anfrage.feld(QStringLiteral("abloese")).toInt(), nummern);
            if (ergebnis.gebucht()) {
                AnmeldeJournal::schreibe(datenbank, sitzung.verein,
                                         beschreibeBuchung(ergebnis, schuetzen, m_fest.sprache(m_fest.festSprache())));
                vorgang.commit();
                return weiter(QStringLiteral("/schiesszeiten?m=gespeichert"));
            }
            // A refused booking leaves the transaction uncommitted, and the page shows the reason
            // in the club's language.
            fehler = ergebnis.meldung(m_fest.sprache(anfrage.sprachCode));
        }
    }
    PortalSeiten::Abloesen abloesen;
    // An entry is added only when the distance differs from the previous range. Ranges of one
    // distance in a row therefore read that distance's relays once.
    for (const SchiessZeitBereich& bereich : AbloesenBuchung::bereiche(datenbank))
        if (abloesen.isEmpty() || abloesen.last().first != bereich.distanz)
            abloesen.append({bereich.distanz, AbloesenBuchung::abloesen(datenbank, bereich.distanz)});
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage,
                 seiten.schiesszeiten(abloesen, schuetzen, m_speicher.buchungen(sitzung.verein), sitzung.token, aenderbar,
                                      hinweis(anfrage, seiten), fehler),
                 &sitzung);
}

QString AnmeldePortal::hinweis(const Anfrage& anfrage, const PortalSeiten& seiten)
{
    // m is set by the redirects after saving or deleting, e.g. /verein?m=gespeichert.
    const QString m = anfrage.abfrage.queryItemValue(QStringLiteral("m"));
    if (m == u"gespeichert")
        return seiten.text(917, "Gespeichert.");
    if (m == u"geloescht")
        return seiten.text(928, "Gelöscht.");
    return {};
}

AnmeldePortal::Antwort AnmeldePortal::anmelden(const Anfrage& anfrage)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    const QString zugangsCode = anfrage.feld(QStringLiteral("code"));
    // A code that yields no number still goes through the lockout, under number 0.
    const int zugangNr = PortalZugang::zugangNr(zugangsCode).value_or(0);
    const auto warten = [&](int status, const QString& meldung, int sekunden) {
        Antwort a = seite(anfrage, seiten.anmeldung({}, meldung), nullptr);
        a.status = status;
        a.setze("Retry-After", QByteArray::number(sekunden));
        return a;
    };
    // An attempt within the wait is not even checked.
    if (const int sekunden = m_sperre.wartezeit(anfrage.adresse, zugangNr); sekunden > 0)
        return warten(429, seiten.text(895, "Zu viele Fehlversuche. Bitte warten Sie %1 Sekunden.").arg(sekunden),
                      sekunden);
    // The code is checked against the database only after the wait has passed. A failure lengthens
    // the wait that m_sperre returns and answers 401 with Retry-After.
    const std::optional<PortalVerein> verein = PortalZugang::pruefe(m_fest.datenbank(), zugangsCode);
    if (!verein) {
        const int sekunden = m_sperre.fehlschlag(anfrage.adresse, zugangNr);
        return warten(401,
                      seiten.text(894, "Der Zugangscode ist ungültig oder widerrufen.") + QLatin1Char(' ')
                          + seiten.text(895, "Zu viele Fehlversuche. Bitte warten Sie %1 Sekunden.").arg(sekunden),
                      sekunden);
    }
    // A success is reported to m_sperre with the number the database found, not the one parsed
    // from the text.
    m_sperre.erfolg(anfrage.adresse, verein->zugangNr);
    // The session keeps the code's issue time, which beantworte compares on every later request.
    const QByteArray id =
        m_sitzungen.eroeffne(verein->zugangNr, {verein->vereinName, verein->vereinOrt}, verein->ausgestellt);
    Antwort a = weiter(QStringLiteral("/verein"));
    a.setze("Set-Cookie", cookie(anfrage, id, false));
    return a;
}

AnmeldePortal::Antwort AnmeldePortal::vereinsSeite(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung)
{
    const PortalSeiten seiten = seitenFuer(anfrage);
    return seite(anfrage,
                 seiten.verein(sitzung.verein, m_speicher.schuetzen(sitzung.verein), offen(),
                               einstellungen().anmeldeschluss,
                               hinweis(anfrage, seiten)),
                 &sitzung);
}

AnmeldePortal::Antwort AnmeldePortal::speichereSchuetze(const Anfrage& anfrage,
                                                        const PortalSitzungen::Sitzung& sitzung,
                                                        const std::optional<AnmeldeSchuetze>& bisher)
{
    const int jahr = QDate::currentDate().year();
    const SprachTabelle& sprache = m_fest.sprache(anfrage.sprachCode);
    const PortalSeiten seiten(m_fest, sprache, jahr);
    const AnmeldungsRegeln& regeln = m_fest.regeln();
    AnmeldeSchuetze neu;
    // An existing entry keeps its number; 0 marks a new one.
    neu.anmeldeNr = bisher ? bisher->anmeldeNr : 0;
    neu.name = anfrage.feld(QStringLiteral("name")).trimmed();
    neu.vorname = anfrage.feld(QStringLiteral("vorname")).trimmed();
    // An unreadable year becomes 0, which skips the age category below.
    neu.jahrgang = AnmeldungsRegeln::jahrgang(anfrage.feld(QStringLiteral("jahrgang")), jahr).value_or(0);
    neu.lizenzNr = anfrage.feld(QStringLiteral("lizenz")).trimmed();
    // Each ticked competition arrives as a stich field. Its weapon and double count sit in fields
    // suffixed with the competition's index in the rules, e.g. waffe_2 for the third. A name
    // matching no rule keeps an empty weapon and 0.
    for (const QString& stichName : anfrage.formular.allQueryItemValues(QStringLiteral("stich"), QUrl::FullyDecoded)) {
        AnmeldeStich stich{stichName, {}, 0};
        for (qsizetype i = 0; i < regeln.stiche().size(); ++i)
            if (regeln.stiche()[i].name == stichName) {
                stich.waffe = anfrage.feld(QStringLiteral("waffe_%1").arg(i));
                stich.anzahlDoppel = anfrage.feld(QStringLiteral("doppel_%1").arg(i)).trimmed().toInt();
            }
        neu.stiche.append(stich);
    }
    if (neu.jahrgang)
        neu.alterskat = regeln.altersRang(neu.jahrgang, jahr).kategorie;
    // A failing check shows the form again with the entries as typed and the errors listed.
    const QStringList fehler = regeln.pruefe(neu, sprache, jahr);
    if (!fehler.isEmpty())
        return seite(anfrage, seiten.schuetze(neu, sitzung.token, true, fehler), &sitzung);
    // The journal speaks the festival's language, as the desk reads it.
    const QString aenderung = beschreibeAenderung(bisher, neu, m_fest.sprache(m_fest.festSprache()));
    // An unchanged shooter writes nothing; a save that reports 0 is answered as not found.
    if (!aenderung.isEmpty() && m_speicher.speichere(sitzung.verein, neu, aenderung) == 0)
        return nichtGefunden(anfrage, &sitzung);
    return weiter(QStringLiteral("/verein?m=gespeichert"));
}

AnmeldePortal::Antwort AnmeldePortal::loescheSchuetze(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung,
                                                      const AnmeldeSchuetze& bisher)
{
    const QString aenderung = beschreibeAenderung(bisher, std::nullopt, m_fest.sprache(m_fest.festSprache()));
    if (!m_speicher.loesche(sitzung.verein, bisher.anmeldeNr, aenderung))
        return nichtGefunden(anfrage, &sitzung);
    return weiter(QStringLiteral("/verein?m=geloescht"));
}

void AnmeldePortal::schreibe(QTcpSocket* socket, bool gepackt, Antwort antwort)
{
    // The client may have left while the batch ran; its answer is then dropped.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray inhalt = antwort.inhalt;
    QByteArray kopf = QByteArrayLiteral("HTTP/1.1 ") + statusText(antwort.status) + QByteArrayLiteral("\r\n");
    // Nothing of a club's registration is kept by a cache or shown in a frame
    // of another site, and the access code of a letter's link goes nowhere.
    antwort.setze("Cache-Control", "no-store");
    antwort.setze("X-Frame-Options", "DENY");
    antwort.setze("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
    antwort.setze("Referrer-Policy", "no-referrer");
    antwort.setze("X-Content-Type-Options", "nosniff");
    // Only bodies over 1024 bytes are compressed, and only for clients that accept gzip. Vary
    // tells caches that the body depends on Accept-Encoding.
    if (inhalt.size() > 1024 && gepackt) {
        inhalt = gzip(inhalt);
        antwort.setze("Content-Encoding", "gzip");
        antwort.setze("Vary", "Accept-Encoding");
    }
    for (const auto& [name, wert] : std::as_const(antwort.kopf))
        kopf += name + QByteArrayLiteral(": ") + wert + QByteArrayLiteral("\r\n");
    // Content-Length counts the body as sent, after any compression.
    kopf += QByteArrayLiteral("Content-Length: ") + QByteArray::number(inhalt.size()) + QByteArrayLiteral("\r\n\r\n");
    // Status line, headers and body go out in one write.
    socket->write(kopf + inhalt);
}
