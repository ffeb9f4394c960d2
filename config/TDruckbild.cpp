/*
 * Shows a format as it will print, filled with the first row of its table, and lets a right click
 * pick an element. ZeigeDruckbild must run first: it opens the database holding the table, reads
 * one row and keeps the query and its reader. ZeichneNeu loads the format's elements and requests
 * a repaint; each repaint calls male, which draws through DruckEintrag and outlines the marked
 * element. Messages from drawing are shown after the repaint, each text once per ZeigeDruckbild.
 */
#include "TDruckbild.h"

#include "FormatEditorRegeln.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "text/SprachTabelle.h"
#include "druck/DruckEintrag.h"
#include "druck/DruckFormat.h"
#include "liste/ZeilenLeser.h"
#include "settings/AllgEinstellungen.h"
#include "ui/Dialoge.h"
#include "zeichnen/BildschirmFlaeche.h"
#include "zeichnen/ElementZeichner.h"
#include "zeichnen/Masseinheiten.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString eingebauterTitel = QStringLiteral("Druckbild  (rechte Maustaste --> Element auswählen)");

} // namespace

// The drawing area: every repaint draws the format again.
class DruckbildBereich : public QWidget
{
public:
    explicit DruckbildBereich(TDruckbild& bild)
        : m_bild(bild)
    {
        setObjectName(QStringLiteral("ListBox"));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPainter maler(this);
        maler.setClipRect(ereignis->rect());
        m_bild.male(maler, ereignis->rect());
    }
    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        m_bild.ListBoxMouseUp(ereignis->button(), ereignis->position().toPoint());
    }

private:
    TDruckbild& m_bild;
};

TDruckbild::TDruckbild(const QString& datenbankName, const QString& schussDatenbankName, const QString& arbeitsOrdner,
                       QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
    , m_schussDatenbank(schussDatenbankName)
    , m_arbeitsOrdner(arbeitsOrdner)
{
    setObjectName(QStringLiteral("TDruckbild"));
    setWindowTitle(eingebauterTitel);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    m_rollbereich = new QScrollArea(this);
    m_rollbereich->setObjectName(QStringLiteral("ScrollBox"));
    m_bereich = new DruckbildBereich(*this);
    m_bereich->setPalette(weiss);
    // The area keeps its fixed size; the scroll area scrolls it instead of shrinking it.
    m_bereich->resize(bereichBreite, bereichHoehe);
    m_rollbereich->setWidget(m_bereich);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->addWidget(m_rollbereich);
    resize(fensterBreite, 600);
}

void TDruckbild::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    setWindowTitle(sprache.text(992, eingebauterTitel));
}

TDruckbild::~TDruckbild()
{
    // The record's query ends before its connection.
    m_leser.reset();
    m_satz.reset();
}

bool TDruckbild::ZeigeDruckbild(const QString& maske, const QString& format, const QString& tabelle,
                                double basisFaktor, const QString& keinSatz)
{
    // The old row goes first, so after a failure below there is no reader and zeichne draws
    // nothing.
    m_leser.reset();
    m_satz.reset();
    try {
        // The table name is pasted into the SQL text below, so anything that is not a plain
        // identifier is refused before a query is built.
        if (!FormatEditor::istBezeichner(tabelle))
            throw DatabaseError(QStringLiteral("Das Format hat keine gültige Tabelle: \"%1\"").arg(tabelle));
        // MunSchuetzen is read from the shot database, every other table from the event database,
        // which is opened as well because the settings and elements come from it.
        Database& daten = tabelle.compare(QLatin1String("MunSchuetzen"), Qt::CaseInsensitive) == 0
                              ? m_schussDatenbank
                              : m_datenbank;
        if (!daten.isOpen())
            daten.open();
        if (!m_datenbank.isOpen())
            m_datenbank.open();
        // The code to the results server appears as the event program will print it.
        m_anzeigetafelAdresse = AllgEinstellungen::InitAllgEinstellungen(m_datenbank).anzeigetafelAdresse;
        auto satz = std::make_unique<SqlQuery>(daten);
        satz->add(QStringLiteral("SELECT * FROM %1 ").arg(tabelle));
        if (tabelle.compare(QLatin1String("Standblatt"), Qt::CaseInsensitive) == 0)
            satz->add(QStringLiteral("LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) "));
        // One row is enough; an empty table shows keinSatz and hides the window.
        satz->add(QStringLiteral("ROWS 1 ; "));
        satz->open();
        if (!satz->next()) {
            Dialoge::aktuell().fehler(keinSatz);
            hide();
            return false;
        }
        // Only a query that read its row replaces the members, and the reader is made after it
        // since it reads through it.
        m_satz = std::move(satz);
        m_leser = std::make_unique<ZeilenLeser>(*m_satz);
        m_leser->setzeAufZeile(true);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        hide();
        return false;
    }
    m_maske = maske;
    m_format = format;
    m_basisFaktor = basisFaktor;
    // Cleared so that texts already shown for the previous format appear again.
    m_gezeigt.clear();
    show();
    raise();
    return true;
}

