/*
 * Turns database column names and data-source field names into titles for display. Two hash
 * tables, built once on first use, map upper-case names to a language-table entry and a built-in
 * German title. The helper text reads the entry through spracheText, so an empty entry or a null
 * table yields the German title. SpaltenTitel looks a name up in the column table. FeldTitel tries
 * that table first, then the pass-total pattern, then the per-competition pattern against the
 * second table.
 */
#include "text/SpaltenTitel.h"

#include "text/ProgrammSprache.h"
#include "text/SprachTabelle.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// One title: the number of its entry in the language table and the German title that stands when
// that entry is empty.
struct Titel
{
    // Entry 0 lies outside 1 to 1200, so SprachTabelle::eintrag reads it empty and the built-in
    // title always stands.
    int eintrag; // 0: no entry in the language table
    // A UTF-8 literal, decoded with fromUtf8 so that umlauts such as in Schützen-Nr. survive.
    const char* eingebaut;
};

// By column name in capitals, as the database reports it.
const QHash<QString, Titel>& titel()
{
    // Several names share one title, as NR, SCHUETZENR and SCHUETZENRGS all give entry 304; keys
    // must be upper case, because lookups upper-case the name first.
    static const QHash<QString, Titel> alle = {
        {QStringLiteral("NR"), {304, "Schützen-Nr."}},
        {QStringLiteral("SCHUETZENR"), {304, "Schützen-Nr."}},
        {QStringLiteral("SCHUETZENRGS"), {304, "Schützen-Nr."}},
        {QStringLiteral("LIZENZNR"), {457, "Lizenz-Nr."}},
        {QStringLiteral("NAME"), {354, "Name"}},
        {QStringLiteral("VORNAME"), {355, "Vorname"}},
        {QStringLiteral("STRASSE"), {356, "Strasse"}},
        {QStringLiteral("PLZ"), {764, "PLZ"}},
        {QStringLiteral("ORT"), {765, "Ort"}},
        {QStringLiteral("JAHRGANG"), {358, "Jahrgang"}},
        {QStringLiteral("GEBDAT"), {459, "Geb.Dat."}},
        {QStringLiteral("ALTERSKAT"), {766, "Alterskat."}},
        {QStringLiteral("ALTERSRANG"), {767, "Altersrang"}},
        {QStringLiteral("DAME"), {768, "Dame"}},
        {QStringLiteral("VEREINNAME"), {371, "Verein"}},
        {QStringLiteral("VEREINORT"), {370, "Vereinsort"}},
        {QStringLiteral("BEMERKUNGEN"), {450, "Bemerkungen"}},
        {QStringLiteral("SDATUM"), {458, "Datum"}},
        {QStringLiteral("DATUM"), {458, "Datum"}},
        {QStringLiteral("TEL"), {465, "Telefon"}},
        {QStringLiteral("MAIL"), {487, "Mail"}},
        {QStringLiteral("MATRIKELNR"), {500, "Matrikel-Nr."}},
        {QStringLiteral("GRAD"), {769, "Grad"}},
        {QStringLiteral("EINTEILUNG"), {770, "Einteilung"}},
        {QStringLiteral("GESAMTRESULTAT"), {460, "Gesamtresultat"}},
        {QStringLiteral("TOTALDOPPEL"), {771, "Total Fr."}},
        {QStringLiteral("TOTALMUNITION"), {772, "Patronen"}},
        {QStringLiteral("GRUPPENNAMEG"), {455, "Gruppe"}},
        {QStringLiteral("GRUPPENNAMEGS"), {455, "Gruppe"}},
        {QStringLiteral("SSVSEKTNR"), {773, "Sektions-Nr."}},
        {QStringLiteral("KANTON"), {774, "Kanton"}},
        {QStringLiteral("KURZFORM"), {775, "Kurzform"}},
        {QStringLiteral("DISTANZ"), {776, "Distanz"}},
        {QStringLiteral("STICHNAME"), {98, "Wettkampf"}},
        {QStringLiteral("WAFFENNAME"), {389, "Waffe"}},
        {QStringLiteral("RESULTAT"), {386, "Resultat"}},
        {QStringLiteral("TIEFSCHUSS"), {316, "Tiefschuss"}},
        {QStringLiteral("LIMITE1"), {472, "Kranzlimite"}},
        {QStringLiteral("AUSZAHLUNG"), {475, "Auszahlung"}},
        {QStringLiteral("AUSZEICHNUNGART"), {477, "Auszeichnung"}},
        {QStringLiteral("DOPPELNR"), {478, "Doppel-Nr."}},
        {QStringLiteral("SNAME"), {354, "Name"}},
        {QStringLiteral("SVORNAME"), {355, "Vorname"}},
        {QStringLiteral("VEREINORTG"), {370, "Vereinsort"}},
        {QStringLiteral("VEREINNAMEG"), {371, "Verein"}},
        {QStringLiteral("VEREINORTGS"), {370, "Vereinsort"}},
        {QStringLiteral("VEREINNAMEGS"), {371, "Verein"}},
        {QStringLiteral("RESULTATG"), {386, "Resultat"}},
        {QStringLiteral("BEMERKUNGENG"), {450, "Bemerkungen"}},
        {QStringLiteral("LAND"), {986, "Land"}},
        {QStringLiteral("ABMITGLIED"), {987, "AB-Mitglied"}},
        {QStringLiteral("GRUPPENARTGS"), {843, "Gruppen-Art"}},
        {QStringLiteral("KATEGORIEG"), {844, "Kategorie"}},
        {QStringLiteral("PREISG"), {850, "Preis"}},
        {QStringLiteral("ANZAHLSCHUETZENG"), {1008, "Anzahl Schützen"}},
        {QStringLiteral("TIEFSCHUESSEG"), {988, "Tiefschüsse"}},
        {QStringLiteral("DURCHSCHNITTG"), {979, "Durchschnitt"}},
        {QStringLiteral("ZUHANDEN"), {810, "Zu Handen"}},
        {QStringLiteral("TELP"), {813, "Telefon P"}},
        {QStringLiteral("TELG"), {814, "Telefon G"}},
        {QStringLiteral("STAMMSEKTION"), {821, "Stammsektion"}},
        {QStringLiteral("KAT300M"), {815, "Kat. 300m"}},
        {QStringLiteral("KAT50MP"), {816, "Kat. 50m P"}},
        {QStringLiteral("KAT25MP"), {817, "Kat. 25m P"}},
        {QStringLiteral("KAT50MG"), {818, "Kat. 50m G"}},
        {QStringLiteral("KAT10MG"), {819, "Kat. 10m G"}},
        {QStringLiteral("KAT10MP"), {820, "Kat. 10m P"}},
        {QStringLiteral("STICHNR"), {1012, "Stich-Nr."}},
        {QStringLiteral("ALTERVON"), {1070, "Alter von"}},
        {QStringLiteral("ALTERBIS"), {989, "Alter bis"}},
        {QStringLiteral("LIMITE2"), {1051, "Kranzlimite Stufe 2"}},
        {QStringLiteral("LIMITE3"), {1052, "Kranzlimite Stufe 3"}},
        {QStringLiteral("LIMITE4"), {1053, "Kranzlimite Stufe 4"}},
        {QStringLiteral("PUNKTEVON"), {1059, "Punkte von"}},
        {QStringLiteral("PUNKTEBIS"), {990, "Punkte bis"}},
        {QStringLiteral("GRUPPENARTNAME"), {843, "Gruppen-Art"}},
        {QStringLiteral("GRUPPENARTG"), {843, "Gruppen-Art"}},
        {QStringLiteral("GRUPPENKATEGORIE"), {844, "Kategorie"}},
        {QStringLiteral("RANGVON"), {1066, "Rang von"}},
        {QStringLiteral("RANGBIS"), {991, "Rang bis"}},
        {QStringLiteral("GRUPPENPREIS"), {850, "Preis"}},
        {QStringLiteral("PARPARAMETER"), {672, "Parameter"}},
        {QStringLiteral("PARTEXT"), {673, "Text des Parameters"}},
        {QStringLiteral("PARBESCHREIBUNG"), {677, "Beschreibung"}},
        {QStringLiteral("MASKE"), {687, "Maske"}},
        {QStringLiteral("FORMAT"), {688, "Format"}},
    };
    return alle;
}

