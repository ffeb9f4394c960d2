#include "Veroeffentlichung.h"

#include "Festival.h"
#include "Seiten.h"

#include "db/SqlQuery.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "regeln/SchuetzenLink.h"

#include <QDir>
#include <QJsonDocument>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

bool schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit())
        return true;
    std::fprintf(stderr, "Anzeigetafel: %s: %s\n", qPrintable(QDir::toNativeSeparators(pfad)),
                 qPrintable(datei.errorString()));
    return false;
}

// The address of a shooting card's code, "/s/NR-CC", as a folder whose page
// sends the browser on to the shooter's page: a web host answers a folder's
// address with its index.html, so the printed codes lead to the export too.
bool schreibeKartenVerweis(const QDir& ziel, const QString& nr)
{
    const QString teil = nr + QLatin1Char('-') + LinkPruefZiffern(nr);
    if (NummerAusLink(teil).isEmpty())
        return true;
    const QString ordner = QStringLiteral("s/") + teil;
    if (!ziel.mkpath(ordner)) {
        std::fprintf(stderr, "Anzeigetafel: der Ordner %s lässt sich nicht anlegen\n",
                     qPrintable(QDir::toNativeSeparators(ziel.filePath(ordner))));
        return false;
    }
    const QString seite = QStringLiteral("../../") + Seiten::dateiName(QStringLiteral("/schuetze/") + nr);
    return schreibe(ziel.filePath(ordner + QStringLiteral("/index.html")),
                    QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                   "<meta http-equiv=\"refresh\" content=\"0; url=%1\"></head>"
                                   "<body><a href=\"%1\">%2</a></body></html>\n")
                        .arg(seite, nr)
                        .toUtf8());
}

// A group ranking lists each group's members below it, as the groups window
// prints it: the members' competition is the one the format is numbered
// after ("Gruppenrangliste2", "Gruppenrangliste ISSF 1"), and room is left for
// the largest group of any kind; a short list has none.
struct GruppenUnterliste
{
    QString tabelle;
    QString stichName;
    int stichNr = 0;
    int zeilen = 0;
};

GruppenUnterliste gruppenUnterliste(Database& datenbank, const QString& maske, const QString& format)
{
    if (maske != u"Gruppen")
        return {};
    // "Gruppenrangliste3 kurz" is competition 3's short list: groups without their members.
    static const QRegularExpression nummer(QStringLiteral("(\\d+)( kurz)?\\s*$"));
    const auto treffer = nummer.match(format);
    const bool kurz = !treffer.captured(2).isEmpty();
    GruppenUnterliste unter{QStringLiteral("GruppenSchuetzenDaten"), QString(),
                            treffer.hasMatch() ? std::clamp(treffer.captured(1).toInt(), 1, 5) : 1, 0};
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT (SELECT FIRST 1 StichName FROM StichDefinitionen WHERE StichNr = ?), "
                               "(SELECT MAX(AnzahlSchuetzen) FROM GruppenArten) FROM RDB$DATABASE"));
    abfrage.bind({unter.stichNr});
    abfrage.open();
    if (abfrage.next()) {
        unter.stichName = abfrage.value(0).toString();
        unter.zeilen = kurz ? 0 : std::max(1, abfrage.value(1).toInt());
    }
    return unter;
}

} // namespace

namespace Veroeffentlichung {

bool exportiere(Festival& festival, const QString& ordner)
{
    const QDir ziel(ordner);
    if (!ziel.mkpath(QStringLiteral("api"))) {
        std::fprintf(stderr, "Anzeigetafel: der Ordner %s lässt sich nicht anlegen\n", qPrintable(ordner));
        return false;
    }
    Seiten seiten(festival);
    seiten.setzeStatisch(true);
    for (const QString& pfad : seiten.allePfade()) {
        const QUrl url(pfad);
        const Seite seite = seiten.fuer(url.path(), QUrlQuery(url.query()));
        const QString name = Seiten::dateiName(pfad);
        if (!schreibe(ziel.filePath(name), seiten.dokument(seite))
            || !schreibe(ziel.filePath(QStringLiteral("api/") + name.chopped(5) + QStringLiteral(".json")),
                         QJsonDocument(seite.daten).toJson(QJsonDocument::Compact)))
            return false;
    }
    SqlQuery schuetzen(festival.datenbank());
    schuetzen.add(QStringLiteral("SELECT Nr FROM SFSchuetzen ORDER BY Nr"));
    schuetzen.open();
    while (schuetzen.next())
        if (!schreibeKartenVerweis(ziel, schuetzen.value(0).toString()))
            return false;
    return true;
}

bool druckePdf(Festival& festival, const QString& format, const QString& datei)
{
    SqlQuery definition(festival.datenbank());
    definition.add(QStringLiteral("SELECT MaskenName, TabellenName FROM ListDefinitionen WHERE FormatName = ?"));
    definition.bind({format});
    definition.open();
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    const QString tabelle = definition.next() ? definition.value(1).toString().trimmed() : QString();
    // The table's name comes from the format; only a plain name of an existing table or view reaches SQL.
    if (tabelle.isEmpty() || !name.match(tabelle).hasMatch() || !festival.datenbank().exists(tabelle)) {
        std::fprintf(stderr, "Anzeigetafel: das Listenformat \"%s\" gibt es nicht oder es hat keine Tabelle\n",
                     qPrintable(format));
        return false;
    }
    const QString maske = definition.value(0).toString();
    TSFList& liste = festival.liste();
    liste.drucker().setOutputFormat(QPrinter::PdfFormat);
    liste.drucker().setOutputFileName(QFileInfo(datei).absoluteFilePath());
    SqlQuery& daten = liste.UniQuerySF2();
    daten.clear();
    daten.add(QStringLiteral("SELECT * FROM ") + tabelle);
    liste.ZusatzText = QStringLiteral(" ");
    const GruppenUnterliste unter = gruppenUnterliste(festival.datenbank(), maske, format);
    liste.ListenFormatNr = unter.stichNr;
    // Nobody looks at a display window of a program without a desk.
    if (!liste.ListeLesen(maske, unter.tabelle, unter.stichName, unter.stichNr, false, unter.zeilen, format)
        || !daten.isActive())
        return false;
    liste.ListeDrucken(maske, unter.tabelle, format);
    if (!QFileInfo(datei).isFile()) {
        std::fprintf(stderr, "Anzeigetafel: %s wurde nicht geschrieben\n", qPrintable(datei));
        return false;
    }
    return true;
}

} // namespace Veroeffentlichung
