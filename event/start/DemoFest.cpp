#include "start/DemoFest.h"

#include "gruppen/TSFGruppen.h"
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"
#include "vereine/TSFVereine.h"
#include "start/VovaziduraradStart.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "settings/FConfig.h"
#include "ui/FestDatenbank.h"

#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace DemoFest {

namespace {

void fuelle(const QString& datenbankName)
{
    DatabaseCreator::createEventDatabase(datenbankName);
    Database datenbank(datenbankName);
    datenbank.open();
    datenbank.executeAll(DatabaseCreator::demoFestivalRows());
}

// Recomputing all shooters saves the double each result window shows, the
// first; the demo's further doubles are saved here. A save may renumber the
// doubles best first, so a first save settles the order before each is saved.
void speichereWeitereDoppel(TSFSchuetzen& fenster)
{
    SqlQuery mehrere(fenster.datenbank());
    mehrere.add(QStringLiteral("SELECT SchuetzeNr, StichNr, COUNT(*) AS Anzahl FROM Resultate "
                               "GROUP BY SchuetzeNr, StichNr HAVING COUNT(*) > 1 ;"));
    mehrere.open();
    while (mehrere.next()) {
        fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))
            ->setText(mehrere.value(QStringLiteral("SchuetzeNr")).toString());
        fenster.SucheSchuetzeMitNr();
        TSFStich* stich = fenster.stichFenster(mehrere.value(QStringLiteral("StichNr")).toInt());
        if (!stich)
            continue;
        const int anzahl = mehrere.value(QStringLiteral("Anzahl")).toInt();
        for (int zeile = 0; zeile <= anzahl; ++zeile) {
            stich->WaehleDoppel(std::max(zeile, 1));
            if (!fenster.fuehreAus([stich] { stich->Speichern(); }))
                return;
        }
    }
}

// Every group type: its groups computed and their prices assigned, as the
// groups window's buttons do.
void rechneGruppen(TSFSchuetzen& fenster)
{
    auto* gruppen = fenster.findChild<TSFGruppen*>();
    SqlQuery arten(fenster.datenbank());
    arten.add(QStringLiteral("SELECT a.GruppenArtName, s.StichName, s.StichNr, s.Distanz FROM GruppenArten a "
                             "JOIN StichDefinitionen s ON s.StichName = a.StichName ORDER BY a.GruppenArtName ;"));
    arten.open();
    while (arten.next()) {
        const QString art = arten.value(QStringLiteral("GruppenArtName")).toString();
        gruppen->OeffneFuerStich(arten.value(QStringLiteral("StichName")).toString(),
                                 arten.value(QStringLiteral("StichNr")).toInt(),
                                 arten.value(QStringLiteral("Distanz")).toString(), 0);
        gruppen->findChild<QComboBox*>(QStringLiteral("GruppenArt"))->setCurrentText(art);
        gruppen->NeuRechnen();
        fenster.fuehreAus([&] { gruppen->WeiseGruppenPreiseZu(art); });
        gruppen->close();
    }
}

// The club results of every competition, as the clubs window's button computes them.
void rechneVereine(TSFSchuetzen& fenster)
{
    auto* vereine = fenster.findChild<TSFVereine*>();
    vereine->show();
    auto* stiche = vereine->findChild<QComboBox*>(QStringLiteral("StichName"));
    for (int i = 0; i < stiche->count(); ++i) {
        stiche->setCurrentIndex(i);
        vereine->ButtonVereinsResBerechnenClick();
    }
    vereine->close();
}

void rechneNeu(const QString& arbeitsOrdner)
{
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(arbeitsOrdner);
    if (!fenster)
        throw DatabaseError(QStringLiteral("Das Demo-Schützenfest kann nicht geöffnet werden."));
    speichereWeitereDoppel(*fenster);
    fenster->AlleNeuSpeichern();
    rechneGruppen(*fenster);
    rechneVereine(*fenster);
    fenster->close();
}

} // namespace

bool erstelle(const QString& arbeitsOrdner)
{
    const FConfig konfiguration = FConfig::lese(QDir(arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT")));
    const QString datenbankName = festDatenbankName(konfiguration.datenbankOrdner, arbeitsOrdner);
    const bool lokal = !Database::isRemote(datenbankName);
    if (lokal && QFileInfo::exists(datenbankName))
        return false;
    try {
        fuelle(datenbankName);
        rechneNeu(arbeitsOrdner);
    } catch (const DatabaseError&) {
        if (lokal)
            QFile::remove(datenbankName);
        throw;
    }
    return true;
}

} // namespace DemoFest
