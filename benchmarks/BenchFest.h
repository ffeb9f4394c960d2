#pragma once

// A festival database of its own, filled by the benchmark, with the
// registration desk started and shown on it; keep it until main() ends, so
// that its connections close while the application still exists.
#include "registrierung/TSFSchuetzen.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include <QApplication>

#include <functional>
#include <memory>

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
    TSFSchuetzen& fenster() { return *m_fenster; }
    Database& db() { return m_datenbank.db(); }

private:
    TestDatenbank m_datenbank;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};
