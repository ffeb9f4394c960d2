/*
 * Provides a generic editor window for one table. Subclasses build the mask on the left with
 * textZeile and memoZeile and link each control to a column with binde. The grid on the right
 * lists the rows, and a double-click copies a row into the mask through ladeWerte and zeigeWert.
 * Saving reads the mask through leseWerte, where the first bad field stops everything. It then
 * builds an update-or-insert statement, or an insert or update chosen by an existence query.
 * Virtual hooks such as DatenOk, PasseWerteAn, SpeichernBestaetigt, VorSpeicherAnweisungen,
 * LoeschenErlaubt and LoeschAnweisungen extend each step. m_bindungen is the state that all these
 * paths share. FormCreate must run once the mask is built. Database errors are shown through
 * Dialoge and never passed on.
 */
#include "EditorFenster.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/LeseListe.h"
#include "ui/RollMaske.h"
#include "ui/SprachAnwendung.h"
#include "text/SpaltenTitel.h"
#include "ui/SqlGridModell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include <QLabel>

#include <algorithm>

namespace {

// The label left of a field in a grid of the mask, as the operator reads it in
// the language shown; empty where the field has none.
QString beschriftungLinks(const QLayout* layout, const QWidget* feld)
{
    // A control whose parent has no layout, or a widget item without a layout, ends the search
    // here with an empty result.
    if (!layout)
        return {};
    // For a field at row 2, column 1, the label is the QLabel at row 2, column 0; a field in
    // column 0 has no label.
    if (const auto* raster = qobject_cast<const QGridLayout*>(layout); raster && raster->indexOf(feld) >= 0) {
        int zeile = 0;
        int spalte = 0;
        int zeilen = 0;
        int spalten = 0;
        raster->getItemPosition(raster->indexOf(feld), &zeile, &spalte, &zeilen, &spalten);
        const QLayoutItem* links = spalte > 0 ? raster->itemAtPosition(zeile, spalte - 1) : nullptr;
        const auto* label = links ? qobject_cast<const QLabel*>(links->widget()) : nullptr;
        return label ? label->text().trimmed() : QString();
    }
    // Otherwise nested layouts are searched depth-first, and the first label found wins.
    for (int i = 0; i < layout->count(); ++i)
        if (const QString text = beschriftungLinks(layout->itemAt(i)->layout(), feld); !text.isEmpty())
            return text;
    return {};
}

} // namespace

// With Qt::Window the editor is a separate top-level window, but it is still owned and destroyed
// by the main window.
EditorFenster::EditorFenster(const char* name, const QString& titel, EditorTabelle tabelle,
                             const QString& datenbankName, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_tabelle(std::move(tabelle))
    , m_datenbank(datenbankName)
    , m_titel(titel)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(titel);

    auto* links = new QVBoxLayout;
    m_maske = new QGridLayout;
    links->addLayout(m_maske);
    auto* knoepfe = new QHBoxLayout;
    auto* speichern = knopf(this, "ButtonSpeichern", QStringLiteral("Speichern"));
    auto* loeschen = knopf(this, "ButtonLoeschen", QStringLiteral("Löschen"));
    auto* clear = knopf(this, "ButtonClear", QStringLiteral("Leeren / Neuer Eintrag"));
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(loeschen);
    knoepfe->addWidget(clear);
    knoepfe->addStretch();
    links->addLayout(knoepfe);
    links->addStretch();

    auto* hinweise = new QVBoxLayout;
    hinweise->addWidget(beschriftung(this, "LabelMausklick", QStringLiteral("Eintrag auswählen ==>")));
    hinweise->addWidget(beschriftung(this, "LabelDoppelklick", QStringLiteral("(Doppelklick)")));
    hinweise->addStretch();

    m_grid = neu<QTableView>(this, "DBGridSF");
    // Rows are read-only and selected whole, one at a time, so a double-click always refers to
    // exactly one row.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->verticalHeader()->hide();
    // The model is a child of the grid and is deleted with it.
    m_modell = new SqlGridModell(m_grid);
    m_grid->setModel(m_modell);
    erlaubeSortieren(m_grid);

    auto* inhalt = new QWidget;
    auto* haupt = new QHBoxLayout(inhalt);
    haupt->addLayout(links, 3);
    haupt->addLayout(hinweise);
    haupt->addWidget(m_grid, 4);
    // A long mask (a format element's) is taller than a laptop's screen.
    new RollMaske(this, inhalt, RollMaske::Lage::Frei);

    // Only a double-click loads a row; a single click just selects it.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &EditorFenster::DBGridSFDblClick);
    connect(speichern, &QPushButton::clicked, this, &EditorFenster::ButtonSpeichernClick);
    connect(loeschen, &QPushButton::clicked, this, &EditorFenster::ButtonLoeschenClick);
    connect(clear, &QPushButton::clicked, this, &EditorFenster::ButtonClearClick);
}