// The columns each competition adds to the shooters' views, by the name
// before the competition's number, in capitals.
const QHash<QString, Titel>& stichSpalten()
{
    // Keys are a column's kind without its competition number: Resultat3 and Limite_3 are looked
    // up as RESULTAT and LIMITE.
    static const QHash<QString, Titel> alle = {
        {QStringLiteral("NR"), {304, "Schützen-Nr."}},
        {QStringLiteral("STICHNAME"), {98, "Wettkampf"}},
        {QStringLiteral("STICHNR"), {1012, "Stich-Nr."}},
        {QStringLiteral("DOPPELNR"), {478, "Doppel-Nr."}},
        {QStringLiteral("WAFFE"), {389, "Waffe"}},
        {QStringLiteral("DISTANZ"), {776, "Distanz"}},
        {QStringLiteral("RESULTAT"), {386, "Resultat"}},
        {QStringLiteral("TIEFSCHUSS"), {316, "Tiefschuss"}},
        {QStringLiteral("LIMITE"), {472, "Kranzlimite"}},
        {QStringLiteral("SCHUESSESORTIERT"), {975, "Schüsse sortiert"}},
        {QStringLiteral("AUSZSTUFE"), {1026, "Wert von Karte / Kranz"}},
        {QStringLiteral("AUSZART"), {477, "Auszeichnung"}},
        {QStringLiteral("AUSZAHLUNG"), {475, "Auszahlung"}},
        {QStringLiteral("SCHEIBENR"), {976, "Scheiben-Nr."}},
        {QStringLiteral("ABLOESENR"), {977, "Ablösung"}},
        {QStringLiteral("STARTNR"), {978, "Start-Nr."}},
        {QStringLiteral("DURCHSCHNITT"), {979, "Durchschnitt"}},
        {QStringLiteral("INNENZEHNER"), {980, "Innenzehner"}},
        {QStringLiteral("RANGNRMANUELL"), {982, "Rang von Hand"}},
        {QStringLiteral("DOPPELGELD"), {801, "Fr. Doppel"}},
        {QStringLiteral("MUNITION"), {772, "Patronen"}},
        {QStringLiteral("KALIBER"), {983, "Kaliber"}},
        {QStringLiteral("AK"), {973, "Karte"}},
        {QStringLiteral("AKGEDRUCKT"), {838, "Karte gedruckt"}},
        {QStringLiteral("AKSCHICKEN"), {839, "Karte nachschicken"}},
        {QStringLiteral("KASCHICKEN"), {840, "Kranz nachschicken"}},
        {QStringLiteral("FS18FIGTREFFER"), {837, "18 Fig. Treffer"}},
        {QStringLiteral("WIEDERHOLUNGEN"), {842, "x wiederholt"}},
        {QStringLiteral("NULLER"), {841, "Nuller (OP)"}},
        {QStringLiteral("VERBLIEBEN"), {984, "Verblieben"}},
        {QStringLiteral("ZUSATZTEXT"), {985, "Zusatztext"}},
    };
    return alle;
}

