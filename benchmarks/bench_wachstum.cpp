// The desk's everyday operations on festivals of two sizes in one run, by
// default 5,000 and 100,000 shooters (BENCH_SCHUETZEN="5000,100000"), each
// filled by the database itself: F5 of a shooter at 70 % of the alphabet with
// five competitions of three doubles, registering a shooter, the alphabetical
// list read again (as after every save and lookup) and opened afresh with its
// count, the next page of the list, a search by name and a licence lookup;
// the individual ranking of the first competition opened in the list display,
// one step of the mouse wheel in its middle, and the jump to its end.
// `Wachstum` is an operation's median at the larger size over its median at
// the first size: what the operation costs more on a bigger festival.
#include "BenchFest.h"
#include "FestFuellung.h"
#include "Probelauf.h"
#include "SchnellFuellen.h"
#include "registrierung/SchuetzenSuche.h"
#include "registrierung/TSFSchuetzen.h"

#include "db/SqlQuery.h"
#include "liste/Einzelrangliste.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "ui/SeitenGridModell.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int anzahlStiche = 5;

QList<int> umfaenge()
{
    if (probelauf())
        return {100, 300};
    QList<int> umfaenge;
    for (const QString& teil : qEnvironmentVariable("BENCH_SCHUETZEN", QStringLiteral("5000,100000")).split(QLatin1Char(',')))
        if (const int schuetzen = teil.trimmed().toInt(); schuetzen > 0)
            umfaenge.append(schuetzen);
    return umfaenge;
}

// A festival of `schuetzen` shooters, every one in five competitions; the
// shooter at 70 % of the alphabet has three doubles in each.
class WachstumsFest : public BenchFest
{
public:
    explicit WachstumsFest(int schuetzen)
        : BenchFest([schuetzen](Database& db) {
            fuelleSchnell(db, {QString::fromUtf8(fuelleFest).arg(schuetzen).arg(anzahlStiche)});
            SqlQuery mitte(db);
            mitte.add(QStringLiteral("SELECT FIRST 1 SKIP %1 Nr FROM SFSchuetzen ORDER BY Name, Vorname, Jahrgang, Nr")
                          .arg(schuetzen * 7 / 10));
            mitte.open();
            mitte.next();
            db.execute(QString::fromUtf8(weitereDoppel).arg(mitte.value(0).toString()));
        })
    {
        SqlQuery schuetze(db());
        schuetze.add(QStringLiteral("SELECT FIRST 1 SKIP %1 Nr, Name, LizenzNr FROM SFSchuetzen "
                                    "ORDER BY Name, Vorname, Jahrgang, Nr")
                         .arg(schuetzen * 7 / 10));
        schuetze.open();
        schuetze.next();
        nr = schuetze.value(0).toString();
        name = schuetze.value(1).toString();
        lizenz = schuetze.value(2).toString();
    }

    QString nr;
    QString name;
    QString lizenz;
};

QHash<int, WachstumsFest*>& feste()
{
    static QHash<int, WachstumsFest*> feste;
    return feste;
}

WachstumsFest& fest(int schuetzen)
{
    WachstumsFest*& fest = feste()[schuetzen];
    if (!fest)
        fest = &behalteFest<WachstumsFest>(schuetzen);
    return *fest;
}

QLineEdit* feld(TSFSchuetzen& fenster, const char* name)
{
    return fenster.findChild<QLineEdit*>(QLatin1String(name));
}

SeitenGridModell& liste(TSFSchuetzen& fenster)
{
    return *qobject_cast<SeitenGridModell*>(fenster.findChild<QTableView*>(QStringLiteral("DBGridSF"))->model());
}

