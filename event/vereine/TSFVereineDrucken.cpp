// Address labels of one or all clubs and the query builder over the club results.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFPrint.h"
#include "registrierung/TSFSchuetzen.h"
#include "suche/TSFSuchen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QComboBox>

// The print object's shared query is filled with the club in the fields, and PrintNormal is called
// right after. Nothing is printed when no club matches the name and town.
void TSFVereine::ButtonEtiketteClick()
{
    fuehreAus([this] {
        SqlQuery& satz = m_schuetzen.print().UniQuerySF2();
        // The query is cleared first because add appends to whatever statement is already there.
        satz.clear();
        satz.add(QStringLiteral("SELECT * FROM SFVereine WHERE VereinName = ") + sqlText(text("VereinName"))
                 + QStringLiteral(" AND VereinOrt = ") + sqlText(text("VereinOrt")) + QStringLiteral(" ;"));
        satz.open();
        if (satz.first())
            m_schuetzen.print().PrintNormal(QStringLiteral("Vereine"), 0, QStringLiteral("AktivPrint"), false);
    });
}

void TSFVereine::ButtonAlleEtikettenClick()
{
    fuehreAus([this] {
        SqlQuery& satz = m_schuetzen.print().UniQuerySF2();
        satz.clear();
        // Only clubs with a postcode and a town get a label, sorted by town and then by name.
        satz.add(QStringLiteral("SELECT * FROM SFVereine WHERE PLZ <> '' AND Ort <> '' ORDER BY VereinOrt, VereinName ;"));
        satz.open();
        m_schuetzen.print().PrintEtiketten(QStringLiteral("Vereine"), 0, QStringLiteral("AktivPrint"));
    });
}

void TSFVereine::ButtonSuchenClick()
{
    // The number stays 1 when no competition is chosen, when its name is not found or when the
    // query fails. The search opens in every one of these cases.
    int stichNr = 1;
    const QString name = m_stiche->currentText();
    fuehreAus([&] {
        if (name.isEmpty())
            return;
        SqlQuery query(m_schuetzen.datenbank());
        query.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichName = ") + sqlText(name)
                  + QStringLiteral(" ;"));
        query.open();
        if (query.next())
            stichNr = query.value(QStringLiteral("StichNr")).toInt();
    });
    // Nothing opens when the shooters' window has no TSFSuchen child.
    if (auto* suchen = m_schuetzen.findChild<TSFSuchen*>())
        suchen->Oeffnen(SuchAufruf::vereine(stichNr, name), this, 145);
}
