// The part of a result window that does not depend on its competition mode:
// building blocks of the mask, the pick list of doubles, the award choice,
// the function keys, the field search and deleting a double.
#include "resultate/ErgebnisFenster.h"

#include "gruppen/GruppenAnbindung.h"
#include "resultate/StichSuche.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelSpeicher.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/DoppelVerwaltung.h"
#include "regeln/Kranz.h"
#include "regeln/KranzAbfragen.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/FensterLage.h"
#include "ui/MaskenBausteine.h"
#include "ui/SprachAnwendung.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <tuple>

namespace {

// The choice buttons by the number of their choice.
const char* const auszeichnungsWahl[] = {"RadioKK", "RadioKranz", "RadioNatural", nullptr, "RadioNichts"};

} // namespace

// Parented to the shooters' mask as a Qt::Tool window, so it floats as a window of its own that
// the mask owns; the kept reference is that same parent.
ErgebnisFenster::ErgebnisFenster(TSFSchuetzen& schuetzen, const char* name)
    : QWidget(&schuetzen, Qt::Tool)
    , m_schuetzen(schuetzen)
{
    setObjectName(QLatin1String(name));
    // The tool window paints its own background instead of showing what lies beneath it.
    setAutoFillBackground(true);
}

// Building

QLabel* ErgebnisFenster::beschriftung(const char* name, const QString& text, int x, int y, int breite)
{
    // Every caption is 16 pixels high; only position, text and width vary by call.
    return mitText<QLabel>(this, name, text, x, y, breite, 16);
}

QLabel* ErgebnisFenster::baueDoppelHinweis(int x, int breite)
{
    // Its built-in text takes three lines: in a smaller print they fit.
    QLabel* hinweis = beschriftung("LabelND", QStringLiteral("Mehrere Doppel möglich (neues Doppel: F7)"), x, 1, breite);
    // With wrapping on, the fixed 33 pixels bound the label, so a longer caption from the language
    // table cannot grow into the fields below.
    hinweis->setWordWrap(true);
    hinweis->setFixedHeight(33);
    QFont klein = hinweis->font();
    klein.setPointSize(7);
    hinweis->setFont(klein);
    return hinweis;
}

QLineEdit* ErgebnisFenster::eingabe(const char* name, int x, int y, int breite, bool nurLesen)
{
    // Input fields are 20 pixels high; the free function of the same name places them, hence the
    // global qualifier.
    return ::eingabe(this, name, x, y, breite, 20, nurLesen);
}

QTableWidget* ErgebnisFenster::baueRaster(const char* name, int x, int y, int breite, int hoehe, int spalten)
{
    auto* grid = platziere<QTableWidget>(this, name, x, y, breite, hoehe);
    grid->setColumnCount(spalten);
    // Row numbers come from column 0 (see nummeriere), so Qt's own row header is hidden; every row
    // is 18 pixels.
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    return grid;
}

QTableWidget* ErgebnisFenster::bauePickliste(int x, int y, int breite, int hoehe, int breiteNr, int breiteResultat)
{
    // pickliste() finds the list again by the object name DBGridSF4, so that name must stay as it
    // is.
    QTableWidget* liste = baueRaster("DBGridSF4", x, y, breite, hoehe, 2);
    liste->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Res.")});
    liste->setColumnWidth(0, breiteNr);
    liste->setColumnWidth(1, breiteResultat);
    // Read-only, with whole-row single selection: a double is chosen by its row, and a
    // double-click loads it (verbindeSteuerelemente).
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    return liste;
}

void ErgebnisFenster::nummeriere(QTableWidget* grid, int zeilen)
{
    // A negative count gives zero rows; setting the count first drops any rows beyond it together
    // with their items.
    grid->setRowCount(std::max(zeilen, 0));
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        // Right-justified to width 3, so row index 6 shows "  7".
        auto* nummer = new QTableWidgetItem(QString::number(zeile + 1).rightJustified(3));
        // Enabled only, neither selectable nor editable, so the number column cannot be changed.
        nummer->setFlags(Qt::ItemIsEnabled);
        nummer->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(zeile, 0, nummer);
        for (int spalte = 1; spalte < grid->columnCount(); ++spalte) {
            auto* zelle = new QTableWidgetItem;
            // Column 1 keeps the default flags and stays editable for the shot value; every later
            // column loses editing.
            if (spalte > 1)
                zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(zeile, spalte, zelle);
        }
    }
}

