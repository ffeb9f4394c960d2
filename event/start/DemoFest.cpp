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
#include "regeln/IssfWertung.h"
#include "regeln/SchuesseSortiert.h"
#include "settings/FConfig.h"
#include "ui/FestDatenbank.h"

#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace DemoFest {

namespace {

QString skript(Art art)
{
    switch (art) {
    case Art::Issf: return QStringLiteral("demo_fest_issf.sql");
    case Art::Feldschiessen: return QStringLiteral("demo_fest_feldschiessen.sql");
    case Art::Fest: break;
    }
    return QStringLiteral("demo_fest.sql");
}

void fuelle(const QString& datenbankName, Art art)
{
    DatabaseCreator::createEventDatabase(datenbankName);
    Database datenbank(datenbankName);
    datenbank.open();
    datenbank.executeAll(DatabaseCreator::demoFestivalRows(skript(art)));
}

// Results of a competition scored in tenths carry a decimal in every window.
bool inZehnteln(double maxSchussWert)
{
    return SchussDezimalen(maxSchussWert) > 0 || IstZehntelWertung(maxSchussWert);
}

void zeigeSchuetze(TSFSchuetzen& fenster, const QString& nr)
{
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(nr);
    fenster.SucheSchuetzeMitNr();
}

// Recomputing all shooters saves the double each result window shows, the
// first; the demo's further doubles are saved here. The shooter is saved
// first, so that his age category (and with it his wreath limits) is known,
// and a save may renumber the doubles best first, so a first save of the
// competition settles the order before each double is saved.
void speichereWeitereDoppel(TSFSchuetzen& fenster)
{
    SqlQuery mehrere(fenster.datenbank());
    mehrere.add(QStringLiteral("SELECT SchuetzeNr, StichNr, COUNT(*) AS Anzahl FROM Resultate "
                               "GROUP BY SchuetzeNr, StichNr HAVING COUNT(*) > 1 ;"));
    mehrere.open();
    struct Eintrag
    {
        QString nr;
        int stichNr;
        int anzahl;
    };
    QList<Eintrag> eintraege;
    while (mehrere.next())
        eintraege.append({mehrere.value(0).toString(), mehrere.value(1).toInt(), mehrere.value(2).toInt()});
    for (const Eintrag& e : std::as_const(eintraege)) {
        zeigeSchuetze(fenster, e.nr);
        TSFStich* stich = fenster.stichFenster(e.stichNr);
        if (!stich || !fenster.fuehreAus([&] { fenster.SchuetzeSpeichern(false); }))
            continue;
        for (int zeile = 0; zeile <= e.anzahl; ++zeile) {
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
    arten.add(QStringLiteral("SELECT a.GruppenArtName, s.StichName, s.StichNr, s.Distanz, s.MaxSchussWert "
                             "FROM GruppenArten a JOIN StichDefinitionen s ON s.StichName = a.StichName "
                             "ORDER BY a.GruppenArtName ;"));
    arten.open();
    while (arten.next()) {
        const QString art = arten.value(QStringLiteral("GruppenArtName")).toString();
        gruppen->OeffneFuerStich(arten.value(QStringLiteral("StichName")).toString(),
                                 arten.value(QStringLiteral("StichNr")).toInt(),
                                 arten.value(QStringLiteral("Distanz")).toString(),
                                 inZehnteln(arten.value(QStringLiteral("MaxSchussWert")).toDouble()) ? 1 : 0);
        gruppen->findChild<QComboBox*>(QStringLiteral("GruppenArt"))->setCurrentText(art);
        gruppen->NeuRechnen();
        fenster.fuehreAus([&] { gruppen->WeiseGruppenPreiseZu(art); });
        gruppen->close();
    }
}

// The club results of every competition scored in whole points, as the
// clubs window's button computes them; a club average takes whole results.
void rechneVereine(TSFSchuetzen& fenster)
{
    auto* vereine = fenster.findChild<TSFVereine*>();
    vereine->show();
    SqlQuery stiche(fenster.datenbank());
    stiche.add(QStringLiteral("SELECT StichName, MaxSchussWert FROM StichDefinitionen ORDER BY StichNr, StichName ;"));
    stiche.open();
    auto* wahl = vereine->findChild<QComboBox*>(QStringLiteral("StichName"));
    while (stiche.next()) {
        if (inZehnteln(stiche.value(QStringLiteral("MaxSchussWert")).toDouble()))
            continue;
        wahl->setCurrentText(stiche.value(QStringLiteral("StichName")).toString());
        vereine->ButtonVereinsResBerechnenClick();
    }
    vereine->close();
}

// ISSF mode buys and saves the competition chosen in the registration: every
// entry is saved with its competition chosen, finals first, so that a
// shooter's total is that of his qualification.
void speichereWettkaempfe(TSFSchuetzen& fenster)
{
    auto* wahl = fenster.findChild<QComboBox*>(QStringLiteral("WettkampfName"));
    SqlQuery eintraege(fenster.datenbank());
    eintraege.add(QStringLiteral("SELECT r.StichName, r.SchuetzeNr FROM Resultate r JOIN StichDefinitionen s "
                                 "ON s.StichName = r.StichName ORDER BY s.StichIstFinal DESC, r.StichName, "
                                 "r.SchuetzeNr ;"));
    eintraege.open();
    QList<std::pair<QString, QString>> liste;
    while (eintraege.next())
        liste.append({eintraege.value(0).toString(), eintraege.value(1).toString()});
    for (const auto& [stichName, nr] : liste) {
        // Choosing the competition configures the window for it.
        wahl->setCurrentText(stichName);
        zeigeSchuetze(fenster, nr);
        if (!fenster.fuehreAus([&] { fenster.SchuetzeSpeichern(false); }))
            break;
    }
}

void rechneNeu(const QString& arbeitsOrdner)
{
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(arbeitsOrdner);
    if (!fenster)
        throw DatabaseError(QStringLiteral("Das Demo-Schützenfest kann nicht geöffnet werden."));
    // One transaction for the whole computation: each commit waits for the
    // disk, and a busy disk made the hundreds of them take most of the time.
    TransactionScope transaktion(fenster->datenbank());
    if (fenster->optionen().issfModus) {
        speichereWettkaempfe(*fenster);
    } else {
        speichereWeitereDoppel(*fenster);
        fenster->AlleNeuSpeichern();
    }
    rechneGruppen(*fenster);
    rechneVereine(*fenster);
    transaktion.commit();
    fenster->close();
}

} // namespace

bool erstelle(const QString& arbeitsOrdner, Art art)
{
    const FConfig konfiguration = FConfig::lese(QDir(arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT")));
    const QString datenbankName = festDatenbankName(konfiguration.datenbankOrdner, arbeitsOrdner);
    const bool lokal = !Database::isRemote(datenbankName);
    if (lokal && QFileInfo::exists(datenbankName))
        return false;
    try {
        fuelle(datenbankName, art);
        rechneNeu(arbeitsOrdner);
    } catch (const DatabaseError&) {
        if (lokal)
            QFile::remove(datenbankName);
        throw;
    }
    return true;
}

} // namespace DemoFest
