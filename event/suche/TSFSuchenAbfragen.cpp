// Saved queries of the query window: saving under a name, loading and deleting.
#include "suche/TSFSuchen.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace {

// The old rows of a query of this name and search mask.
QStringList loeschAnweisungen(const QString& name, const QString& maske)
{
    // Both statements match on name and search mask as text literals, so one query name can exist
    // once per search mask. Saving runs them first, so saving under an existing name replaces that
    // query instead of adding to it. Deleting runs them alone.
    return {QStringLiteral("DELETE FROM SFAbfragen WHERE AbfrageName = %1 AND AbfrageMaske = %2 ;")
                .arg(sqlText(name), sqlText(maske)),
            QStringLiteral("DELETE FROM SFAbfrageNamen WHERE SuchAbfrageName = %1 AND SuchAbfrageMaske = %2 ;")
                .arg(sqlText(name), sqlText(maske))};
}

} // namespace

void TSFSuchen::LadeGespeicherteAbfragen(const QString& positioniereAuf)
{
    // Only the queries of the current search mask are listed, in name order.
    m_abfragenModell->lade(m_datenbank, QStringLiteral("SELECT * FROM SFAbfrageNamen WHERE SuchAbfrageMaske = ") +
                                            sqlText(m_aufruf.suchMaske) +
                                            QStringLiteral(" ORDER BY SuchAbfrageName ;"));
    const int zeilen = m_abfragenModell->anzahlZeilen();
    // The first row whose name equals positioniereAuf is selected. When no row matches, this loop
    // selects nothing.
    for (int zeile = 0; zeile < zeilen; ++zeile)
        if (m_abfragenModell->wert(zeile, QStringLiteral("SuchAbfrageName")).toString() == positioniereAuf) {
            m_abfragen->selectRow(zeile);
            return;
        }
}

void TSFSuchen::ButtonSpeichernClick()
{
    const QString name = m_abfrageName->text();
    // A format counts only when an entry is chosen: with currentIndex -1 the format is empty and
    // saving is refused.
    const QString format = m_listenFormat->currentIndex() < 0 ? QString() : m_listenFormat->currentText();
    // The check trims the name, so a name of blanks alone is refused. The name is stored
    // untrimmed.
    if (name.trimmed().isEmpty() || format.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Abfrage-Name und Listenformat dürfen nicht leer sein"));
        return;
    }
    const QString maske = m_aufruf.suchMaske;
    // One transaction: a refused row leaves the query saved before as it was.
    QStringList anweisungen = loeschAnweisungen(name, maske);
    anweisungen.append(QStringLiteral("INSERT INTO SFAbfrageNamen ( SuchAbfrageName, SuchAbfrageMaske, "
                                      "ListenZusatzText, ListenFormat ) VALUES ( %1, %2, %3, %4 ) ;")
                           .arg(sqlText(name), sqlText(maske), sqlText(m_zusatzText->text()), sqlText(format)));
    // kriterien() yields the search rows before the sort rows, and AbfrageZeile numbers them from
    // 1 in that order. Two search rows and one sort row are stored as 1, 2 and 3. KriteriumArt is
    // stored so that loading can count the sort rows again.
    const QList<SuchKriterium> zeilen = kriterien();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const SuchKriterium& z = zeilen.at(i);
        anweisungen.append(
            QStringLiteral("INSERT INTO SFAbfragen ( AbfrageName, AbfrageMaske, AbfrageZeile, Verknuepfung, "
                           "DatenFeld, Kriterium, SuchWert, KriteriumArt ) VALUES ( %1, %2, %3, %4, %5, %6, %7, %8 ) ;")
                .arg(sqlText(name), sqlText(maske), sqlNumber(i + 1), sqlText(z.verknuepfung), sqlText(z.datenFeld),
                     sqlText(z.kriterium), sqlText(z.suchWert), sqlText(kriteriumArt(z))));
    }
    // The list is reloaded and placed on the saved name only after every statement has run. On an
    // error fuehreAus shows it and the list stays as it was.
    fuehreAus([&] {
        m_datenbank.executeAll(anweisungen);
        LadeGespeicherteAbfragen(name);
    });
}

void TSFSuchen::AbfrageLaden(int zeile)
{
    // An out-of-range row, such as -1 when nothing is selected, loads nothing and leaves the grid
    // as it is.
    if (zeile < 0 || zeile >= m_abfragenModell->rowCount())
        return;
    // Loaded rows are written from index m_anzahlZeilen upward, so the grid is emptied before any
    // row is set.
    LeereGrid();
    const QString name = m_abfragenModell->wert(zeile, QStringLiteral("SuchAbfrageName")).toString();
    m_abfrageName->setText(name);
    m_zusatzText->setText(m_abfragenModell->wert(zeile, QStringLiteral("ListenZusatzText")).toString());
    // The stored format is looked up by exact, case-sensitive text. A format no longer offered
    // gives index -1, so no format is chosen, and starting or saving is then refused until one is
    // picked.
    m_listenFormat->setCurrentIndex(
        m_listenFormat->findText(m_abfragenModell->wert(zeile, QStringLiteral("ListenFormat")).toString(),
                                 Qt::MatchExactly | Qt::MatchCaseSensitive));
    fuehreAus([&] {
        SqlQuery abfrage(m_datenbank);
        abfrage.add(QStringLiteral("SELECT * FROM SFAbfragen WHERE AbfrageName = %1 AND AbfrageMaske = %2 "
                                   "ORDER BY AbfrageZeile ;")
                        .arg(sqlText(name), sqlText(m_aufruf.suchMaske)));
        abfrage.open();
        // At most maxZeilen (16) rows are taken; further stored rows are ignored. AbfrageZeile
        // order gives back the search rows before the sort rows, as they were saved.
        while (m_anzahlZeilen < maxZeilen && abfrage.next()) {
            setzeZeile(m_anzahlZeilen, {abfrage.value(QStringLiteral("Verknuepfung")).toString(),
                                        abfrage.value(QStringLiteral("DatenFeld")).toString(),
                                        abfrage.value(QStringLiteral("Kriterium")).toString(),
                                        abfrage.value(QStringLiteral("SuchWert")).toString()});
            ++m_anzahlZeilen;
            // Only rows stored with KriteriumArt "SortierPrioritaet" count as sort rows; any other
            // value counts as a search row.
            if (abfrage.value(QStringLiteral("KriteriumArt")).toString() == QLatin1String("SortierPrioritaet"))
                ++m_anzahlSortierZeilen;
        }
    });
}

void TSFSuchen::BUttonLoeschenClick()
{
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie die Abfrage wirklich löschen ?")))
        return;
    const QString name = m_abfrageName->text();
    // The query is deleted by the name typed in the name field, not by the row selected in the
    // list.
    if (name.isEmpty())
        return;
    fuehreAus([&] {
        m_datenbank.executeAll(loeschAnweisungen(name, m_aufruf.suchMaske));
        // The list is reloaded with no name to place on, since the deleted query is gone.
        LadeGespeicherteAbfragen();
    });
}
