/*
 * Checks and normalises the typed input of the definition editors. Every pruefe function works
 * through its fields in a fixed order and returns only the first failure: a message from
 * programmText (an entry number with a German fallback) and the objectName of the control to
 * focus. An empty Pruefergebnis means the input passes. The integer helpers rely on ganzeZahl
 * throwing EingabeFehler, and on ZahlAusText and DezimalAusText from the converter, turning their
 * failures into fallback values or into a KonvertierungsFehler with a range message.
 */
#include "DefinitionsPruefungen.h"

#include "EditorTabelle.h"

#include "text/Konverter.h"
#include "text/ProgrammSprache.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Ages beyond this are typing errors.
constexpr int hoechstesAlter = 120;

bool leer(const QString& text)
{
    // Text made only of blanks counts as empty.
    return text.trimmed().isEmpty();
}

} // namespace

Pruefergebnis pruefeWettkampf(const QString& stichName, const QString& stichNr, const QString& stichNrProgramm)
{
    if (leer(stichName))
        return {programmText(1170, QStringLiteral("Der StichName darf nicht leer sein")), QStringLiteral("StichName")};
    // When both numbers are empty, the focus goes to StichNr.
    if (leer(stichNr) || leer(stichNrProgramm))
        return {programmText(1185, QStringLiteral("Stich-Nr. und Programm-Nr. dürfen nicht leer sein")),
                leer(stichNr) ? QStringLiteral("StichNr") : QStringLiteral("StichNrProgramm")};
    bool ok = false;
    const int nummer = stichNr.trimmed().toInt(&ok);
    // The number is trimmed first: " 3 " passes, while "7", "0" and "abc" are refused with focus
    // on StichNr.
    if (!ok || nummer < kleinsteStichNr || nummer > groessteStichNr)
        return {programmText(974, QStringLiteral("Die Stich-Nr. muss zwischen 1 und 5 sein, bei ISSF-Wettkämpfen immer 1")),
                QStringLiteral("StichNr")};
    return {};
}

Pruefergebnis pruefeAlterskategorie(const QString& alterskat, const QString& name, const QString& alterVon,
                                    const QString& alterBis)
{
    if (leer(alterskat))
        return {programmText(1173, QStringLiteral("Die Alterskategorie darf nicht leer sein")), QStringLiteral("Alterskategorie")};
    if (leer(name))
        return {programmText(1174, QStringLiteral("Der Name darf nicht leer sein")), QStringLiteral("AlterskatName")};
    if (leer(alterVon) || leer(alterBis))
        return {programmText(1175, QStringLiteral("Alter von bis darf nicht leer sein")),
                leer(alterVon) ? QStringLiteral("AlterVon") : QStringLiteral("AlterBis")};
    bool vonOk = false;
    bool bisOk = false;
    const int von = alterVon.trimmed().toInt(&vonOk);
    const int bis = alterBis.trimmed().toInt(&bisOk);
    // Text that is no number is reported by the number check of the save.
    if (!vonOk || !bisOk)
        return {};
    // Ages from 0 to 120 inclusive are accepted, and bis may equal von.
    const auto ausserhalb = [](int alter) { return alter < 0 || alter > hoechstesAlter; };
    // With von 20 and bis 10, von is in range, so the focus goes to AlterBis.
    if (ausserhalb(von) || ausserhalb(bis) || bis < von)
        return {programmText(1176, QStringLiteral("VON muss kleiner als BIS und beide müssen zwischen 1 und 120 sein ")),
                ausserhalb(von) ? QStringLiteral("AlterVon") : QStringLiteral("AlterBis")};
    return {};
}

Pruefergebnis pruefeGruppenArt(const QString& name, const QString& stichName, const QString& kategorie1,
                               const QString& anzahlSchuetzen, const QString& streichresultate)
{
    // The name is trimmed, but the competition and the first category are tested with isEmpty, so
    // only a truly empty value fails them.
    if (leer(name) || stichName.isEmpty() || kategorie1.isEmpty())
        return {programmText(1177, QStringLiteral("Gruppen-Art, Stich-Name und 1. Kategorie dürfen nicht leer sein")),
                leer(name)            ? QStringLiteral("GruppenArt")
                : stichName.isEmpty() ? QStringLiteral("StichName")
                                      : QStringLiteral("Kategorie1")};
    if (leer(anzahlSchuetzen) || leer(streichresultate))
        return {programmText(1178, QStringLiteral("Anzahl Schützen und Streichresultate dürfen nicht leer sein")),
                leer(anzahlSchuetzen) ? QStringLiteral("AnzahlSchuetzen") : QStringLiteral("Streichresultate")};
    return {};
}

Pruefergebnis pruefeGruppenPreis(const QString& gruppenArt, const QString& kategorie, const QString& rangVon,
                                 const QString& rangBis, const QString& preis)
{
    if (gruppenArt.isEmpty())
        return {programmText(1179, QStringLiteral("Die Gruppen-Art darf nicht leer sein")), QStringLiteral("GruppenArt")};
    if (kategorie.isEmpty())
        return {programmText(1180, QStringLiteral("Die Kategorie darf nicht leer sein")), QStringLiteral("Kategorie")};
    if (leer(rangVon) || leer(rangBis) || leer(preis))
        return {programmText(1181, QStringLiteral("Rang von bis und Preis dürfen nicht leer sein")),
                leer(rangVon)   ? QStringLiteral("RangVon")
                : leer(rangBis) ? QStringLiteral("RangBis")
                                : QStringLiteral("GruppenPreis")};
    qint32 von = 0;
    qint32 bis = 0;
    // feld follows the conversion that is running, so the catch focuses the field that failed:
    // "abc" in bis gives RangBis.
    QString feld = QStringLiteral("RangVon");
    try {
        von = ganzeZahl(QStringLiteral("Rang von"), rangVon);
        feld = QStringLiteral("RangBis");
        bis = ganzeZahl(QStringLiteral("bis"), rangBis);
    } catch (const EingabeFehler& falsch) {
        return {falsch.meldung(), feld};
    }
    // Ranks start at 1 and bis must not be below von: 3 to 2 is refused with focus on RangBis, and
    // 0 to 5 with focus on RangVon.
    if (von < 1 || bis < 1 || bis < von)
        return {programmText(1182, QStringLiteral("Rang von muss grösser als 0 und nicht grösser als bis sein")),
                von < 1 ? QStringLiteral("RangVon") : QStringLiteral("RangBis")};
    return {};
}

