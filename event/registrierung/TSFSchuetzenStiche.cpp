// The competitions of the registration desk: the list of competitions with
// one result window each, ticking and unticking, the weapon shortcuts, buying
// for the groups window, and what the result windows read of the mask.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/StichFensterLage.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Waffen.h"
#include "ui/EingabeWaechter.h"
#include "ui/SeitenGridModell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

void TSFSchuetzen::InitStiche()
{
    // InitStiche rebuilds everything from scratch. It first deletes the window of every
    // competition number from 1 to anzahlStichFenster and empties its slot, then clears the list
    // and the box. UniqueConnection keeps repeated calls from connecting StichHakenGeaendert more
    // than once.
    auto* liste = control<QListWidget>("CheckListBoxStiche");
    auto* box = control<QComboBox>("WettkampfName");
    for (int nr = 1; nr <= anzahlStichFenster; ++nr) {
        delete stichFenster(nr);
        setzeStichFenster(nr, nullptr);
    }
    liste->clear();
    box->clear();
    connect(liste, &QListWidget::itemChanged, this, &TSFSchuetzen::StichHakenGeaendert, Qt::UniqueConnection);

    SqlQuery query(m_datenbank);
    // In ISSF mode the list stays empty and no TSFStich windows are made. The box only offers the
    // competition names for the single m_wettkampf window. Index -1 leaves none chosen until the
    // operator picks one.
    if (m_optionen.issfModus) {
        query.add(QStringLiteral("SELECT StichName FROM StichDefinitionen ORDER BY StichName ;"));
        query.open();
        while (query.next())
            box->addItem(query.value(QStringLiteral("StichName")).toString());
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::currentIndexChanged, this, &TSFSchuetzen::WettkampfNameChange, Qt::UniqueConnection);
        return;
    }
    const QList<StichDefinition> definitionen = LeseStichDefinitionen(m_datenbank);
    // Each definition numbered 1 to anzahlStichFenster gets a list row, in the order the
    // definitions are read. The other methods take row i to mean competition number i + 1 and its
    // window.
    for (const StichDefinition& definition : definitionen) {
        const int nr = definition.stichNr;
        if (nr < 1 || nr > anzahlStichFenster)
            continue;
        {
            // Blocked so that adding the unticked row does not call StichHakenGeaendert before its
            // window exists.
            const QSignalBlocker still(liste);
            auto* eintrag = new QListWidgetItem(definition.name, liste);
            eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
            eintrag->setCheckState(Qt::Unchecked);
        }
        auto* fenster = new TSFStich(*this);
        fenster->setObjectName(QStringLiteral("TSFStich%1").arg(nr));
        QPalette farbe = fenster->palette();
        farbe.setColor(QPalette::Window, StichFarbe(nr));
        fenster->setPalette(farbe);
        // A definition the window cannot work with leaves the competition without window.
        const bool konfiguriert = fuehreAus([&] { fenster->KonfiguriereStich(definition); });
        if (!konfiguriert) {
            delete fenster;
            continue;
        }
        setzeStichFenster(nr, fenster);
        // This tick is not blocked, so StichHakenGeaendert runs. The mask is still hidden, so
        // nothing is marked, and CheckListBoxSticheClickCheck returns before showing the window.
        // count() - 1 is the row just added.
        if (fenster->vorausGeloest())
            liste->item(liste->count() - 1)->setCheckState(Qt::Checked);
    }
}

TSFStich* TSFSchuetzen::stichFenster(int stichNr) const
{
    // Returns null outside 1 to anzahlStichFenster, and also when the slot is empty or holds
    // something that is not a TSFStich.
    if (stichNr < 1 || stichNr > anzahlStichFenster)
        return nullptr;
    return dynamic_cast<TSFStich*>(m_stichFenster.at(stichNr - 1));
}

void TSFSchuetzen::StichHakenGeaendert(QListWidgetItem* eintrag)
{
    // The operator's tick buys or gives back a competition; ticks before the
    // window shows are the competitions every shooter buys.
    if (isVisible())
        m_eingabe->markiere();
    // The row number is passed on, and CheckListBoxSticheClickCheck reads it as competition number
    // row + 1.
    CheckListBoxSticheClickCheck(control<QListWidget>("CheckListBoxStiche")->row(eintrag));
}

void TSFSchuetzen::CheckListBoxSticheClickCheck(int index)
{
    TSFStich* fenster = stichFenster(index + 1);
    QListWidgetItem* eintrag = control<QListWidget>("CheckListBoxStiche")->item(index);
    // A row without a configured window, or a window without a row, is ignored.
    if (!fenster || !eintrag)
        return;
    fuehreAus([&] {
        if (eintrag->checkState() != Qt::Checked) {
            // Unticking is undone when StichBleibtGeloest holds. For example, a window that
            // already has a result: the tick comes back with signals blocked and the window is
            // shown again. Otherwise the window is only hidden.
            if (!StichBleibtGeloest(*fenster)) {
                fenster->hide();
                return;
            }
            SetzeStichHaken(index, true);
        }
        // Ticked before the main window shows (a pre-bought competition):
        // shown with it, above it.
        if (!isVisible())
            return;
        fenster->Platziere();
        fenster->show();
        fenster->raise();
    });
}

