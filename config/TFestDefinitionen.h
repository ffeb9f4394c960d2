#pragma once

#include "SprachFenster.h"

#include "db/Database.h"

#include <QWidget>

// The definitions hub: one button per definition, editor and maintenance
// window. F7 in the distance box shows the buttons kept for maintenance. Its
// own connection to the event database serves the initialisation, the
// recovery from a backup in the working folder and the loads of federation
// data and postal codes.
class TFestDefinitionen : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    TFestDefinitionen(const QString& datenbankName, const QString& arbeitsOrdner, QWidget* hauptfenster);

    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;
    void FormShow();
    void ButtonInitClick();
    void ButtonRecoveryClick();
    void ButtonVVALadenClick();
    void ButtonVVALoeschenClick();
    // Replaces the postal codes by those of a directory file the user chooses.
    void ButtonPLZLadenClick();

    Database& datenbank() { return m_datenbank; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Shows the window of that name among the program's windows.
    void zeigeFenster(const QString& name);
    // Opens the connection at its first use; false after the user has been told why not.
    bool verbunden();

    Database m_datenbank;
    QString m_arbeitsOrdner;
    QString m_plzTitel;
    QString m_plzGeladen;
    QString m_plzUnveraendert;
};