Pruefergebnis pruefePflichtKategorie(const PflichtKategorieEingabe& eingabe)
{
    // The focus goes to Kategorie even when only the table name is missing.
    if (leer(eingabe.tabelleName) || leer(eingabe.kategorie))
        return {programmText(1183, QStringLiteral("Der Tabellenname und Kategorie dürfen nicht leer sein")), QStringLiteral("Kategorie")};
    // einResProWeitereD is not checked here; normierePflichtKategorie gives it 0 when its text is
    // no number.
    if (leer(eingabe.minPflichtRes) || leer(eingabe.einResProWeitereA) || leer(eingabe.prozNichtPflicht))
        return {programmText(1184, QStringLiteral("Min. Pflichtres., Weiteres Pflichtres. und Prozent Nichtpflichtige dürfen nicht leer sein")),
                leer(eingabe.minPflichtRes)       ? QStringLiteral("MinPflichtRes")
                : leer(eingabe.einResProWeitereA) ? QStringLiteral("EinResProWeitereA")
                                                  : QStringLiteral("ProzNichtPflicht")};
    return {};
}

qint32 ganzzahlOderErsatz(const QString& text, qint32 ersatz)
{
    try {
        // The label is empty because the message is thrown away; only success or failure matters
        // here.
        return ganzeZahl(QString(), text);
    } catch (const EingabeFehler&) {
        return ersatz;
    }
}

namespace {

// A number with "." as decimal separator, or 0 for any other text.
double dezimalOderNull(const QString& text)
{
    const QString zahl = text.trimmed();
    if (!istPunktDezimalzahl(zahl))
        return 0.0;
    const double wert = QLocale::c().toDouble(zahl);
    // A value too large to be finite becomes 0 as well.
    return std::isfinite(wert) ? wert : 0.0;
}

} // namespace

PflichtKategorieEingabe normierePflichtKategorie(const PflichtKategorieEingabe& eingabe)
{
    // "25" becomes 19, "-3" becomes 0, and "x" becomes 0 through the fallback.
    const int kategorie = std::clamp(ganzzahlOderErsatz(eingabe.kategorie, 0), 0, hoechstePflichtKategorie);
    // The percentage is stored with exactly one decimal: "12.345" becomes "12.3" and "5" becomes
    // "5.0".
    return {.tabelleName = eingabe.tabelleName,
            .kategorie = QString::number(kategorie),
            .minPflichtRes = QString::number(ganzzahlOderErsatz(eingabe.minPflichtRes, 1)),
            .einResProWeitereA = QString::number(ganzzahlOderErsatz(eingabe.einResProWeitereA, 1)),
            .einResProWeitereD = QString::number(ganzzahlOderErsatz(eingabe.einResProWeitereD, 0)),
            .prozNichtPflicht = QString::number(dezimalOderNull(eingabe.prozNichtPflicht), 'f', 1)};
}

Pruefergebnis pruefePflichtEintrag(const PflichtEintragEingabe& eingabe)
{
    if (leer(eingabe.tabelleName) || leer(eingabe.kategorie))
        return {programmText(1183, QStringLiteral("Der Tabellenname und Kategorie dürfen nicht leer sein")), QStringLiteral("TeilnehmerAVon")};
    // This message is fixed German text, not a programmText entry.
    if (leer(eingabe.teilnehmerVon) || leer(eingabe.teilnehmerBis) || leer(eingabe.anzahlPflichtRes))
        return {QStringLiteral("Teilnehmer Von ... Bis und Anzahl Pflichtresultate dürfen nicht leer sein"),
                leer(eingabe.teilnehmerVon)   ? QStringLiteral("TeilnehmerAVon")
                : leer(eingabe.teilnehmerBis) ? QStringLiteral("TeilnehmerABis")
                                              : QStringLiteral("AnzahlPflichtRes")};
    return {};
}

qint16 parameterGanzzahl(const QString& text)
{
    const qint16 wert = ZahlAusText(text);
    // The converter narrows to 16 bits; its decimal sibling keeps the whole
    // integer part, so a difference means the typed number does not fit.
    double ganz = wert;
    try {
        // For "40000" the truncated decimal is 40000, which no qint16 can equal, so the check
        // below throws.
        ganz = std::trunc(DezimalAusText(text, FormatEinstellungen()));
    } catch (const KonvertierungsFehler&) {
        // A lone point: the integer converter's 0 stands.
    }
    // The range in the message comes from qint16 itself: -32768 to 32767.
    if (ganz != double(wert))
        throw KonvertierungsFehler(QStringLiteral("Der Einstellwert ganzzahlig muss zwischen %1 und %2 liegen")
                                       .arg(std::numeric_limits<qint16>::min())
                                       .arg(std::numeric_limits<qint16>::max()));
    return wert;
}