// Must run after the concrete window has built its controls: buttons are looked up by name, and
// the filter reaches only the children that exist at that point.
void ErgebnisFenster::verbindeSteuerelemente()
{
    connect(control<QPushButton>("ButtonLoeschen"), &QPushButton::clicked, this, [this] { ButtonLoeschenClick(); });
    connect(control<QPushButton>("ButtonGruppen"), &QPushButton::clicked, this, &ErgebnisFenster::ButtonGruppenClick);
    connect(control<QPushButton>("ButtonEinzelRangliste"), &QPushButton::clicked, this,
            [this] { ButtonEinzelRanglisteClick(); });
    // A double-click loads the chosen double only when the mask allows replacing what is typed;
    // otherwise it does nothing.
    connect(pickliste(), &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_schuetzen.DarfEingabeErsetzen())
            DBGridSF4DblClick();
    });
    // Key events of every focusable child that is not a window of its own pass through this
    // window's event filter, whichever field has the focus.
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->isWindow() && widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
}

// Configuration

void ErgebnisFenster::zeige(std::initializer_list<const char*> namen, bool sichtbar)
{
    // Each name must be the object name of a child that exists.
    for (const char* name : namen)
        control<QWidget>(name)->setVisible(sichtbar);
}

void ErgebnisFenster::UebernimmAuszeichnungen(const StichDefinition& definition)
{
    // The payout field and its two captions show only when the competition pays out by result.
    zeige({"Auszahlung", "LabelAuszahlung", "LabelFrAuszahlung"}, definition.auszahlungNachRes);
    m_gabeName = definition.gabeName;
    m_gabeVorhanden = definition.gabeVorhanden;
    m_kranzVorhanden = definition.kranzVorhanden;
    m_karteVorhanden = definition.karteVorhanden;
    zeige({"RadioKranz"}, m_kranzVorhanden);
    zeige({"RadioNatural"}, m_gabeVorhanden);
    // The gift button carries the gift's name as its caption, which ZeigeKranz reads back for the
    // award code.
    control<QRadioButton>("RadioNatural")->setText(m_gabeName);
}

void ErgebnisFenster::FuelleWaffen(bool leereWahl)
{
    QComboBox* waffen = waffe();
    // Emptied first, so an empty distance leaves an empty box.
    waffen->clear();
    if (!distanz().isEmpty()) {
        SqlQuery waffenQuery(m_schuetzen.datenbank());
        // Weapons are matched by the text of the distance caption and sorted by name.
        waffenQuery.add(QStringLiteral("SELECT * FROM WaffenArten WHERE Distanz = ") + sqlText(distanz())
                        + QStringLiteral(" ORDER BY WaffenName ;"));
        waffenQuery.open();
        while (waffenQuery.next())
            waffen->addItem(waffenQuery.value(QStringLiteral("WaffenName")).toString());
        // The empty choice is appended last, and only when at least one weapon was found.
        if (leereWahl && waffen->count() > 0)
            waffen->addItem(QString());
    }
    // Nothing selected until the concrete window picks its default weapon.
    waffen->setCurrentIndex(-1);
    WaehleVorgabeWaffe();
}

void ErgebnisFenster::ZeigeGruppenKnopfFallsGruppen()
{
    SqlQuery gruppen(m_schuetzen.datenbank());
    gruppen.add(QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = ") + sqlText(stichName())
                + QStringLiteral(" ;"));
    gruppen.open();
    // The button shows only while at least one group type exists under this competition's name;
    // the first row alone decides.
    zeige({"ButtonGruppen"}, gruppen.next());
}

void ErgebnisFenster::ZeigeFelderInSpracheAn()
{
    // Each pair links an entry of the language table to the control whose caption it replaces.
    wendeSpracheAn(this, m_schuetzen.sprache(),
                   {{389, "LabelWaffe"},
                    {386, "LabelResultat"},
                    {316, "LabelTiefschuss"},
                    {472, "LabelLimite"},
                    {477, "GroupBoxAuszeichnung"},
                    {473, "RadioKK"},
                    {361, "RadioKranz"},
                    {474, "RadioNichts"},
                    {476, "LabelWertKK"},
                    {475, "LabelAuszahlung"},
                    {478, "LabelND"},
                    {479, "ButtonGruppen"},
                    {480, "ButtonEinzelRangliste"}});
}

void ErgebnisFenster::LeereStich()
{
    // A recompute leaves the windows as they stand until its last shooter.
    if (!m_schuetzen.rechnetAlleNeu())
        hide();
    // Whoever comes next starts at his first double, not at the last one shown.
    feld("DoppelNr")->setText(QStringLiteral("1"));
    // The weapon is cleared before the default is chosen again, so each shooter starts from the
    // window's default.
    waffe()->setCurrentIndex(-1);
    WaehleVorgabeWaffe();
    LeereDoppel();
    // The kept doubles are dropped before the list is emptied, so anzahlDoppel() and the rows
    // agree at zero.
    VergissDoppel();
    pickliste()->setRowCount(0);
}

void ErgebnisFenster::LeereDoppel()
{
    // The concrete window empties its own fields first.
    LeereDoppelFelder();
    // Nothing of the double shown before stays: neither its award's value nor
    // where its shots were scrolled to.
    feld("KKWert")->clear();
    einzelschuesse()->scrollToTop();
    // Row 0, column 1 is the first shot's value cell, since column 0 holds the number.
    einzelschuesse()->setCurrentCell(0, 1);
}

