/*
 * Builds the main window for a working folder and hands it out only when its FormCreate succeeds.
 */
#include "start/VovaziduraradStart.h"

#include "registrierung/TSFSchuetzen.h"

std::unique_ptr<TSFSchuetzen> starteVovazidurarad(const QString& arbeitsOrdner)
{
    auto hauptfenster = std::make_unique<TSFSchuetzen>(arbeitsOrdner);
    if (!hauptfenster->FormCreate())
        return nullptr;
    return hauptfenster;
}
