#pragma once

#include "EditorFenster.h"
#include "SchiessZeitPruefung.h"

#include "text/SprachTabelle.h"

class QComboBox;
class QLineEdit;

// The shooting times of the festival (table Schiesszeiten): per distance and
// day the relays, when the first starts, how long each lasts and how many
// targets each has. The clubs book their targets in these relays, so a range
// that holds bookings is not deleted, nor changed so that bookings fall out.
class TFestSchiesszeiten : public EditorFenster
{
    Q_OBJECT
public:
    TFestSchiesszeiten(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    bool LoeschenErlaubt(const Werte& schluessel) override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    SchiessZeitEingabe eingegeben() const;
    // Booked targets of the stored range of the typed distance and day that
    // the typed relays and targets would no longer hold (all of them when
    // the range goes). Throws DatabaseError.
    int gebuchteAusserhalb(const SchiessZeitBereich& bereich);

    QComboBox* m_distanz;
    QLineEdit* m_tag;
    QLineEdit* m_beginn;
    QLineEdit* m_ersteAbloese;
    QLineEdit* m_letzteAbloese;
    QLineEdit* m_abloeseMinuten;
    QLineEdit* m_scheiben;
    SprachTabelle m_sprache;
};