// Loading

QString ErgebnisFenster::schuetzeNr() const
{
    // The shooter number comes from the mask, not from a field of this window.
    return m_schuetzen.schuetzeNr();
}

QString ErgebnisFenster::doppelBedingung(const QString& nr) const
{
    // The WHERE clause of a shooter's doubles in this competition, with both values as SQL
    // literals.
    return QStringLiteral("WHERE SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" AND StichName = ")
        + sqlText(stichName());
}

QList<ResultatZeile> ErgebnisFenster::gespeicherteDoppel(const QString& nr) const
{
    // Read through the mask's store of stored results, which the delete and sort paths empty with
    // vergiss(); the window's extra columns are added to the read.
    return m_schuetzen.gespeicherteResultate().doppel(nr, stichName(),
                                                      DoppelSpalten(m_zusatzSpalten, m_zusatzDezimalSpalten));
}

void ErgebnisFenster::ZeigeDoppelPicklisteNeuAn(const QString& nr)
{
    const QList<ResultatZeile> zeilen = gespeicherteDoppel(nr);
    // The doubles the window kept are dropped before the new ones arrive, so index i of its store
    // matches row i of the list.
    VergissDoppel();
    QTableWidget* liste = pickliste();
    liste->setRowCount(0);
    // Each stored double is handed to the window through NimmDoppel and listed with its number and
    // its result in the window's decimals, in the order of the read.
    for (const ResultatZeile& query : zeilen) {
        DoppelKopf d;
        d.nr = query.value(QStringLiteral("DoppelNr")).toInt();
        d.resultat = query.value(QStringLiteral("Resultat"));
        d.art = query.value(QStringLiteral("AuszeichnungArt")).toString();
        d.waffe = query.value(QStringLiteral("WaffenName")).toString();
        d.tiefschuss = query.value(QStringLiteral("Tiefschuss"));
        d.auszahlung = query.value(QStringLiteral("Auszahlung"));
        d.stufe = query.value(QStringLiteral("AuszeichnungStufe"));
        d.limite = query.value(QStringLiteral("Limite1"));
        NimmDoppel(query, d);

        const int zeile = liste->rowCount();
        liste->insertRow(zeile);
        liste->setItem(zeile, 0, new QTableWidgetItem(QString::number(d.nr)));
        liste->setItem(zeile, 1, new QTableWidgetItem(ZahlOderLeer(d.resultat, dezimalen())));
    }
}

bool ErgebnisFenster::ZeigeErstesDoppel(const QString& nr)
{
    ZeigeDoppelPicklisteNeuAn(nr);
    // With no double stored the competition is emptied and hidden, and the caller learns it from
    // false.
    if (anzahlDoppel() == 0) {
        LeereStich();
        return false;
    }
    pickliste()->setCurrentCell(0, 0);
    ZeigeDoppel(0, nr);
    // During a recompute the window is filled but stays hidden.
    if (!m_schuetzen.rechnetAlleNeu())
        show();
    return true;
}

void ErgebnisFenster::WaehleDoppel(int zeile)
{
    if (anzahlDoppel() == 0)
        return;
    // The 1-based number is clamped into 1..count, then made a row index: with three doubles, 0
    // picks row 0 and 5 picks row 2.
    pickliste()->setCurrentCell(std::clamp(zeile, 1, anzahlDoppel()) - 1, 0);
    DBGridSF4DblClick();
}

bool ErgebnisFenster::SpeichereJedesDoppel()
{
    // In their best-first order before the first save, so that each is saved
    // once; then the later doubles first: the window ends at double 1, whose
    // result counts in the shooter's totals.
    const QString nr = schuetzeNr();
    // Sorting is tried only with two or more doubles; when it renumbered, the list is read again
    // so that indexes follow the new numbers.
    if (anzahlDoppel() > 1 && SortiereDoppelInPickliste())
        ZeigeDoppelPicklisteNeuAn(nr);
    // From the last index down to 1; double 1 is saved after the loop.
    for (int index = anzahlDoppel() - 1; index > 0; --index) {
        // Clamped to the current last index, as the count is read anew each round.
        ZeigeDoppel(std::min(index, anzahlDoppel() - 1), nr);
        if (!Speichern())
            return false;
    }
    // With a single double the loop never ran, and the double already shown is saved as it stands.
    if (anzahlDoppel() > 1)
        ZeigeDoppel(0, nr);
    // The result of this final save is the method's result; an earlier failure has already ended
    // the method.
    return Speichern();
}

QString ErgebnisFenster::gezeigteDoppelNr() const
{
    return feld("DoppelNr")->text();
}

void ErgebnisFenster::NachVerworfenemSpeichern(const QString& doppelNr)
{
    // The number is put back even when nothing else follows, so the next save uses it.
    feld("DoppelNr")->setText(doppelNr);
    // Without a visible number field or a shooter there is no pick list to reload.
    if (feld("DoppelNr")->isHidden() || schuetzeNr().isEmpty())
        return;
    ZeigeDoppelPicklisteNeuAn(schuetzeNr());
    // The row of the double with the restored number becomes current; the fields themselves are
    // not reloaded.
    for (int index = 0; index < anzahlDoppel(); ++index)
        if (QString::number(doppelKopf(index).nr) == doppelNr)
            pickliste()->setCurrentCell(index, 0);
}

void ErgebnisFenster::DBGridSF4DblClick()
{
    if (anzahlDoppel() == 0)
        return;
    // With no current row (-1), the first double is loaded.
    ZeigeDoppel(std::max(pickliste()->currentRow(), 0), schuetzeNr());
}

QList<DoppelRang> ErgebnisFenster::DoppelRaenge() const
{
    QList<DoppelRang> raenge;
    for (int i = 0; i < anzahlDoppel(); ++i) {
        const DoppelKopf& d = doppelKopf(i);
        DoppelRang rang;
        rang.nr = d.nr;
        // A NULL result or deep shot stays unset in the rank rather than being read as 0.
        if (!d.resultat.isNull())
            rang.resultat = d.resultat.toDouble();
        if (!d.tiefschuss.isNull())
            rang.tiefschuss = d.tiefschuss.toInt();
        raenge.append(rang);
    }
    return raenge;
}

bool ErgebnisFenster::SortiereDoppelInPickliste()
{
    // Sorting applies only where the window ranks its doubles; SortiereDoppel works on the
    // database with the ranks as last read.
    if (!m_doppelSortiert || !SortiereDoppel(m_schuetzen.datenbank(), schuetzeNr(), stichName(), DoppelRaenge()))
        return false;
    // The shots moved with their doubles.
    m_schuetzen.gespeicherteSchuesse().vergiss();
    // Both stores are emptied so the next read sees the new numbers.
    m_schuetzen.gespeicherteResultate().vergiss();
    return true;
}

void ErgebnisFenster::ZeigeDoppelNachSpeichern()
{
    // The place of the saved double shows whichever double holds it after renumbering.
    int doppelNr = feld("DoppelNr")->text().toInt();
    // Read before sorting, so BesteZuerst ranks the doubles under their old numbers, the one just
    // saved included.
    ZeigeDoppelPicklisteNeuAn(schuetzeNr());
    // The old numbers in best-first order: [3, 1, 2] means old double 3 ranks first.
    const QList<int> besteZuerst = BesteZuerst(DoppelRaenge());
    const bool umnummeriert = SortiereDoppelInPickliste();
    // The pick list as renumbered: a recompute shows its next double from it.
    if (umnummeriert)
        ZeigeDoppelPicklisteNeuAn(schuetzeNr());
    // In a recompute the window is not shown, so no double is selected.
    if (m_schuetzen.rechnetAlleNeu())
        return;
    // Old number to new position: with best-first [3, 1, 2], saved double 1 becomes number 2; a
    // number not found gives indexOf -1, hence 0, which WaehleDoppel clamps to row 1.
    if (umnummeriert) {
        // The saved double is shown under the number the best-first order gave
        // it, so the operator sees what was stored and where.
        doppelNr = int(besteZuerst.indexOf(doppelNr)) + 1;
    }
    WaehleDoppel(doppelNr);
}

bool ErgebnisFenster::NummeriereNeuesDoppel()
{
    // Counted in the database, not in the pick list: a new double never takes
    // the number of a stored one.
    const QList<DoppelKauf> gespeichert = GekaufteDoppel(m_schuetzen.datenbank(), schuetzeNr(), stichName());
    // Refused once the stored doubles reach the competition's maximum; the number field stays as
    // it was.
    if (gespeichert.size() >= m_maxAnzahlDoppel) {
        Dialoge::aktuell().fehler(stichMeldung(QStringLiteral("Maximale Anzahl Doppel erreicht")));
        return false;
    }
    // One past the doppelNr of the last entry GekaufteDoppel returns: a last entry of 4 gives 5.
    feld("DoppelNr")->setText(QString::number(gespeichert.isEmpty() ? 1 : gespeichert.last().doppelNr + 1));
    LeereDoppel();
    return true;
}

void ErgebnisFenster::NummeriereErstenKauf(const QString& nr)
{
    // The database is asked only when the field shows another number than 1.
    if (feld("DoppelNr")->text() != QLatin1String("1") && GekaufteDoppel(m_schuetzen.datenbank(), nr, stichName()).isEmpty())
        feld("DoppelNr")->setText(QStringLiteral("1"));
}

// Checking

Auszeichnung ErgebnisFenster::gewaehlteAuszeichnung() const
{
    // Checked in the order Karte, Kranz, Gabe; the first checked button wins, and with none
    // checked the answer is Nichts.
    for (const Auszeichnung wahl : {Auszeichnung::Karte, Auszeichnung::Kranz, Auszeichnung::Gabe})
        if (control<QRadioButton>(auszeichnungsWahl[int(wahl)])->isChecked())
            return wahl;
    return Auszeichnung::Nichts;
}

void ErgebnisFenster::ZeigeAuszeichnung(Auszeichnung wahl)
{
    control<QRadioButton>(auszeichnungsWahl[int(wahl)])->setChecked(true);
}

bool ErgebnisFenster::Abgelehnt(int eintrag, const char* eingebaut, QWidget* feld)
{
    // Focus goes to the refused field before the message; false is always returned, so callers can
    // return the call directly.
    feld->setFocus();
    Dialoge::aktuell().fehler(stichMeldung(m_schuetzen.sprache().text(eintrag, QString::fromUtf8(eingebaut))));
    return false;
}

namespace {

QString zahlMeldung(const SprachTabelle& sprache, GetippteZahl fehler, const QString& feldName, const QString& text,
                    int dezimalen)
{
    // Each kind of failure has its own text in the language table; any other value falls to the
    // plain not-a-number text.
    switch (fehler) {
    case GetippteZahl::KeineGanzeZahl:
        return sprache.text(783, QStringLiteral("%1: \"%2\" ist keine ganze Zahl. Es wurde nichts gespeichert."))
            .arg(feldName, text);
    case GetippteZahl::ZuVieleDezimalen:
        return sprache.text(784, QStringLiteral("%1: \"%2\" hat mehr als %3 Dezimalstellen. Es wurde nichts "
                                                "gespeichert."))
            .arg(feldName, text, QString::number(dezimalen));
    default:
        return sprache.text(782, QStringLiteral("%1: \"%2\" ist keine Zahl. Es wurde nichts gespeichert."))
            .arg(feldName, text);
    }
}

} // namespace

bool ErgebnisFenster::ZahlGetippt(const char* name, const char* label, int dezimalen, bool leerErlaubt)
{
    QLineEdit* eingabe = feld(name);
    const QString text = eingabe->text();
    // A field of only spaces counts as empty when empty is allowed.
    if (leerErlaubt && text.trimmed().isEmpty())
        return true;
    const GetippteZahl pruefung = PruefeGetippteZahl(text, dezimalen);
    if (pruefung == GetippteZahl::Passt)
        return true;
    // Focus and selection go to the field, so the operator can retype at once.
    eingabe->setFocus();
    eingabe->selectAll();
    Dialoge::aktuell().fehler(
        stichMeldung(zahlMeldung(m_schuetzen.sprache(), pruefung, control<QLabel>(label)->text(), text, dezimalen)));
    return false;
}

bool ErgebnisFenster::ZellenGetippt(QTableWidget* grid, const char* label, int dezimalen)
{
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        const QString text = grid->item(zeile, 1)->text();
        // Empty cells pass; typed cells are checked from the top, and the first bad one ends the
        // check.
        if (text.trimmed().isEmpty())
            continue;
        const GetippteZahl pruefung = PruefeGetippteZahl(text, dezimalen);
        if (pruefung == GetippteZahl::Passt)
            continue;
        grid->setFocus();
        grid->setCurrentCell(zeile, 1);
        // The caption plus the 1-based row: row index 2 gives the caption followed by 3.
        const QString feldName = QStringLiteral("%1 %2").arg(control<QLabel>(label)->text(), QString::number(zeile + 1));
        Dialoge::aktuell().fehler(stichMeldung(zahlMeldung(m_schuetzen.sprache(), pruefung, feldName, text, dezimalen)));
        return false;
    }
    return true;
}