bool TSFSchuetzen::StichBleibtGeloest(TSFStich& fenster)
{
    // Existing results or doubles keep the competition bought. Otherwise only membership in a
    // group is checked. The first group kind found for the competition name is used, and no kind
    // at all means it may be given back.
    if (fenster.hatResultatOderDoppel())
        return true;
    SqlQuery art(m_datenbank);
    art.add(QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = ") + sqlText(fenster.stichName())
            + QStringLiteral(" ;"));
    art.open();
    if (!art.next())
        return false;
    SqlQuery mitglied(m_datenbank);
    mitglied.add(QStringLiteral("SELECT * FROM GruppenSchuetzen "));
    mitglied.add(QStringLiteral("WHERE GruppenArtGS  = ") + sqlText(art.value(QStringLiteral("GruppenArtName")).toString()));
    mitglied.add(QStringLiteral("AND   SchuetzeNrGS  = ") + sqlText(schuetzeNr()) + QStringLiteral(" ;"));
    mitglied.open();
    // True when the shooter in the mask is listed in that group kind.
    return mitglied.next();
}

void TSFSchuetzen::SetzeStichHaken(int index, bool geloest)
{
    auto* liste = control<QListWidget>("CheckListBoxStiche");
    if (QListWidgetItem* eintrag = liste->item(index)) {
        // With signals blocked, the tick changes without StichHakenGeaendert running, so no window
        // is shown or hidden. A row that does not exist is ignored.
        const QSignalBlocker still(liste);
        eintrag->setCheckState(geloest ? Qt::Checked : Qt::Unchecked);
    }
}

void TSFSchuetzen::setzeStichGeloest(int stichNr, bool geloest)
{
    // Turns the 1-based competition number into its list row.
    SetzeStichHaken(stichNr - 1, geloest);
}

void TSFSchuetzen::SetzeWaffe(QChar taste)
{
    // ISSF mode has no ticked competitions, so the shortcut does nothing.
    if (m_optionen.issfModus)
        return;
    const auto* liste = control<QListWidget>("CheckListBoxStiche");
    fuehreAus([&] {
        for (int nr = 1; nr <= anzahlStichFenster; ++nr) {
            TSFStich* fenster = stichFenster(nr);
            const QListWidgetItem* eintrag = liste->item(nr - 1);
            if (!fenster || !eintrag || eintrag->checkState() != Qt::Checked)
                continue;
            // The weapon depends on the window's distance as well as the key. An empty answer
            // leaves that competition's weapon as it is and skips its save.
            const QString waffe = WaffeFuerTaste(fenster->distanz(), taste);
            if (waffe.isEmpty())
                continue;
            fenster->waehleWaffe(waffe);
            fenster->Speichern();
        }
    });
}

bool TSFSchuetzen::LoeseStich(const QString& nr, int stichNr)
{
    // In ISSF mode the single window handles it and stichNr is not used.
    if (m_optionen.issfModus) {
        bool geloest = false;
        if (m_wettkampf)
            fuehreAus([&] { geloest = m_wettkampf->NachLoesen(nr); });
        return geloest;
    }
    TSFStich* fenster = stichFenster(stichNr);
    // Starts false, so the result is false when there is no window or NachLoesen does not set it.
    bool geloest = false;
    if (fenster)
        fuehreAus([&] { geloest = fenster->NachLoesen(nr); });
    return geloest;
}

QString TSFSchuetzen::schuetzeNr() const
{
    return feld("SchuetzeNr")->text();
}

void TSFSchuetzen::setzeSchuetzeNr(const QString& nr)
{
    feld("SchuetzeNr")->setText(nr);
}

QString TSFSchuetzen::alterskategorie() const
{
    return feld("SchuetzeAlterskategorie")->text();
}

QString TSFSchuetzen::altersrang() const
{
    return feld("SchuetzeAltersrang")->text();
}

Verein TSFSchuetzen::gewaehlterVerein()
{
    // The club is resolved from the text shown in the club box, not from its index.
    return BestimmeVerein(control<QComboBox>("SchuetzeVerein")->currentText());
}

void TSFSchuetzen::SucheInStandblatt(const QString& bedingung)
{
    // An empty condition restores the grid's columns and count instead of searching.
    if (bedingung.isEmpty()) {
        SetzeGridSpalten();
        ZeigeAnzahl();
        return;
    }
    ZeigeImGrid(suchSql(bedingung, QStringLiteral("Standblatt")));
}

QString TSFSchuetzen::auswahlText() const
{
    return control<QComboBox>("AuswahlKriterium")->currentText();
}

