// The query window: its controls, showing it, and the rows of the criteria grid.
#include "suche/TSFSuchen.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"
#include "text/SpaltenTitel.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/RollMaske.h"
#include "ui/SqlGridModell.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// Object names matter here. verbinde finds the buttons by them, and findChild searches
// recursively, so it still finds a widget after the layout reparents it into the content widget.
template<class W>
W* neu(QWidget* eltern, const char* name)
{
    auto* widget = new W(eltern);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = neu<QLabel>(eltern, name);
    label->setText(text);
    return label;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* button = neu<QPushButton>(eltern, name);
    button->setText(text);
    return button;
}

// These connector texts are written into the grid. ersetzeVerknuepfung swaps exactly these
// strings, and baueSuchAbfrage recognises "ODER".
const QString und = QStringLiteral("UND");
const QString oder = QStringLiteral("ODER");

} // namespace

SuchAufruf SuchAufruf::schuetzen()
{
    return {QStringLiteral("Standblatt"), QStringLiteral("Schuetzen"), QString(), 0, 1, QString()};
}

SuchAufruf SuchAufruf::gruppen(const QString& maxSchuetzen, int stichNr, const QString& stichName)
{
    bool zahl = false;
    // A count that is not a whole number, such as an empty or "3a" value, gives 1.
    const int unterZeilen = maxSchuetzen.trimmed().toInt(&zahl);
    return {QStringLiteral("Gruppen"), QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzenDaten"),
            zahl ? unterZeilen : 1, stichNr, stichName};
}

SuchAufruf SuchAufruf::vereine(int stichNr, const QString& stichName)
{
    // A competition number of 0 or less becomes 1.
    return {QStringLiteral("SFVereinsWettkampf"), QStringLiteral("Vereine"), QString(), 0,
            stichNr > 0 ? stichNr : 1, stichName};
}

TSFSuchen::TSFSuchen(Database& datenbank, const SprachTabelle& sprache, const AllgEinstellungen& optionen,
                     TSFList& liste, TSFPrint& print, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbank)
    , m_sprache(sprache)
    , m_optionen(optionen)
    , m_liste(liste)
    , m_print(print)
    , m_aufruf(SuchAufruf::schuetzen())
{
    // The F1 handbook table finds this window's chapter by this name.
    setObjectName(QStringLiteral("TSFSuchen"));
    setWindowTitle(QStringLiteral("Suchabfrage"));
    baueMaske();
    verbinde();
    // F11 clears from every field.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // The window stays hidden until Oeffnen.
    hide();
}

