/*
 * Sets up F1 for the main window: Handbuch receives the language table, a fixed table pairing four
 * names with handbook chapters, and one further chapter name.
 */
#include "PlanwerkHilfe.h"

#include "PlanwerkHauptfenster.h"
#include "ui/Handbuch.h"

void richteHilfeEin(PlanwerkHauptfenster& hauptfenster)
{
    static const Handbuch::Kapitel kapitel = {
        {QStringLiteral("TPrintdef"), QStringLiteral("drucken")},
        {QStringLiteral("TListDef"), QStringLiteral("ranglisten-listen")},
        {QStringLiteral("TFestLeeren"), QStringLiteral("sicherung")},
        {QStringLiteral("TFestPortal"), QStringLiteral("online-anmeldung")},
    };
    Handbuch::richteF1Ein(&hauptfenster, hauptfenster.sprache(), kapitel, QStringLiteral("fest-vorbereiten"));
}
