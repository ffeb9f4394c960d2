/*
 * Builds every page of the results server from the festival's database, as HTML and as JSON
 * together in one Seite. fuer() is the entry point: it checks a cache of ranking pages, else
 * seiteFuer() matches the path and calls the page method, and the ranking methods all fill a
 * ListenAuftrag and pass it to listenSeite(). Two caches share the change count set by
 * setzeStand(): ranking orders (m_rangfolgen) and rendered ranking pages (m_rangseiten), both
 * cleared when the count changes. In static mode links point to files from dateiName(), rankings
 * are not paged and no live script is asked for.
 */
#include "Seiten.h"

#include "Antwort.h"
#include "Festival.h"
#include "ListenSeite.h"
#include "SeitenVorlage.h"

#include "db/SqlQuery.h"
#include "liste/Einzelrangliste.h"
#include "regeln/SchuesseSortiert.h"
#include "regeln/SchuetzenLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Upper bound on cached ranking pages; when it is reached, fuer() empties the whole cache instead
// of evicting single entries.
constexpr qsizetype hoechstensGehalteneSeiten = 256;

// Percent-encodes a value for a path or query part; the encoded bytes are ASCII, so reading them
// as Latin-1 loses nothing.
QString kodiert(const QString& wert)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(wert));
}

// The value of a result column as the office shows it: one decimal.
QString resultatText(const QVariant& wert, int dezimalen = 1)
{
    // A null value gives an empty cell rather than "0.0"; otherwise the value is rounded, e.g.
    // 95.46 with one decimal gives "95.5" and with none gives "95".
    return wert.isNull() ? QString() : QString::number(wert.toDouble(), 'f', dezimalen);
}

} // namespace

Seiten::Seiten(Festival& festival)
    : m_festival(festival)
    , m_formatTexte(festival)
{
}

