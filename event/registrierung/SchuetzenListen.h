#pragma once

#include <QString>

// The selection of the registration window's list, by the language entry of
// its item in the selection box.
enum class Auswahl { AlleSchuetzen = 461, NurWettkampf = 462, NurEinVerein = 463, VereinMitGruppen = 464 };

struct ListenAuswahl
{
    Auswahl kriterium = Auswahl::AlleSchuetzen;
    bool issfModus = false;
    QString wettkampf;   // competition chosen in ISSF mode
    QString vereinOrt;   // club of the club box, for the one-club selections
    QString vereinName;
};

// The statements of the shooter lists of the registration window.
QString alfabetischeListeSql(const ListenAuswahl& auswahl);
QString ranglisteSql(const ListenAuswahl& auswahl);
// Shooters meeting a search condition ("WHERE ...", see suchBedingung), by
// name; the result windows search the shooting card view "Standblatt".
QString suchSql(const QString& bedingung, const QString& tabelle = QStringLiteral("SFSchuetzen"));
