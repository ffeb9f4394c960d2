// The windows of the configuration program, created once at start-up.
#include "PlanwerkHauptfenster.h"
#include "TFestAllgEinst.h"
#include "TFestAlterskat.h"
#include "TFestAuszahlungen.h"
#include "TFestDefinitionen.h"
#include "TFestDistanzen.h"
#include "TFestGruppenArt.h"
#include "TFestGruppenPreis.h"
#include "TFestKranzLimiten.h"
#include "TFestLeeren.h"
#include "TFestPflichtTab.h"
#include "TFestPflichtTabEintrag.h"
#include "TFestPflichtTabName.h"
#include "TFestSchiesszeiten.h"
#include "TFestPortal.h"
#include "TFestStiche.h"
#include "TFestVorlagen.h"
#include "TFestWaffen.h"
#include "TFestWaffenkat.h"
#include "TFestWaffenkatName.h"
#include "TDruckbild.h"
#include "TListDef.h"
#include "TListElement.h"
#include "TOstraItem.h"
#include "TOstraTabelle.h"
#include "TPrintElement.h"
#include "TPrintdef.h"

#include "liste/TSFList.h"
#include "ui/FensterHuelle.h"
#include "ui/FestDatenbank.h"

// Creates every window of the configuration program once, with this main window as the Qt parent
// of each, and links the windows that work together.
void PlanwerkHauptfenster::baueFenster()
{
    const QString datenbankName = m_datenbank.databaseName();
    // The hull is owned through its parent and not kept, so it cannot be reached from this method
    // afterwards.
    const auto huelle = [this](const char* name, const char* titel) {
        new FensterHuelle(QLatin1String(name), QString::fromUtf8(titel), this);
    };
    // FormCreate runs before the window joins m_sprachFenster, so SetzeSprache only reaches
    // windows that have already built their mask. The pointer is returned so that pairs of windows
    // can be linked.
    const auto editor = [this](auto* fenster) {
        fenster->FormCreate();
        m_sprachFenster.append(fenster);
        return fenster;
    };

    huelle("TFSEinstellungen", "Einstellungen und Sonstiges / Paramètres et divers");
    // This window is added to the language list without calling FormCreate here.
    m_sprachFenster.append(new TFestDefinitionen(datenbankName, m_arbeitsOrdner, this));
    editor(new TFestStiche(datenbankName, this));
    editor(new TFestKranzLimiten(datenbankName, this));
    editor(new TFestDistanzen(datenbankName, this));
    editor(new TFestWaffen(datenbankName, this));
    editor(new TFestAlterskat(datenbankName, this));
    editor(new TFestAuszahlungen(datenbankName, this));
    editor(new TFestGruppenArt(datenbankName, this));
    auto* printdef = editor(new TPrintdef(datenbankName, this));
    auto* printElement = editor(new TPrintElement(datenbankName, this));
    // The element window is handed over only after both windows exist.
    printdef->setzeElementFenster(printElement);
    // German only: the dictionary windows take no texts from the language table.
    auto* ostraTabelle = new TOstraTabelle(datenbankName, this);
    ostraTabelle->FormCreate();
    auto* ostraItem = new TOstraItem(datenbankName, this);
    ostraItem->FormCreate();
    ostraTabelle->setzeItemFenster(ostraItem);
    // Computed once and handed to both the list element window and the print image window.
    const QString schussDatenbank = schussDatenbankName(m_konfiguration.datenbankOrdner, m_arbeitsOrdner);
    auto* listDef = editor(new TListDef(datenbankName, this));
    auto* listElement = editor(new TListElement(datenbankName, schussDatenbank, this));
    listDef->setzeElementFenster(listElement);
    editor(new TFestLeeren(datenbankName, schussDatenbankName(m_konfiguration.datenbankOrdner, m_arbeitsOrdner),
                           m_arbeitsOrdner, this));
    editor(new TFestWaffenkat(datenbankName, this));
    editor(new TFestWaffenkatName(datenbankName, this));
    editor(new TFestAllgEinst(datenbankName, this));
    // Like TFestDefinitionen, this window joins the language list without FormCreate being called
    // here; printElement can only receive it once it has been created.
    auto* druckbild = new TDruckbild(datenbankName, schussDatenbank, m_arbeitsOrdner, this);
    m_sprachFenster.append(druckbild);
    printElement->setzeDruckbild(druckbild);
    // The list engine is no window of its own; its display is.
    m_liste = std::make_unique<TSFList>(m_datenbank, m_optionen, m_arbeitsOrdner, TSFList::Variante::Planwerk, this);
    listElement->setzeListe(*m_liste, m_datenbank);
    auto* tabellenNamen = editor(new TFestPflichtTabName(datenbankName, this));
    editor(new TFestVorlagen(datenbankName, this));
    auto* kategorien = editor(new TFestPflichtTab(datenbankName, this));
    auto* eintraege = editor(new TFestPflichtTabEintrag(datenbankName, this));
    editor(new TFestGruppenPreis(datenbankName, this));
    editor(new TFestSchiesszeiten(datenbankName, this));
    editor(new TFestPortal(datenbankName, m_arbeitsOrdner, this));

    // The chain runs from table names to categories to entries, and is connected only after all
    // three windows exist.
    connect(tabellenNamen, &TFestPflichtTabName::kategorienZeigen, kategorien, &TFestPflichtTab::ZeigeTabelle);
    connect(kategorien, &TFestPflichtTab::eintraegeZeigen, eintraege, &TFestPflichtTabEintrag::ZeigeTabelle);
}
