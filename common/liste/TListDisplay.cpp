/*
 * Shows a TSFList in a white window that stays above the others and has Print and Export buttons
 * over a scroll area. The drawing area has no content of its own: each repaint hands the exposed
 * rectangle and the scroll bar position to TSFList::zeichneBildschirm. zeigeListe must follow each
 * list read so that the area's height, and with it the scroll range, fits that list. Printing and
 * export go back to the same TSFList with its current mask, sub-table and format.
 */
#include "liste/TListDisplay.h"

#include "liste/TSFList.h"

#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/RollMaske.h"
#include "ui/SprachAnwendung.h"
#include "zeichnen/BildschirmFlaeche.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The fallback title, kept unless ZeigeFelderInSpracheAn finds a translation; the same string is
// passed to the language table as its default.
const QString eingebauterTitel = QStringLiteral("Listen Anzeige");

// The drawing area: every repaint draws the list again from the open data query.
class ListBox : public QWidget
{
public:
    ListBox(TSFList& liste, QScrollArea& rollbereich)
        : m_liste(liste)
        , m_rollbereich(rollbereich)
    {
        setObjectName(QStringLiteral("ListBox"));
        setAutoFillBackground(true);
    }

protected:
    // Only the exposed rectangle is drawn. The scroll bar's value tells the list which part of its
    // height is in view.
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPainter maler(this);
        maler.setClipRect(ereignis->rect());
        BildschirmFlaeche flaeche(maler, ereignis->rect());
        m_liste.zeichneBildschirm(flaeche, m_rollbereich.verticalScrollBar()->value());
    }

private:
    TSFList& m_liste;
    QScrollArea& m_rollbereich;
};

} // namespace

TListDisplay::TListDisplay(TSFList& liste, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_liste(liste)
{
    setObjectName(QStringLiteral("TListDisplay"));
    setWindowTitle(eingebauterTitel);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    m_drucken = new QPushButton(QStringLiteral("Drucken"), this);
    m_drucken->setObjectName(QStringLiteral("BitBtn1"));
    m_export = new QPushButton(QStringLiteral("EXCEL-Export"), this);
    m_export->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_drucken, &QPushButton::clicked, this, &TListDisplay::BitBtn1Click);
    connect(m_export, &QPushButton::clicked, this, &TListDisplay::BitBtn2Click);

    m_rollbereich = new QScrollArea(this);
    m_rollbereich->setObjectName(QStringLiteral("ScrollBox"));
    // The drawing area keeps the size zeigeListe gives it rather than following the viewport, so
    // the vertical scroll range equals the list's pixel height.
    m_rollbereich->setWidgetResizable(false);
    m_listBox = new ListBox(m_liste, *m_rollbereich);
    m_listBox->setPalette(weiss);
    // Until the first list arrives, the area is one pixel high at the full list width, which is
    // wider than the window, so a horizontal scroll bar appears.
    m_listBox->resize(flaechenBreite, 1);
    m_rollbereich->setWidget(m_listBox);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_drucken);
    knoepfe->addWidget(m_export);
    knoepfe->addStretch();
    auto* inhalt = new QWidget;
    auto* aufbau = new QVBoxLayout(inhalt);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(m_rollbereich);
    new RollMaske(this, inhalt, RollMaske::Lage::Gemerkt);
    resize(fensterBreite, 600);
}

void TListDisplay::zeigeListe(int hoehePixel)
{
    show();
    raise();
    // A height of 0, for example when bildschirmHoehe hit a database error, still leaves a
    // one-pixel widget.
    m_listBox->resize(flaechenBreite, qMax(1, hoehePixel));
    m_listBox->update();
}

void TListDisplay::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Only the Planwerk variant takes its captions from the language table; the other keeps the
    // built-in texts.
    if (m_liste.variante() != TSFList::Variante::Planwerk)
        return;
    setWindowTitle(sprache.text(1108, eingebauterTitel));
    wendeSpracheAn(this, sprache, {{1085, "BitBtn1"}, {437, "BitBtn2"}});
}

void TListDisplay::BitBtn1Click()
{
    // The preview prints at once with no page dialog and no page limit.
    if (m_liste.variante() == TSFList::Variante::Planwerk) {
        m_liste.ListeDrucken(m_liste.ListenMaske(), m_liste.ListenUnterMaske(), m_liste.ListenFormat());
        return;
    }
    QPrinter& drucker = m_liste.drucker();
    // The range 1 to 999 is preset so that the dialog opens with a page range the user can narrow.
    drucker.setPrintRange(QPrinter::PageRange);
    drucker.setFromTo(1, 999);
    // The dialog proposes this list's own name in the festival's folder, not
    // the name and place of whatever was printed before; the proposal is for
    // this job only, so that no later print goes into its file unasked.
    drucker.setDocName(m_liste.ListenFormat());
    // A file name is proposed only when printing to PDF and no output file is set yet.
    const bool pdfVorschlagen = drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty();
    if (pdfVorschlagen)
        drucker.setOutputFileName(m_liste.pdfVorschlag(m_liste.ListenFormat()));
    // The guard removes the proposal on every way out of this method, including a cancelled
    // dialog.
    const auto vergiss = qScopeGuard([&drucker, pdfVorschlagen] {
        if (pdfVorschlagen)
            drucker.setOutputFileName(QString());
    });
    if (!Dialoge::aktuell().drucken(drucker))
        return;
    // Example: pages 1 to 3 chosen gives 3. "All pages", or a range with no end, gives 999.
    const int letzteSeite =
        drucker.printRange() == QPrinter::PageRange && drucker.toPage() > 0 ? drucker.toPage() : 999;
    // The list itself stops at the last page and always starts with page 1.
    drucker.setPrintRange(QPrinter::AllPages);
    // Clears the range that the dialog left in the printer, so the list's own page limit,
    // letzteSeite, is the only one applied.
    drucker.setFromTo(0, 0);
    m_liste.ListeDrucken(m_liste.ListenMaske(), m_liste.ListenUnterMaske(), letzteSeite, m_liste.ListenFormat());
}

void TListDisplay::BitBtn2Click()
{
    m_liste.ListeExportieren(m_liste.ListenMaske(), m_liste.ListenUnterMaske(), m_liste.ListenFormat());
}
