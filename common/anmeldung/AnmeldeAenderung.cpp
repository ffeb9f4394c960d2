/*
 * Turns a club's change to a shooter, a group or a relay booking into one line of text for the
 * journal, with labels looked up in the language table. beschreibeAenderung compares a shooter
 * before and after field by field, and his competitions one by one, matched by name.
 * beschreibeGruppenAenderung renders both states of a group as whole texts and compares those.
 * Small helpers build the pieces: a person's name, a competition, a whole shooter, and a group
 * with its members. An empty result means there is nothing to journal.
 */
#include "anmeldung/AnmeldeAenderung.h"

#include "text/SprachTabelle.h"

#include <QStringList>

namespace {

// Name, one space, then first name.
QString person(const AnmeldeSchuetze& s)
{
    return s.name + QLatin1Char(' ') + s.vorname;
}

// Renders a competition as "name (weapon, doubles)". With no weapon the middle part is empty, so
// the parenthesis holds only the doubles text and starts with no stray comma.
QString stichText(const AnmeldeStich& s, const SprachTabelle& sprache)
{
    return QStringLiteral("%1 (%2%3)")
        .arg(s.stichName, s.waffe.isEmpty() ? QString() : s.waffe + QStringLiteral(", "),
             sprache.text(929, QStringLiteral("%1 Doppel")).arg(s.anzahlDoppel));
}

// Name and birth year first. The licence follows only when one is set. The competitions come after
// a semicolon, separated by commas.
QString ganz(const AnmeldeSchuetze& s, const SprachTabelle& sprache)
{
    QStringList stiche;
    for (const AnmeldeStich& stich : s.stiche)
        stiche << stichText(stich, sprache);
    QString text = QStringLiteral("%1, %2").arg(person(s)).arg(s.jahrgang);
    if (!s.lizenzNr.isEmpty())
        text += QStringLiteral(", %1 %2").arg(sprache.text(900, QStringLiteral("Lizenz-Nr.")), s.lizenzNr);
    if (!stiche.isEmpty())
        text += QStringLiteral("; ") + stiche.join(QStringLiteral(", "));
    return text;
}

// Linear search by competition name in which the first match wins. The pointer points into
// `stiche`, so it is valid only while that list lives unchanged.
const AnmeldeStich* finde(const QList<AnmeldeStich>& stiche, const QString& name)
{
    for (const AnmeldeStich& s : stiche)
        if (s.stichName == name)
            return &s;
    return nullptr;
}

// Members appear in the order of `schuetzen`, not of g.mitglieder. A member number with no shooter
// in `schuetzen` is left out of the text. The category gets a leading comma only when set.
QString gruppenText(const AnmeldeGruppe& g, const QList<AnmeldeSchuetze>& schuetzen)
{
    QStringList namen;
    for (const AnmeldeSchuetze& s : schuetzen)
        if (g.mitglieder.contains(s.anmeldeNr))
            namen << person(s);
    return QStringLiteral("%1 (%2%3): %4")
        .arg(g.name, g.art, g.kategorie.isEmpty() ? QString() : QStringLiteral(", ") + g.kategorie,
             namen.join(QStringLiteral(", ")));
}

} // namespace

