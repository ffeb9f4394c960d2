#pragma once

#include "SprachFenster.h"
#include "TFestLeerenAnweisungen.h"

#include "db/Database.h"
#include "settings/AllgEinstellungen.h"

#include <QWidget>

#include <array>

class TFSServerEinstellungen;

// Empties the event before a festival or after a test run, to one of four
// depths; resets the display flag of the target display and the shot
// database; hosts the shooter imports. Three connections: the event database
// by the folder rule for the clearing and the imports, "sf.fdb" in the working
// folder (the earlier festival's database while addresses are copied), and the
// shot database.
class TFestLeeren : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    TFestLeeren(const QString& datenbankName, const QString& schussDatenbankName, const QString& arbeitsOrdner,
                QWidget* hauptfenster);

    // Lets the connection open at its first statement; once, after construction.
    void FormCreate();
    // Reads the version and the numbering options; the import buttons follow the version.
    void FormShow();
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;

    void ButtonLoeschenKomplettClick();
    void ButtonLoeschenGrpSchuetzenClick();
    void ButtonLoeschenResultateClick();
    void ButtonResultateNullenClick();
    void ButtoninitDisplayClick();
    void ButtonDBInitClick();
    void ButtonOPSchuetzenImportierenClick();
    void ButtonDirectoryClick();
    void ButtonSchuetzenKopierenClick();
    void ButtonFSResultateImportierenClick();
    void ButtonFSServerClick();

    Database& datenbank() { return m_datenbank; }
    Database& importDatenbank() { return m_importDatenbank; }
    Database& schussDatenbank() { return m_schussDatenbank; }
    // The mandatory-programme / field-shooting version, and the numbering of
    // imported shooters ("Schützen Nummer"), as read when the window was shown.
    bool opFsVersion() const { return m_opFsVersion; }
    const AllgEinstellungen& nummerierung() const { return m_nummerierung; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The clearing confirmed by the question of that language entry.
    void leere(int frageEintrag, const TFestLeerenAnweisungen::Anweisungen& anweisungen);
    QString frage(int eintrag) const;
    void setzeOpFsVersion(bool an);

    Database m_datenbank;
    Database m_importDatenbank;
    Database m_schussDatenbank;
    QString m_arbeitsOrdner;
    TFSServerEinstellungen* m_fsServer;
    QString m_opFrage;
    bool m_opFsVersion = false;
    AllgEinstellungen m_nummerierung;
    // The questions of language entries 679 to 683.
    std::array<QString, 5> m_fragen;
};
