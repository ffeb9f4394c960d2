/*
 * Prints the records of the window's query through a print format stored in the database, either
 * as a normal page or as labels on a grid. Both paths read the format with leseFormat, which also
 * sets the name used for the job and the PDF file. They switch to the format's alternative printer
 * with DruckerWechsel and hand a drawing function to fuehreAus. fuehreAus opens the redirect
 * surface m_umleitung or else the printer, runs the function, ends the job even after a graphics
 * or database error, and shows each collected message once.
 */
#include "registrierung/TSFPrint.h"

#include "druck/DruckEintrag.h"
#include "druck/EtikettenRaster.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlQuery.h"
#include "liste/ZeilenLeser.h"
#include "ui/Dialoge.h"
#include "ui/DruckZiel.h"
#include "ui/InstallierteDrucker.h"
#include "zeichnen/PapierFlaeche.h"

#include <QDir>
#include <QPrinter>

#include <optional>

namespace {

// A format's own printer for one job; afterwards the printer in use before,
// so that the office's choice in the printer set-up stays.
class DruckerWechsel
{
public:
    // alternativerDrucker chooses from the wanted name, the installed printers and the default. An
    // empty result, or the printer already in use, changes nothing, and the destructor then does
    // nothing either.
    DruckerWechsel(QPrinter& drucker, const QString& gewuenscht)
        : m_drucker(drucker)
    {
        const QString name = alternativerDrucker(gewuenscht, InstallierteDrucker::namen(),
                                                 InstallierteDrucker::standard());
        if (name.isEmpty() || name == drucker.printerName())
            return;
        m_vorher = drucker.printerName();
        m_ausgabe = drucker.outputFormat();
        m_datei = drucker.outputFileName();
        drucker.setPrinterName(name);
        m_gewechselt = true;
    }
    ~DruckerWechsel()
    {
        if (!m_gewechselt)
            return;
        // When the printer had no name before, the output format and file name recorded before are
        // restored instead of a name.
        if (m_vorher.isEmpty()) {
            m_drucker.setOutputFormat(m_ausgabe);
            m_drucker.setOutputFileName(m_datei);
        } else {
            m_drucker.setPrinterName(m_vorher);
        }
    }
    // A copy would restore the printer a second time.
    DruckerWechsel(const DruckerWechsel&) = delete;
    DruckerWechsel& operator=(const DruckerWechsel&) = delete;

private:
    QPrinter& m_drucker;
    QString m_vorher;
    QPrinter::OutputFormat m_ausgabe = QPrinter::NativeFormat;
    QString m_datei;
    bool m_gewechselt = false;
};

// Shows each distinct message once, in the order it first appears.
void zeigeEinmal(const QStringList& meldungen)
{
    QStringList gezeigt;
    for (const QString& meldung : meldungen) {
        if (gezeigt.contains(meldung))
            continue;
        gezeigt.append(meldung);
        Dialoge::aktuell().fehler(meldung);
    }
}

// How the format editor names the activity of a flag column.
QString aktivitaet(const QString& spalte)
{
    if (spalte == AktivSpalte::Print)
        return QStringLiteral("Druckbefehl");
    if (spalte == AktivSpalte::SpezPrint)
        return QStringLiteral("Spezial-Druckbefehl");
    if (spalte == AktivSpalte::EtikPrint)
        return QStringLiteral("Etikettendruck");
    // Any other column is named by itself.
    return spalte;
}

// A job without a format would print an empty page or sheet without a word.
void meldeKeinFormat(const QString& maske, int spezial, const QString& wahl)
{
    // spezial 1 means that wahl names a format; otherwise wahl is a flag column choosing the
    // active format.
    Dialoge::aktuell().fehler(
        spezial == 1
            ? QStringLiteral("Das Druckformat \"%1\" der Maske \"%2\" gibt es nicht; es wird nichts gedruckt.")
                  .arg(wahl, maske)
            : QStringLiteral("Kein Druckformat der Maske \"%1\" ist aktiv für %2 (%3); es wird nichts gedruckt.")
                  .arg(maske, aktivitaet(wahl), wahl));
}

} // namespace