QString ErgebnisFenster::stichMeldung(const QString& text) const
{
    // Several windows stand side by side: the message names the one it is about.
    return QStringLiteral("%1: %2").arg(stichName(), text);
}

QList<std::optional<double>> ErgebnisFenster::Schusswerte() const
{
    QList<std::optional<double>> werte;
    const QTableWidget* grid = einzelschuesse();
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        const QString text = grid->item(zeile, 1)->text();
        // Only an exactly empty cell counts as missing; any other text is converted with the
        // mask's number format.
        werte.append(text.isEmpty() ? std::nullopt
                                    : std::optional<double>(DezimalAusText(text, m_schuetzen.format())));
    }
    return werte;
}

std::optional<double> ErgebnisFenster::SummeGetippterSchuesse() const
{
    std::optional<double> summe;
    for (const std::optional<double>& wert : Schusswerte())
        if (wert)
            summe = summe.value_or(0.0) + *wert;
    return summe;
}

bool ErgebnisFenster::WerteImRahmen(bool resultatPruefen)
{
    const SprachTabelle& sprache = m_schuetzen.sprache();
    const QString hoechsterSchuss = QString::number(m_maxSchussWert);
    // The shared refusal: focus to the field, a message led by the competition's name, and false
    // for the caller.
    const auto abgelehnt = [this](QWidget* feld, const QString& text) {
        feld->setFocus();
        Dialoge::aktuell().fehler(stichMeldung(text));
        return false;
    };
    QTableWidget* grid = einzelschuesse();
    // A hidden grid is skipped, its cells unchecked.
    if (!grid->isHidden()) {
        const QList<std::optional<double>> werte = Schusswerte();
        // The first shot out of range ends the check; the message shows its 1-based number and the
        // trimmed cell text.
        for (int zeile = 0; zeile < werte.size(); ++zeile)
            if (werte.at(zeile) && !ImRahmen(*werte.at(zeile), m_maxSchussWert))
                return abgelehnt(grid, sprache.text(779, QStringLiteral("Einzelschuss %1 mit %2 liegt nicht zwischen "
                                                                        "0 und %3. Es wurde nichts gespeichert."))
                                           .arg(QString::number(zeile + 1), grid->item(zeile, 1)->text().trimmed(),
                                                hoechsterSchuss));
    }
    QLineEdit* resultatFeld = feld("Resultat");
    const QString getippt = resultatFeld->text().trimmed();
    // An empty result passes, and so does any result while resultatPruefen is false.
    if (!resultatPruefen || getippt.isEmpty())
        return true;
    const double resultat = DezimalAusText(getippt, m_schuetzen.format());
    if (resultat < 0)
        return abgelehnt(resultatFeld, sprache.text(778, QStringLiteral("Resultat %1 darf nicht negativ sein. Es "
                                                                        "wurde nichts gespeichert."))
                                           .arg(getippt));
    const int anzahl = grid->rowCount();
    // The ceiling comes from the grid's row count as the number of shots and the highest shot
    // value.
    const double hoechstes = HoechstesResultat(anzahl, m_maxSchussWert);
    if (!ImRahmen(resultat, hoechstes))
        return abgelehnt(resultatFeld,
                         sprache.text(777, QStringLiteral("Resultat %1 ist höher als das Höchstresultat %2 (%3 "
                                                          "Schüsse zu höchstens %4). Es wurde nichts gespeichert."))
                             .arg(getippt, QString::number(hoechstes, 'f', dezimalen()), QString::number(anzahl),
                                  hoechsterSchuss));
    return true;
}

