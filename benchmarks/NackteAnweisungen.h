#pragma once

// What an operation costs beyond its statements: the benchmark records the
// statements an operation runs (with their bound values) and runs them again
// through the bare connection, in one transaction, each text prepared once,
// executed with its values and the rows of a SELECT fetched. `Verhaeltnis` is the operation's time
// over that time, measured in the same run.
#include "db/Database.h"
#include "db/VorbereiteteAnweisungen.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

class Aufzeichnung
{
public:
    explicit Aufzeichnung(Database& datenbank)
        : m_datenbank(datenbank)
    {
        m_datenbank.setRecording(&m_anweisungen);
    }
    ~Aufzeichnung() { beende(); }
    Aufzeichnung(const Aufzeichnung&) = delete;
    Aufzeichnung& operator=(const Aufzeichnung&) = delete;

    void beende() { m_datenbank.setRecording(nullptr); }
    const QList<Database::Statement>& anweisungen() const { return m_anweisungen; }

private:
    Database& m_datenbank;
    QList<Database::Statement> m_anweisungen;
};

// Seconds the statements take on the bare connection, each text prepared
// once as the best client would; `abgelehnt` counts those the database
// refused (there should be none).
inline double nackteZeit(Database& datenbank, const QList<Database::Statement>& anweisungen, int& abgelehnt)
{
    QSqlDatabase verbindung = datenbank.connection();
    QElapsedTimer uhr;
    uhr.start();
    verbindung.transaction();
    {
        QHash<QString, QSqlQuery> vorbereitet;
        for (const Database::Statement& anweisung : anweisungen) {
            auto query = vorbereitet.find(anweisung.sql);
            if (query == vorbereitet.end()) {
                query = vorbereitet.insert(anweisung.sql, QSqlQuery(verbindung));
                query->setForwardOnly(true);
                if (!query->prepare(anweisung.sql)) {
                    ++abgelehnt;
                    vorbereitet.erase(query);
                    continue;
                }
            }
            for (qsizetype i = 0; i < anweisung.values.size(); ++i)
                query->bindValue(int(i), gebundenerWert(anweisung.values.at(i)));
            if (!query->exec())
                ++abgelehnt;
            // The driver takes a block and a write with RETURNING for selects:
            // it fails fetching from a block, which has no row, and gives a
            // write's one row again and again.
            if (anweisung.sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
                while (query->next()) {
                }
            } else if (!anweisung.sql.startsWith(QLatin1String("EXECUTE BLOCK")) && query->isSelect()) {
                query->next();
            }
            query->finish();
        }
    }
    verbindung.commit();
    return double(uhr.nsecsElapsed()) / 1e9;
}

// The median of several runs of the statements on the bare connection, and
// the counters of the ratio: the operation's median time in seconds over it.
inline void meldeVerhaeltnis(benchmark::State& state, Database& datenbank,
                             const QList<Database::Statement>& anweisungen, std::vector<double> operationZeiten,
                             int laeufe)
{
    int abgelehnt = 0;
    std::vector<double> nackt;
    for (int i = 0; i < std::max(laeufe, 1); ++i)
        nackt.push_back(nackteZeit(datenbank, anweisungen, abgelehnt));
    auto median = [](std::vector<double> werte) {
        std::sort(werte.begin(), werte.end());
        return werte.empty() ? 0.0 : werte[werte.size() / 2];
    };
    const double operation = median(std::move(operationZeiten));
    const double anweisungenZeit = median(nackt);
    state.counters["Anweisungen"] = double(anweisungen.size());
    state.counters["NacktMs"] = anweisungenZeit * 1000.0;
    state.counters["OperationMs"] = operation * 1000.0;
    state.counters["Verhaeltnis"] = anweisungenZeit > 0 ? operation / anweisungenZeit : 0.0;
    state.counters["Abgelehnt"] = double(abgelehnt) / double(std::max(laeufe, 1));
}