// Runs `vorher` untimed and `messe` timed, several times; reports the median
// and, at a larger size, its ratio to the median at the first size.
void miss(benchmark::State& state, const char* name, const std::function<void(TSFSchuetzen&)>& vorher,
          const std::function<void(TSFSchuetzen&)>& messe, int laeufe = 15)
{
    static QHash<QString, double> ersteGroesse;
    const int schuetzen = int(state.range(0));
    TSFSchuetzen& fenster = fest(schuetzen).fenster();
    std::vector<double> zeiten;
    for (auto _ : state) {
        for (int lauf = 0; lauf < wiederholungen(laeufe); ++lauf) {
            vorher(fenster);
            QElapsedTimer uhr;
            uhr.start();
            messe(fenster);
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        }
        std::nth_element(zeiten.begin(), zeiten.begin() + zeiten.size() / 2, zeiten.end());
        state.SetIterationTime(zeiten.at(zeiten.size() / 2));
    }
    const double median = zeiten.at(zeiten.size() / 2);
    state.counters["Schuetzen"] = schuetzen;
    if (schuetzen == umfaenge().constFirst())
        ersteGroesse.insert(QLatin1String(name), median);
    else if (ersteGroesse.contains(QLatin1String(name)))
        state.counters["Wachstum"] = median / ersteGroesse.value(QLatin1String(name));
}

void keineVorbereitung(TSFSchuetzen&) {}

void Fuellen(benchmark::State& state)
{
    // The festival made, filled and the desk started on it: once per size.
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        fest(int(state.range(0)));
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
    }
    state.counters["Schuetzen"] = double(state.range(0));
}

void SpeichernF5(benchmark::State& state)
{
    const WachstumsFest& gemessen = fest(int(state.range(0)));
    int lauf = 0;
    miss(
        state, "F5",
        [&](TSFSchuetzen& fenster) {
            if (feld(fenster, "SchuetzeNr")->text() != gemessen.nr) {
                feld(fenster, "SchuetzeNr")->setText(gemessen.nr);
                fenster.SucheSchuetzeMitNr();
            }
            // Every save changes his row.
            feld(fenster, "SchuetzeStrasse")->setText(QStringLiteral("Strasse %1").arg(++lauf));
        },
        [](TSFSchuetzen& fenster) { fenster.ButtonSpeichernClick(); });
}

void Registrieren(benchmark::State& state)
{
    int lizenz = 900000;
    miss(
        state, "Registrieren",
        [&lizenz](TSFSchuetzen& fenster) {
            fenster.Leeren();
            fenster.findChild<QComboBox*>(QStringLiteral("SchuetzeVerein"))->setCurrentIndex(7);
            // Names spread over the list, as new shooters come.
            feld(fenster, "SchuetzeName")->setText(QStringLiteral("Name%1").arg(lizenz * 7919 % 10007));
            feld(fenster, "SchuetzeVorname")->setText(QStringLiteral("Neu %1").arg(lizenz));
            feld(fenster, "SchuetzeJahrgang")->setText(QStringLiteral("1985"));
            feld(fenster, "LizenzNr")->setText(QString::number(++lizenz));
        },
        [](TSFSchuetzen& fenster) {
            if (fenster.SchuetzenDatenOk())
                fenster.SchuetzeSpeichern(true);
        });
}

void AlfabetischeListe(benchmark::State& state)
{
    miss(state, "AlfabetischeListe", keineVorbereitung,
         [](TSFSchuetzen& fenster) { fenster.SchuetzenListeAlfabetisch(); });
}

void AlfabetischeListeGezaehlt(benchmark::State& state)
{
    miss(
        state, "AlfabetischeListeGezaehlt", [](TSFSchuetzen& fenster) { liste(fenster).vergissAnzahlen(); },
        [](TSFSchuetzen& fenster) { fenster.SchuetzenListeAlfabetisch(); });
}

void NaechsteSeite(benchmark::State& state)
{
    const WachstumsFest& gemessen = fest(int(state.range(0)));
    miss(
        state, "NaechsteSeite",
        [&gemessen](TSFSchuetzen& fenster) {
            // From his place on, a page further each time, and from his place again at the list's end.
            if (liste(fenster).amAnfang() || !liste(fenster).canFetchMore({})) {
                fenster.SchuetzenListeAlfabetisch();
                liste(fenster).findeZeile(QStringLiteral("Nr"), gemessen.nr);
            }
        },
        [](TSFSchuetzen& fenster) { liste(fenster).fetchMore({}); });
}

void SucheName(benchmark::State& state)
{
    const WachstumsFest& gemessen = fest(int(state.range(0)));
    miss(
        state, "SucheName",
        [&gemessen](TSFSchuetzen& fenster) { feld(fenster, "SchuetzeName")->setText(gemessen.name); },
        [](TSFSchuetzen& fenster) { fenster.Suchen(feld(fenster, "SchuetzeName"), SuchOperator::Gleich); });
}