void TSFSchuetzen::WettkampfNameChange()
{
    if (!m_wettkampf)
        return;
    // Name and first name are kept so the shooter can be found again after the list is re-sorted.
    const QString name = feld("SchuetzeName")->text();
    const QString vorname = feld("SchuetzeVorname")->text();
    const auto* box = control<QComboBox>("WettkampfName");
    // The window title is always set before KonfiguriereStich. Index -1 gives an empty title.
    m_wettkampf->setWindowTitle(box->currentIndex() >= 0 ? box->currentText() : QString());
    fuehreAus([&] {
        m_wettkampf->KonfiguriereStich();
        // The shooter in the mask shows his entry of this competition, so that
        // his next save does not overwrite it with an empty one.
        if (!schuetzeNr().isEmpty())
            m_wettkampf->HoleResultat(schuetzeNr());
    });
    SchuetzenListeAlfabetisch();
    GeheZuSchuetze(name, vorname);
}

bool TSFSchuetzen::SpeichereWettkampf()
{
    // Without the competition window there is nothing to save, and that counts as success.
    if (!m_wettkampf)
        return true;
    const QString nr = schuetzeNr();
    bool gespeichert = true;
    // Choosing a competition to look at it buys nothing: a shooter with
    // entries buys a further one by F7 or by typing its result. A shooter
    // without any entry is being registered for the one chosen.
    if (m_alleNeu) {
        gespeichert = SpeichereJedenWettkampf(nr);
    } else if (!m_wettkampf->doppelGeloescht() && m_wettkampf->konfiguriert()
               && !(m_wettkampf->nurAngesehen() && HatEintraege(nr))) {
        m_wettkampf->show();
        gespeichert = m_wettkampf->Speichern();
    }
    // A failed save returns before the totals, so m_summen keeps its previous values.
    if (!gespeichert)
        return false;
    // His totals are those of his qualifications' first doubles, whichever
    // competition the box shows; a final is ranked on its own.
    SqlQuery summe(m_datenbank);
    // IS DISTINCT FROM 1 also counts competitions whose final flag is NULL as qualifications. For
    // example, first doubles of 95 and 92 in two qualifications give a resultat of 187.
    summe.add(QStringLiteral("SELECT SUM(r.Resultat), SUM(r.Tiefschuss) FROM Resultate r JOIN StichDefinitionen s "
                             "ON s.StichName = r.StichName WHERE r.SchuetzeNr = ? AND r.DoppelNr = 1 "
                             "AND s.StichIstFinal IS DISTINCT FROM 1"));
    summe.bind({nr});
    summe.open();
    // The sums come back as one row. With no matching entries they are NULL and read as 0.
    if (summe.next()) {
        m_summen.resultat = summe.value(0).toDouble();
        m_summen.tiefschuss = summe.value(1).toInt();
    }
    return true;
}

bool TSFSchuetzen::SpeichereJedenWettkampf(const QString& nr)
{
    // The one window, configured for each competition the shooter has in turn.
    SqlQuery namen(m_datenbank);
    // The names are collected before the loop reconfigures the window for each one.
    namen.add(QStringLiteral("SELECT DISTINCT StichName FROM Resultate WHERE SchuetzeNr = ? ORDER BY StichName"));
    namen.bind({nr});
    namen.open();
    QStringList wettkaempfe;
    while (namen.next())
        wettkaempfe << namen.value(0).toString();
    for (const QString& name : std::as_const(wettkaempfe)) {
        // Because of DISTINCT, this check only skips reconfiguring when the first name is already
        // the one the window shows.
        if (m_wettkampf->windowTitle() != name) {
            m_wettkampf->setWindowTitle(name);
            m_wettkampf->KonfiguriereStich();
        }
        // A competition with no result loaded is skipped. The first failed save stops the loop, so
        // later competitions stay unsaved.
        if (m_wettkampf->HoleResultat(nr) && !m_wettkampf->SpeichereJedesDoppel())
            return false;
    }
    return true;
}

void TSFSchuetzen::KonfiguriereGewaehltenWettkampf()
{
    const auto* box = control<QComboBox>("WettkampfName");
    const QString name = box->currentIndex() >= 0 ? box->currentText() : QString();
    // Does nothing if the window already shows the chosen competition, so it is not reconfigured
    // without need.
    if (!m_wettkampf || m_wettkampf->windowTitle() == name)
        return;
    m_wettkampf->setWindowTitle(name);
    fuehreAus([this] { m_wettkampf->KonfiguriereStich(); });
}

bool TSFSchuetzen::HatEintraege(const QString& nr)
{
    SqlQuery eintrag(m_datenbank);
    // FIRST 1 stops at the first row found. Any result row of the shooter makes this true.
    eintrag.add(QStringLiteral("SELECT FIRST 1 1 FROM Resultate WHERE SchuetzeNr = ?"));
    eintrag.bind({nr});
    eintrag.open();
    return eintrag.next();
}
