#pragma once

#include "FormatElementFenster.h"

#include "db/Database.h"

class TSFList;

// "Listen Element": the elements of one list format (table ListElemente),
// with a live preview of the first rows through the list engine of the
// configuration program; shot-accounting formats read the shot database.
class TListElement : public FormatElementFenster
{
    Q_OBJECT
public:
    TListElement(const QString& datenbankName, const QString& schussDatenbankName, QWidget* hauptfenster);

    // The list engine of the preview and the event database it reads by default.
    void setzeListe(TSFList& liste, Database& festDatenbank);
    // Shows the format with sample rows when "Liste anzeigen" is ticked.
    void ListeAnzeigen();

protected:
    const char* feldListe() const override;
    void VorschauNeu() override { ListeAnzeigen(); }
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    TSFList* m_liste = nullptr;
    Database* m_festDaten = nullptr;
    Database m_schussDaten;
};
