/*
 * Maintains the list of described tables in OstraTabellen. Saving inserts or updates an entry by
 * name, and deleting removes the entry together with its items. Copying hands the work to the
 * items window set with setzeItemFenster, so that window must be set before the copy button is
 * used. The constructor builds the mask and leaves the window hidden. The grid is reloaded
 * whenever the program shows the window, and again after save and clear. Each database step runs
 * inside mitDatenbankMeldung, so a refused statement ends in a message instead of leaving the
 * click handler as an exception.
 */
#include "TOstraTabelle.h"
#include "Steuerelemente.h"
#include "TOstraItem.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTableView>

TOstraTabelle::TOstraTabelle(const QString& datenbankName, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
{
    setObjectName(QStringLiteral("TOstraTabelle"));
    setWindowTitle(QStringLiteral("OSTRA Tabellen"));
    baueMaske();
    // The window stays hidden until shown; that first showing loads the grid.
    hide();
}

void TOstraTabelle::baueMaske()
{
    auto* maske = new QGridLayout(this);
    m_name = neu<QLineEdit>(this, "TabelleName");
    m_name->setMaxLength(40);
    m_reihenfolge = neu<QLineEdit>(this, "Reihenfolge");
    m_reihenfolge->setMaxLength(20);
    m_bemerkungen = neu<QPlainTextEdit>(this, "Bemerkungen");
    maske->addWidget(beschriftung(this, "LabelTabelleName", QStringLiteral("Tabellen-Name")), 0, 0);
    maske->addWidget(m_name, 0, 1);
    maske->addWidget(beschriftung(this, "LabelReihenfolge", QStringLiteral("Reihenfolge beim Erstellen")), 1, 0);
    maske->addWidget(m_reihenfolge, 1, 1);
    maske->addWidget(beschriftung(this, "LabelBemerkungen", QStringLiteral("Bemerkungen / Beschreibung")), 2, 0);
    maske->addWidget(m_bemerkungen, 2, 1);
    maske->addWidget(knopf(this, "ButtonSpeichern", QStringLiteral("Speichern")), 3, 0);
    maske->addWidget(knopf(this, "ButtonLoeschen", QStringLiteral("Löschen")), 3, 1);
    maske->addWidget(knopf(this, "ButtonClear", QStringLiteral("Leeren / Neuer Eintrag")), 4, 0);
    maske->addWidget(knopf(this, "ButtonKopieren", QStringLiteral("Kopiere alle Items aus der Tabelle:")), 5, 0);
    m_kopierTabelle = neu<QLineEdit>(this, "KopierTabelle");
    maske->addWidget(m_kopierTabelle, 5, 1);
    maske->addWidget(knopf(this, "ButtonDirectory", QStringLiteral("Wähle anderen Ordner, wo Format herkommt")), 6, 0);
    m_kopierDirectory = neu<QLineEdit>(this, "KopierDirectory");
    maske->addWidget(m_kopierDirectory, 6, 1);

    maske->addWidget(beschriftung(this, "LabelAuswahl", QStringLiteral("Eintrag auswählen ==>")), 7, 0);
    maske->addWidget(beschriftung(this, "LabelDoppelklick", QStringLiteral("(Doppelklick)")), 8, 0);
    m_grid = neu<QTableView>(this, "DBGridOstra");
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setMinimumSize(480, 240);
    // The model is a child of the grid and is destroyed with it.
    m_modell = new SqlGridModell(m_grid);
    m_grid->setModel(m_modell);
    maske->addWidget(m_grid, 7, 1, 2, 1);

    // Buttons are found by the object names given to knopf above, so each name here must match its
    // button.
    const std::pair<const char*, void (TOstraTabelle::*)()> knoepfe[] = {
        {"ButtonSpeichern", &TOstraTabelle::ButtonSpeichernClick},
        {"ButtonLoeschen", &TOstraTabelle::ButtonLoeschenClick},
        {"ButtonClear", &TOstraTabelle::ButtonClearClick},
        {"ButtonKopieren", &TOstraTabelle::ButtonKopierenClick},
        {"ButtonDirectory", &TOstraTabelle::ButtonDirectoryClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(steuerelement<QPushButton>(this, name), &QPushButton::clicked, this, handler);
    connect(m_grid, &QTableView::doubleClicked, this, &TOstraTabelle::DBGridOstraDblClick);
}

void TOstraTabelle::FormCreate()
{
    m_datenbank.openOnFirstUse();
    m_name->clear();
    // "01" is the default creation order, both here and after clearing.
    m_reihenfolge->setText(QStringLiteral("01"));
    m_bemerkungen->clear();
}

void TOstraTabelle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only a show by the program reloads the list.
    if (!event->spontaneous())
        mitDatenbankMeldung([this] { LadeTabellen(); });
}

void TOstraTabelle::LadeTabellen()
{
    m_modell->lade(m_datenbank, QStringLiteral("SELECT * FROM OstraTabellen ORDER BY TabelleName ;"));
}

void TOstraTabelle::DBGridOstraDblClick()
{
    // The row is -1 when no cell is current, for example in an empty grid.
    const int zeile = m_grid->currentIndex().row();
    if (zeile < 0)
        return;
    m_name->setText(m_modell->wert(zeile, QStringLiteral("TabelleName")).toString());
    m_reihenfolge->setText(m_modell->wert(zeile, QStringLiteral("Reihenfolge")).toString());
    m_bemerkungen->setPlainText(m_modell->wert(zeile, QStringLiteral("Bemerkungen")).toString());
}

bool TOstraTabelle::tabelleVorhanden(const QString& name)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT TabelleName FROM OstraTabellen WHERE TabelleName = %1 ;").arg(sqlText(name)));
    abfrage.open();
    // One matching row is enough; next() reports whether there was any.
    return abfrage.next();
}

void TOstraTabelle::ButtonSpeichernClick()
{
    const QString name = m_name->text();
    if (name.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Der TabelleName darf nicht leer sein"));
        m_name->setFocus();
        return;
    }
    if (m_reihenfolge->text().isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Die Reihenfolge (alfanumerisch) darf nicht leer sein"));
        m_reihenfolge->setFocus();
        return;
    }
    mitDatenbankMeldung([&] {
        const QString reihenfolge = sqlText(m_reihenfolge->text());
        const QString bemerkungen = sqlText(m_bemerkungen->toPlainText());
        // The existing entry is updated by name; the name itself is never changed by saving.
        if (tabelleVorhanden(name))
            m_datenbank.execute(QStringLiteral("UPDATE OstraTabellen SET Reihenfolge = %1, Bemerkungen = %2 "
                                               "WHERE TabelleName = %3 ;")
                                    .arg(reihenfolge, bemerkungen, sqlText(name)));
        else
            m_datenbank.execute(QStringLiteral("INSERT INTO OstraTabellen (TabelleName, Reihenfolge, Bemerkungen) "
                                               "VALUES (%1, %2, %3) ;")
                                    .arg(sqlText(name), reihenfolge, bemerkungen));
        // The reload runs inside the same operation, so a failure there is reported like a failed
        // save.
        LadeTabellen();
    });
}

void TOstraTabelle::ButtonLoeschenClick()
{
    const QString name = m_name->text();
    if (name.isEmpty())
        return;
    bool geloescht = false;
    mitDatenbankMeldung([&] {
        // If no such entry exists, the delete does nothing and asks nothing. The items go first,
        // then the table entry.
        if (!tabelleVorhanden(name) ||
            !Dialoge::aktuell().frage(
                QStringLiteral("Wollen Sie wirklich den Eintrag inkl. Felder in der Datenbank löschen ?")))
            return;
        m_datenbank.execute(QStringLiteral("DELETE FROM OstraItems WHERE TabelleName = %1 ;").arg(sqlText(name)));
        m_datenbank.execute(QStringLiteral("DELETE FROM OstraTabellen WHERE TabelleName = %1 ;").arg(sqlText(name)));
        geloescht = true;
    });
    // The mask is cleared and the grid reloaded only after a delete that ran.
    if (geloescht)
        ButtonClearClick();
}

void TOstraTabelle::ButtonClearClick()
{
    m_name->clear();
    m_reihenfolge->setText(QStringLiteral("01"));
    m_bemerkungen->clear();
    mitDatenbankMeldung([this] { LadeTabellen(); });
}

void TOstraTabelle::ButtonDirectoryClick()
{
    // Cancelling answers the empty text: the next copy reads the current database.
    m_kopierDirectory->setText(Dialoge::aktuell().ordnerWaehlen(
        QStringLiteral("Wählen Sie einen Ordner wo das Format herkommt"), m_kopierDirectory->text()));
}

void TOstraTabelle::ButtonKopierenClick()
{
    // Nothing is read or changed unless the user confirms.
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich die Tabelle duplizieren ?")))
        return;
    const QString ziel = m_name->text();
    const QString quelle = m_kopierTabelle->text();
    mitDatenbankMeldung([&] {
        // A table saved since the start is offered to the items window too.
        m_items->LadeTabellenListe();
        // The target must already be saved here; WaehleTabelle is false when the list lacks that
        // name.
        if (!m_items->WaehleTabelle(ziel)) {
            Dialoge::aktuell().fehler(QStringLiteral("Die Zieltabelle \"%1\" ist nicht gespeichert").arg(ziel));
            return;
        }
        // Counting the items also reads them into the items window's list.
        if (m_items->anzahlItems() > 0 &&
            !Dialoge::aktuell().frage(
                QStringLiteral("Es hat bereits Items in der Tabelle. Wollen Sie trotzdem duplizieren ?")))
            return;
        // An empty folder field makes the copy read the current event database.
        if (!m_items->DupliziereTabelle(quelle, m_kopierDirectory->text()))
            Dialoge::aktuell().fehler(QStringLiteral("Tabelle %1 existiert nicht").arg(quelle));
    });
    // Runs as its own operation, so the items window is refreshed even after the copy was stopped
    // or failed.
    mitDatenbankMeldung([this] { m_items->LadeItems(); });
}