EditorFenster::~EditorFenster()
{
    // The grid's query ends before the connection it runs on.
    m_modell->clear();
}

void EditorFenster::FormCreate()
{
    // The keys work whichever control has the focus.
    installEventFilter(this);
    // Only the children that exist now get the filter, so FormCreate must come after the mask is
    // built.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    m_datenbank.openOnFirstUse();
    try {
        // Before the defaults: a pick list's default is its first item.
        FuelleAuswahllisten();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // The defaults are set even when filling the lists failed.
    setzeLeerwerte();
}

void EditorFenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows that come from outside the application, such as restoring a minimised window, do not
    // reload the data.
    if (!event->spontaneous())
        FormShow();
}

void EditorFenster::InitDaten()
{
    // The lists are filled before the grid, and GridGeladen runs last; the first database error
    // skips the remaining steps.
    try {
        FuelleAuswahllisten();
        ladeGrid();
        GridGeladen();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void EditorFenster::zeigeVorne()
{
    // show() on a visible window sends no show event, so the refresh is called directly.
    if (isVisible())
        FormShow();
    else
        show();
    raise();
    activateWindow();
}

QStringList EditorFenster::GridAbfrage() const
{
    return gridAbfrage(m_tabelle);
}

void EditorFenster::ladeGrid()
{
    m_modell->lade(m_datenbank, GridAbfrage().join(QLatin1Char('\n')));
    // Widths are applied by position; columns past the end of m_spaltenBreiten keep their default
    // width.
    for (int spalte = 0; spalte < m_spaltenBreiten.size(); ++spalte)
        m_grid->setColumnWidth(spalte, m_spaltenBreiten.at(spalte));
    const QSqlRecord spalten = m_modell->record();
    for (int spalte = 0; spalte < spalten.count(); ++spalte)
        m_grid->setColumnHidden(spalte, m_versteckteSpalten.contains(spalten.fieldName(spalte), Qt::CaseInsensitive));
    // Columns the shared titles do not know are titled as the mask labels their field.
    for (int spalte = 0; spalte < spalten.count(); ++spalte) {
        const QString name = spalten.fieldName(spalte);
        // SpaltenTitel returns the name unchanged when it has no title for it, and only those
        // columns are renamed here.
        if (SpaltenTitel(name) != name)
            continue;
        for (const EditorFeld& feld : m_tabelle.felder) {
            if (feld.spalte.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const auto* box = qobject_cast<const QAbstractButton*>(m_bindungen.value(feld.spalte).control);
            // A yes/no field bound to a button takes the button's text as its title; every other
            // field takes its bezeichnung.
            m_modell->setHeaderData(spalte, Qt::Horizontal,
                                    feld.art == FeldArt::JaNein && box ? box->text() : feld.bezeichnung);
        }
    }
}

void EditorFenster::DBGridSFDblClick()
{
    // With no current row the index is -1 and nothing is loaded.
    const int zeile = m_grid->currentIndex().row();
    if (zeile < 0)
        return;
    const QSqlRecord satz = m_modell->record(zeile);
    Zeile werte;
    for (int spalte = 0; spalte < satz.count(); ++spalte)
        werte.insert(satz.fieldName(spalte).toUpper(), satz.value(spalte));
    ladeWerte(werte);
}

void EditorFenster::ButtonSpeichernClick()
{
    // The order is check, read, adjust, confirm, then write; a No at confirmation returns without
    // reloading the grid.
    if (!DatenOk())
        return;
    std::optional<Werte> werte = leseWerte(false);
    if (!werte)
        return;
    PasseWerteAn(*werte);
    try {
        if (!SpeichernBestaetigt(*werte))
            return;
        QStringList anweisung;
        // UpdateOrInsert needs a single statement; any other table first asks whether the key
        // exists, then inserts or updates.
        if (m_tabelle.speicherart == Speicherart::UpdateOrInsert)
            anweisung = updateOrInsertAnweisung(m_tabelle, *werte);
        else if (!hatZeile(existenzAbfrage(m_tabelle, *werte)))
            anweisung = einfuegeAnweisung(m_tabelle, *werte);
        else
            anweisung = aenderungsAnweisung(m_tabelle, *werte);
        const QList<QStringList> vorher = VorSpeicherAnweisungen(*werte);
        // Without statements that must run first, the single statement runs alone; otherwise each
        // statement is joined into one string and all are handed to executeAll together.
        if (vorher.isEmpty()) {
            if (!anweisung.isEmpty())
                fuehreAus(anweisung);
        } else {
            QStringList alle;
            for (const QStringList& teil : vorher)
                alle.append(teil.join(QLatin1Char('\n')));
            if (!anweisung.isEmpty())
                alle.append(anweisung.join(QLatin1Char('\n')));
            m_datenbank.executeAll(alle);
        }
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // The lists and the grid are reloaded after both success and a database error, and the mask
    // keeps what was typed.
    InitDaten();
}

void EditorFenster::ButtonLoeschenClick()
{
    // When any key field is blank, the delete does nothing, without a message.
    for (const QString& spalte : m_tabelle.schluesselSpalten())
        if (eingabe(m_bindungen.value(spalte).control).trimmed().isEmpty())
            return;
    // The hook may change the key controls before they are read.
    NormiereLoeschSchluessel();
    const std::optional<Werte> schluessel = leseWerte(true);
    if (!schluessel)
        return;
    try {
        // A key with no row, a hook's refusal, or a No to the question ends the delete without a
        // change.
        if (!hatZeile(existenzAbfrage(m_tabelle, *schluessel)) || !LoeschenErlaubt(*schluessel)
            || !Dialoge::aktuell().frage(LoeschFrage()))
            return;
        // A row and what belongs to it go together or not at all.
        QStringList anweisungen;
        for (const QStringList& anweisung : LoeschAnweisungen(*schluessel))
            anweisungen.append(anweisung.join(QLatin1Char('\n')));
        m_datenbank.executeAll(anweisungen);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        // After a failure the grid is refreshed but the mask is kept, so the operator can see what
        // was meant.
        InitDaten();
        return;
    }
    // A successful delete clears the mask and reloads everything.
    ButtonClearClick();
}

QString EditorFenster::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?");
}

QList<QStringList> EditorFenster::LoeschAnweisungen(const Werte& schluessel) const
{
    // By default the delete is the single DELETE of the table definition; subclasses add
    // statements for dependent rows.
    return {loeschAnweisung(m_tabelle, schluessel)};
}

void EditorFenster::ButtonClearClick()
{
    setzeLeerwerte();
    InitDaten();
}

void EditorFenster::setzeLeerwerte()
{
    for (const EditorFeld& feld : m_tabelle.felder) {
        const Bindung bindung = m_bindungen.value(feld.spalte);
        // A binding with a null empty value leaves its control as it is.
        if (bindung.leerWert.isNull())
            continue;
        if (auto* text = qobject_cast<QLineEdit*>(bindung.control))
            text->setText(bindung.leerWert.toString());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(bindung.control))
            memo->setPlainText(bindung.leerWert.toString());
        else if (auto* box = qobject_cast<QCheckBox*>(bindung.control))
            box->setChecked(bindung.leerWert.toBool());
        else if (auto* liste = qobject_cast<QComboBox*>(bindung.control))
            liste->setCurrentIndex(liste->count() > 0 ? bindung.leerWert.toInt() : -1);
    }
    SetzeEigeneLeerwerte();
}

void EditorFenster::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    // The pairs link a language-table entry to the objectName of a common control; the subclass
    // hook then handles its own controls.
    wendeSpracheAn(this, sprache,
                   {{481, "ButtonLoeschen"},
                    {453, "ButtonSpeichern"},
                    {321, "ButtonClear"},
                    {520, "LabelMausklick"},
                    {536, "LabelDoppelklick"}});
    ZeigeEigeneFelderInSpracheAn(sprache);
}

void EditorFenster::zeigeTitel(const SprachTabelle& sprache, int eintrag)
{
    // The title given at construction is the fallback when the language table has no text for the
    // entry.
    setWindowTitle(sprache.text(eintrag, m_titel));
}

QLineEdit* EditorFenster::textZeile(const char* labelName, const QString& label, const char* name)
{
    // rowCount() is the next free row, so each call appends one line with the label in column 0
    // and the field in column 1.
    const int zeile = m_maske->rowCount();
    m_maske->addWidget(beschriftung(this, labelName, label), zeile, 0);
    auto* feld = neu<QLineEdit>(this, name);
    m_maske->addWidget(feld, zeile, 1);
    return feld;
}

QPlainTextEdit* EditorFenster::memoZeile(const char* labelName, const QString& label, const char* name)
{
    const int zeile = m_maske->rowCount();
    m_maske->addWidget(beschriftung(this, labelName, label), zeile, 0, Qt::AlignTop);
    auto* feld = neu<QPlainTextEdit>(this, name);
    // Tab moves the focus on instead of typing a tab character into the text.
    feld->setTabChangesFocus(true);
    m_maske->addWidget(feld, zeile, 1);
    return feld;
}

void EditorFenster::nurZiffern(QLineEdit* feld)
{
    static const QRegularExpression ziffern(QStringLiteral("[0-9]*"));
    // The validator allows digits only, including an empty field, but no sign or decimal point;
    // the field owns it.
    feld->setValidator(new QRegularExpressionValidator(ziffern, feld));
}

void EditorFenster::binde(QWidget* control, const QString& spalte, const QVariant& leerWert)
{
    const EditorFeld* feld = m_tabelle.feld(spalte);
    // The column must be one of the table's fields; binde reads the field's length right after
    // this.
    Q_ASSERT_X(feld, "EditorFenster::binde", qPrintable(spalte));
    // A positive field length limits typing to what the column can hold.
    if (auto* text = qobject_cast<QLineEdit*>(control); text && feld->laenge > 0)
        text->setMaxLength(feld->laenge);
    // Binding the same column again replaces the earlier control.
    m_bindungen.insert(spalte, {control, leerWert});
}

QString EditorFenster::eingabe(const QWidget* control)
{
    if (const auto* text = qobject_cast<const QLineEdit*>(control))
        return text->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    // A check box reads as "1" or "0", the form sqlWertAusEingabe receives.
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* liste = qobject_cast<const QComboBox*>(control))
        return liste->currentIndex() >= 0 ? liste->currentText() : QString();
    return {};
}

