#include "DefinitionsPruefungen.h"

namespace {

// Ages beyond this are typing errors.
constexpr int hoechstesAlter = 120;

bool leer(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

Pruefergebnis pruefeWettkampf(const QString& stichName, const QString& stichNr, const QString& stichNrProgramm)
{
    if (leer(stichName))
        return {QStringLiteral("Der StichName darf nicht leer sein"), QStringLiteral("StichName")};
    if (leer(stichNr) || leer(stichNrProgramm))
        return {QStringLiteral("Stich-Nr. und Programm-Nr. dürfen nicht leer sein"),
                leer(stichNr) ? QStringLiteral("StichNr") : QStringLiteral("StichNrProgramm")};
    bool ok = false;
    const int nummer = stichNr.trimmed().toInt(&ok);
    if (!ok || nummer < kleinsteStichNr || nummer > groessteStichNr)
        return {QStringLiteral("Die Stich-Nr. muss zwischen 1 und 5 sein, bei ISSF-Wettkämpfen immer 1"),
                QStringLiteral("StichNr")};
    return {};
}

Pruefergebnis pruefeAlterskategorie(const QString& alterskat, const QString& name, const QString& alterVon,
                                    const QString& alterBis)
{
    if (leer(alterskat))
        return {QStringLiteral("Die Alterskategorie darf nicht leer sein"), QStringLiteral("Alterskategorie")};
    if (leer(name))
        return {QStringLiteral("Der Name darf nicht leer sein"), QStringLiteral("AlterskatName")};
    if (leer(alterVon) || leer(alterBis))
        return {QStringLiteral("Alter von bis darf nicht leer sein"),
                leer(alterVon) ? QStringLiteral("AlterVon") : QStringLiteral("AlterBis")};
    bool vonOk = false;
    bool bisOk = false;
    const int von = alterVon.trimmed().toInt(&vonOk);
    const int bis = alterBis.trimmed().toInt(&bisOk);
    // Text that is no number is reported by the number check of the save.
    if (!vonOk || !bisOk)
        return {};
    const auto ausserhalb = [](int alter) { return alter < 0 || alter > hoechstesAlter; };
    if (ausserhalb(von) || ausserhalb(bis) || bis < von)
        return {QStringLiteral("VON muss kleiner als BIS und beide müssen zwischen 1 und 120 sein "),
                ausserhalb(von) ? QStringLiteral("AlterVon") : QStringLiteral("AlterBis")};
    return {};
}
