/*
 * Checks a shooting-time range as typed in its editor and converts it to a SchiessZeitBereich.
 * pruefeSchiessZeit runs its checks in field order and stops at the first failure, returning a
 * message from the language table and the object name of the control to focus. alsBereich converts
 * without checking, so it is meant for input that pruefeSchiessZeit has passed.
 */
#include "SchiessZeitPruefung.h"

#include "EditorTabelle.h"

#include "text/SprachTabelle.h"

#include <QRegularExpression>

namespace {

// Only 1 to 9 digits after trimming, so toInt cannot overflow (at most 999999999) and signs, inner
// blanks or decimals fail; "0" and "000" match the pattern but fail the test for more than zero.
bool positiveZahl(const QString& eingabe)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,9}$"));
    return ziffern.match(eingabe.trimmed()).hasMatch() && eingabe.trimmed().toInt() > 0;
}

} // namespace

SchiessZeitBereich alsBereich(const SchiessZeitEingabe& eingabe)
{
    // The numbers use trimmed toInt, like the check in positiveZahl; a non-number that was never
    // checked would become 0.
    return {eingabe.distanz,
            getipptesDatum(eingabe.tag),
            getippteUhrzeit(eingabe.beginn),
            eingabe.ersteAbloese.trimmed().toInt(),
            eingabe.letzteAbloese.trimmed().toInt(),
            eingabe.abloeseMinuten.trimmed().toInt(),
            eingabe.scheiben.trimmed().toInt()};
}

Pruefergebnis pruefeSchiessZeit(const SchiessZeitEingabe& eingabe, const QStringList& distanzen,
                                const QList<SchiessZeitBereich>& bereicheDerDistanz, const SprachTabelle& sprache)
{
    using namespace SchiessZeitFelder;
    if (!distanzen.contains(eingabe.distanz))
        return {sprache.text(1121, QStringLiteral("Die Distanz \"%1\" ist nicht definiert.")).arg(eingabe.distanz),
                distanz};
    if (!getipptesDatum(eingabe.tag).isValid())
        return {sprache.text(1122, QStringLiteral("\"%1\" ist kein Datum (TT.MM.JJJJ).")).arg(eingabe.tag), tag};
    if (!getippteUhrzeit(eingabe.beginn).isValid())
        return {sprache.text(1123, QStringLiteral("\"%1\" ist keine Uhrzeit (hh:mm).")).arg(eingabe.beginn), beginn};
    // The index i also picks the label's text id and built-in label, so the three arrays must keep
    // the same order.
    const std::pair<const QString&, const char*> zahlen[] = {{eingabe.ersteAbloese, ersteAbloese},
                                                             {eingabe.letzteAbloese, letzteAbloese},
                                                             {eingabe.abloeseMinuten, abloeseMinuten},
                                                             {eingabe.scheiben, scheiben}};
    const int bezeichnungen[] = {1117, 1118, 1119, 1120};
    const QString eingebaut[] = {QStringLiteral("Erste Ablösung"), QStringLiteral("Letzte Ablösung"),
                                 QStringLiteral("Minuten je Ablösung"), QStringLiteral("Scheiben je Ablösung")};
    for (int i = 0; i < 4; ++i)
        if (!positiveZahl(zahlen[i].first))
            return {sprache.text(1124, QStringLiteral("Im Feld \"%1\" muss eine positive ganze Zahl stehen."))
                        .arg(sprache.text(bezeichnungen[i], eingebaut[i])),
                    zahlen[i].second};
    const SchiessZeitBereich bereich = alsBereich(eingabe);
    // Compared as numbers only after all four fields passed; a first relay of 12 and a last of 8
    // fails and focuses ErsteAbloese.
    if (bereich.ersteAbloese > bereich.letzteAbloese)
        return {sprache.text(1125, QStringLiteral("Die erste Ablösung darf nicht grösser sein als die letzte.")),
                ersteAbloese};
    // Ranges of other distances and of the same day are skipped, so a day's stored range never
    // clashes with its own edit; ueberschneidet decides the overlap.
    for (const SchiessZeitBereich& anderer : bereicheDerDistanz)
        if (anderer.distanz == bereich.distanz && anderer.tag != bereich.tag && anderer.ueberschneidet(bereich))
            return {sprache
                        .text(1126, QStringLiteral("Die Ablösungen %1 bis %2 überschneiden sich mit denen vom %3 "
                                                   "(%4 bis %5)."))
                        .arg(QString::number(bereich.ersteAbloese), QString::number(bereich.letzteAbloese),
                             anderer.tag.toString(QStringLiteral("dd.MM.yyyy")), QString::number(anderer.ersteAbloese),
                             QString::number(anderer.letzteAbloese)),
                    ersteAbloese};
    return {};
}