KranzEingabe ErgebnisFenster::KranzEingabeFuer(const QString& gewaehlteWaffe, double resultat) const
{
    KranzEingabe eingabe;
    // The limits come from the rules for the shooter's age category, narrowed to this competition,
    // distance and weapon.
    eingabe.limiten = SucheKranzLimiten(m_schuetzen.regeln().limiten(m_schuetzen.alterskategorie()), stichName(),
                                        distanz(), gewaehlteWaffe);
    eingabe.stufenWerte = m_stufenWerte;
    eingabe.karteVorhanden = m_karteVorhanden;
    eingabe.kranzVorhanden = m_kranzVorhanden;
    eingabe.gabeVorhanden = m_gabeVorhanden;
    eingabe.wahl = gewaehlteAuszeichnung();
    eingabe.resultat = resultat;
    return eingabe;
}

void ErgebnisFenster::ZeigeKranz(const KranzErgebnis& kranz, const QString& gewaehlteWaffe, double resultat,
                                 bool auszahlungErlaubt, bool limiteZeigen, QString& code)
{
    QLineEdit* auszahlungFeld = feld("Auszahlung");
    double auszahlung = 0;
    // The payout is looked up only while its field shows, with the result as GerundetesResultat
    // rounds it.
    if (!auszahlungFeld->isHidden())
        auszahlung = SucheAuszahlung(m_schuetzen.regeln().auszahlungen(), stichName(), distanz(), gewaehlteWaffe,
                                     GerundetesResultat(resultat));
    // A caller can force the payout to 0 even when the table holds one.
    if (!auszahlungErlaubt)
        auszahlung = 0;
    if (limiteZeigen)
        feld("Kranzlimite")->setText(QString::number(kranz.limite, 'f', 0));
    feld("KKWert")->setText(QString::number(kranz.stufenWert, 'f', 2));
    ZeigeAuszeichnung(kranz.wahl);
    // The award code is written into the caller's string; for the gift it uses the gift button's
    // caption.
    code = AuszeichnungsCode(kranz.wahl, control<QRadioButton>("RadioNatural")->text());
    // A hidden payout field is cleared so that it holds no old amount.
    if (auszahlungFeld->isHidden())
        auszahlungFeld->clear();
    else
        auszahlungFeld->setText(QString::number(auszahlung, 'f', 2));
}

