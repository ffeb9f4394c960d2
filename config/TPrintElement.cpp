/*
 * Adds a "Druckbild einschalten" box to the print element window and ties it to a TDruckbild
 * preview that setzeDruckbild supplies later. Toggling the box shows the preview for the current
 * format context or hides it. Each element load and each format change refreshes an open preview,
 * and an element picked in the preview is loaded into the mask.
 */
#include "TPrintElement.h"

#include "Steuerelemente.h"
#include "TDruckbild.h"

#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QGridLayout>

TPrintElement::TPrintElement(const QString& datenbankName, QWidget* hauptfenster)
    : FormatElementFenster("TPrintElement", QStringLiteral("Druck-Element"), FormatEditor::Art::Druck, datenbankName,
                           hauptfenster)
{
    auto* druckbild = neu<QCheckBox>(this, "CheckBoxDruckbild");
    druckbild->setText(QStringLiteral("Druckbild einschalten"));
    maske()->addWidget(druckbild, maske()->rowCount(), 0, 1, 3);
    connect(druckbild, &QCheckBox::toggled, this, &TPrintElement::CheckBoxDruckbildClick);
}

void TPrintElement::setzeDruckbild(TDruckbild* druckbild)
{
    m_druckbild = druckbild;
    connect(druckbild, &TDruckbild::elementGewaehlt, this, &TPrintElement::ElementAngeklickt);
}

bool TPrintElement::vorschauAn() const
{
    // The preview counts as on only when a TDruckbild has been set and the box is checked, so
    // before setzeDruckbild this is always false.
    return m_druckbild && steuerelement<QCheckBox>(this, "CheckBoxDruckbild")->isChecked();
}

void TPrintElement::CheckBoxDruckbildClick()
{
    if (!m_druckbild)
        return;
    if (!vorschauAn()) {
        m_druckbild->hide();
        return;
    }
    const FormatKontext& k = kontext();
    // ZeigeDruckbild takes the current context's mask, format, table and base factor, plus the
    // message for a missing sample record; false means nothing could be shown.
    if (!m_druckbild->ZeigeDruckbild(k.maske, k.format, k.tabelle, k.basisFaktor, meldungen().keinMusterSatz)) {
        // No preview: the box says so.
        const QSignalBlocker still(steuerelement<QCheckBox>(this, "CheckBoxDruckbild"));
        // With signals blocked, unchecking emits no toggled signal, so this slot is not entered
        // again.
        steuerelement<QCheckBox>(this, "CheckBoxDruckbild")->setChecked(false);
        return;
    }
    VorschauNeu();
}

void TPrintElement::VorschauNeu()
{
    if (!vorschauAn())
        return;
    // Redraws with the element now loaded, then moves the grid back to it.
    m_druckbild->ZeichneNeu(geladenesElement());
    positioniereGrid();
}

void TPrintElement::ElementAngeklickt(const QString& reihenfolgeNr)
{
    if (reihenfolgeNr.isEmpty() || !LadeElement(reihenfolgeNr))
        positioniereGrid();
}

void TPrintElement::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1106);
    zeigeGemeinsameTexte(sprache);
    wendeSpracheAn(this, sprache, {{718, "CheckBoxDruckbild"}});
}
