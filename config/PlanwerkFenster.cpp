// The windows of the configuration program, created once at start-up.
#include "PlanwerkHauptfenster.h"
#include "TFestAlterskat.h"
#include "TFestDefinitionen.h"
#include "TFestDistanzen.h"
#include "TFestStiche.h"
#include "TFestVorlagen.h"
#include "TFestWaffen.h"
#include "TFestWaffenkat.h"
#include "TFestWaffenkatName.h"

#include "ui/FensterHuelle.h"

void PlanwerkHauptfenster::baueFenster()
{
    const QString datenbankName = m_datenbank.databaseName();
    const auto huelle = [this](const char* name, const char* titel) {
        new FensterHuelle(QLatin1String(name), QString::fromUtf8(titel), this);
    };
    const auto editor = [this](EditorFenster* fenster) {
        fenster->FormCreate();
        m_sprachFenster.append(fenster);
    };

    huelle("TFSEinstellungen", "Einstellungen und Sonstiges / Paramètres et divers");
    m_sprachFenster.append(new TFestDefinitionen(this));
    editor(new TFestStiche(datenbankName, this));
    huelle("TFestKranzLimiten", "Definition der Kranzlimiten");
    editor(new TFestDistanzen(datenbankName, this));
    editor(new TFestWaffen(datenbankName, this));
    editor(new TFestAlterskat(datenbankName, this));
    huelle("TFestAuszahlungen", "Definition der Auszahlungen");
    huelle("TFestGruppenArt", "Definition der Gruppen-Arten");
    huelle("TPrintdef", "Definition der Druckformate");
    huelle("TPrintElement", "Druck-Element");
    huelle("TOstraTabelle", "OSTRA Tabellen");
    huelle("TOstraItem", "OSTRA Items");
    huelle("TListDef", "Definition der Listenformate / Définition des listes");
    huelle("TListElement", "Listen Element");
    huelle("TFestLeeren", "Vovazidurarad leeren / Vider fête de tir");
    editor(new TFestWaffenkat(datenbankName, this));
    editor(new TFestWaffenkatName(datenbankName, this));
    huelle("TFestAllgEinst", "Allgemeine Einstellungen / Paramètres divers");
    huelle("TDruckbild", "Druckbild  (rechte Maustaste --> Element auswählen)");
    huelle("TSFList", "Listen");
    huelle("TListDisplay", "Listen Anzeige");
    huelle("TFestPflichtTabName", "Pflichttabellen");
    editor(new TFestVorlagen(datenbankName, this));
    huelle("TFestPflichtTab", "Pflichttabelle der Kategorie");
    huelle("TFestPflichtTabEintrag", "Eintrag in Pflichttabelle");
    huelle("TFestGruppenPreis", "Definition der Gruppen-Preise");
}
