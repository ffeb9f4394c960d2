/*
 * Reads the festival's competitions once and saves stored shooters again from them. The
 * constructor groups weapon names by distance and collects the competitions that have group types.
 * It keeps only complete competitions numbered 1 to 5, in number order, and stich finds one of
 * them by name. nummern lists the shooters and lese loads their records. rechne runs each kept
 * competition over one shared NeuRechnungsLauf and sums their contributions. It writes the
 * shooter's row once at the end, or returns at the first refusal without writing it.
 */
#include "kern/SchuetzenNeuRechnung.h"

#include "db/SqlQuery.h"
#include "kern/StichDefinition.h"
#include "regeln/DatumEingabe.h"
#include "text/DatenbankVergleich.h"
#include "text/Konverter.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <map>

namespace {

// Returns the first column of each row as text, in the query's order; no rows give an empty list.
QStringList spalte(Database& datenbank, const QString& sql)
{
    SqlQuery query(datenbank);
    query.add(sql);
    query.open();
    QStringList werte;
    while (query.next())
        werte << query.value(0).toString();
    return werte;
}

} // namespace

SchuetzenNeuRechnung::SchuetzenNeuRechnung(Database& datenbank, const AllgEinstellungen& optionen,
                                           const FormatEinstellungen& format, const SprachTabelle& sprache)
    : m_datenbank(datenbank)
    , m_optionen(optionen)
    , m_format(format)
    , m_sprache(sprache)
{
    // Keyed by distance; a distance with no weapons later gives an empty list through value().
    QHash<QString, QStringList> waffen;
    SqlQuery waffenArten(datenbank);
    waffenArten.add(QStringLiteral("SELECT Distanz, WaffenName FROM WaffenArten"));
    waffenArten.open();
    while (waffenArten.next())
        waffen[waffenArten.value(0).toString()] << waffenArten.value(1).toString();
    const QStringList gruppenStiche = spalte(datenbank, QStringLiteral("SELECT DISTINCT StichName FROM GruppenArten"));
    // The desk has one result window per number, 1 to 5; of two
    // competitions with one number the later holds it.
    std::map<int, StichDefinition> stiche;
    for (const StichDefinition& definition : LeseStichDefinitionen(datenbank)) {
        // Complete means the maximum of doubles, the shot count and all four level values are set;
        // a competition lacking one cannot be sold or recomputed.
        const bool vollstaendig = definition.maxAnzahlDoppel && definition.anzahlSchuesse
            && std::all_of(definition.stufenWerte.cbegin(), definition.stufenWerte.cend(),
                           [](const auto& wert) { return wert.has_value(); });
        // LeseStichDefinitionen orders by number and then name, so of two competitions numbered 2
        // named "A" and "B", "B" overwrites "A" in the map.
        if (definition.stichNr >= 1 && definition.stichNr <= 5 && vollstaendig)
            stiche[definition.stichNr] = definition;
    }
    // std::map iterates in ascending key order, so m_stiche holds the competitions in number order
    // and rechne runs them in that order.
    for (const auto& [nr, definition] : stiche) {
        m_stiche.append(StichNeuRechnung(definition, waffen.value(definition.distanz),
                                         gruppenStiche.contains(definition.name)));
        m_stichNamen.insert(nr, definition.name);
    }
}

const StichNeuRechnung* SchuetzenNeuRechnung::stich(const QString& name) const
{
    const auto gefunden = std::find_if(m_stiche.cbegin(), m_stiche.cend(), [&name](const StichNeuRechnung& stich) {
        // Both names are passed through OhneEndBlanks before comparing; the first match is
        // returned.
        return OhneEndBlanks(stich.definition().name) == OhneEndBlanks(name);
    });
    // The pointer points into m_stiche and stays valid while this object lives and m_stiche is
    // unchanged.
    return gefunden == m_stiche.cend() ? nullptr : &*gefunden;
}

QStringList SchuetzenNeuRechnung::nummern()
{
    // The number is the last sort key, so shooters with equal name, first name and year still come
    // in a fixed order.
    return spalte(m_datenbank, QStringLiteral("SELECT Nr FROM SFSchuetzen ORDER BY Name, Vorname, Jahrgang, Nr"));
}