QString beschreibeAenderung(const std::optional<AnmeldeSchuetze>& vorher,
                            const std::optional<AnmeldeSchuetze>& nachher, const SprachTabelle& sprache)
{
    if (!vorher && nachher)
        return sprache.text(920, QStringLiteral("Schütze angemeldet: %1")).arg(ganz(*nachher, sprache));
    if (vorher && !nachher)
        return sprache.text(922, QStringLiteral("Schütze gelöscht: %1")).arg(ganz(*vorher, sprache));
    // Reached here only when both states are absent, so there is nothing to describe.
    if (!vorher)
        return {};
    QStringList teile;
    // Adds "label old → new" only when the two texts differ.
    const auto wert = [&](int eintrag, const char* eingebaut, const QString& alt, const QString& neu) {
        if (alt != neu)
            teile << QStringLiteral("%1 %2 → %3").arg(sprache.text(eintrag, QString::fromUtf8(eingebaut)), alt, neu);
    };
    wert(897, "Name", vorher->name, nachher->name);
    wert(898, "Vorname", vorher->vorname, nachher->vorname);
    // Birth years are compared as text, so an unset year shows as 0.
    wert(899, "Jahrgang", QString::number(vorher->jahrgang), QString::number(nachher->jahrgang));
    wert(900, "Lizenz-Nr.", vorher->lizenzNr, nachher->lizenzNr);
    // A competition present before but missing after is reported as struck. One present in both
    // but differing in weapon or doubles is shown old → new.
    for (const AnmeldeStich& alt : vorher->stiche) {
        const AnmeldeStich* neu = finde(nachher->stiche, alt.stichName);
        if (!neu)
            teile << sprache.text(931, QStringLiteral("%1 gestrichen")).arg(stichText(alt, sprache));
        else if (!(*neu == alt))
            teile << QStringLiteral("%1 → %2").arg(stichText(alt, sprache), stichText(*neu, sprache));
    }
    // Names found only after are new. They are listed after all changes and removals, in the order
    // of `nachher`.
    for (const AnmeldeStich& neu : nachher->stiche)
        if (!finde(vorher->stiche, neu.stichName))
            teile << sprache.text(930, QStringLiteral("%1 neu")).arg(stichText(neu, sprache));
    // Alterskat and the number are not compared, so a save that changed only those yields an empty
    // text.
    if (teile.isEmpty())
        return {};
    return sprache.text(921, QStringLiteral("Schütze geändert: %1"))
        .arg(person(*nachher) + QStringLiteral(": ") + teile.join(QStringLiteral(", ")));
}

QString beschreibeGruppenAenderung(const std::optional<AnmeldeGruppe>& vorher,
                                   const std::optional<AnmeldeGruppe>& nachher,
                                   const QList<AnmeldeSchuetze>& schuetzen, const SprachTabelle& sprache)
{
    if (!vorher && nachher)
        return sprache.text(944, QStringLiteral("Gruppe angemeldet: %1")).arg(gruppenText(*nachher, schuetzen));
    if (vorher && !nachher)
        return sprache.text(946, QStringLiteral("Gruppe gelöscht: %1")).arg(gruppenText(*vorher, schuetzen));
    if (!vorher)
        return {};
    // Since members are listed in `schuetzen` order, reordering g.mitglieder alone does not count
    // as a change. Any difference in name, type, category or named members does.
    const QString alt = gruppenText(*vorher, schuetzen);
    const QString neu = gruppenText(*nachher, schuetzen);
    if (alt == neu)
        return {};
    return sprache.text(945, QStringLiteral("Gruppe geändert: %1")).arg(alt + QStringLiteral(" → ") + neu);
}

// Each booked target is matched to a shooter in `schuetzen` by registration number. A target whose
// number matches no shooter, such as 0, is not listed. The start is shown as dd.MM.yyyy HH:mm.
QString beschreibeBuchung(const BuchungsErgebnis& buchung, const QList<AnmeldeSchuetze>& schuetzen,
                          const SprachTabelle& sprache)
{
    QStringList teile;
    for (const GebuchteScheibe& scheibe : buchung.scheiben)
        for (const AnmeldeSchuetze& s : schuetzen)
            if (s.anmeldeNr == scheibe.anmeldeNr)
                teile << QStringLiteral("%1 (%2 %3)").arg(person(s), sprache.text(936, QStringLiteral("Scheibe")),
                                                          QString::number(scheibe.scheibeNr));
    return sprache.text(949, QStringLiteral("Ablösung %1 (%2) auf der Distanz %3 gebucht: %4"))
        .arg(QString::number(buchung.abloese.nr), buchung.abloese.beginn.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
             buchung.abloese.distanz, teile.join(QStringLiteral(", ")));
}
