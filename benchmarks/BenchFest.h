#pragma once

// A festival database of its own, filled by the benchmark, with the
// registration desk started and shown on it. Kept for the program's further
// runs with behalteFest, which releases it while the application still
// exists, as its windows and connections need.
#include "registrierung/TSFSchuetzen.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class BenchFest
{
public:
    explicit BenchFest(const std::function<void(Database&)>& fuelle)
    {
        fuelle(m_datenbank.db());
        m_fenster = starteVovazidurarad(m_datenbank.ordner());
        m_fenster->show();
        QApplication::processEvents();
    }
    virtual ~BenchFest() = default;
    TSFSchuetzen& fenster() { return *m_fenster; }
    Database& db() { return m_datenbank.db(); }

    // Statics are destroyed only after main() has returned, too late for
    // windows and connections; the festivals kept go with the application.
    static void behalte(std::unique_ptr<BenchFest> fest)
    {
        static std::vector<std::unique_ptr<BenchFest>> feste;
        static const bool angemeldet = [] {
            qAddPostRoutine([] { feste.clear(); });
            return true;
        }();
        Q_UNUSED(angemeldet);
        feste.push_back(std::move(fest));
    }

private:
    TestDatenbank m_datenbank;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// A festival made on first use and kept for the program's further runs.
template <typename Fest, typename... Argumente>
Fest& behalteFest(Argumente&&... argumente)
{
    auto fest = std::make_unique<Fest>(std::forward<Argumente>(argumente)...);
    Fest& behalten = *fest;
    BenchFest::behalte(std::move(fest));
    return behalten;
}
