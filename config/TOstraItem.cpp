// The items window of the field dictionary: its controls and the editing of items.
#include "TOstraItem.h"
#include "Steuerelemente.h"
#include "TOstraItemRegeln.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableView>

// Both database members are built from the same name. All shown reads and writes use m_datenbank,
// and FormCreate opens both of them.
TOstraItem::TOstraItem(const QString& datenbankName, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
    , m_aktuelleDatenbank(datenbankName)
{
    setObjectName(QStringLiteral("TOstraItem"));
    setWindowTitle(QStringLiteral("OSTRA Items"));
    baueMaske();
    // The window starts hidden, and each show() from the program reloads the items through
    // showEvent.
    hide();
}

void TOstraItem::baueMaske()
{
    auto* maske = new QGridLayout(this);
    int zeile = 0;
    // Each call places a label in column 0 and the field in column 1, then moves the shared row
    // counter down by one.
    const auto feldZeile = [&](const char* labelName, const QString& label, QWidget* feld) {
        maske->addWidget(beschriftung(this, labelName, label), zeile, 0);
        maske->addWidget(feld, zeile++, 1);
    };
    m_tabelle = neu<QComboBox>(this, "TabelleName");
    feldZeile("LabelTabelleName", QStringLiteral("Tabellen-Name"), m_tabelle);
    m_itemName = neu<QLineEdit>(this, "ItemName");
    m_itemName->setMaxLength(40);
    feldZeile("LabelItemName", QStringLiteral("Item-Name"), m_itemName);
    m_typ = neu<QComboBox>(this, "Typ");
    m_typ->addItems(ostraTypen());
    feldZeile("LabelTyp", QStringLiteral("Datentyp"), m_typ);
    // One validator, owned by the window, serves both length and decimals. It accepts digits only
    // and allows an empty field.
    const auto* ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    m_laenge = neu<QLineEdit>(this, "Laenge");
    m_laenge->setValidator(ziffern);
    feldZeile("LabelLaenge", QStringLiteral("Länge"), m_laenge);
    m_dezimalen = neu<QLineEdit>(this, "Dezimalen");
    m_dezimalen->setValidator(ziffern);
    feldZeile("LabelDezimalen", QStringLiteral("Dezimalen"), m_dezimalen);
    m_pmkNr = neu<QLineEdit>(this, "PMKNr");
    feldZeile("LabelPMKNr", QStringLiteral("PMK Folge-Nr."), m_pmkNr);
    m_bedingung = neu<QComboBox>(this, "Plausibilitaeten");
    // The empty first entry means no condition. Loading an unknown condition falls back to it.
    m_bedingung->addItems({QString(), QStringLiteral("NOT NULL"), QStringLiteral("UNIQUE")});
    feldZeile("LabelPlausibilitaeten", QStringLiteral("Bedingungen"), m_bedingung);
    m_reihenfolge = neu<QLineEdit>(this, "Reihenfolge");
    m_reihenfolge->setMaxLength(20);
    feldZeile("LabelReihenfolge", QStringLiteral("Reihenfolge beim Erstellen"), m_reihenfolge);

    maske->addWidget(knopf(this, "ButtonSpeichern", QStringLiteral("Speichern")), zeile, 0);
    maske->addWidget(knopf(this, "ButtonLoeschen", QStringLiteral("Löschen")), zeile++, 1);
    maske->addWidget(knopf(this, "ButtonClear", QStringLiteral("Leeren / Neuer Eintrag")), zeile++, 0);
    // Maintenance that changes the database's structure: never offered on screen.
    auto* erzeugen = knopf(this, "ButtonTabelleErzeugen", QStringLiteral("Neue Tabelle erzeugen"));
    auto* loeschen = knopf(this, "ButtonTabelleLoeschen", QStringLiteral("Alte Tabelle löschen"));
    erzeugen->hide();
    loeschen->hide();
    // The query text spans both form columns and is read-only.
    m_queryInhalt = neu<QPlainTextEdit>(this, "QueryInhalt");
    m_queryInhalt->setReadOnly(true);
    maske->addWidget(m_queryInhalt, zeile++, 0, 1, 2);

    m_grid = neu<QTableView>(this, "DBGridOstra");
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setMinimumSize(520, 300);
    m_modell = new SqlGridModell(m_grid);
    m_grid->setModel(m_modell);
    // The grid sits in column 2 and spans every row built so far, to the right of the form.
    maske->addWidget(m_grid, 0, 2, zeile, 1);

    // Each button is paired with its handler and connected in the loop below, the two hidden ones
    // included.
    const std::pair<QPushButton*, void (TOstraItem::*)()> knoepfe[] = {
        {steuerelement<QPushButton>(this, "ButtonSpeichern"), &TOstraItem::ButtonSpeichernClick},
        {steuerelement<QPushButton>(this, "ButtonLoeschen"), &TOstraItem::ButtonLoeschenClick},
        {steuerelement<QPushButton>(this, "ButtonClear"), &TOstraItem::ButtonClearClick},
        {erzeugen, &TOstraItem::ButtonTabelleErzeugenClick},
        {loeschen, &TOstraItem::ButtonTabelleLoeschenClick},
    };
    for (const auto& [button, handler] : knoepfe)
        connect(button, &QPushButton::clicked, this, handler);
    // A double click on a row copies that row into the form fields.
    connect(m_grid, &QTableView::doubleClicked, this, &TOstraItem::DBGridOstraDblClick);
    // Chosen by the user, even the table chosen already: its items anew.
    connect(m_tabelle, &QComboBox::activated, this, [this] { mitDatenbankMeldung([this] { LadeItems(); }); });
}

void TOstraItem::FormCreate()
{
    // Both connections are opened here, so FormCreate must run before the other methods reach the
    // database.
    m_datenbank.openOnFirstUse();
    m_aktuelleDatenbank.openOnFirstUse();
    mitDatenbankMeldung([this] { LadeTabellenListe(); });
    // Clearing also loads the items of whichever table stays selected after the list is refilled.
    ButtonClearClick();
}

void TOstraItem::LadeTabellenListe()
{
    // The selection is kept by its text. After the refill, a table that has disappeared leaves
    // nothing selected, because findText returns -1.
    const QString gewaehlt = gewaehlteTabelle();
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT TabelleName FROM OstraTabellen ORDER BY TabelleName ;"));
    abfrage.open();
    QStringList namen;
    while (abfrage.next())
        namen.append(abfrage.value(0).toString());
    m_tabelle->clear();
    m_tabelle->addItems(namen);
    m_tabelle->setCurrentIndex(m_tabelle->findText(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool TOstraItem::WaehleTabelle(const QString& tabelle)
{
    const int index = m_tabelle->findText(tabelle, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // setCurrentIndex does not emit activated, so selecting a table from code does not reload its
    // items.
    m_tabelle->setCurrentIndex(index);
    return index >= 0;
}

QString TOstraItem::gewaehlteTabelle() const
{
    // With no selection the name is empty, which LadeItems treats as no table and shows an empty
    // grid.
    return m_tabelle->currentIndex() < 0 ? QString() : m_tabelle->currentText();
}

void TOstraItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window-system events such as restoring a minimised window are spontaneous and do not trigger
    // a reload; only a show() from the program does.
    if (!event->spontaneous())
        mitDatenbankMeldung([this] { LadeItems(); });
}

void TOstraItem::LadeItems()
{
    const QString tabelle = gewaehlteTabelle();
    if (tabelle.isEmpty()) {
        m_modell->clear();
        return;
    }
    m_modell->lade(m_datenbank, QStringLiteral("SELECT * FROM OstraItems WHERE TabelleName = %1 ORDER BY Reihenfolge ;")
                                    .arg(sqlText(tabelle)));
    // Widths are set for at most the first eight columns. A result with fewer columns ends the
    // loop early.
    const int breiten[] = {60, 90, 90, 20, 60, 60, 50, 50};
    for (int spalte = 0; spalte < 8 && spalte < m_modell->columnCount(); ++spalte)
        m_grid->setColumnWidth(spalte, breiten[spalte]);
}

int TOstraItem::anzahlItems()
{
    // The count comes from a fresh load, so it reflects the database rather than what the grid
    // last showed. With no table selected it is 0.
    LadeItems();
    return gewaehlteTabelle().isEmpty() ? 0 : m_modell->anzahlZeilen();
}

void TOstraItem::DBGridOstraDblClick()
{
    // With no current cell the row is -1, and nothing is copied.
    const int zeile = m_grid->currentIndex().row();
    if (zeile < 0)
        return;
    const auto wert = [&](const char* spalte) { return m_modell->wert(zeile, QLatin1String(spalte)).toString(); };
    // The values first: the row belongs to the list, which may be read anew.
    const QString tabelle = wert("TabelleName");
    const QString item = wert("ItemName");
    const QString typ = wert("ItemTyp");
    const QString laenge = wert("ItemLaenge");
    const QString dezimalen = wert("Dezimalen");
    const QString pmkNr = wert("PMKNr");
    const QString bedingung = wert("Plausibilitaeten");
    const QString reihenfolge = wert("Reihenfolge");
    // Selecting the row's table here does not reload the grid, because WaehleTabelle triggers no
    // activated signal.
    WaehleTabelle(tabelle);
    m_typ->setCurrentIndex(m_typ->findText(typ, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_itemName->setText(item);
    m_laenge->setText(laenge);
    m_dezimalen->setText(dezimalen);
    m_pmkNr->setText(pmkNr);
    m_reihenfolge->setText(reihenfolge);
    // An unknown condition gives -1 from findText, which qMax turns into 0, the empty entry.
    m_bedingung->setCurrentIndex(qMax(0, m_bedingung->findText(bedingung, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

bool TOstraItem::itemVorhanden(const QString& tabelle, const QString& item)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT TabelleName FROM OstraItems WHERE TabelleName = %1 AND ItemName = %2 ;")
                    .arg(sqlText(tabelle), sqlText(item)));
    abfrage.open();
    return abfrage.next();
}

void TOstraItem::ButtonSpeichernClick()
{
    // With no type selected the type is empty. Whether that is allowed is left to PruefeOstraItem.
    OstraItemEingabe eingabe{gewaehlteTabelle(), m_typ->currentIndex() < 0 ? QString() : m_typ->currentText(),
                             m_laenge->text(), m_dezimalen->text(), m_pmkNr->text(), m_reihenfolge->text()};
    const QStringList meldungen = PruefeOstraItem(eingabe);
    // The length and decimals that PruefeOstraItem left in the input are written back to the
    // fields before any message is shown.
    m_laenge->setText(eingabe.laenge);
    m_dezimalen->setText(eingabe.dezimalen);
    for (const QString& meldung : meldungen)
        Dialoge::aktuell().fehler(meldung);
    // Every message is shown first, and any message at all stops the save.
    if (!meldungen.isEmpty())
        return;

    const QString tabelle = eingabe.tabelle;
    const QString item = m_itemName->text();
    // Checked above; decimals a type does not use may stay empty and are stored as 0.
    const QString laenge = sqlNumber(*ganzeZahl(eingabe.laenge));
    const QString dezimalen = sqlNumber(ganzeZahl(eingabe.dezimalen).value_or(0));
    const QString pmkNr = sqlNumber(*ganzeZahl(eingabe.pmkNr));
    mitDatenbankMeldung([&] {
        // Whether a row with this table and item name exists decides between UPDATE and INSERT.
        if (itemVorhanden(tabelle, item))
            m_datenbank.execute(QStringLiteral("UPDATE OstraItems SET ItemTyp = %1, Plausibilitaeten = %2, "
                                               "Reihenfolge = %3, PMKNr = %4, Dezimalen = %5, ItemLaenge = %6 "
                                               "WHERE TabelleName = %7 AND ItemName = %8 ;")
                                    .arg(sqlText(eingabe.typ), bedingungLiteral(m_bedingung->currentText()), sqlText(eingabe.reihenfolge), pmkNr,
                                         dezimalen, laenge, sqlText(tabelle), sqlText(item)));
        else
            m_datenbank.execute(QStringLiteral("INSERT INTO OstraItems (TabelleName, ItemName, ItemTyp, "
                                               "Plausibilitaeten, Reihenfolge, PMKNr, Dezimalen, ItemLaenge) "
                                               "VALUES (%1, %2, %3, %4, %5, %6, %7, %8) ;")
                                    .arg(sqlText(tabelle), sqlText(item), sqlText(eingabe.typ), bedingungLiteral(m_bedingung->currentText()),
                                         sqlText(eingabe.reihenfolge), pmkNr, dezimalen, laenge));
        // The reload sits inside the wrapper, so the grid refreshes only after the write
        // succeeded.
        LadeItems();
    });
}

void TOstraItem::ButtonLoeschenClick()
{
    const QString tabelle = gewaehlteTabelle();
    const QString item = m_itemName->text();
    // Without a table or an item name nothing is looked up or deleted.
    if (tabelle.isEmpty() || item.isEmpty())
        return;
    bool geloescht = false;
    mitDatenbankMeldung([&] {
        // If the item does not exist or the user declines, nothing is deleted and the form keeps
        // its values.
        if (!itemVorhanden(tabelle, item) ||
            !Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?")))
            return;
        m_datenbank.execute(QStringLiteral("DELETE FROM OstraItems WHERE TabelleName = %1 AND ItemName = %2 ;")
                                .arg(sqlText(tabelle), sqlText(item)));
        geloescht = true;
    });
    // The form is cleared only after a real delete. Clearing also reloads the items.
    if (geloescht)
        ButtonClearClick();
}

void TOstraItem::ButtonClearClick()
{
    m_itemName->clear();
    m_reihenfolge->clear();
    // New entries start with PMK number 0, length 40, 0 decimals and type CHAR.
    m_pmkNr->setText(QStringLiteral("0"));
    m_laenge->setText(QStringLiteral("40"));
    m_dezimalen->setText(QStringLiteral("0"));
    m_typ->setCurrentIndex(m_typ->findText(QStringLiteral("CHAR")));
    m_bedingung->setCurrentIndex(0);
    mitDatenbankMeldung([this] { LadeItems(); });
}

// Runs the operation and turns a DatabaseError into the standard dialog, returning false in that
// case. Other exceptions are not caught here.
bool mitDatenbankMeldung(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
}