// Saving and deleting

std::pair<QString, QString> ErgebnisFenster::ResultatSql(int stellen) const
{
    // The typed texts are converted with the mask's number format.
    return ResultatTexte(feld("Resultat")->text(), feld("Tiefschuss")->text(), stellen, m_schuetzen.format());
}

QString ErgebnisFenster::dezimalSql(const char* name, int stellen) const
{
    return DezimalText(feld(name)->text(), stellen, m_schuetzen.format());
}

std::optional<QStringList> ErgebnisFenster::SchussZellen() const
{
    const QTableWidget* grid = einzelschuesse();
    if (grid->isHidden() || feld("DoppelNr")->text().isEmpty())
        return std::nullopt;
    QStringList zellen;
    // Each row's column 1 as typed, in order, so list index k is shot k + 1.
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        zellen << grid->item(zeile, 1)->text();
    return zellen;
}

QList<Database::Statement> ErgebnisFenster::SchussAnweisungen(const QString& nr, int doppelNr)
{
    const std::optional<QStringList> zellen = SchussZellen();
    if (!zellen)
        return {};
    // Built from the mask's store of stored shots, for the double number the caller gives.
    return ::SchussAnweisungen(m_schuetzen.gespeicherteSchuesse(), nr, stichName(), doppelNr, *zellen);
}