void TSFSuchen::baueMaske()
{
    auto* inhalt = new QWidget;
    auto* maske = new QGridLayout(inhalt);

    // The field and criterion captions and the insert button's text depend on the mode.
    // SetzeSuchModusTexte fills them.
    m_labelFeld = beschriftung(this, "LabelFeldName", QString());
    m_labelKrit = beschriftung(this, "LabelSuchKrit", QString());
    // merke records the widget with text number 870 and its German default so that
    // ZeigeFelderInSpracheAn can retitle it. It returns the widget for the layout.
    m_labelWert = m_beschriftungen.merke(beschriftung(this, "LabelSuchWert", QStringLiteral("Suchwert")), 870, QStringLiteral("Suchwert"));
    m_feldName = neu<QComboBox>(this, "FeldName");
    m_suchKrit = neu<QComboBox>(this, "SuchKrit");
    m_suchWert = neu<QLineEdit>(this, "SuchWert");
    m_suchWert->setMaxLength(200);
    maske->addWidget(m_labelFeld, 0, 0);
    maske->addWidget(m_feldName, 1, 0);
    maske->addWidget(m_labelKrit, 0, 1);
    maske->addWidget(m_suchKrit, 1, 1);
    maske->addWidget(m_labelWert, 0, 2);
    maske->addWidget(m_suchWert, 1, 2);

    m_einfuegen = knopf(this, "ButtonEinfuegen", QString());
    maske->addWidget(m_einfuegen, 2, 0);
    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonUnd", QStringLiteral("Suchkriterien sind UND-verknüpft")), 871, QStringLiteral("Suchkriterien sind UND-verknüpft")), 2, 1);
    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonOder", QStringLiteral("Suchkriterien sind ODER-verknüpft")), 872, QStringLiteral("Suchkriterien sind ODER-verknüpft")), 2, 2);
    m_sortierKrit = m_beschriftungen.merke(knopf(this, "ButtonSortierKrit", QStringLiteral("Sortierkriterien anfügen")), 873, QStringLiteral("Sortierkriterien anfügen"));
    maske->addWidget(m_sortierKrit, 3, 0);

    m_grid = neu<QTableWidget>(this, "Suchkriterien");
    m_grid->setColumnCount(4);
    // The grid always has maxZeilen rows. m_anzahlZeilen counts the filled ones from the top.
    m_grid->setRowCount(maxZeilen);
    // Rows change only through the buttons, never by editing in place.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(1, 160);
    m_grid->setColumnWidth(2, 170);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Room for 16 rows of 20 pixels plus 30 for the header.
    m_grid->setMinimumSize(620, 16 * 20 + 30);
    maske->addWidget(m_grid, 4, 0, 1, 3);

    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonStarten", QStringLiteral("Suche starten und mit nachstehendem Listenformat anzeigen")), 874, QStringLiteral("Suche starten und mit nachstehendem Listenformat anzeigen")), 5, 0, 1, 2);
    m_listenFormat = neu<QComboBox>(this, "ListenFormat");
    maske->addWidget(m_listenFormat, 5, 2);
    maske->addWidget(m_beschriftungen.merke(beschriftung(this, "LabelZusatzText", QStringLiteral("Zusatztext im Kopf der Liste")), 875, QStringLiteral("Zusatztext im Kopf der Liste")), 6, 0);
    m_zusatzText = neu<QLineEdit>(this, "ListenZusatzText");
    m_zusatzText->setMaxLength(200);
    maske->addWidget(m_zusatzText, 6, 1, 1, 2);
    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonDrucken", QStringLiteral("Suche starten und alle Einträge als Etiketten drucken")), 876, QStringLiteral("Suche starten und alle Einträge als Etiketten drucken")), 7, 0, 1, 2);

    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonSpeichern", QStringLiteral("Suchabfrage speichern unter der Bezeichnung:")), 877, QStringLiteral("Suchabfrage speichern unter der Bezeichnung:")),
                     8, 0, 1, 2);
    m_abfrageName = neu<QLineEdit>(this, "AbfrageName");
    m_abfrageName->setMaxLength(80);
    maske->addWidget(m_abfrageName, 8, 2);
    maske->addWidget(m_beschriftungen.merke(beschriftung(this, "LabelAbfragen", QStringLiteral("Gespeicherte Abfragen")), 878, QStringLiteral("Gespeicherte Abfragen")), 9, 0);
    m_abfragen = neu<QTableView>(this, "DBGridAbfragen");
    m_abfragen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_abfragen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_abfragen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_abfragen->verticalHeader()->hide();
    m_abfragen->setMinimumHeight(120);
    m_abfragenModell = new SqlGridModell(m_abfragen);
    m_abfragen->setModel(m_abfragenModell);
    maske->addWidget(m_abfragen, 10, 0, 1, 3);
    maske->addWidget(m_beschriftungen.merke(beschriftung(this, "LabelDoppelklick", QStringLiteral("^  Doppelklick  ^")), 879, QStringLiteral("^  Doppelklick  ^")), 11, 0);
    maske->addWidget(m_beschriftungen.merke(knopf(this, "BUttonLoeschen", QStringLiteral("Gespeicherte Abfrage löschen")), 880, QStringLiteral("Gespeicherte Abfrage löschen")), 11, 1);
    maske->addWidget(m_beschriftungen.merke(knopf(this, "ButtonLeeren", QStringLiteral("Leeren / Neue Abfrage  F11")), 881, QStringLiteral("Leeren / Neue Abfrage  F11")), 11, 2);
    // Its opener places it; the list of stored queries may need to scroll.
    m_rollMaske = new RollMaske(this, inhalt, RollMaske::Lage::Frei);
}

