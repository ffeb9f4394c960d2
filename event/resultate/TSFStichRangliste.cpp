// The individual ranking of a competition window: the rows of its shooting
// card view, the club ranking, home or guest sections, and the category
// typed into the result field, shown through the list engine.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"

#include "liste/Einzelrangliste.h"
#include "liste/TSFList.h"

#include <QLineEdit>

void TSFStich::ButtonEinzelRanglisteClick()
{
    auto* liste = m_schuetzen.findChild<TSFList*>(QStringLiteral("TSFList"));
    if (!liste || stichName().isEmpty())
        return;
    const AllgEinstellungen& optionen = m_schuetzen.optionen();
    StichRanglistenWahl wahl;
    wahl.stichNr = feld("StichNr")->text().toInt();
    wahl.nurEinVerein = m_schuetzen.auswahl() == Auswahl::NurEinVerein;
    wahl.sektionenTrennen = optionen.ranglisteNurEineSektionsArt;
    wahl.stammsektionen = optionen.ranglisteStammsektionen;
    wahl.kategorie = feld("Resultat")->text();
    m_schuetzen.fuehreAus([&] {
        const Verein verein = m_schuetzen.gewaehlterVerein();
        wahl.verein = {verein.ort, verein.name};
        if (const auto auftrag = StichRangliste(wahl))
            ZeigeRangliste(*liste, *auftrag, stichName(), wahl.stichNr);
    });
}