// Resolves a title against the given table at call time, so a title made after a switch of
// language shows the new text.
QString text(const Titel& titel, const SprachTabelle* sprache)
{
    return spracheText(sprache, titel.eintrag, QString::fromUtf8(titel.eingebaut));
}

} // namespace

QString SpaltenTitel(const QString& spalte)
{
    // Uses the table the program named at the moment of the call; with none named, the German
    // titles stand.
    return SpaltenTitel(spalte, programmSprache());
}

QString SpaltenTitel(const QString& spalte, const SprachTabelle* sprache)
{
    // Case-insensitive: Name, NAME and name all find entry 354.
    const auto gefunden = titel().constFind(spalte.toUpper());
    // An unknown column returns its name unchanged and in its own case; for example, Ext_Feld
    // stays Ext_Feld.
    return gefunden == titel().constEnd() ? spalte : text(*gefunden, sprache);
}

QString FeldTitel(const QString& feld, const SprachTabelle* sprache, const QHash<int, QString>& stichNamen)
{
    // A name in the column table wins over both patterns below: Limite1 is in that table, so it
    // gives Kranzlimite and not a competition title.
    if (titel().contains(feld.toUpper()))
        return SpaltenTitel(feld, sprache);
    // PassenTot or PassenTotal, exactly two digits, an optional trailing G, any case:
    // PassenTotal04G gives Passe 04, with the digits as written and the leading zero kept.
    static const QRegularExpression passe(QStringLiteral("^PassenTot(?:al)?([0-9]{2})G?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch treffer = passe.match(feld); treffer.hasMatch())
        return QStringLiteral("%1 %2").arg(text({981, "Passe"}, sprache), treffer.captured(1));
    // Group 1 is the kind and must end in a letter, and group 2 is the competition number 1 to 99
    // without a leading zero, with an optional underscore between them: FS18FigTreffer5 splits
    // into FS18FigTreffer and 5, and Resultat12 into Resultat and 12.
    static const QRegularExpression stichSpalte(QStringLiteral("^([A-Za-z0-9]*[A-Za-z])_?([1-9][0-9]?)$"));
    const QRegularExpressionMatch treffer = stichSpalte.match(feld);
    // A name that does not fit the pattern, or whose kind the competition table lacks, falls
    // through to the end iterator.
    const auto art = treffer.hasMatch() ? stichSpalten().constFind(treffer.captured(1).toUpper()) : stichSpalten().constEnd();
    // Such a field keeps its own name, like Resultat0 or Bemerkung3.
    if (art == stichSpalten().constEnd())
        return feld;
    // The pattern bounds the number to 1 to 99, so toInt cannot fail here.
    const int stichNr = treffer.captured(2).toInt();
    // A name that is missing or only blanks counts as none: competition 3 without a name gives
    // Wettkampf 3 in the table's language.
    const QString stich = stichNamen.value(stichNr).trimmed().isEmpty()
                              ? QStringLiteral("%1 %2").arg(text({98, "Wettkampf"}, sprache), QString::number(stichNr))
                              : stichNamen.value(stichNr).trimmed();
    // For example, Resultat3 with stichNamen {3: " Feldstich "} gives Resultat (Feldstich): the
    // kind's title first and the trimmed name in brackets.
    return QStringLiteral("%1 (%2)").arg(text(*art, sprache), stich);
}
