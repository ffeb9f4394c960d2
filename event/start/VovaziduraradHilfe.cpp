/*
 * Binds F1 in the event program to the handbook. A fixed table maps each window's object name to a
 * handbook chapter, and several windows share one chapter. Handbuch::richteF1Ein receives the
 * table, the main window's language and one further chapter name besides.
 */
#include "start/VovaziduraradHilfe.h"

#include "registrierung/TSFSchuetzen.h"
#include "ui/Handbuch.h"

void richteHilfeEin(TSFSchuetzen& hauptfenster)
{
    // Keyed by object name. For example, TSFSuchen sets its object name to "TSFSuchen" and so
    // finds "ranglisten-listen". Being static, the table is built once.
    static const Handbuch::Kapitel kapitel = {
        {QStringLiteral("TSFStich"), QStringLiteral("resultate-erfassen")},
        {QStringLiteral("TSFWettkampf"), QStringLiteral("resultate-erfassen")},
        {QStringLiteral("TSFGruppen"), QStringLiteral("gruppen-vereine")},
        {QStringLiteral("TSFVereine"), QStringLiteral("gruppen-vereine")},
        {QStringLiteral("TSFAnmeldungen"), QStringLiteral("gruppen-vereine")},
        {QStringLiteral("TListDisplay"), QStringLiteral("ranglisten-listen")},
        {QStringLiteral("TSFSuchen"), QStringLiteral("ranglisten-listen")},
        {QStringLiteral("TFSEinstellungen"), QStringLiteral("erster-start")},
    };
    Handbuch::richteF1Ein(&hauptfenster, hauptfenster.sprache(), kapitel, QStringLiteral("schuetzen-einschreiben"));
}