bool ErgebnisFenster::nurDiesesDoppelGespeichert(int doppelNr) const
{
    // True only in a recompute whose pick list holds exactly one double, and that double has this
    // number.
    return m_schuetzen.rechnetAlleNeu() && anzahlDoppel() == 1 && doppelKopf(0).nr == doppelNr;
}

void ErgebnisFenster::ZeigeGespeichertesDoppel(const QString& nr)
{
    // A recompute shows the next shooter at once: only a renumbering counts.
    const bool umnummerieren = m_doppelSortiert && !nurDiesesDoppelGespeichert(feld("DoppelNr")->text().toInt());
    // Outside a recompute the list is refreshed after every save; in a recompute only when a
    // renumbering can happen.
    if (!feld("DoppelNr")->isHidden() && (!m_schuetzen.rechnetAlleNeu() || umnummerieren))
        ZeigeDoppelNachSpeichern();
    // The groups are adjusted only when a groups link exists and the button shows, that is, when
    // group types exist for this competition.
    if (GruppenAnbindung* gruppen = m_schuetzen.gruppen(); gruppen && !control<QWidget>("ButtonGruppen")->isHidden()) {
        const Verein verein = m_schuetzen.gewaehlterVerein();
        gruppen->PasseGruppeAn(stichName(), stichNr(), verein.name, verein.ort, nr);
    }
}

void ErgebnisFenster::LoescheGezeigtesDoppel()
{
    const QString nr = schuetzeNr();
    // The number must parse strictly as a whole number; an empty or other field deletes nothing.
    const auto doppelNr = StrengeGanzzahl(feld("DoppelNr")->text());
    if (!nr.isEmpty() && doppelNr) {
        LoescheDoppel(m_schuetzen.datenbank(), nr, stichName(), *doppelNr);
        // Both stores are emptied so later reads no longer show the deleted double.
        m_schuetzen.gespeicherteSchuesse().vergiss();
        m_schuetzen.gespeicherteResultate().vergiss();
    }
}

bool ErgebnisFenster::LoescheDoppelNachFrage()
{
    // Without a shooter, nothing is asked and nothing deleted.
    if (schuetzeNr().isEmpty())
        return false;
    if (!Dialoge::aktuell().frage(m_schuetzen.sprache().text(
            350, QStringLiteral("Wollen Sie dieses Doppel samt Einzelschüssen wirklich löschen ?"))))
        return false;
    // Deleting and showing what is left run inside fuehreAus, whose result is returned.
    return m_schuetzen.fuehreAus([this] {
        Loeschen();
        if (!feld("DoppelNr")->isHidden()) {
            // While doubles remain they are read again, re-sorted, read once more if renumbered,
            // and double 1 is shown.
            ZeigeDoppelPicklisteNeuAn(schuetzeNr());
            if (anzahlDoppel() > 0) {
                if (SortiereDoppelInPickliste())
                    ZeigeDoppelPicklisteNeuAn(schuetzeNr());
                WaehleDoppel(1);
                return;
            }
        }
        // Reached when the number field is hidden or no double is left: the window is told, then
        // emptied and hidden.
        LetztesDoppelGeloescht();
        LeereStich();
    });
}

// Operating