QString EditorFenster::eingabe(const char* name) const
{
    return eingabe(steuerelement<QWidget>(this, name));
}

void EditorFenster::setzeText(const char* name, const QString& text)
{
    steuerelement<QLineEdit>(this, name)->setText(text);
}

void EditorFenster::waehle(const char* name, const QString& eintrag)
{
    auto* liste = steuerelement<QComboBox>(this, name);
    // Text that is not in the list gives -1, which clears the selection.
    liste->setCurrentIndex(liste->findText(eintrag, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::optional<Werte> EditorFenster::leseWerte(bool nurSchluessel)
{
    Werte werte;
    for (const EditorFeld& feld : m_tabelle.felder) {
        if (nurSchluessel && !feld.schluessel)
            continue;
        QWidget* control = m_bindungen.value(feld.spalte).control;
        // A message names the field as its label does, in the language shown.
        EditorFeld benannt = feld;
        // The label is taken from the layout of the control's parent, so the control must sit in a
        // window with a layout.
        if (const QString label = beschriftungLinks(control->parentWidget()->layout(), control); !label.isEmpty())
            benannt.bezeichnung = label;
        try {
            werte.insert(feld.spalte, sqlWertAusEingabe(benannt, eingabe(control)));
        } catch (const EingabeFehler& fehlerhaft) {
            fehler(fehlerhaft.meldung(), control->objectName());
            // The first field that fails shows its message, gets the focus and stops the reading;
            // later fields are not checked.
            return std::nullopt;
        }
    }
    return werte;
}

EditorFenster::Zeile EditorFenster::aktuelleZeile(const SqlQuery& abfrage)
{
    const QStringList namen = abfrage.columnNames();
    Zeile zeile;
    // Names are upper-cased in the same way as in DBGridSFDblClick, so both kinds of row feed
    // ladeWerte alike.
    for (int spalte = 0; spalte < namen.size(); ++spalte)
        zeile.insert(namen.at(spalte).toUpper(), abfrage.value(spalte));
    return zeile;
}

void EditorFenster::ladeWerte(const Zeile& zeile, const QStringList& ausser)
{
    // In the order of the table, so that a pick list that depends on another
    // is refilled before its own value is selected.
    for (const EditorFeld& feld : m_tabelle.felder) {
        const auto wert = zeile.constFind(feld.spalte.toUpper());
        // Columns that are missing from the row or named in ausser keep their current contents.
        if (wert != zeile.cend() && !ausser.contains(feld.spalte))
            zeigeWert(m_bindungen.value(feld.spalte).control, feld, *wert);
    }
}

void EditorFenster::zeigeWert(QWidget* control, const EditorFeld& feld, const QVariant& wert)
{
    if (auto* text = qobject_cast<QLineEdit*>(control))
        text->setText(anzeigeText(feld, wert));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(anzeigeText(feld, wert));
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(!wert.isNull() && wert.toInt() == 1);
    else if (auto* liste = qobject_cast<QComboBox*>(control))
        liste->setCurrentIndex(liste->findText(wert.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QStringList EditorFenster::spaltenWerte(const QString& sql, const QString& spalte)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.add(sql);
    abfrage.open();
    const QStringList namen = abfrage.columnNames();
    // The column is found by its name, ignoring case, so "waffenname" matches WAFFENNAME.
    const auto gesucht = std::find_if(namen.cbegin(), namen.cend(), [&spalte](const QString& name) {
        return name.compare(spalte, Qt::CaseInsensitive) == 0;
    });
    if (gesucht == namen.cend())
        throw DatabaseError(QStringLiteral("Unbekanntes Feld: %1").arg(spalte), sql);
    const int index = int(gesucht - namen.cbegin());
    QStringList werte;
    while (abfrage.next())
        werte.append(abfrage.value(index).toString());
    return werte;
}

void EditorFenster::fuelleAuswahl(QComboBox* box, const QStringList& eintraege)
{
    // The current text is kept so that the same entry can be selected again after the refill.
    const QString gewaehlt = eingabe(box);
    {
        // Signals are blocked while the list is cleared and refilled, so dependent lists do not
        // react to the empty state in between.
        const QSignalBlocker still(box);
        box->clear();
        box->addItems(eintraege);
        // If "A" was selected and the new items hold "A", it stays selected; if not, the index
        // becomes -1.
        box->setCurrentIndex(gewaehlt.isEmpty() ? -1 : box->findText(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // A selection the new items no longer hold is a change that dependent lists must follow.
    if (eingabe(box) != gewaehlt)
        emit box->currentIndexChanged(box->currentIndex());
}

void EditorFenster::fuelleAuswahlWennZeilen(QComboBox* box, const QString& sql, const QString& spalte)
{
    const QStringList eintraege = spaltenWerte(sql, spalte);
    // A query without rows leaves the list and its selection as they were.
    if (!eintraege.isEmpty())
        fuelleAuswahl(box, eintraege);
}

QStringList EditorFenster::waffenDerDistanz(const QString& distanz)
{
    // An empty distance returns an empty list without querying the database.
    if (distanz.isEmpty())
        return {};
    return spaltenWerte(
        QStringLiteral("SELECT WaffenName FROM WaffenArten WHERE Distanz = %1 ORDER BY WaffenName ;").arg(sqlText(distanz)),
        QStringLiteral("WaffenName"));
}

bool EditorFenster::fehler(const QString& text, const QString& feldName)
{
    Dialoge::aktuell().fehler(text);
    if (auto* control = findChild<QWidget*>(feldName))
        control->setFocus();
    // Returns false so that a check can end with return fehler(...); feldName is an objectName
    // like those in Pruefergebnis::feld.
    return false;
}

bool EditorFenster::hatZeile(const QStringList& abfrage)
{
    SqlQuery query(m_datenbank);
    // The query's lines are replaced by the given ones, and the result is true when the first row
    // exists.
    query.lines() = abfrage;
    query.open();
    return query.next();
}

void EditorFenster::fuehreAus(const QStringList& anweisung)
{
    SqlQuery query(m_datenbank);
    query.lines() = anweisung;
    query.execute();
}

bool EditorFenster::eventFilter(QObject* objekt, QEvent* event)
{
    // Only key releases are handled; a key that FeldKeyUp handles is consumed and goes no further.
    if (event->type() == QEvent::KeyRelease && FeldKeyUp(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(objekt, event);
}

bool EditorFenster::FeldKeyUp(QKeyEvent* taste)
{
    constexpr auto umschalter = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Auto-repeat and any Shift, Ctrl or Alt combination are ignored, so only a plain F5 saves and
    // a plain F11 clears.
    if (taste->isAutoRepeat() || (taste->modifiers() & umschalter))
        return false;
    if (taste->key() == Qt::Key_F5) {
        ButtonSpeichernClick();
        return true;
    }
    if (taste->key() == Qt::Key_F11) {
        ButtonClearClick();
        return true;
    }
    return false;
}