void SucheLizenz(benchmark::State& state)
{
    const WachstumsFest& gemessen = fest(int(state.range(0)));
    miss(
        state, "SucheLizenz",
        [&gemessen](TSFSchuetzen& fenster) {
            fenster.Leeren();
            feld(fenster, "LizenzNr")->setText(gemessen.lizenz);
        },
        [](TSFSchuetzen& fenster) { fenster.SucheSchuetzeMitLizenz(); });
}

TSFList& listenEngine(TSFSchuetzen& fenster)
{
    return *fenster.findChild<TSFList*>(QStringLiteral("TSFList"));
}

QScrollBar& rollbalken(TSFSchuetzen& fenster)
{
    return *listenEngine(fenster).anzeige().findChild<QScrollArea*>(QStringLiteral("ScrollBox"))->verticalScrollBar();
}

// What the list display shows at its scroll position, drawn as a repaint draws it.
void zeichneAnzeige(TSFSchuetzen& fenster)
{
    listenEngine(fenster).anzeige().findChild<QScrollArea*>(QStringLiteral("ScrollBox"))->viewport()->grab();
}

// The ranking of the first competition as the desk's button opens it: the
// rows read, the display shown and its first screen drawn.
void oeffneEinzelrangliste(TSFSchuetzen& fenster)
{
    StichRanglistenWahl wahl;
    wahl.stichNr = 1;
    ZeigeRangliste(listenEngine(fenster), *StichRangliste(wahl), QStringLiteral("Stich 1"), 1);
    zeichneAnzeige(fenster);
}

void Einzelrangliste(benchmark::State& state)
{
    miss(state, "Einzelrangliste", keineVorbereitung, oeffneEinzelrangliste);
}

void EinzelranglisteRollen(benchmark::State& state)
{
    miss(
        state, "EinzelranglisteRollen",
        [](TSFSchuetzen& fenster) {
            // In the list's middle, a step further each time.
            QScrollBar& balken = rollbalken(fenster);
            if (balken.value() < balken.maximum() / 2) {
                oeffneEinzelrangliste(fenster);
                balken.setValue(balken.maximum() / 2);
                zeichneAnzeige(fenster);
            }
        },
        [](TSFSchuetzen& fenster) {
            // One step of the mouse wheel: three lines.
            QScrollBar& balken = rollbalken(fenster);
            balken.setValue(balken.value() + 3 * balken.singleStep());
            zeichneAnzeige(fenster);
        });
    state.counters["Rollpixel"] = rollbalken(fest(int(state.range(0))).fenster()).value();
}

void EinzelranglisteEnde(benchmark::State& state)
{
    miss(
        state, "EinzelranglisteEnde",
        [](TSFSchuetzen& fenster) {
            // Opened afresh at its top, as the desk opens it.
            rollbalken(fenster).setValue(0);
            oeffneEinzelrangliste(fenster);
        },
        [](TSFSchuetzen& fenster) {
            // The scroll bar dragged to the end: every row fetched, the footer's totals summed.
            rollbalken(fenster).setValue(rollbalken(fenster).maximum());
            zeichneAnzeige(fenster);
        },
        3);
    state.counters["Rollpixel"] = rollbalken(fest(int(state.range(0))).fenster()).value();
}

void jedeGroesse(benchmark::internal::Benchmark* benchmark)
{
    for (const int schuetzen : umfaenge())
        benchmark->Arg(schuetzen);
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

BENCHMARK(Fuellen)->Apply(jedeGroesse)->Unit(benchmark::kSecond);
BENCHMARK(SpeichernF5)->Apply(jedeGroesse);
BENCHMARK(Registrieren)->Apply(jedeGroesse);
BENCHMARK(AlfabetischeListe)->Apply(jedeGroesse);
BENCHMARK(AlfabetischeListeGezaehlt)->Apply(jedeGroesse);
BENCHMARK(NaechsteSeite)->Apply(jedeGroesse);
BENCHMARK(SucheName)->Apply(jedeGroesse);
BENCHMARK(SucheLizenz)->Apply(jedeGroesse);
BENCHMARK(Einzelrangliste)->Apply(jedeGroesse);
BENCHMARK(EinzelranglisteRollen)->Apply(jedeGroesse);
BENCHMARK(EinzelranglisteEnde)->Apply(jedeGroesse);

} // namespace