QString Seiten::verweisListe(const QList<QPair<QString, QString>>& verweise) const
{
    // Titles and targets are HTML-escaped separately; ziel() turns each path into a file name in
    // static mode.
    QString html = QStringLiteral("<ul class=\"verweise\">");
    for (const auto& [titel, pfad] : verweise)
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(ziel(pfad).toHtmlEscaped(), titel.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

QString Seiten::dateiName(const QString& pfad)
{
    // The index has its own file name; any other path drops the leading slash and maps every
    // character outside ASCII letters, digits and '-' to '_', e.g. "/stich/1" gives "stich_1.html"
    // and "/gruppen?art=A&kategorie=B" gives "gruppen_art_A_kategorie_B.html".
    if (pfad == u"/" || pfad.isEmpty())
        return QStringLiteral("index.html");
    QString name = pfad.mid(1);
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
            c = u'_';
    return name + QStringLiteral(".html");
}

QStringList Seiten::ranglistenPfade()
{
    // Reads the same directory as the index, so the list holds exactly the rankings that the index
    // links to, in its order: competitions, groups, clubs.
    const Verzeichnis v = verzeichnis();
    QStringList pfade;
    for (const QList<Verweis>* liste : {&v.stiche, &v.gruppen, &v.vereine})
        for (const Verweis& w : *liste)
            pfade << w.pfad;
    return pfade;
}

QStringList Seiten::allePfade()
{
    // The index comes first, then the rankings, then one page per shooter in order of number, each
    // number percent-encoded as in the links of suche().
    QStringList pfade = QStringList{QStringLiteral("/")} + ranglistenPfade();
    SqlQuery schuetzen(m_festival.datenbank());
    schuetzen.add(QStringLiteral("SELECT Nr FROM SFSchuetzen ORDER BY Nr"));
    schuetzen.open();
    while (schuetzen.next())
        pfade << QStringLiteral("/schuetze/") + kodiert(schuetzen.value(0).toString());
    return pfade;
}

QString Seiten::t(int nr, const char* eingebaut) const
{
    // Passes the text number and the built-in text, converted from UTF-8, to the festival's text
    // lookup.
    return m_festival.text(nr, QString::fromUtf8(eingebaut));
}

void Seiten::setzeStand(int stand)
{
    // An unchanged count keeps both caches; a new one drops every cached order and page, since
    // both were read at the old count.
    if (stand == m_stand)
        return;
    m_stand = stand;
    m_rangfolgen.clear();
    m_rangseiten.clear();
}

const Rangfolge* Seiten::rangfolge(const ListenAuftrag& auftrag)
{
    // Before setzeStand() no order is read or kept, and the list is drawn without one.
    if (m_stand < 0)
        return nullptr;
    // The cache key is every part of the request that can change the rows or their order: mask,
    // format, query lines, bound values and row key columns, joined with one separator between
    // values and another between parts.
    QStringList werte;
    for (const QVariant& w : auftrag.werte)
        werte << w.toString();
    const QString schluessel = QStringList{auftrag.maske, auftrag.format, auftrag.abfrage.join(u'\n'),
                                           werte.join(QChar(0x1f)), auftrag.zeilenSchluessel.join(u',')}
                                   .join(QChar(0x1e));
    auto it = m_rangfolgen.find(schluessel);
    // First request at this count: lese() reads and sorts the rows once and may throw
    // DatabaseError, in which case nothing is cached.
    if (it == m_rangfolgen.end())
        it = m_rangfolgen.insert(schluessel, Rangfolge::lese(m_festival.datenbank(), auftrag));
    // The pointer is handed straight to zeichneListe by listenSeite().
    return &it.value();
}

Seite Seiten::fuer(const QString& pfad, const QUrlQuery& abfrage)
{
    // A ranking's page is the same in HTML and JSON: rendered once per change.
    // Searches are not kept, nor more pages than a few rankings' worth.
    const bool behalten = m_stand >= 0 && istRangliste(pfad) && !abfrage.hasQueryItem(QStringLiteral("q"));
    // The first page, asked for with or without its number, is one.
    QUrlQuery seitenAbfrage = abfrage;
    // "seite=1", "seite=0", a non-number or no page all count as the first page, so "/stich/1" and
    // "/stich/1?seite=1" share one cache key and one entry.
    if (seitenAbfrage.queryItemValue(QStringLiteral("seite")).toInt() <= 1)
        seitenAbfrage.removeAllQueryItems(QStringLiteral("seite"));
    const QString schluessel = pfad + QLatin1Char('?') + seitenAbfrage.toString(QUrl::FullyEncoded);
    if (behalten)
        if (const auto it = m_rangseiten.constFind(schluessel); it != m_rangseiten.cend())
            return it.value();
    // seiteFuer() still gets the query as asked; it clamps the page to at least 1, so the result
    // matches the shared key.
    const Seite seite = seiteFuer(pfad, abfrage);
    if (behalten) {
        // Clearing everything at the bound keeps memory limited without tracking use; the next
        // requests simply render again.
        if (m_rangseiten.size() >= hoechstensGehalteneSeiten)
            m_rangseiten.clear();
        m_rangseiten.insert(schluessel, seite);
    }
    return seite;
}

Seite Seiten::seiteFuer(const QString& pfad, const QUrlQuery& abfrage)
{
    // The patterns are built once per process; only competitions 1 to 5 have pages, matching the
    // numbers verzeichnis() lists.
    static const QRegularExpression stichPfad(QStringLiteral("^/stich/([1-5])$"));
    static const QRegularExpression schuetzePfad(QStringLiteral("^/schuetze/([^/]{1,20})$"));
    static const QRegularExpression kartenPfad(QStringLiteral("^/s/([^/]{1,30})$"));
    const auto wert = [&abfrage](const char* name) {
        return abfrage.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    // Built for every path, though only rankings use it: page at least 1, 0 rows per page in
    // static mode (all rows on one page), and the search cut to 150 characters.
    const ListenAusschnitt ausschnitt{std::max(1, wert("seite").toInt()), m_statisch ? 0 : zeilenJeSeite,
                                      wert("q").left(150)};
    // Order matters only in that every pattern is anchored; a path no branch matches, e.g.
    // "/stich/6" or "/schuetze/a/b", gives the 404 page.
    if (pfad == u"/" || pfad.isEmpty())
        return index();
    if (const auto treffer = stichPfad.match(pfad); treffer.hasMatch())
        return stich(treffer.captured(1).toInt(), ausschnitt);
    if (pfad == u"/gruppen")
        return gruppen(wert("art"), wert("kategorie"), ausschnitt);
    if (pfad == u"/vereine")
        return vereine(wert("stich"), ausschnitt);
    if (const auto treffer = schuetzePfad.match(pfad); treffer.hasMatch())
        return schuetze(treffer.captured(1));
    // The code on the shooting card: a number whose check digits fail is never looked up.
    if (const auto treffer = kartenPfad.match(pfad); treffer.hasMatch()) {
        const QString nr = NummerAusLink(treffer.captured(1));
        return nr.isEmpty() ? nichtGefunden() : schuetze(nr);
    }
    if (pfad == u"/suche")
        return suche(wert("q"));
    if (pfad == u"/kiosk")
        return kiosk();
    return nichtGefunden();
}

Seiten::Verzeichnis Seiten::verzeichnis()
{
    Verzeichnis v;
    Database& db = m_festival.datenbank();
    SqlQuery stiche(db);
    // Only competitions 1 to 5, each linked by number as seiteFuer() expects.
    stiche.add(QStringLiteral("SELECT StichNr, StichName FROM StichDefinitionen WHERE StichNr BETWEEN 1 AND 5 "
                              "ORDER BY StichNr"));
    stiche.open();
    while (stiche.next())
        v.stiche.append({stiche.value(1).toString(), QStringLiteral("/stich/%1").arg(stiche.value(0).toInt())});

    SqlQuery gruppen(db);
    // One ranking per distinct pair of group type and category; both are percent-encoded so that a
    // '&' or '=' in a name cannot split the query.
    gruppen.add(QStringLiteral("SELECT DISTINCT GruppenArtG, KategorieG FROM Gruppen ORDER BY 1, 2"));
    gruppen.open();
    while (gruppen.next()) {
        const QString art = gruppen.value(0).toString();
        const QString kategorie = gruppen.value(1).toString();
        v.gruppen.append({art + QStringLiteral(" – ") + kategorie,
                          QStringLiteral("/gruppen?art=%1&kategorie=%2").arg(kodiert(art), kodiert(kategorie))});
    }

    SqlQuery vereine(db);
    // Only competitions with at least one participating club get a club ranking; the join to the
    // definitions gives the order by competition number and drops names without a definition,
    // which vereine() would answer with 404.
    vereine.add(QStringLiteral("SELECT DISTINCT w.StichName, s.StichNr FROM SFVereinsWettkampf w JOIN "
                               "StichDefinitionen s ON s.StichName = w.StichName WHERE w.Teilnehmer > 0 "
                               "ORDER BY 2"));
    vereine.open();
    while (vereine.next()) {
        const QString name = vereine.value(0).toString();
        v.vereine.append({name, QStringLiteral("/vereine?stich=") + kodiert(name)});
    }
    return v;
}

Seite Seiten::index()
{
    const Verzeichnis v = verzeichnis();
    Seite seite;
    seite.titel = t(798, "Live-Resultate");
    QJsonObject daten;
    // Each section always gets its JSON key, possibly with an empty array, so clients find all
    // three; the HTML heading and list appear only when there are links.
    const auto abschnitt = [&](const QString& titel, const QList<Verweis>& verweise, const char* schluessel) {
        QList<QPair<QString, QString>> paare;
        QJsonArray json;
        for (const Verweis& w : verweise) {
            paare.append({w.titel, w.pfad});
            json.append(QJsonObject{{QStringLiteral("titel"), w.titel},
                                    {QStringLiteral("seite"), w.pfad},
                                    {QStringLiteral("api"), QStringLiteral("/api") + w.pfad}});
        }
        daten.insert(QString::fromLatin1(schluessel), json);
        if (!verweise.isEmpty())
            seite.inhalt += QStringLiteral("<h2>%1</h2>").arg(titel.toHtmlEscaped()) + verweisListe(paare);
    };
    abschnitt(t(480, "Einzelrangliste"), v.stiche, "stiche");
    abschnitt(t(479, "Gruppen"), v.gruppen, "gruppen");
    abschnitt(t(799, "Vereinsrangliste"), v.vereine, "vereine");
    seite.daten = daten;
    return seite;
}

Seite Seiten::listenSeite(const QString& titel, const QString& pfad, ListenAuftrag auftrag,
                          const ListenAusschnitt& ausschnitt)
{
    // auftrag is taken by value so the texts can be set here without touching the caller's
    // request.
    auftrag.texte = &m_formatTexte;
    // Only paged rankings use the sorted order; a static ranking (0 rows per page) draws all its
    // rows without one.
    const ListenTabelle tabelle = zeichneListe(m_festival.datenbank(), m_festival.liste(), auftrag, ausschnitt,
                                               ausschnitt.zeilenJeSeite > 0 ? rangfolge(auftrag) : nullptr);
    Seite seite;
    seite.titel = titel;
    seite.inhalt = tabelle.html();
    // A list of one page looks as it always did.
    if (tabelle.seiten > 1)
        seite.inhalt.prepend(seitenWahl(pfad, ausschnitt.suche, tabelle.seite, tabelle.seiten));
    seite.daten = tabelle.json();
    seite.daten.insert(QStringLiteral("titel"), titel);
    return seite;
}

QString Seiten::seitenWahl(const QString& pfad, const QString& suche, int seite, int seiten) const
{
    // pfad may carry its own query, e.g. art and kategorie of a group ranking; each page link
    // copies it and adds only "seite".
    const QUrl url(pfad);
    const QUrlQuery eigene(url.query());
    const auto verweis = [&](int nr, const QString& text, const char* rel) {
        QUrlQuery abfrage = eigene;
        abfrage.addQueryItem(QStringLiteral("seite"), QString::number(nr));
        QUrl ziel = url;
        ziel.setQuery(abfrage);
        return QStringLiteral("<a href=\"%1\"%2>%3</a>")
            .arg(ziel.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 rel ? QStringLiteral(" rel=\"%1\"").arg(QLatin1String(rel)) : QString(), text);
    };
    QString html = QStringLiteral("<nav class=\"seiten\">");
    // "Previous" and "next" links exist only where such a page exists, and carry rel so that
    // browsers and tools know the sequence.
    if (seite > 1)
        html += verweis(seite - 1, QStringLiteral("&laquo;"), "prev");
    // The first, the last and the neighbours of the current page; gaps as "…".
    int vorige = 0;
    // Example for page 6 of 10: 1, gap, 4 5 6 7 8, gap, 10. Pages 2, 3 and 9 are skipped; a gap
    // mark is written when the shown number jumps over skipped ones (4 after 1, 10 after 8).
    for (int nr = 1; nr <= seiten; ++nr) {
        if (nr != 1 && nr != seiten && std::abs(nr - seite) > 2)
            continue;
        if (nr > vorige + 1)
            html += QStringLiteral("<span>&hellip;</span>");
        // The current page is plain text, marked as current for screen readers, not a link to
        // itself.
        html += nr == seite ? QStringLiteral("<span aria-current=\"page\">%1</span>").arg(nr)
                            : verweis(nr, QString::number(nr), nullptr);
        vorige = nr;
    }
    if (seite < seiten)
        html += verweis(seite + 1, QStringLiteral("&raquo;"), "next");
    // A form with an action drops the action's query when submitting, so the ranking's own query
    // items are sent again as hidden fields; the search then stays in the same group or club
    // ranking.
    html += QStringLiteral("</nav><form class=\"suche\" action=\"%1\">").arg(url.path().toHtmlEscaped());
    for (const auto& [name, wert] : eigene.queryItems(QUrl::FullyDecoded))
        html += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                    .arg(name.toHtmlEscaped(), wert.toHtmlEscaped());
    const QString suchText = t(797, "Name oder Schützen-Nr. suchen").toHtmlEscaped();
    // The box shows the current search so it can be changed; the label and placeholder share one
    // escaped text.
    return html + QStringLiteral("<input name=\"q\" value=\"%1\" aria-label=\"%2\" placeholder=\"%2\">"
                                 "<button>%3</button></form>")
                      .arg(suche.toHtmlEscaped(), suchText, t(787, "Suchen").toHtmlEscaped());
}

Seite Seiten::stich(int nr, const ListenAusschnitt& ausschnitt)
{
    SqlQuery definition(m_festival.datenbank());
    definition.add(QStringLiteral("SELECT StichName FROM StichDefinitionen WHERE StichNr = ?"));
    definition.bind({nr});
    definition.open();
    // An unknown competition number gives 404 before any ranking is built.
    if (!definition.next())
        return nichtGefunden();
    const QString name = definition.value(0).toString();
    const AllgEinstellungen& o = m_festival.optionen();
    std::optional<RanglistenAuftrag> rangliste;
    int stichNr = nr;
    // In ISSF mode the ranking is chosen by competition name and always uses list format 1;
    // otherwise by number, split by section kind as the options say.
    if (o.issfModus) {
        WettkampfRanglistenWahl wahl;
        wahl.wettkampf = name;
        rangliste = WettkampfRangliste(wahl);
        stichNr = 1;
    } else {
        StichRanglistenWahl wahl;
        wahl.stichNr = nr;
        wahl.sektionenTrennen = o.ranglisteNurEineSektionsArt;
        wahl.stammsektionen = o.ranglisteStammsektionen;
        rangliste = StichRangliste(wahl);
    }
    // The ranking builders may give no ranking for this competition, which is shown as not found.
    if (!rangliste)
        return nichtGefunden();
    ListenAuftrag auftrag;
    auftrag.maske = QStringLiteral("Schuetzen");
    auftrag.format = rangliste->format;
    auftrag.abfrage = rangliste->datenAbfrage;
    auftrag.zusatzText = rangliste->zusatzText;
    auftrag.einzelschussAbfrage = rangliste->einzelschussAbfrage;
    auftrag.stechschussAbfrage = rangliste->stechschussAbfrage;
    // Row key columns are required by Rangfolge::lese for paged pages.
    auftrag.zeilenSchluessel = rangliste->zeilenSchluessel;
    auftrag.stichName = name;
    auftrag.stichNr = stichNr;
    auftrag.listenFormatNr = stichNr;
    return listenSeite(name, QStringLiteral("/stich/%1").arg(nr), auftrag, ausschnitt);
}

Seite Seiten::gruppen(const QString& art, const QString& kategorie, const ListenAusschnitt& ausschnitt)
{
    SqlQuery gruppenArt(m_festival.datenbank());
    gruppenArt.add(QStringLiteral("SELECT a.StichName, a.AnzahlSchuetzen, s.StichNr FROM GruppenArten a LEFT JOIN "
                                  "StichDefinitionen s ON s.StichName = a.StichName WHERE a.GruppenArtName = ?"));
    gruppenArt.bind({art});
    gruppenArt.open();
    // An unknown group type, or a missing category, gives 404.
    if (!gruppenArt.next() || kategorie.isEmpty())
        return nichtGefunden();
    // The left join keeps group types whose competition has no definition; they use format number
    // 1.
    const int stichNr = gruppenArt.value(2).isNull() ? 1 : gruppenArt.value(2).toInt();
    ListenAuftrag auftrag;
    auftrag.maske = QStringLiteral("Gruppen");
    auftrag.unterTabelle = QStringLiteral("GruppenSchuetzenDaten");
    auftrag.format = m_festival.optionen().issfModus ? QStringLiteral("Gruppenrangliste ISSF 1")
                                                     : QStringLiteral("Gruppenrangliste%1").arg(stichNr);
    auftrag.abfrage = {QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = ? AND KategorieG = ? AND "
                                      "ResultatG > 0")};
    auftrag.werte = {art, kategorie};
    // Group name with club place and name identifies a group row, since the same group name can
    // occur in several clubs.
    auftrag.zeilenSchluessel = {QStringLiteral("GruppenNameG"), QStringLiteral("VereinOrtG"),
                                QStringLiteral("VereinNameG")};
    auftrag.stichName = gruppenArt.value(0).toString();
    auftrag.stichNr = stichNr;
    auftrag.listenFormatNr = stichNr;
    // At least one sub-row per group, even when the type states no shooter count.
    auftrag.unterZeilen = std::max(1, gruppenArt.value(1).toInt());
    return listenSeite(art + QStringLiteral(" – ") + kategorie,
                       QStringLiteral("/gruppen?art=%1&kategorie=%2").arg(kodiert(art), kodiert(kategorie)), auftrag,
                       ausschnitt);
}

Seite Seiten::vereine(const QString& stichName, const ListenAusschnitt& ausschnitt)
{
    SqlQuery definition(m_festival.datenbank());
    definition.add(QStringLiteral("SELECT StichNr FROM StichDefinitionen WHERE StichName = ?"));
    definition.bind({stichName});
    definition.open();
    // A competition name without definition gives 404, matching the join in verzeichnis().
    if (!definition.next())
        return nichtGefunden();
    ListenAuftrag auftrag;
    auftrag.maske = QStringLiteral("Vereine");
    auftrag.format = QStringLiteral("Vereinsrangliste");
    auftrag.abfrage = {QStringLiteral("SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND StichName = ?")};
    auftrag.werte = {stichName};
    auftrag.zeilenSchluessel = {QStringLiteral("VereinName"), QStringLiteral("VereinOrt")};
    const AllgEinstellungen& o = m_festival.optionen();
    if (o.ranglisteNurEineSektionsArt) {
        // The added line and its value follow the query's own placeholder, so the values bind in
        // order: competition name, then section kind.
        auftrag.abfrage << QStringLiteral(" AND Stammsektion = ?");
        auftrag.werte << (o.ranglisteStammsektionen ? 1 : 0);
        auftrag.zusatzText = o.ranglisteStammsektionen ? QStringLiteral("  Stammsektionen")
                                                       : QStringLiteral("  Gastsektionen");
    }
    auftrag.stichName = stichName;
    auftrag.stichNr = definition.value(0).toInt();
    auftrag.listenFormatNr = 1;
    return listenSeite(t(799, "Vereinsrangliste") + QStringLiteral(" – ") + stichName,
                       QStringLiteral("/vereine?stich=") + kodiert(stichName), auftrag, ausschnitt);
}

Seite Seiten::schuetze(const QString& nr)
{
    Database& db = m_festival.datenbank();
    SqlQuery person(db);
    person.add(QStringLiteral("SELECT Name, Vorname, Jahrgang, VereinOrt, VereinName, Alterskat FROM SFSchuetzen "
                              "WHERE Nr = ?"));
    person.bind({nr});
    person.open();
    // An unknown number gives 404; the number is bound as a parameter, never inserted in the
    // statement.
    if (!person.next())
        return nichtGefunden();
    Seite seite;
    // The page shows first name before surname; the JSON keeps both apart.
    const QString name = person.value(1).toString() + QLatin1Char(' ') + person.value(0).toString();
    const QString verein = person.value(3).toString() + QLatin1Char(' ') + person.value(4).toString();
    seite.titel = name;
    seite.inhalt = QStringLiteral("<h2>%1</h2><dl class=\"person\"><dt>%2</dt><dd>%3</dd><dt>%4</dt><dd>%5</dd>"
                                  "<dt>%6</dt><dd>%7</dd></dl>")
                       .arg(name.toHtmlEscaped(), t(304, "Schützen-Nr.").toHtmlEscaped(), nr.toHtmlEscaped(),
                            t(358, "Jahrgang").toHtmlEscaped(), person.value(2).toString().toHtmlEscaped(),
                            t(359, "Verein").toHtmlEscaped(), verein.toHtmlEscaped());
    seite.daten = {{QStringLiteral("nr"), nr},
                   {QStringLiteral("name"), person.value(0).toString()},
                   {QStringLiteral("vorname"), person.value(1).toString()},
                   {QStringLiteral("jahrgang"), person.value(2).toInt()},
                   {QStringLiteral("verein"), verein},
                   {QStringLiteral("alterskategorie"), person.value(5).toString()}};

    SqlQuery resultate(db);
    // The left join keeps results of competitions without a definition; their maximum shot value
    // is null and they show one decimal.
    resultate.add(QStringLiteral("SELECT r.StichName, r.DoppelNr, r.Resultat, r.AuszeichnungArt, r.AuszeichnungStufe, "
                                 "s.MaxSchussWert FROM Resultate r LEFT JOIN StichDefinitionen s ON s.StichName = "
                                 "r.StichName WHERE r.SchuetzeNr = ? ORDER BY r.StichNr, r.StichName, r.DoppelNr"));
    resultate.bind({nr});
    resultate.open();
    QJsonArray resultateJson;
    // Each cell names its column, which a phone shows in front of the value.
    const QStringList spalten = {t(98, "Wettkampf").toHtmlEscaped(), t(478, "Doppel-Nr.").toHtmlEscaped(),
                                 t(386, "Resultat").toHtmlEscaped(), t(477, "Auszeichnung").toHtmlEscaped()};
    // Headers are escaped once in spalten and reused both in the head and in every cell's data-t
    // attribute.
    seite.inhalt += QStringLiteral("<div class=\"tabelle\"><table class=\"liste\"><thead><tr><th>%1</th>"
                                   "<th class=\"r\">%2</th><th class=\"r\">%3</th><th>%4</th></tr></thead><tbody>")
                        .arg(spalten.at(0), spalten.at(1), spalten.at(2), spalten.at(3));
    while (resultate.next()) {
        const QString stich = resultate.value(0).toString();
        // A competition scored in whole points shows whole points.
        const QVariant hoechsterSchuss = resultate.value(5);
        // SchussDezimalen derives the decimals from the competition's highest shot value.
        const QString resultat = resultatText(
            resultate.value(2), hoechsterSchuss.isNull() ? 1 : SchussDezimalen(hoechsterSchuss.toDouble()));
        const QString auszeichnung = resultate.value(3).toString();
        seite.inhalt += QStringLiteral("<tr class=\"zeile\"><td data-t=\"%1\">%5</td><td class=\"r\" data-t=\"%2\">%6</td>"
                                       "<td class=\"r\" data-t=\"%3\">%7</td><td data-t=\"%4\">%8</td></tr>")
                            .arg(spalten.at(0), spalten.at(1), spalten.at(2), spalten.at(3), stich.toHtmlEscaped(),
                                 QString::number(resultate.value(1).toInt()), resultat.toHtmlEscaped(),
                                 auszeichnung.toHtmlEscaped());
        resultateJson.append(QJsonObject{{QStringLiteral("stich"), stich},
                                         {QStringLiteral("doppel"), resultate.value(1).toInt()},
                                         {QStringLiteral("resultat"), resultat},
                                         {QStringLiteral("auszeichnung"), auszeichnung},
                                         {QStringLiteral("auszeichnungWert"), resultate.value(4).toDouble()}});
    }
    seite.inhalt += QStringLiteral("</tbody></table></div>");
    seite.daten.insert(QStringLiteral("resultate"), resultateJson);

    SqlQuery gruppen(db);
    gruppen.add(QStringLiteral("SELECT GruppenNameGS, GruppenArtGS FROM GruppenSchuetzen WHERE SchuetzeNrGS = ? "
                               "ORDER BY GruppenArtGS"));
    gruppen.bind({nr});
    gruppen.open();
    QJsonArray gruppenJson;
    QStringList gruppenHtml;
    while (gruppen.next()) {
        const QString gruppe = gruppen.value(0).toString();
        const QString art = gruppen.value(1).toString();
        gruppenHtml << QStringLiteral("<li>%1 (%2)</li>").arg(gruppe.toHtmlEscaped(), art.toHtmlEscaped());
        gruppenJson.append(QJsonObject{{QStringLiteral("gruppe"), gruppe}, {QStringLiteral("art"), art}});
    }
    // The heading appears only for a member of some group; the JSON always has the "gruppen"
    // array, perhaps empty.
    if (!gruppenHtml.isEmpty())
        seite.inhalt += QStringLiteral("<h3>%1</h3><ul>%2</ul>").arg(t(455, "Gruppe").toHtmlEscaped(),
                                                                    gruppenHtml.join(QString()));
    seite.daten.insert(QStringLiteral("gruppen"), gruppenJson);
    return seite;
}

Seite Seiten::suche(const QString& text)
{
    Seite seite;
    seite.titel = t(797, "Name oder Schützen-Nr. suchen");
    // A word, not a symbol: a phone without an emoji font shows an empty box.
    seite.inhalt = QStringLiteral("<form class=\"suche\" action=\"/suche\"><input name=\"q\" value=\"%1\" "
                                  "aria-label=\"%2\" placeholder=\"%2\"><button>%3</button></form>")
                       .arg(text.toHtmlEscaped(), seite.titel.toHtmlEscaped(), t(787, "Suchen").toHtmlEscaped());
    QJsonArray treffer;
    // Blank input shows only the form, and the JSON then has an empty search and no hits.
    const QString gesucht = text.trimmed();
    if (!gesucht.isEmpty()) {
        SqlQuery abfrage(m_festival.datenbank());
        // At most 50 hits: an exact shooter number, or a name or first name containing the text,
        // compared in upper case; the casts give the parameters a declared type.
        abfrage.add(QStringLiteral("SELECT FIRST 50 Nr, Name, Vorname, VereinOrt, VereinName FROM SFSchuetzen "
                                   "WHERE Nr = CAST(? AS VARCHAR(200)) OR UPPER(Name) LIKE UPPER(CAST(? AS VARCHAR(200))) "
                                   "OR UPPER(Vorname) LIKE UPPER(CAST(? AS VARCHAR(200))) "
                                   "ORDER BY Name, Vorname"));
        // Example: "meier" becomes the pattern "%meier%", which also matches "Obermeier".
        const QString muster = QLatin1Char('%') + gesucht.left(150) + QLatin1Char('%');
        abfrage.bind({gesucht.left(150), muster, muster});
        abfrage.open();
        QList<QPair<QString, QString>> verweise;
        while (abfrage.next()) {
            const QString nr = abfrage.value(0).toString();
            const QString name = abfrage.value(2).toString() + QLatin1Char(' ') + abfrage.value(1).toString();
            const QString verein = abfrage.value(3).toString() + QLatin1Char(' ') + abfrage.value(4).toString();
            verweise.append({name + QStringLiteral(", ") + verein, QStringLiteral("/schuetze/") + kodiert(nr)});
            treffer.append(QJsonObject{{QStringLiteral("nr"), nr},
                                       {QStringLiteral("name"), name},
                                       {QStringLiteral("verein"), verein},
                                       {QStringLiteral("api"), QStringLiteral("/api/schuetze/") + kodiert(nr)}});
        }
        // A search without hits says so, rather than showing an empty list.
        seite.inhalt += verweise.isEmpty()
            ? QStringLiteral("<p class=\"leer\">%1</p>").arg(t(788, "Kein Schütze gefunden.").toHtmlEscaped())
            : verweisListe(verweise);
    }
    seite.daten = {{QStringLiteral("suche"), gesucht}, {QStringLiteral("treffer"), treffer}};
    return seite;
}

Seite Seiten::kiosk()
{
    // The kiosk gets the same rankings as the index, as paths, in the same order.
    const Verzeichnis v = verzeichnis();
    QJsonArray seiten;
    for (const QList<Verweis>* liste : {&v.stiche, &v.gruppen, &v.vereine})
        for (const Verweis& w : *liste)
            seiten.append(w.pfad);
    Seite seite;
    seite.titel = t(798, "Live-Resultate");
    seite.daten = {{QStringLiteral("seiten"), seiten}};
    // The list goes into a data attribute as compact JSON, HTML-escaped so its quotes cannot end
    // the attribute.
    seite.inhalt = QStringLiteral("<div id=\"kiosk\" data-seiten=\"%1\"></div>")
                       .arg(QString::fromUtf8(QJsonDocument(seiten).toJson(QJsonDocument::Compact)).toHtmlEscaped());
    return seite;
}

Seite Seiten::nichtGefunden()
{
    Seite seite;
    // Also used by seiteFuer() for every unmatched path and by the page methods for unknown
    // numbers and names.
    seite.status = 404;
    seite.titel = t(796, "Seite nicht gefunden");
    // The link goes through ziel(), so in static mode it leads to index.html.
    seite.inhalt = QStringLiteral("<h2>%1</h2><p><a href=\"%2\">%3</a></p>")
                       .arg(seite.titel.toHtmlEscaped(), ziel(QStringLiteral("/")).toHtmlEscaped(),
                            t(798, "Live-Resultate").toHtmlEscaped());
    seite.daten = {{QStringLiteral("fehler"), seite.titel}};
    return seite;
}

QByteArray Seiten::dokument(const Seite& seite) const
{
    // Every page names the festival, by the title its rankings carry.
    const QString fest = m_festival.optionen().ranglistentitel1.trimmed();
    // Without a rankings title the document is named only by the live-results text.
    const QString live = t(798, "Live-Resultate");
    // The last argument is true only on the server: static pages ask for no changes.
    return SeitenVorlage::dokument(seite, m_festival.sprachKuerzel(),
                                   fest.isEmpty() ? live : QStringLiteral("%1 – %2").arg(fest, live),
                                   t(797, "Name oder Schützen-Nr. suchen"), !m_statisch);
}
