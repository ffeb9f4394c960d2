/*
 * Builds the HTML pages of the clubs' registration portal as Seite values, each with a title, a
 * body and, for forms, an HTTP status. Every page method assembles its markup with QString::arg
 * and takes its labels from text(), which looks up a numbered text in the SprachTabelle.
 * Club-typed and translated strings pass through e() before they enter markup or attribute values.
 * The forms that change data (shooter, group, shooting times, logout) embed the session token
 * through tokenFeld; the login form has no token field. The `offen` flag disables inputs and hides
 * the save, delete and new controls. m_fest supplies the rules for fees, competitions, weapons and
 * group types, and m_jahr is passed into the fee calculation.
 */
#include "PortalSeiten.h"

#include "AnmeldeFest.h"

#include "text/SprachTabelle.h"

#include <QSet>

namespace {

// Qt's toHtmlEscaped replaces <, >, & and the double quote, so the result is valid both as element
// text and inside the double-quoted attribute values used throughout.
QString e(const QString& text)
{
    return text.toHtmlEscaped();
}

// Fixed two decimals in the C locale, with a dot as separator: 12.5 becomes "12.50" and 0 becomes
// "0.00".
QString betrag(double franken)
{
    return QString::number(franken, 'f', 2);
}

// The token goes into the attribute without escaping, so it must never contain quotes or markup
// characters.
QString tokenFeld(const QByteArray& token)
{
    return QStringLiteral("<input type=\"hidden\" name=\"token\" value=\"%1\">").arg(QString::fromLatin1(token));
}

// Day.month.year hour:minute; an invalid QDateTime yields an empty string. The result holds only
// digits and punctuation, so callers insert it unescaped.
QString zeit(const QDateTime& wann)
{
    return wann.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

// Only references are kept, so the festival and the language table must outlive this object.
PortalSeiten::PortalSeiten(const AnmeldeFest& fest, const SprachTabelle& sprache, int aktuellesJahr)
    : m_fest(fest)
    , m_sprache(sprache)
    , m_jahr(aktuellesJahr)
{
}

// The built-in literal is decoded as UTF-8 because several of them contain umlauts.
QString PortalSeiten::text(int nr, const char* eingebaut) const
{
    return m_sprache.text(nr, QString::fromUtf8(eingebaut));
}

// The entered code is echoed back, escaped, into the input's value, so a failed attempt keeps what
// was typed. A non-empty meldung appears as a one-item error list above the form.
Seite PortalSeiten::anmeldung(const QString& code, const QString& meldung) const
{
    Seite seite;
    seite.titel = text(890, "Anmeldung der Vereine");
    seite.inhalt = QStringLiteral("<h2>%1</h2><p>%2</p>%3"
                                  "<form class=\"maske\" method=\"post\" action=\"/anmeldung\">"
                                  "<label>%4<input name=\"code\" value=\"%5\" autocomplete=\"off\" required></label>"
                                  "<button type=\"submit\">%6</button></form>")
                       .arg(e(seite.titel), e(text(937, "Bitte melden Sie sich mit dem Zugangscode Ihres Vereins an.")),
                            meldung.isEmpty() ? QString() : QStringLiteral("<ul class=\"fehler\"><li>%1</li></ul>").arg(e(meldung)),
                            e(text(891, "Zugangscode")), e(code), e(text(892, "Anmelden")));
    return seite;
}

// Returns a fragment for the page header rather than a whole Seite.
QString PortalSeiten::abmelden(const QByteArray& token) const
{
    return QStringLiteral("<form class=\"abmelden\" method=\"post\" action=\"/abmelden\">%1"
                          "<button type=\"submit\">%2</button></form>")
        .arg(tokenFeld(token), e(text(893, "Abmelden")));
}

// The title is the club's place, then its name. A closed registration shows the deadline as past.
// An open one shows the deadline only when schluss is valid, and otherwise says nothing about a
// deadline.
Seite PortalSeiten::verein(const AnmeldeVerein& verein, const QList<AnmeldeSchuetze>& schuetzen, bool offen,
                           const QDateTime& schluss, const QString& meldung) const
{
    const AnmeldungsRegeln& regeln = m_fest.regeln();
    Seite seite;
    seite.titel = verein.ort + QLatin1Char(' ') + verein.name;
    QString html = QStringLiteral("<h2>%1</h2>").arg(e(seite.titel));
    if (!meldung.isEmpty())
        html += QStringLiteral("<p class=\"meldung\" role=\"status\">%1</p>").arg(e(meldung));
    if (!offen)
        html += QStringLiteral("<p class=\"meldung\" id=\"geschlossen\">%1</p>")
                    .arg(e(text(910, "Der Anmeldeschluss ist vorbei (%1). Die Anmeldung kann nur noch angesehen werden.")
                               .arg(zeit(schluss))));
    else if (schluss.isValid())
        html += QStringLiteral("<p>%1</p>").arg(e(text(911, "Änderungen sind bis %1 möglich.").arg(zeit(schluss))));
    // Summed over all shooters and printed even when the list is empty: no shooters gives "0.00",
    // while fees of 20 and 15.5 give "35.50".
    double total = 0.0;
    QString zeilen;
    for (const AnmeldeSchuetze& s : schuetzen) {
        // The rules compute each shooter's fee with the current year passed along, and the same
        // value appears in the row and in the total.
        const double gebuehr = regeln.gebuehr(s, m_jahr);
        total += gebuehr;
        QStringList stiche;
        for (const AnmeldeStich& stich : s.stiche)
            stiche << QStringLiteral("%1 (%2, %3)").arg(e(stich.stichName), e(stich.waffe),
                                                      e(text(929, "%1 Doppel").arg(stich.anzahlDoppel)));
        // The multi-argument arg replaces every occurrence of a marker, so %1 fills both data-nr
        // and the link to /schuetze/<anmeldeNr>. Each competition of the shooter becomes one
        // escaped line joined by <br>.
        zeilen += QStringLiteral("<tr class=\"zeile\" data-nr=\"%1\"><td><a href=\"/schuetze/%1\">%2</a></td>"
                                 "<td>%3</td><td>%4</td><td>%5</td><td>%6</td><td class=\"r\">%7</td></tr>")
                      .arg(QString::number(s.anmeldeNr), e(s.name + QLatin1Char(' ') + s.vorname),
                           QString::number(s.jahrgang), e(s.alterskat), e(s.lizenzNr),
                           stiche.join(QStringLiteral("<br>")), betrag(gebuehr));
    }
    html += QStringLiteral("<h2>%1</h2>").arg(e(text(896, "Schützen")));
    // An empty list gets a sentence instead of an empty table, but the total line below still
    // follows.
    if (schuetzen.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(e(text(927, "Noch keine Schützen angemeldet.")));
    else
        html += QStringLiteral("<div class=\"tabelle\"><table class=\"liste\"><thead><tr><th>%1</th><th>%2</th>"
                               "<th>%3</th><th>%4</th><th>%5</th><th class=\"r\">%6</th></tr></thead><tbody>%7"
                               "</tbody></table></div>")
                    .arg(e(text(897, "Name")), e(text(899, "Jahrgang")), e(text(901, "Alterskategorie")),
                         e(text(900, "Lizenz-Nr.")), e(text(902, "Stiche")), e(text(912, "Gebühr")), zeilen);
    html += QStringLiteral("<p id=\"total\"><strong>%1</strong></p>")
                .arg(e(text(905, "Gebühren total: Fr. %1").arg(betrag(total))));
    // Adding a shooter is offered only while open. The groups link appears only when the rules
    // define group types, while shooting times and journal are always linked.
    if (offen)
        html += QStringLiteral("<p><a href=\"/schuetze/neu\" id=\"neu\">%1</a></p>").arg(e(text(908, "Neuer Schütze")));
    if (!regeln.gruppenArten().isEmpty())
        html += QStringLiteral("<p><a href=\"/gruppen\" id=\"gruppen\">%1</a></p>").arg(e(text(923, "Gruppen")));
    html += QStringLiteral("<p><a href=\"/schiesszeiten\" id=\"schiesszeiten\">%1</a></p>")
                .arg(e(text(925, "Schiesszeiten")));
    html += QStringLiteral("<p><a href=\"/journal\">%1</a></p>").arg(e(text(926, "Journal")));
    seite.inhalt = html;
    return seite;
}

// One fieldset per competition in the rules, in their order. The index i, not the name, forms the
// ids and the waffe_/doppel_ field names, while the checkbox posts the competition's name.
QString PortalSeiten::stichZeilen(const AnmeldeSchuetze& schuetze, bool offen) const
{
    const AnmeldungsRegeln& regeln = m_fest.regeln();
    const QString gesperrt = offen ? QString() : QStringLiteral(" disabled");
    QString html;
    for (qsizetype i = 0; i < regeln.stiche().size(); ++i) {
        const StichDefinition& stich = regeln.stiche()[i];
        // No break: if the shooter lists the same competition twice, the last entry decides what
        // is preselected.
        const AnmeldeStich* gewaehlt = nullptr;
        for (const AnmeldeStich& s : schuetze.stiche)
            if (s.stichName == stich.name)
                gewaehlt = &s;
        QString waffen;
        // Only the weapons the rules allow at the competition's distance are offered. If the
        // stored weapon is not among them, no option is selected and the browser shows the first.
        for (const QString& waffe : regeln.waffen(stich.distanz))
            waffen += QStringLiteral("<option%1>%2</option>")
                          .arg(gewaehlt && gewaehlt->waffe == waffe ? QStringLiteral(" selected") : QString(), e(waffe));
        // The nine-argument arg fills %1 to %9. The following two int calls then fill the lowest
        // remaining markers, %10 with the rules' maximum doubles and %11 with the chosen count, or
        // 1 when the competition is unchosen. gesperrt (%4) disables checkbox, select and number
        // alike.
        html += QStringLiteral("<fieldset class=\"stich\"><legend><label><input type=\"checkbox\" name=\"stich\" "
                               "value=\"%1\" id=\"stich_%2\"%3%4> %5 (%6)</label></legend>"
                               "<label>%7<select name=\"waffe_%2\" id=\"waffe_%2\"%4>%8</select></label>"
                               "<label>%9<input type=\"number\" name=\"doppel_%2\" id=\"doppel_%2\" min=\"1\" "
                               "max=\"%10\" value=\"%11\"%4></label></fieldset>")
                    .arg(e(stich.name), QString::number(i), gewaehlt ? QStringLiteral(" checked") : QString(),
                         gesperrt, e(stich.name), e(stich.distanz), e(text(904, "Waffe")), waffen,
                         e(text(903, "Doppel")))
                    .arg(regeln.hoechsteDoppel(stich))
                    .arg(gewaehlt ? gewaehlt->anzahlDoppel : 1);
    }
    return html;
}

// Status 422 whenever there are errors, so a rejected form comes back with its entries and the
// messages. anmeldeNr 0 marks a new shooter: it gets the generic title, posts to /schuetze/neu and
// gets no delete form.
Seite PortalSeiten::schuetze(const AnmeldeSchuetze& schuetze, const QByteArray& token, bool offen,
                             const QStringList& fehler) const
{
    Seite seite;
    seite.status = fehler.isEmpty() ? 200 : 422;
    const bool neu = schuetze.anmeldeNr == 0;
    seite.titel = neu ? text(908, "Neuer Schütze") : schuetze.name + QLatin1Char(' ') + schuetze.vorname;
    const QString ziel = neu ? QStringLiteral("/schuetze/neu") : QStringLiteral("/schuetze/%1").arg(schuetze.anmeldeNr);
    const QString gesperrt = offen ? QString() : QStringLiteral(" disabled");
    QString html = QStringLiteral("<h2>%1</h2>").arg(e(seite.titel));
    html += fehlerListe(fehler);
    // The attribute string `art` is inserted unescaped and comes only from the literals below.
    // gesperrt begins with a space so it can follow it directly.
    const auto feld = [&](int nr, const char* eingebaut, const char* name, const QString& wert, const char* art) {
        return QStringLiteral("<label>%1<input name=\"%2\" id=\"%2\" value=\"%3\" %4%5></label>")
            .arg(e(text(nr, eingebaut)), QLatin1String(name), e(wert), QLatin1String(art), gesperrt);
    };
    html += QStringLiteral("<form class=\"maske\" method=\"post\" action=\"%1\">%2").arg(ziel, tokenFeld(token));
    html += feld(897, "Name", "name", schuetze.name, "maxlength=\"40\" required");
    html += feld(898, "Vorname", "vorname", schuetze.vorname, "maxlength=\"40\" required");
    // Year 0 shows an empty field instead of "0", so a new shooter's field starts blank.
    html += feld(899, "Jahrgang", "jahrgang", schuetze.jahrgang ? QString::number(schuetze.jahrgang) : QString(),
                 "inputmode=\"numeric\" maxlength=\"4\" required");
    html += feld(900, "Lizenz-Nr.", "lizenz", schuetze.lizenzNr, "maxlength=\"20\"");
    // The age category is displayed only, never posted, and is omitted while empty.
    if (!schuetze.alterskat.isEmpty())
        html += QStringLiteral("<p>%1: %2</p>").arg(e(text(901, "Alterskategorie")), e(schuetze.alterskat));
    html += QStringLiteral("<h3>%1</h3>").arg(e(text(902, "Stiche"))) + stichZeilen(schuetze, offen);
    if (offen)
        html += QStringLiteral("<button type=\"submit\" id=\"speichern\">%1</button>").arg(e(text(906, "Speichern")));
    html += QStringLiteral("</form>");
    // Deleting is a separate form after </form>, because HTML forms cannot nest. It carries its
    // own token field and is offered only for an existing shooter while open.
    if (offen && !neu)
        html += QStringLiteral("<form method=\"post\" action=\"/schuetze/%1/loeschen\">%2"
                               "<button type=\"submit\" id=\"loeschen\">%3</button></form>")
                    .arg(QString::number(schuetze.anmeldeNr), tokenFeld(token), e(text(907, "Löschen")));
    html += QStringLiteral("<p><a href=\"/verein\">%1</a></p>").arg(e(text(934, "Zurück")));
    seite.inhalt = html;
    return seite;
}

// Returns an empty string for no errors, so callers can append the result unconditionally.
QString PortalSeiten::fehlerListe(const QStringList& fehler) const
{
    if (fehler.isEmpty())
        return {};
    QString html = QStringLiteral("<ul class=\"fehler\" id=\"fehler\">");
    for (const QString& f : fehler)
        html += QStringLiteral("<li>%1</li>").arg(e(f));
    return html + QStringLiteral("</ul>");
}

// Members are found by scanning the whole shooter list for each group, so names appear in shooter
// order. A member number with no matching shooter is silently not listed.
Seite PortalSeiten::gruppen(const AnmeldeVerein& verein, const QList<AnmeldeGruppe>& gruppen,
                            const QList<AnmeldeSchuetze>& schuetzen, bool offen, const QString& meldung) const
{
    Seite seite;
    seite.titel = text(923, "Gruppen");
    QString html = QStringLiteral("<h2>%1 – %2</h2>").arg(e(seite.titel), e(verein.ort + QLatin1Char(' ') + verein.name));
    if (!meldung.isEmpty())
        html += QStringLiteral("<p class=\"meldung\" role=\"status\">%1</p>").arg(e(meldung));
    QString zeilen;
    for (const AnmeldeGruppe& g : gruppen) {
        QStringList namen;
        for (const AnmeldeSchuetze& s : schuetzen)
            if (g.mitglieder.contains(s.anmeldeNr))
                namen << e(s.name + QLatin1Char(' ') + s.vorname);
        zeilen += QStringLiteral("<tr class=\"zeile\" data-nr=\"%1\"><td><a href=\"/gruppe/%1\">%2</a></td><td>%3</td>"
                                 "<td>%4</td><td>%5</td></tr>")
                      .arg(QString::number(g.gruppenNr), e(g.name), e(g.art), e(g.kategorie),
                           namen.join(QStringLiteral("<br>")));
    }
    // Without groups, no table and no message are shown, only the links.
    if (!gruppen.isEmpty())
        html += QStringLiteral("<div class=\"tabelle\"><table class=\"liste\"><thead><tr><th>%1</th><th>%2</th>"
                               "<th>%3</th><th>%4</th></tr></thead><tbody>%5</tbody></table></div>")
                    .arg(e(text(845, "Gruppen-Name")), e(text(843, "Gruppen-Art")), e(text(844, "Kategorie")),
                         e(text(948, "Mitglieder")), zeilen);
    if (offen)
        html += QStringLiteral("<p><a href=\"/gruppe/neu\" id=\"neu\">%1</a></p>").arg(e(text(947, "Neue Gruppe")));
    html += QStringLiteral("<p><a href=\"/verein\">%1</a></p>").arg(e(text(934, "Zurück")));
    seite.inhalt = html;
    return seite;
}

// Same scheme as schuetze: 422 on errors, and number 0 means a new group with its own target and
// no delete form.
Seite PortalSeiten::gruppe(const AnmeldeGruppe& gruppe, const QList<AnmeldeSchuetze>& schuetzen,
                           const QByteArray& token, bool offen, const QStringList& fehler) const
{
    Seite seite;
    seite.status = fehler.isEmpty() ? 200 : 422;
    const bool neu = gruppe.gruppenNr == 0;
    seite.titel = neu ? text(947, "Neue Gruppe") : gruppe.name;
    const QString ziel = neu ? QStringLiteral("/gruppe/neu") : QStringLiteral("/gruppe/%1").arg(gruppe.gruppenNr);
    const QString gesperrt = offen ? QString() : QStringLiteral(" disabled");
    QString html = QStringLiteral("<h2>%1</h2>").arg(e(seite.titel)) + fehlerListe(fehler);
    QString arten;
    QStringList kategorien;
    // Categories are gathered from all group types, not just the selected one, deduplicated in
    // first-seen order: types with {X, Y} and {Y, Z} offer X, Y, Z.
    for (const GruppenArt& art : m_fest.regeln().gruppenArten()) {
        arten += QStringLiteral("<option%1>%2</option>")
                     .arg(art.name == gruppe.art ? QStringLiteral(" selected") : QString(), e(art.name));
        for (const QString& k : art.kategorien())
            if (!kategorien.contains(k))
                kategorien << k;
    }
    // The leading empty option allows a group without a category, and it is what a new group shows
    // when its category is empty.
    QString kategorieAuswahl = QStringLiteral("<option></option>");
    for (const QString& k : std::as_const(kategorien))
        kategorieAuswahl += QStringLiteral("<option%1>%2</option>")
                                .arg(k == gruppe.kategorie ? QStringLiteral(" selected") : QString(), e(k));
    QString mitglieder;
    // Every shooter of the club is offered as a checkbox, and the current members are prechecked.
    for (const AnmeldeSchuetze& s : schuetzen)
        mitglieder += QStringLiteral("<label><span><input type=\"checkbox\" name=\"mitglied\" value=\"%1\" "
                                     "id=\"mitglied_%1\"%2%3> %4</span></label>")
                          .arg(QString::number(s.anmeldeNr),
                               gruppe.mitglieder.contains(s.anmeldeNr) ? QStringLiteral(" checked") : QString(),
                               gesperrt, e(s.name + QLatin1Char(' ') + s.vorname));
    html += QStringLiteral("<form class=\"maske\" method=\"post\" action=\"%1\">%2"
                           "<label>%3<input name=\"name\" id=\"name\" value=\"%4\" maxlength=\"40\" required%5></label>"
                           "<label>%6<select name=\"art\" id=\"art\"%5>%7</select></label>"
                           "<label>%8<select name=\"kategorie\" id=\"kategorie\"%5>%9</select></label>")
                .arg(ziel, tokenFeld(token), e(text(845, "Gruppen-Name")), e(gruppe.name), gesperrt,
                     e(text(843, "Gruppen-Art")), arten, e(text(844, "Kategorie")), kategorieAuswahl);
    html += QStringLiteral("<fieldset><legend>%1</legend>%2</fieldset>").arg(e(text(948, "Mitglieder")), mitglieder);
    if (offen)
        html += QStringLiteral("<button type=\"submit\" id=\"speichern\">%1</button>").arg(e(text(906, "Speichern")));
    html += QStringLiteral("</form>");
    if (offen && !neu)
        html += QStringLiteral("<form method=\"post\" action=\"/gruppe/%1/loeschen\">%2"
                               "<button type=\"submit\" id=\"loeschen\">%3</button></form>")
                    .arg(QString::number(gruppe.gruppenNr), tokenFeld(token), e(text(907, "Löschen")));
    html += QStringLiteral("<p><a href=\"/gruppen\">%1</a></p>").arg(e(text(934, "Zurück")));
    seite.inhalt = html;
    return seite;
}

// A single refusal reason is wrapped into a one-item list so it shares fehlerListe's markup, and
// it makes the status 422.
Seite PortalSeiten::schiesszeiten(const Abloesen& abloesen, const QList<AnmeldeSchuetze>& schuetzen,
                                  const QList<AnmeldeBuchung>& buchungen, const QByteArray& token, bool offen,
                                  const QString& hinweis, const QString& fehler) const
{
    Seite seite;
    seite.status = fehler.isEmpty() ? 200 : 422;
    seite.titel = text(925, "Schiesszeiten");
    QString html = QStringLiteral("<h2>%1</h2>").arg(e(seite.titel));
    if (!hinweis.isEmpty())
        html += QStringLiteral("<p class=\"meldung\" role=\"status\">%1</p>").arg(e(hinweis));
    if (!fehler.isEmpty())
        html += fehlerListe({fehler});
    const QString gesperrt = offen ? QString() : QStringLiteral(" disabled");
    // One heading and one form per distance, in the order the list gives them.
    for (const auto& [distanz, abloesenDerDistanz] : abloesen) {
        // The shooters with a competition at the distance.
        QSet<QString> stiche;
        for (const StichDefinition& d : m_fest.regeln().stiche())
            if (d.distanz == distanz)
                stiche.insert(d.name);
        QString zeilen;
        for (const AnmeldeSchuetze& s : schuetzen) {
            if (std::none_of(s.stiche.cbegin(), s.stiche.cend(),
                             [&](const AnmeldeStich& st) { return stiche.contains(st.stichName); }))
                continue;
            QString gebucht;
            // No break: if a shooter has several bookings at one distance, the last one in the
            // list is shown.
            for (const AnmeldeBuchung& b : buchungen)
                if (b.anmeldeNr == s.anmeldeNr && b.distanz == distanz)
                    gebucht = QStringLiteral("%1 %2, %3 %4")
                                  .arg(e(text(909, "Ablösung")), QString::number(b.abloeseNr), e(text(936, "Scheibe")),
                                       QString::number(b.scheibeNr));
            zeilen += QStringLiteral("<tr class=\"zeile\"><td><label><input type=\"checkbox\" name=\"schuetze\" "
                                     "value=\"%1\"%2> %3</label></td><td>%4</td></tr>")
                          .arg(QString::number(s.anmeldeNr), gesperrt, e(s.name + QLatin1Char(' ') + s.vorname), gebucht);
        }
        QString auswahl;
        // Each option shows the relay number, its start and a.frei() in parentheses. No option is
        // preselected.
        for (const AbloesenBuchung::AbloeseBelegung& a : abloesenDerDistanz)
            auswahl += QStringLiteral("<option value=\"%1\">%1 – %2 (%3)</option>")
                            .arg(QString::number(a.abloese.nr),
                                 a.abloese.beginn.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                                 QString::number(a.frei()));
        // %1 fills both the heading and the hidden distanz field, so each form posts for its own
        // distance.
        html += QStringLiteral("<h3>%1</h3><form class=\"maske\" method=\"post\" action=\"/schiesszeiten\">%2"
                               "<input type=\"hidden\" name=\"distanz\" value=\"%1\">"
                               "<div class=\"tabelle\"><table class=\"liste\"><tbody>%3</tbody></table></div>"
                               "<label>%4<select name=\"abloese\"%5>%6</select></label>")
                    .arg(e(distanz), tokenFeld(token), zeilen, e(text(909, "Ablösung")), gesperrt, auswahl);
        if (offen)
            html += QStringLiteral("<button type=\"submit\">%1</button>").arg(e(text(906, "Speichern")));
        html += QStringLiteral("</form>");
    }
    html += QStringLiteral("<p><a href=\"/verein\">%1</a></p>").arg(e(text(934, "Zurück")));
    seite.inhalt = html;
    return seite;
}

// Rows appear in the order given, and the time column uses zeit() unescaped.
Seite PortalSeiten::journal(const AnmeldeVerein& verein, const QList<AnmeldeJournal::Zeile>& zeilen) const
{
    Seite seite;
    seite.titel = text(926, "Journal");
    QString html = QStringLiteral("<h2>%1 – %2</h2><div class=\"tabelle\"><table class=\"liste\"><thead><tr>"
                                  "<th>%3</th><th>%4</th></tr></thead><tbody>")
                       .arg(e(seite.titel), e(verein.ort + QLatin1Char(' ') + verein.name), e(text(932, "Zeit")),
                            e(text(933, "Änderung")));
    for (const AnmeldeJournal::Zeile& z : zeilen)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(zeit(z.zeit), e(z.aenderung));
    html += QStringLiteral("</tbody></table></div><p><a href=\"/verein\">%1</a></p>").arg(e(text(934, "Zurück")));
    seite.inhalt = html;
    return seite;
}

// The parameter `text` hides the member function, hence this->text for the lookups.
Seite PortalSeiten::meldung(int status, const QString& text) const
{
    Seite seite;
    seite.status = status;
    seite.titel = this->text(890, "Anmeldung der Vereine");
    seite.inhalt = QStringLiteral("<p class=\"meldung\">%1</p><p><a href=\"/verein\">%2</a></p>")
                       .arg(e(text), e(this->text(934, "Zurück")));
    return seite;
}
