#include "ListenSeite.h"

#include "HtmlFlaeche.h"

#include "liste/TListDisplay.h"
#include "liste/TSFList.h"

#include <climits>

ListenTabelle zeichneListe(TSFList& liste, const ListenAuftrag& auftrag)
{
    SqlQuery& daten = liste.UniQuerySF2();
    daten.clear();
    daten.lines() = auftrag.abfrage;
    daten.bind(auftrag.werte);
    liste.ZusatzText = auftrag.zusatzText;
    liste.ListenFormatNr = auftrag.listenFormatNr;
    liste.EinzelschussAbfrage = auftrag.einzelschussAbfrage;
    liste.StechschussAbfrage = auftrag.stechschussAbfrage;
    liste.ListeAnzeigen(auftrag.maske, auftrag.unterTabelle, auftrag.stichName, auftrag.stichNr, false,
                        auftrag.unterZeilen, auftrag.format);
    // Nobody looks at the server's display window.
    liste.anzeige().hide();
    HtmlFlaeche flaeche;
    if (daten.isActive())
        liste.zeichnePapier(flaeche, INT_MAX);
    return flaeche.tabelle();
}
