// Running a search: the list through the list engine, or labels through the print engine.
#include "suche/TSFSuchen.h"

#include "registrierung/TSFPrint.h"

#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

void TSFSuchen::ButtonStartenClick()
{
    if (m_listenFormat->currentIndex() < 0) {
        Dialoge::aktuell().fehler(QStringLiteral("Bitte ein Listenformat wählen"));
        return;
    }
    QStringList sql;
    if (!fuehreAus([&] { sql = DatenAbfrage(SuchZiel::Liste); }))
        return;
    m_liste.UniQuerySF2().lines() = sql;
    m_liste.ZusatzText = m_zusatzText->text();
    m_liste.ListenFormatNr = m_aufruf.stichNr;
    // A search without sort criteria of its own is listed in the format's
    // order, so that a ranking format ranks its rows (unsorted, a shooter
    // without a result could stand first, as rank 1).
    const bool eigeneOrdnung = std::any_of(sql.cbegin(), sql.cend(), [](const QString& zeile) {
        return zeile.startsWith(QLatin1String("ORDER BY "));
    });
    // The engine reports a statement the database refuses itself.
    m_liste.ListeAnzeigen(m_aufruf.listenMaske, m_aufruf.unterMaske, m_aufruf.stichName, m_aufruf.stichNr,
                          eigeneOrdnung, m_aufruf.anzahlUnterZeilen, m_listenFormat->currentText());
}

void TSFSuchen::ButtonDruckenClick()
{
    bool mitZeilen = false;
    const bool gelesen = fuehreAus([&] {
        SqlQuery& satz = m_print.UniQuerySF2();
        satz.lines() = DatenAbfrage(SuchZiel::Etiketten);
        satz.open();
        mitZeilen = satz.recordCount() > 0;
    });
    // A search without rows prints nothing, and says nothing.
    if (gelesen && mitZeilen)
        m_print.PrintEtiketten(m_aufruf.listenMaske, 0, QStringLiteral("AktivEtikPrint"));
}
