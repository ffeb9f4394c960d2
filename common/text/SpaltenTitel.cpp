#include "text/SpaltenTitel.h"

#include "text/ProgrammSprache.h"
#include "text/SprachTabelle.h"

#include <QHash>

namespace {

struct Titel
{
    int eintrag; // 0: no entry in the language table
    const char* eingebaut;
};

// By column name in capitals, as the database reports it.
const QHash<QString, Titel>& titel()
{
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
        {QStringLiteral("LAND"), {0, "Land"}},
        {QStringLiteral("ABMITGLIED"), {0, "AB-Mitglied"}},
        {QStringLiteral("GRUPPENARTGS"), {843, "Gruppen-Art"}},
        {QStringLiteral("KATEGORIEG"), {844, "Kategorie"}},
        {QStringLiteral("PREISG"), {850, "Preis"}},
        {QStringLiteral("ANZAHLSCHUETZENG"), {0, "Anzahl Schützen"}},
        {QStringLiteral("TIEFSCHUESSEG"), {0, "Tiefschüsse"}},
        {QStringLiteral("DURCHSCHNITTG"), {0, "Durchschnitt"}},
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
        {QStringLiteral("STICHNR"), {0, "Stich-Nr."}},
        {QStringLiteral("ALTERVON"), {0, "Alter von"}},
        {QStringLiteral("ALTERBIS"), {0, "Alter bis"}},
        {QStringLiteral("LIMITE2"), {0, "Limite 2"}},
        {QStringLiteral("LIMITE3"), {0, "Limite 3"}},
        {QStringLiteral("LIMITE4"), {0, "Limite 4"}},
        {QStringLiteral("PUNKTEVON"), {0, "Punkte von"}},
        {QStringLiteral("PUNKTEBIS"), {0, "Punkte bis"}},
        {QStringLiteral("GRUPPENARTNAME"), {843, "Gruppen-Art"}},
        {QStringLiteral("GRUPPENARTG"), {843, "Gruppen-Art"}},
        {QStringLiteral("GRUPPENKATEGORIE"), {844, "Kategorie"}},
        {QStringLiteral("RANGVON"), {0, "Rang von"}},
        {QStringLiteral("RANGBIS"), {0, "Rang bis"}},
        {QStringLiteral("GRUPPENPREIS"), {0, "Preis"}},
        {QStringLiteral("PARPARAMETER"), {672, "Parameter"}},
        {QStringLiteral("PARTEXT"), {673, "Text des Parameters"}},
        {QStringLiteral("PARBESCHREIBUNG"), {677, "Beschreibung"}},
        {QStringLiteral("MASKE"), {687, "Maske"}},
        {QStringLiteral("FORMAT"), {688, "Format"}},
    };
    return alle;
}

} // namespace

QString SpaltenTitel(const QString& spalte)
{
    return SpaltenTitel(spalte, programmSprache());
}

QString SpaltenTitel(const QString& spalte, const SprachTabelle* sprache)
{
    const auto gefunden = titel().constFind(spalte.toUpper());
    if (gefunden == titel().constEnd())
        return spalte;
    const QString eingebaut = QString::fromUtf8(gefunden->eingebaut);
    return sprache && gefunden->eintrag > 0 ? sprache->text(gefunden->eintrag, eingebaut) : eingebaut;
}