void TDruckbild::ZeichneNeu(const QString& markiert)
{
    m_markiert = markiert;
    try {
        m_elemente = lesePrintElemente(m_datenbank, m_maske, m_format);
    } catch (const DatabaseError& fehler) {
        // With no elements nothing is drawn, but the area still repaints.
        m_elemente.clear();
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    m_bereich->update();
}

void TDruckbild::zeichne(ZeichenFlaeche& flaeche)
{
    // Without a row nothing is drawn, as before the first successful ZeigeDruckbild.
    if (!m_leser)
        return;
    DruckEintrag eintrag(m_datenbank, flaeche, m_arbeitsOrdner);
    eintrag.anzeigetafelAdresse = m_anzeigetafelAdresse;
    try {
        eintrag.PrintEintrag(m_elemente, *m_leser, QPoint(0, 0), m_basisFaktor);
    } catch (const GrafikFehler& fehler) {
        m_meldungen.append(fehler.meldung());
    } catch (const DatabaseError& fehler) {
        m_meldungen.append(DatenbankMeldung(fehler).text());
    }
    // The entry's own messages are added even after an exception.
    m_meldungen += eintrag.meldungen();
}

void TDruckbild::male(QPainter& maler, const QRect& sichtbar)
{
    BildschirmFlaeche flaeche(maler, sichtbar);
    zeichne(flaeche);
    for (const FormatElement& e : m_elemente) {
        // Only the element whose reihenfolgeNr equals the marked text gets red boxes; an empty
        // mark outlines nothing.
        if (m_markiert.isEmpty() || e.reihenfolgeNr != m_markiert)
            continue;
        maler.setPen(QPen(Qt::red, 2));
        maler.setBrush(Qt::NoBrush);
        for (const QRect& kasten : FormatEditor::markierungsKaesten(e))
            maler.drawRect(Masseinheiten::pixelKasten(kasten));
    }
    // Never a modal box inside a repaint.
    if (!m_meldungen.isEmpty())
        QTimer::singleShot(0, this, &TDruckbild::zeigeMeldungen);
}

void TDruckbild::zeigeMeldungen()
{
    // Copied and cleared first, so messages from a repaint during a dialog go into a fresh list.
    const QStringList meldungen = m_meldungen;
    m_meldungen.clear();
    for (const QString& meldung : meldungen) {
        // A text already shown since the last ZeigeDruckbild is skipped, so repeated repaints do
        // not repeat an error.
        if (m_gezeigt.contains(meldung))
            continue;
        m_gezeigt.append(meldung);
        Dialoge::aktuell().fehler(meldung);
    }
}

void TDruckbild::ListBoxMouseUp(Qt::MouseButton taste, const QPoint& pixel)
{
    if (taste != Qt::RightButton)
        return;
    // A negative index emits an empty string instead of an element's number.
    const int index = FormatEditor::getroffenesElement(m_elemente, pixel);
    emit elementGewaehlt(index < 0 ? QString() : m_elemente.at(index).reihenfolgeNr);
}