void TSFSuchen::verbinde()
{
    // Each name must match the object name given in baueMaske exactly, "BUttonLoeschen" included.
    // Otherwise findChild returns null and the button is not connected.
    const std::pair<const char*, void (TSFSuchen::*)()> knoepfe[] = {
        {"ButtonEinfuegen", &TSFSuchen::ButtonEinfuegenClick},
        {"ButtonUnd", &TSFSuchen::ButtonUndClick},
        {"ButtonOder", &TSFSuchen::ButtonOderClick},
        {"ButtonSortierKrit", &TSFSuchen::ButtonSortierKritClick},
        {"ButtonStarten", &TSFSuchen::ButtonStartenClick},
        {"ButtonDrucken", &TSFSuchen::ButtonDruckenClick},
        {"ButtonSpeichern", &TSFSuchen::ButtonSpeichernClick},
        {"BUttonLoeschen", &TSFSuchen::BUttonLoeschenClick},
        {"ButtonLeeren", &TSFSuchen::ButtonLeerenClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, handler);
    // A double click loads the stored query of that row.
    connect(m_abfragen, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { AbfrageLaden(index.row()); });
}

void TSFSuchen::Oeffnen(const SuchAufruf& aufruf, const QWidget* oeffner, int abstandOben)
{
    m_aufruf = aufruf;
    // Placed at the opener's position, moved down by abstandOben pixels.
    move(oeffner->x(), oeffner->y() + abstandOben);
    // Shown again, it starts afresh for this opener.
    if (isVisible()) {
        m_rollMaske->passeFensterAn();
        FormShow();
    }
    // Brings the window to the front even when it was already open.
    show();
    raise();
    activateWindow();
}

void TSFSuchen::ZeigeFelderInSpracheAn()
{
    setWindowTitle(m_sprache.text(869, QStringLiteral("Suchabfrage")));
    m_beschriftungen.wendeAn(m_sprache);
    SetzeSuchModusTexte();
}

void TSFSuchen::showEvent(QShowEvent* event)
{
    // Texts are refreshed each time the window is shown, before FormShow fills the grid header.
    ZeigeFelderInSpracheAn();
    QWidget::showEvent(event);
    // Show events from the window system, such as restoring a minimised window, keep the current
    // criteria. Only an explicit show resets them.
    if (!event->spontaneous())
        FormShow();
}

bool TSFSuchen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Plain F11 only. Returning true keeps the key from the control that had focus.
        if (taste->key() == Qt::Key_F11 && taste->modifiers() == Qt::NoModifier) {
            ButtonLeerenClick();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TSFSuchen::FormShow()
{
    // The grid is cleared and search mode set before the database is read. The three reads share
    // one fuehreAus, so a failure in FuelleFelder skips the list formats and stored queries and
    // shows a message.
    LeereGrid();
    m_sortierKrit->show();
    SetzeSuchModus(false);
    fuehreAus([this] {
        FuelleFelder();
        FuelleListenFormate();
        LadeGespeicherteAbfragen();
    });
}

void TSFSuchen::LeereGrid()
{
    // Numbers 885 and 870 are shared with the field caption and the value label.
    m_grid->setHorizontalHeaderLabels({m_sprache.text(888, QStringLiteral("Verknüpf.")),
                                       m_sprache.text(885, QStringLiteral("Datenfeld")),
                                       m_sprache.text(889, QStringLiteral("Krit.")),
                                       m_sprache.text(870, QStringLiteral("Suchwert"))});
    for (int i = 0; i < maxZeilen; ++i)
        setzeZeile(i, {});
    m_anzahlZeilen = 0;
    m_anzahlSortierZeilen = 0;
}

void TSFSuchen::SetzeSuchModus(bool sortieren)
{
    m_sortierModus = sortieren;
    SetzeSuchModusTexte();
    // A sort row has no value, so the value label and field are hidden in sort mode.
    m_labelWert->setVisible(!sortieren);
    m_suchWert->setVisible(!sortieren);
    m_suchKrit->clear();
    // The criterion box offers either the eleven operators or the two directions, with the first
    // one selected.
    m_suchKrit->addItems(sortieren ? sortierRichtungen() : suchOperatoren());
    m_suchKrit->setCurrentIndex(0);
}

void TSFSuchen::SetzeSuchModusTexte()
{
    const bool sortieren = m_sortierModus;
    m_einfuegen->setText(sortieren ? m_sprache.text(882, QStringLiteral("Sortierkriterium anfügen"))
                                   : m_sprache.text(883, QStringLiteral("Suchkriterium einfügen in Suchabfrage")));
    m_labelFeld->setText(sortieren ? m_sprache.text(884, QStringLiteral("Sortiere nach Feld"))
                                   : m_sprache.text(885, QStringLiteral("Datenfeld")));
    m_labelKrit->setText(sortieren ? m_sprache.text(886, QStringLiteral("Auf-/Absteigend"))
                                   : m_sprache.text(887, QStringLiteral("Suchkriterium")));
}

void TSFSuchen::FuelleFelder()
{
    m_feldName->clear();
    m_feldArten.clear();
    m_feldTitel.clear();
    // A competition's columns are named by the competition's name.
    QHash<int, QString> stichNamen;
    SqlQuery stiche(m_datenbank);
    stiche.add(QStringLiteral("SELECT StichNr, StichName FROM StichDefinitionen ;"));
    stiche.open();
    while (stiche.next())
        stichNamen.insert(stiche.value(0).toInt(), stiche.value(1).toString());

    SqlQuery abfrage(m_datenbank);
    // The mask name goes in only as a quoted literal.
    abfrage.add(QStringLiteral("SELECT * FROM OstraItems WHERE TabelleName = ") + sqlText(m_aufruf.suchMaske) +
                QStringLiteral(" ORDER BY ItemName ;"));
    abfrage.open();
    QStringList felder;
    while (abfrage.next()) {
        // The trimmed name is the key for the field's kind and title, and it is the value later
        // stored in the grid.
        const QString feld = abfrage.value(QStringLiteral("ItemName")).toString().trimmed();
        felder.append(feld);
        m_feldArten.insert(feld, feldArtVonTyp(abfrage.value(QStringLiteral("ItemTyp")).toString()));
        m_feldTitel.insert(feld, FeldTitel(feld, &m_sprache, stichNamen));
    }
    // In the order of the names the operator reads, in the festival's language.
    QCollator ordnung(QLocale(m_sprache.sprachCode() == 2   ? QLocale::French
                              : m_sprache.sprachCode() == 3 ? QLocale::Italian
                                                            : QLocale::German));
    ordnung.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps the dictionary's ItemName order among fields with equal titles.
    std::stable_sort(felder.begin(), felder.end(), [&](const QString& a, const QString& b) {
        return ordnung.compare(m_feldTitel.value(a), m_feldTitel.value(b)) < 0;
    });
    for (const QString& feld : std::as_const(felder))
        m_feldName->addItem(m_feldTitel.value(feld), feld);
    // With no fields, nothing is selected and ButtonEinfuegenClick refuses to insert a row.
    m_feldName->setCurrentIndex(m_feldName->count() > 0 ? 0 : -1);
}

void TSFSuchen::FuelleListenFormate()
{
    m_listenFormat->clear();
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM ListDefinitionen WHERE MaskenName = ") + sqlText(m_aufruf.listenMaske) +
                QStringLiteral(" ORDER BY FormatName ;"));
    abfrage.open();
    while (abfrage.next())
        m_listenFormat->addItem(abfrage.value(QStringLiteral("FormatName")).toString());
    QStringList formate;
    // The names are read back from the box so that the suggested index matches its items.
    for (int i = 0; i < m_listenFormat->count(); ++i)
        formate.append(m_listenFormat->itemText(i));
    // -1 when there are no formats, leaving nothing selected.
    m_listenFormat->setCurrentIndex(vorgeschlagenesListenFormat(formate, m_optionen.issfModus, m_aufruf.stichNr));
}

SuchKriterium TSFSuchen::zeile(int index) const
{
    const auto zelle = [this, index](int spalte) {
        const QTableWidgetItem* item = m_grid->item(index, spalte);
        return item ? item->text() : QString();
    };
    // The field's own name, which the statement and a saved query hold, beside its title.
    const QTableWidgetItem* feld = m_grid->item(index, 1);
    // The field name comes from the item's user data, not the title shown.
    return {zelle(0), feld ? feld->data(Qt::UserRole).toString() : QString(), zelle(2), zelle(3)};
}

void TSFSuchen::setzeZeile(int index, const SuchKriterium& zeile)
{
    // A field without a known title, such as the empty name of a cleared row, is shown as its
    // name.
    const QString zellen[] = {zeile.verknuepfung, m_feldTitel.value(zeile.datenFeld, zeile.datenFeld), zeile.kriterium,
                              zeile.suchWert};
    for (int spalte = 0; spalte < 4; ++spalte)
        m_grid->setItem(index, spalte, new QTableWidgetItem(zellen[spalte]));
    m_grid->item(index, 1)->setData(Qt::UserRole, zeile.datenFeld);
}

QList<SuchKriterium> TSFSuchen::kriterien() const
{
    // Search rows come first, then sort rows, because ButtonEinfuegenClick keeps them in that
    // order.
    QList<SuchKriterium> zeilen;
    for (int i = 0; i < m_anzahlZeilen; ++i)
        zeilen.append(zeile(i));
    return zeilen;
}

QStringList TSFSuchen::DatenAbfrage(SuchZiel ziel) const
{
    // Throws SuchFehler as baueSuchAbfrage does. Run inside fuehreAus, that becomes a message.
    return baueSuchAbfrage(m_aufruf.suchMaske, kriterien(), m_feldArten, ziel);
}

void TSFSuchen::ButtonEinfuegenClick()
{
    // A full grid ignores further rows without a message.
    if (m_anzahlZeilen >= maxZeilen)
        return;
    if (m_feldName->currentIndex() < 0 || m_suchKrit->currentIndex() < 0) {
        Dialoge::aktuell().fehler(QStringLiteral("Eingabe des Kriteriums ist unvollständig"));
        return;
    }
    if (m_sortierModus) {
        // Sort rows are numbered "Sortiere 1.", "Sortiere 2." and so on, and always appended at
        // the end.
        ++m_anzahlSortierZeilen;
        setzeZeile(m_anzahlZeilen, {QStringLiteral("Sortiere %1.").arg(m_anzahlSortierZeilen),
                                    m_feldName->currentData().toString(), m_suchKrit->currentText(), QString()});
        ++m_anzahlZeilen;
        return;
    }
    // Search rows stand before the sort rows: a loaded query's sort rows move down.
    const int neueZeile = m_anzahlZeilen - m_anzahlSortierZeilen;
    for (int i = m_anzahlZeilen; i > neueZeile; --i)
        setzeZeile(i, zeile(i - 1));
    QString verknuepfung;
    // The first search row has no connector and the second gets UND. Each later row copies the one
    // above, so all connectors stay alike.
    if (neueZeile == 1)
        verknuepfung = und;
    else if (neueZeile > 1)
        verknuepfung = zeile(neueZeile - 1).verknuepfung;
    setzeZeile(neueZeile,
               {verknuepfung, m_feldName->currentData().toString(), m_suchKrit->currentText(), m_suchWert->text()});
    ++m_anzahlZeilen;
}

void TSFSuchen::ersetzeVerknuepfung(const QString& alt, const QString& neu)
{
    // Row 0 has no connector, and sort rows keep their "Sortiere" text.
    const int suchZeilen = m_anzahlZeilen - m_anzahlSortierZeilen;
    if (suchZeilen < 2)
        return;
    for (int i = 1; i < suchZeilen; ++i) {
        SuchKriterium z = zeile(i);
        if (z.verknuepfung == alt) {
            z.verknuepfung = neu;
            setzeZeile(i, z);
        }
    }
}

void TSFSuchen::ButtonUndClick()
{
    ersetzeVerknuepfung(oder, und);
}

void TSFSuchen::ButtonOderClick()
{
    ersetzeVerknuepfung(und, oder);
}

void TSFSuchen::ButtonSortierKritClick()
{
    SetzeSuchModus(true);
    m_sortierKrit->hide();
}

void TSFSuchen::ButtonLeerenClick()
{
    LeereGrid();
    // Unlike FormShow, this leaves no field and no list format selected.
    m_feldName->setCurrentIndex(-1);
    m_suchKrit->setCurrentIndex(0);
    m_suchWert->clear();
    m_listenFormat->setCurrentIndex(-1);
    m_zusatzText->clear();
    m_abfrageName->clear();
}

// Database errors and search errors become a message and false. Any other exception propagates to
// the caller.
bool TSFSuchen::fuehreAus(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    } catch (const SuchFehler& fehler) {
        Dialoge::aktuell().fehler(fehler.meldung());
    }
    return false;
}
