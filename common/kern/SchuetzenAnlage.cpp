/*
 * Registers a shooter and his purchases without a window, using the competition table of
 * SchuetzenNeuRechnung and the shared caches of stored doubles and shots. A caller checks
 * purchases with pruefe, creates the shooter with legeAn, writes the missing doubles with kaufe,
 * then saves him again with rechne. kaufe uses the competition pointer without checking it, so
 * pruefe must have passed for the same purchases first. m_resultate and m_schuesse are passed both
 * to SpeichereDoppel and to the recompute, so rechne sees the rows kaufe wrote without reading
 * them again.
 */
#include "kern/SchuetzenAnlage.h"

#include "kern/DoppelSpeicher.h"
#include "kern/SchuetzenZeile.h"
#include "kern/StichNeuRechnung.h"
#include "regeln/NeueNummer.h"
#include "regeln/SchuesseSortiert.h"
#include "text/SprachTabelle.h"

#include <QDate>

SchuetzenAnlage::SchuetzenAnlage(Database& datenbank, const AllgEinstellungen& optionen,
                                 const FormatEinstellungen& format, const SprachTabelle& sprache)
    : m_datenbank(datenbank)
    , m_optionen(optionen)
    , m_format(format)
    , m_sprache(sprache)
    , m_neuRechnung(datenbank, optionen, format, sprache)
    , m_regeln(datenbank)
    , m_resultate(datenbank)
    , m_schuesse(datenbank)
{
}

// Stops at the first purchase that fails, so at most one refusal is returned; an empty list
// returns none.
std::optional<QString> SchuetzenAnlage::pruefe(const QList<StichKauf>& kaeufe) const
{
    for (const StichKauf& kauf : kaeufe) {
        const StichNeuRechnung* stich = m_neuRechnung.stich(kauf.stichName);
        if (!stich)
            return m_sprache.text(1140, QStringLiteral("Stich \"%1\" gibt es an diesem Fest nicht"))
                .arg(kauf.stichName);
        // waffen() holds the names WaffenArten lists for the competition's distance, so a weapon
        // of another distance is refused.
        if (!stich->waffen().contains(kauf.waffe))
            return m_sprache.text(1141, QStringLiteral("Stich \"%1\": Waffe \"%2\" ist nicht erlaubt"))
                .arg(kauf.stichName, kauf.waffe);
        // For example, a maximum of 3 accepts 1, 2 or 3 doubles and refuses 0 or 4.
        const int hoechstens = stich->definition().maxAnzahlDoppel.value_or(1);
        if (kauf.anzahlDoppel < 1 || kauf.anzahlDoppel > hoechstens)
            return m_sprache.text(1142, QStringLiteral("Stich \"%1\": %2 Doppel, erlaubt sind 1 bis %3"))
                .arg(kauf.stichName, QString::number(kauf.anzahlDoppel), QString::number(hoechstens));
    }
    return std::nullopt;
}

QString SchuetzenAnlage::legeAn(const SchuetzenEingabe& eingabe, int jahrgang, const Verein& verein)
{
    // The age category comes from the year of birth and the current calendar year, so the same
    // year can give another category in another year.
    const Altersrang alter = m_regeln.altersRang(jahrgang, QDate::currentDate().year());
    return FuegeMitNeuerNummerEin(m_datenbank, nummernSchema(m_optionen), eingabe.lizenzNr, alter.alter,
                                  SchuetzenSpalten(eingabe, jahrgang, alter, verein));
}

void SchuetzenAnlage::kaufe(const QString& nr, const QList<StichKauf>& kaeufe)
{
    for (const StichKauf& kauf : kaeufe) {
        const StichDefinition& definition = m_neuRechnung.stich(kauf.stichName)->definition();
        // The cache reads all of this shooter's doubles once; later purchases in the loop reuse
        // that read while the number and the column list stay the same.
        QList<ResultatZeile> gespeichert = m_resultate.doppel(nr, definition.name, StichDoppelSpalten());
        // A new double as the result window opens it: the competition's price
        // and cartridges, no result; the F5 after it computes the rest.
        DoppelWerte werte;
        werte.schuetzeNr = nr;
        werte.stichName = definition.name;
        werte.stichNr = definition.stichNr;
        werte.distanz = definition.distanz;
        werte.waffe = kauf.waffe;
        werte.wiederholungen = werte.nuller = QStringLiteral("0");
        werte.auszahlung = werte.stufenWert = QStringLiteral("0.00");
        werte.limite = QStringLiteral("0");
        werte.doppelGeld = QString::number(definition.doppelGeld, 'f', 2);
        // Cartridges are sighters plus shots, for example 5 and 10 give "15"; with no sighter
        // count set the value is 0.
        werte.munition = QString::number(definition.anzahlProbe ? *definition.anzahlProbe
                                                                      + definition.anzahlSchuesse.value_or(0)
                                                                : 0);
        const int dezimalen = SchussDezimalen(definition.hoechsterSchussWert());
        // Numbered after the last stored one, as the desk numbers a new double.
        int letzte = gespeichert.isEmpty() ? 0 : gespeichert.last().value(QStringLiteral("DoppelNr")).toInt();
        // Only the missing doubles are written: with doubles 1 and 2 stored and 4 wanted, the loop
        // runs for counts 2 and 3 and writes doubles 3 and 4.
        for (qsizetype anzahl = gespeichert.size(); anzahl < kauf.anzahlDoppel; ++anzahl) {
            werte.doppelNr = ++letzte;
            SpeichereDoppel(m_datenbank, m_resultate, m_schuesse, werte, dezimalen, m_format, false, std::nullopt);
        }
    }
}

SchuetzenNeuRechnungsErgebnis SchuetzenAnlage::rechne(const QString& nr)
{
    // An unknown number reads nothing and gives a default result with no refusal and no missing
    // club.
    const QList<GespeicherterSchuetze> gelesen = m_neuRechnung.lese({nr});
    if (gelesen.isEmpty())
        return {};
    return m_neuRechnung.rechne(gelesen.first(), m_regeln, m_resultate, m_schuesse);
}

void SchuetzenAnlage::vergiss()
{
    // Both caches are dropped, so the next read goes back to the database.
    m_resultate.vergiss();
    m_schuesse.vergiss();
}