QList<GespeicherterSchuetze> SchuetzenNeuRechnung::lese(const QStringList& nummern)
{
    // An empty list returns before building the statement, which would otherwise end in "IN ()".
    if (nummern.isEmpty())
        return {};
    SqlQuery query(m_datenbank);
    // One placeholder per number, for example three numbers give "IN (?, ?, ?)".
    query.add(QStringLiteral("SELECT Nr, Jahrgang, VereinOrt, VereinName, Name, Vorname, LizenzNr, GebDat, Strasse, "
                             "PLZ, Ort, Bemerkungen, Tel, Mail, MatrikelNr, Grad, Einteilung, SDatum, Dame "
                             "FROM SFSchuetzen WHERE Nr IN (")
              + QStringList(nummern.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")"));
    QVariantList werte;
    for (const QString& nr : nummern)
        werte << nr;
    query.bind(werte);
    query.open();
    // Rows are collected by number and then output in the caller's order, whatever order the
    // database returns them in; a number given twice appears twice.
    QHash<QString, GespeicherterSchuetze> gelesen;
    while (query.next()) {
        const auto text = [&query](int spalte) { return query.value(spalte).toString(); };
        GespeicherterSchuetze s;
        s.nr = text(0);
        s.jahrgang = text(1);
        s.verein = {text(2), text(3)};
        s.eingabe = {text(4),  text(5),  text(6),  text(7),  text(8),  text(9),  text(10),
                     text(11), text(12), text(13), text(14), text(15), text(16), DatumAnzeige(text(17)),
                     query.value(18).toInt() == 1};
        gelesen.insert(s.nr, s);
    }
    QList<GespeicherterSchuetze> liste;
    for (const QString& nr : nummern)
        if (const auto gefunden = gelesen.constFind(nr); gefunden != gelesen.cend())
            liste.append(*gefunden);
    return liste;
}

SchuetzenNeuRechnungsErgebnis SchuetzenNeuRechnung::rechne(const GespeicherterSchuetze& schuetze,
                                                           VorgangsRegeln& regeln, SchuetzenResultate& resultate,
                                                           SchuetzenSchuesse& schuesse)
{
    SchuetzenEingabe eingabe = schuetze.eingabe;
    // A non-empty date is passed through DatumOderHeute and DatumText, so it is written in that
    // form; an empty date stays empty.
    if (!eingabe.datum.isEmpty())
        eingabe.datum = DatumText(DatumOderHeute(eingabe.datum));
    const int jahrgang = JahrgangAusText(schuetze.jahrgang);

    // The run shares the caches and the competition names with every competition; the last three
    // members start empty and are filled by the club lookup and the loop below.
    NeuRechnungsLauf lauf{m_datenbank, regeln, resultate, schuesse, m_optionen, m_format, m_sprache, m_stichNamen,
                          schuetze.nr, regeln.altersRang(jahrgang, QDate::currentDate().year()), {}, {}, {}};
    SchuetzenNeuRechnungsErgebnis ergebnis;
    // The club is looked up by place and name joined with a blank; when it is not found, the
    // Verein is empty.
    lauf.verein = regeln.verein(schuetze.verein.ort + QLatin1Char(' ') + schuetze.verein.name).value_or(Verein{});
    // With both texts empty, SchuetzenSpalten leaves out the club columns, so the stored club
    // stays.
    ergebnis.vereinFehlt = lauf.verein.ort.isEmpty() && lauf.verein.name.isEmpty();

    for (const StichNeuRechnung& stich : std::as_const(m_stiche)) {
        const auto gerechnet = stich.rechne(lauf);
        // The first refusal ends the run, and the shooter's row is not updated.
        if (const auto* abgelehnt = std::get_if<DoppelAblehnung>(&gerechnet)) {
            ergebnis.ablehnung = QStringLiteral("%1: %2").arg(stich.definition().name, abgelehnt->text);
            return ergebnis;
        }
        const WettkampfSummen& beitrag = std::get<WettkampfSummen>(gerechnet);
        // Contributions are kept by competition number in the run, where later competitions in the
        // loop can read them.
        lauf.beitraege.insert(stich.definition().stichNr, beitrag);
        lauf.summen += beitrag;
    }
    // AktualisiereSchuetze writes only when a column differs, so a shooter whose data and totals
    // are unchanged is not written.
    AktualisiereSchuetze(m_datenbank, schuetze.nr,
                         SchuetzenSpalten(eingabe, jahrgang, lauf.alter, lauf.verein) + SummenSpalten(lauf.summen));
    return ergebnis;
}