bool ErgebnisFenster::FunktionsTaste(QWidget* widget, QKeyEvent* taste)
{
    // Any Shift, Ctrl or Alt makes it no function key, and false passes it on.
    if (taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (taste->key()) {
    case Qt::Key_F5:
        // Open cell editors are committed first, so F5 saves what is on screen.
        UebernimmEingaben();
        m_schuetzen.ButtonSpeichernClick();
        return true;
    case Qt::Key_F6:
        m_schuetzen.LeerenMitCursorInBemerkungen();
        return true;
    case Qt::Key_F7:
        // F7 opens a new double only with a visible pick list and the mask's consent; the key is
        // used up either way.
        if (!pickliste()->isHidden() && m_schuetzen.DarfEingabeErsetzen())
            m_schuetzen.fuehreAus([this] { EroeffneNeuesDoppel(); });
        return true;
    case Qt::Key_F8:
        // F8 searches for the focused field's own value, compared for equality.
        Suchen(widget, SuchOperator::Gleich);
        return true;
    case Qt::Key_F11:
        m_schuetzen.ButtonLeerenClick();
        return true;
    default:
        return false;
    }
}

void ErgebnisFenster::UebernimmZellEingabe(QTableWidget* grid)
{
    // An open cell editor is the widget with the focus inside the grid.
    QWidget* editor = QApplication::focusWidget();
    // Only an editor inside the grid is committed, never the grid itself; commitData is reached by
    // name because it is a protected slot.
    if (grid && editor && editor != grid && grid->isAncestorOf(editor))
        QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
}

void ErgebnisFenster::Suchen(QWidget* suchFeld, SuchOperator suchOperator)
{
    // A null field gives an empty name, which matches no entry, so the search runs with an empty
    // condition.
    const QString name = suchFeld ? suchFeld->objectName() : QString();
    // Each searchable control by its object name, with what it searches and the value compared;
    // the award buttons search their code, KK for RadioKK, the gift button its name.
    const std::tuple<const char*, StichSuchFeld, QString> felder[] = {
        {"Resultat", StichSuchFeld::Resultat, feld("Resultat")->text()},
        {"Tiefschuss", StichSuchFeld::Tiefschuss, feld("Tiefschuss")->text()},
        {"Auszahlung", StichSuchFeld::Auszahlung, feld("Auszahlung")->text()},
        {"Waffe", StichSuchFeld::Waffe, waffe()->currentText()},
        {"RadioKK", StichSuchFeld::Auszeichnung, QStringLiteral("KK")},
        {"RadioKranz", StichSuchFeld::Auszeichnung, QStringLiteral("KA")},
        {"RadioNatural", StichSuchFeld::Auszeichnung, m_gabeName},
        {"RadioNichts", StichSuchFeld::Auszeichnung, QString()},
    };
    m_schuetzen.fuehreAus([&] {
        QString bedingung;
        // The names are distinct, so at most one entry sets the condition; a control that is not
        // listed leaves it empty.
        for (const auto& [feldName, suchFeldArt, wert] : felder)
            if (name == QLatin1String(feldName))
                bedingung = stichSuchBedingung(suchFeldArt, stichNr(), suchOperator, wert);
        m_schuetzen.SucheInStandblatt(bedingung);
    });
}

void ErgebnisFenster::ButtonGruppenClick()
{
    // The groups window shows results with the competition's decimals.
    if (GruppenAnbindung* gruppen = m_schuetzen.gruppen())
        gruppen->OeffneFuerStich(stichName(), stichNr(), distanz(), dezimalen());
    // The groups window is found by object name among the mask's children; the move applies only
    // while no position was saved.
    if (auto* fenster = m_schuetzen.findChild<QWidget*>(QStringLiteral("TSFGruppen"))) {
        // Where the operator left it at an earlier start, else below the mask's top.
        if (!fensterLageGespeichert(fenster))
            fenster->move(m_schuetzen.x(), m_schuetzen.y() + 145);
        // Shown and raised even if already open, so it comes to the front.
        fenster->show();
        fenster->raise();
    }
}

// Controls

QString ErgebnisFenster::distanz() const
{
    return control<QLabel>("LabelDistanz")->text();
}

bool ErgebnisFenster::WaffeGewaehlt() const
{
    // No selection and the empty choice that FuelleWaffen may append both count as no weapon.
    return waffe()->currentIndex() >= 0 && !waffe()->currentText().isEmpty();
}

void ErgebnisFenster::waehleWaffe(const QString& text)
{
    // Without an exact match the index is -1, which clears the selection.
    waffe()->setCurrentIndex(waffe()->findText(text, Qt::MatchExactly));
}

QLineEdit* ErgebnisFenster::feld(const char* name) const
{
    // Null when no line edit has that name.
    return control<QLineEdit>(name);
}

QComboBox* ErgebnisFenster::waffe() const
{
    return control<QComboBox>("Waffe");
}

QTableWidget* ErgebnisFenster::einzelschuesse() const
{
    return control<QTableWidget>("Einzelschuesse");
}

QTableWidget* ErgebnisFenster::pickliste() const
{
    return control<QTableWidget>("DBGridSF4");
}