// Owns the query m_satz on the same database; its active result is the record source of every job.
// The window stays hidden.
TSFPrint::TSFPrint(Database& datenbank, QPrinter& drucker, const QString& arbeitsOrdner, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_datenbank(datenbank)
    , m_drucker(drucker)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_satz(std::make_unique<SqlQuery>(datenbank))
{
    setObjectName(QStringLiteral("TSFPrint"));
    setWindowTitle(QStringLiteral("Drucken"));
    hide();
}

TSFPrint::~TSFPrint() = default;

TSFPrint::Format TSFPrint::leseFormat(const QString& maske, int spezial, const QString& wahl,
                                      const QString& ersatzName)
{
    Format format;
    format.definition = lesePrintDefinition(m_datenbank, maske, spezial == 1, wahl);
    // m_formatName is set as a side effect: the definition's name, or the fallback name when there
    // is no definition. The elements are read for that name, so a missing definition can still
    // print the fallback format's elements.
    m_formatName = format.definition ? format.definition->formatName : ersatzName;
    format.elemente = lesePrintElemente(m_datenbank, maske, m_formatName);
    return format;
}

bool TSFPrint::fuehreAus(bool querformat, const Seiten& seiten)
{
    // The orientation is set before the target is prepared.
    m_drucker.setPageOrientation(querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    std::optional<DruckZiel> ziel;
    std::optional<PapierFlaeche> papier;
    ZeichenFlaeche* flaeche = m_umleitung;
    // Without a redirect, a DruckZiel opens with a PDF path suggested in the working folder under
    // the format name. When it is not ready, the job ends with false and nothing is drawn.
    if (!flaeche) {
        ziel.emplace(m_drucker, QStringLiteral("Druck als PDF-Datei speichern"),
                     QDir(m_arbeitsOrdner).filePath(formatDateiName(m_formatName) + QStringLiteral(".pdf")));
        if (!ziel->bereit())
            return false;
        // The paper surface lives in the optional until the method returns.
        flaeche = &papier.emplace(m_drucker);
    }
    if (!flaeche->beginne(m_formatName)) {
        Dialoge::aktuell().fehler(QStringLiteral("Der Druck \"%1\" kann nicht beginnen: "
                                                 "der Drucker oder die Datei lässt sich nicht öffnen.")
                                      .arg(m_formatName));
        return false;
    }

    // Without an active query, the drawing gets an empty reader.
    ZeilenLeser satz = m_satz->isActive() ? ZeilenLeser(*m_satz) : ZeilenLeser();
    // A new drawing per job: no competition of shot pictures is carried over.
    DruckEintrag eintrag(m_datenbank, *flaeche, m_arbeitsOrdner);
    eintrag.zusatzText = ZusatzText;
    eintrag.anzeigetafelAdresse = AnzeigetafelAdresse;
    QStringList meldungen;
    bool vollstaendig = true;
    try {
        seiten(*flaeche, eintrag, satz);
    } catch (const GrafikFehler& fehler) {
        meldungen.append(fehler.meldung());
        vollstaendig = false;
    } catch (const DatabaseError& fehler) {
        meldungen.append(DatenbankMeldung(fehler).text());
        vollstaendig = false;
    }
    flaeche->beende();

    // The drawing's own messages come first, then the caught error, then the unknown fields sorted
    // by name.
    meldungen = eintrag.meldungen() + meldungen;
    QStringList unbekannt(satz.unbekannteSpalten().begin(), satz.unbekannteSpalten().end());
    unbekannt.sort();
    for (const QString& spalte : unbekannt)
        meldungen.append(QStringLiteral("Unbekanntes Feld: %1").arg(spalte));
    zeigeEinmal(meldungen);
    // Only a caught error makes the result false; unknown fields do not.
    return vollstaendig;
}

// A database error while reading the format is shown and ends the job with false.
bool TSFPrint::PrintNormal(const QString& maske, int spezial, const QString& wahl, bool querformat)
{
    Format format;
    try {
        format = leseFormat(maske, spezial, wahl, QStringLiteral("Normal drucken"));
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
    // The elements of "Normal drucken" stand in for a missing format; without them there is nothing to print.
    if (!format.definition && format.elemente.isEmpty()) {
        meldeKeinFormat(maske, spezial, wahl);
        return false;
    }
    QString alternativ;
    // A definition supplies the alternative printer, the origin from its left and top margins, the
    // scale factor, and an orientation that overrides the argument when it is set.
    if (const auto& d = format.definition) {
        alternativ = d->alternativDrucker;
        m_ursprung = QPoint(d->linkerRand, d->obererRand);
        m_basisFaktor = d->basisFaktor();
        querformat = d->querformat.value_or(querformat);
    }
    // The switch lasts until the method returns, so the whole job runs on the alternative printer
    // and the previous one is restored afterwards.
    const DruckerWechsel wechsel(m_drucker, alternativ);
    return fuehreAus(querformat, [&](ZeichenFlaeche&, DruckEintrag& eintrag, ZeilenLeser& satz) {
        // The reader stands on the first record when the query is active and has one, and gets
        // false otherwise.
        satz.setzeAufZeile(m_satz->isActive() && m_satz->first());
        eintrag.PrintEintrag(format.elemente, satz, m_ursprung, m_basisFaktor);
    });
}

bool TSFPrint::PrintEtiketten(const QString& maske, int spezial, const QString& wahl)
{
    Format format;
    try {
        format = leseFormat(maske, spezial, wahl, QStringLiteral("Etiketten drucken"));
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
    // Without a format there is no grid, so no label.
    if (!format.definition) {
        meldeKeinFormat(maske, spezial, wahl);
        return false;
    }
    // The definition's grid and the record count give the label places; the orientation is the
    // definition's, portrait when it has none.
    const PrintDefinition& definition = *format.definition;
    const int saetze = m_satz->isActive() ? m_satz->recordCount() : 0;
    const QVector<EtikettenPlatz> plaetze = etikettenPlaetze(definition.raster(), saetze);
    return fuehreAus(definition.querformat.value_or(false),
                     [&](ZeichenFlaeche& flaeche, DruckEintrag& eintrag, ZeilenLeser& satz) {
                         int bogen = 1;
                         int aktuellerSatz = -1;
                         // The reader moves only when a place belongs to a new record: first() for
                         // record 0, next() after that, so the places must come by ascending
                         // record, one step at a time.
                         for (const EtikettenPlatz& platz : plaetze) {
                             if (platz.satz != aktuellerSatz) {
                                 aktuellerSatz = platz.satz;
                                 satz.setzeAufZeile(aktuellerSatz == 0 ? m_satz->first() : m_satz->next());
                             }
                             // The first sheet needs no new page. For example, for places of
                             // records 0 and 1 on sheet 1 and record 2 on sheet 2, a new page
                             // starts before the third label.
                             if (platz.bogen != bogen) {
                                 flaeche.neueSeite();
                                 bogen = platz.bogen;
                             }
                             // Each label is drawn at its place's corner with the definition's
                             // scale factor.
                             eintrag.PrintEintrag(format.elemente, satz, platz.ecke, definition.basisFaktor());
                         }
                     });
}
