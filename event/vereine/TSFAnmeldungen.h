#pragma once

#include "anmeldung/AnmeldungsUebernahme.h"
#include "ui/SprachBeschriftungen.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class TSFSchuetzen;

// The clubs' pending online registrations, by club with how far each is
// taken over; the desk takes over the club chosen or all, and reads what
// was refused and why in a list.
class TSFAnmeldungen : public QWidget
{
    Q_OBJECT
public:
    TSFAnmeldungen(TSFSchuetzen& schuetzen, QWidget* eltern);

    void ZeigeFelderInSpracheAn();
    void LadeStaende();
    void ButtonVereinUebernehmenClick();
    void ButtonAlleUebernehmenClick();

    QTableWidget* staende() const { return m_staende; }
    QListWidget* ablehnungen() const { return m_ablehnungen; }
    QPushButton* vereinUebernehmen() const { return m_vereinUebernehmen; }
    QPushButton* alleUebernehmen() const { return m_alleUebernehmen; }
    QLabel* status() const { return m_status; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void baueMaske();
    // Takes over one club, or all without one; an error is shown and
    // nothing is taken over.
    void uebernimm(const std::optional<Verein>& verein);
    void zeigeErgebnis(const UebernahmeErgebnis& ergebnis);
    static QString schluessel(const Verein& verein);

    TSFSchuetzen& m_schuetzen;
    SprachBeschriftungen m_beschriftungen;
    QTableWidget* m_staende = nullptr;
    QListWidget* m_ablehnungen = nullptr;
    QPushButton* m_vereinUebernehmen = nullptr;
    QPushButton* m_alleUebernehmen = nullptr;
    QLabel* m_status = nullptr;
    QList<Verein> m_vereine; // the clubs of the table's rows
    QHash<QString, int> m_abgelehnt; // refusals per club of the last take-over
};
