#include "ui/Dialoge.h"

#include "ui/QtDialoge.h"

namespace {

Dialoge* g_aktuell = nullptr;
QWidget* g_hauptfenster = nullptr;

} // namespace

Dialoge& Dialoge::aktuell()
{
    static QtDialoge standard;
    return g_aktuell ? *g_aktuell : standard;
}

void Dialoge::setzeAktuell(Dialoge* dialoge)
{
    g_aktuell = dialoge;
}

void Dialoge::setzeHauptfenster(QWidget* fenster)
{
    g_hauptfenster = fenster;
}

QWidget* Dialoge::hauptfenster()
{
    return g_hauptfenster;
}
