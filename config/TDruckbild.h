#pragma once

#include "SprachFenster.h"

#include "db/Database.h"
#include "db/SqlQuery.h"
#include "zeichnen/FormatElement.h"

#include <QVector>
#include <QWidget>

#include <memory>

class QScrollArea;
class ZeichenFlaeche;
class ZeilenLeser;

// "Druckbild": a print format drawn with one sample record through the
// print engine's renderer on the screen surface, so that it shows what the
// paper shows. The element last loaded is outlined in red; a right-click
// picks the element under the mouse.
class TDruckbild : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    TDruckbild(const QString& datenbankName, const QString& schussDatenbankName, const QString& arbeitsOrdner,
               QWidget* hauptfenster);
    ~TDruckbild() override;

    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;

    // Reads the sample record of the table and shows the window; false
    // after the message keinSatz when the table has no row, or after the
    // database's message.
    bool ZeigeDruckbild(const QString& maske, const QString& format, const QString& tabelle, double basisFaktor,
                        const QString& keinSatz);
    // Reads the format's elements again and repaints, outlining the element of that number.
    void ZeichneNeu(const QString& markiert);

    // The drawing itself, onto any surface; the outline is the screen's own.
    void zeichne(ZeichenFlaeche& flaeche);
    const QVector<FormatElement>& elemente() const { return m_elemente; }
    QWidget* zeichenBereich() const { return m_bereich; }

    // The right mouse button on the drawing area.
    void ListBoxMouseUp(Qt::MouseButton taste, const QPoint& pixel);

    static constexpr int fensterBreite = 700;
    // Wider than the window: a landscape format scrolls.
    static constexpr int bereichBreite = 1000;
    static constexpr int bereichHoehe = 2000;

signals:
    // The element under a right-click; an empty number when there was none.
    void elementGewaehlt(const QString& reihenfolgeNr);

private:
    friend class DruckbildBereich;
    void male(QPainter& maler, const QRect& sichtbar);
    void zeigeMeldungen();

    Database m_datenbank;
    Database m_schussDatenbank;
    QString m_arbeitsOrdner;
    std::unique_ptr<SqlQuery> m_satz;
    std::unique_ptr<ZeilenLeser> m_leser;
    QString m_maske;
    QString m_format;
    double m_basisFaktor = 0;
    QString m_anzeigetafelAdresse;
    QVector<FormatElement> m_elemente;
    QString m_markiert;
    QStringList m_meldungen;
    QStringList m_gezeigt;
    QScrollArea* m_rollbereich = nullptr;
    QWidget* m_bereich = nullptr;
};
