/*
 * Carries a list from its SQL rows to screen, paper or file. A caller writes the SELECT into
 * UniQuerySF2. liesListe then adds the format's ORDER BY, runs the query, counts the rows and
 * reads the format. The display and ListenDurchlauf draw from the open query and the cached
 * format, and holeUnterliste runs a second query for each row that has sub-rows. Rendering never
 * opens a dialog: errors are collected through melde and shown afterwards by zeigeMeldungen, each
 * once per list. Printing and export read the format afresh; the screen reuses one copy until mask
 * or format change or a new list is read.
 */
#include "liste/TSFList.h"

#include "liste/ListenDurchlauf.h"
#include "liste/ListenExport.h"
#include "liste/ListenSortierung.h"
#include "liste/TListDisplay.h"
#include "liste/UnterlistenAbfrage.h"
#include "liste/ZeilenLeser.h"
#include "liste/ZeilenZaehlung.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlQuery.h"
#include "text/AchtBitText.h"
#include "ui/Dialoge.h"
#include "ui/DruckZiel.h"
#include "zeichnen/PapierFlaeche.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <climits>
#include <utility>

// The data database starts as the format database; verbindeDatenMit can redirect it. The engine
// owns its own high-resolution printer until druckeAuf replaces it.
TSFList::TSFList(Database& datenbank, const AllgEinstellungen& optionen, const QString& arbeitsOrdner,
                 Variante variante, QWidget* elternFenster)
    : m_datenbank(datenbank)
    , m_daten(&datenbank)
    , m_optionen(optionen)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_variante(variante)
    , m_datenAbfrage(std::make_unique<SqlQuery>(datenbank))
    , m_exportOrdner(arbeitsOrdner)
    , m_eigenerDrucker(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_drucker(m_eigenerDrucker.get())
    , m_elternFenster(elternFenster)
{
    // The programs' window exists from the start, as their other windows do;
    // a list read in a worker thread (the results server) has none until shown.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread())
        anzeige();
}

TSFList::~TSFList()
{
    // m_anzeige is a QPointer, so it is already null here if the parent window deleted the
    // display, and deleting null does nothing.
    delete m_anzeige;
}

TListDisplay& TSFList::anzeige()
{
    // Created on first use. In a worker thread this happens only if a caller asks for it.
    if (!m_anzeige)
        m_anzeige = new TListDisplay(*this, m_elternFenster);
    return *m_anzeige;
}

SqlQuery& TSFList::UniQuerySF2()
{
    return *m_datenAbfrage;
}

// The query is replaced, so callers write their SELECT into UniQuerySF2 after this call.
void TSFList::verbindeDatenMit(Database& daten)
{
    m_daten = &daten;
    m_datenAbfrage = std::make_unique<SqlQuery>(daten);
}

void TSFList::beginneListe()
{
    // Both lists are emptied, so a message already shown for the previous list can appear again
    // for this one.
    m_offeneMeldungen.clear();
    m_gezeigteMeldungen.clear();
}

void TSFList::melde(const QString& meldung)
{
    // Duplicates are dropped: an unknown field met in 500 rows is queued once.
    if (!m_offeneMeldungen.contains(meldung) && !m_gezeigteMeldungen.contains(meldung))
        m_offeneMeldungen.append(meldung);
}

void TSFList::zeigeMeldungen()
{
    const QStringList meldungen = m_offeneMeldungen;
    // Noted as shown before the first box opens: a repaint behind a modal box
    // must not queue the same messages again.
    m_gezeigteMeldungen += meldungen;
    m_offeneMeldungen.clear();
    for (const QString& meldung : meldungen)
        Dialoge::aktuell().fehler(meldung);
}

void TSFList::ListeAnzeigen(const QString& maske, const QString& unterTabelle, const QString& stichName, int stichNr,
                            bool ausSuche, int anzahlUnterZeilen, const QString& format)
{
    m_stichNr = stichNr;
    m_stichName = stichName;
    // The competition values stay set for later lists until changed again.
    ListeAnzeigen(maske, unterTabelle, ausSuche, anzahlUnterZeilen, format);
}

void TSFList::ListeAnzeigen(const QString& maske, const QString& unterTabelle, bool ausSuche, int anzahlUnterZeilen,
                            const QString& format)
{
    // A list that could not be read is not shown, not even the one before.
    if (!liesListe(maske, unterTabelle, ausSuche, anzahlUnterZeilen, format, Zaehlung::Datenbank)) {
        anzeige().hide();
        return;
    }
    // The height depends on the row count that liesListe has just set.
    anzeige().zeigeListe(bildschirmHoehe());
}

bool TSFList::ListeLesen(const QString& maske, const QString& unterTabelle, const QString& stichName, int stichNr,
                         bool ausSuche, int anzahlUnterZeilen, const QString& format)
{
    m_stichNr = stichNr;
    m_stichName = stichName;
    // Holen makes the query fetch every row to count them; no window is touched.
    return liesListe(maske, unterTabelle, ausSuche, anzahlUnterZeilen, format, Zaehlung::Holen);
}

bool TSFList::liesListe(const QString& maske, const QString& unterTabelle, bool ausSuche, int anzahlUnterZeilen,
                        const QString& format, Zaehlung zaehlung)
{
    // The order matters: totals are cleared, then the cached format is dropped and messages are
    // reset before the data are read. A DatabaseError while reading the sub-list order or the
    // format shows a dialog and returns false, like a failed data read.
    m_anzahlUnterZeilen = anzahlUnterZeilen;
    m_totale.leeren();
    setzeListe(maske, unterTabelle, format);
    m_gezeigtesFormat.reset();
    beginneListe();
    bool bereit = holeDaten(maske, format, ausSuche, zaehlung);
    try {
        if (bereit && m_variante == Variante::Vovazidurarad)
            UnterlisteSortierungHolen(maske, format, ausSuche);
        if (bereit)
            gezeigtesFormat();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        bereit = false;
    }
    return bereit;
}

bool TSFList::DatenSortiertHolen(const QString& maske, const QString& format, bool ausSuche)
{
    return holeDaten(maske, format, ausSuche, Zaehlung::Holen);
}

bool TSFList::holeDaten(const QString& maske, const QString& format, bool ausSuche, Zaehlung zaehlung)
{
    // The keys are taken out at once, so they serve this list only, even if the read fails.
    const QStringList schluessel = std::exchange(ZeilenSchluessel, {});
    try {
        // Counted before the order is added, which a count does not need.
        const std::optional<int> gezaehlt =
            zaehlung == Zaehlung::Datenbank ? zaehleZeilen(*m_daten, *m_datenAbfrage) : std::nullopt;
        // A search's SELECT already carries its own order and closing.
        if (!ausSuche)
            m_datenAbfrage->add(leseSortierKlausel(m_datenbank, maske, format, ListenTeil::Zeile,
                                                   QStringLiteral("ORDER BY "), schluessel));
        // The footer totals depend on the rows, so they are summed again for the new query.
        m_bildschirmTotale.reset();
        m_datenAbfrage->open();
        // Example: a database count of 500 gives 500 without fetching; with Holen, recordCount
        // fetches all rows.
        m_anzahlListenZeilen = gezaehlt ? *gezaehlt : m_datenAbfrage->recordCount();
        m_datenAbfrage->first();
        return true;
    } catch (const DatabaseError& fehler) {
        // With zero rows, bildschirmHoehe sizes an empty list.
        m_anzahlListenZeilen = 0;
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
}

bool TSFList::liefertFelderDesFormats(const QStringList& abfrage, const QString& maske, const QString& format)
{
    static const QRegularExpression alleSpalten(QStringLiteral("^\\s*SELECT\\s+\\*"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Only a query beginning "SELECT *" can be checked. Any other column list answers false.
    if (abfrage.isEmpty() || !alleSpalten.match(abfrage.first()).hasMatch())
        return false;
    try {
        const ::ListenFormat listenFormat = ::ListenFormat::lese(m_datenbank, maske, format);
        QStringList felder;
        for (const QVector<ListenElement>* teil :
             {&listenFormat.kopf, &listenFormat.kolonnenTitel, &listenFormat.zeile, &listenFormat.fuss})
            for (const ListenElement& e : *teil) {
                const QString feld = e.datenFeldName.trimmed();
                // Only data fields, barcodes and SQL selects read a column. Names are compared
                // case-insensitively, so Name and NAME are checked once.
                const bool liestFeld = e.elementArt == ElementArt::Datenfeld || e.elementArt == ElementArt::Barcode
                    || e.elementArt == ElementArt::SqlSelect;
                if (!liestFeld || feld.isEmpty() || felder.contains(feld, Qt::CaseInsensitive))
                    continue;
                // A name that is not a plain column cannot be put into the probe, so the format
                // counts as unsupported.
                if (!istSpaltenName(feld))
                    return false;
                felder << feld;
            }
        if (felder.isEmpty())
            return true;
        // The database refuses a column the rows do not have; asking it so
        // spares reading the description of every column.
        SqlQuery probe(*m_daten);
        probe.lines() = abfrage;
        // Example: "SELECT * FROM T WHERE X" becomes "SELECT FIRST 0 Name, Nr FROM T WHERE X",
        // which fetches no rows but fails if a column is missing.
        probe.lines().first().replace(alleSpalten, QStringLiteral("SELECT FIRST 0 ") + felder.join(QStringLiteral(", ")));
        probe.open();
        return true;
    } catch (const DatabaseError&) {
        // This also catches a format that cannot be read.
        return false;
    }
}

void TSFList::UnterlisteSortierungHolen(const QString& maske, const QString& format, bool)
{
    // A search list's sub-lists follow the chosen format as well.
    m_unterlistenSortierung = leseSortierKlausel(m_datenbank, maske, format, ListenTeil::Unterzeile,
                                                 QStringLiteral(" ORDER BY "));
}

bool TSFList::holeUnterliste(SqlQuery& abfrage, const QString& tabelle, ZeilenLeser& zeile)
{
    UnterlistenKontext kontext;
    kontext.stichNr = m_stichNr;
    kontext.stichName = m_stichName;
    kontext.listenFormatNr = ListenFormatNr;
    kontext.mitWettkampf = m_variante == Variante::Vovazidurarad;
    // In the Planwerk variant the context keeps its default order.
    if (m_variante == Variante::Vovazidurarad)
        kontext.sortierung = m_unterlistenSortierung;
    // The sub-list SQL takes its values from the current main row through this lookup.
    const QStringList sql =
        unterlistenSql(tabelle, [&zeile](const QString& spalte) { return zeile.wert(spalte); }, kontext);
    // Another table has no rule: no rows rather than those of another row.
    if (sql.isEmpty())
        return false;
    abfrage.lines() = sql;
    try {
        abfrage.open();
        // Counts only queries the database accepted.
        ++m_unterlistenAbfragen;
        return true;
    } catch (const DatabaseError& fehler) {
        // Reported through melde rather than a dialog, because this runs during a repaint or an
        // export.
        melde(DatenbankMeldung(fehler).text());
        return false;
    }
}

void TSFList::setzeListe(const QString& maske, const QString& unterTabelle, const QString& format)
{
    // The cached format is kept when only the sub-table changes.
    if (maske != m_maske || format != m_format)
        m_gezeigtesFormat.reset();
    m_maske = maske;
    m_unterMaske = unterTabelle;
    m_format = format;
}

const ::ListenFormat& TSFList::gezeigtesFormat()
{
    if (!m_gezeigtesFormat) {
        // The screen totals are summed under one format, so a newly read format discards them.
        m_gezeigtesFormat = std::make_unique<::ListenFormat>(::ListenFormat::lese(m_datenbank, m_maske, m_format));
        m_bildschirmTotale.reset();
    }
    return *m_gezeigtesFormat;
}

int TSFList::bildschirmHoehe()
{
    try {
        // With no open query, only the fixed parts of the format take height.
        const int zeilen = m_datenAbfrage->isActive() ? m_anzahlListenZeilen : 0;
        return ListenDurchlauf::bildschirmHoehe(gezeigtesFormat().definition, zeilen, m_anzahlUnterZeilen);
    } catch (const DatabaseError& fehler) {
        melde(DatenbankMeldung(fehler).text());
        // Returns 0, which zeigeListe raises to one pixel.
        return 0;
    }
}

void TSFList::zeichneBildschirm(ZeichenFlaeche& flaeche, int rollPixel)
{
    try {
        ListenDurchlauf(*this, gezeigtesFormat(), flaeche, ListenDurchlauf::Ziel::Bildschirm).bildschirm(rollPixel);
    } catch (const DatabaseError& fehler) {
        melde(DatenbankMeldung(fehler).text());
    }
    // Never a modal box inside a repaint: the messages follow once it is done.
    if (!m_offeneMeldungen.isEmpty() && !m_meldungenAngestossen) {
        // The flag lets many repaints in a row schedule a single timer. The zero delay runs the
        // messages after the current event, outside the paint.
        m_meldungenAngestossen = true;
        QTimer::singleShot(0, this, [this] {
            m_meldungenAngestossen = false;
            zeigeMeldungen();
        });
    }
}

void TSFList::zeichnePapier(ZeichenFlaeche& flaeche, int letzteSeite)
{
    // The preview prints every page.
    const int letzte = m_variante == Variante::Planwerk ? INT_MAX : letzteSeite;
    try {
        // Every print reads the format afresh.
        const ::ListenFormat format = ::ListenFormat::lese(m_datenbank, m_maske, m_format);
        ListenDurchlauf(*this, format, flaeche, ListenDurchlauf::Ziel::Papier).papier(letzte);
    } catch (const DatabaseError& fehler) {
        melde(DatenbankMeldung(fehler).text());
    }
    // Shown directly: drawing on paper is not a repaint.
    zeigeMeldungen();
}

void TSFList::ListeDrucken(const QString& maske, const QString& unterTabelle, int letzteSeite, const QString& format)
{
    setzeListe(maske, unterTabelle, format);
    m_totale.leeren();
    beginneListe();
    // Without a printer the list goes into a PDF file the user names.
    const DruckZiel ziel(*m_drucker, QStringLiteral("Liste als PDF-Datei speichern"), pdfVorschlag(format));
    // No printer and no file chosen, or the user cancelled: nothing is printed.
    if (!ziel.bereit())
        return;
    PapierFlaeche papier(*m_drucker);
    zeichnePapier(papier, letzteSeite);
}

void TSFList::ListeDrucken(const QString& maske, const QString& unterTabelle, const QString& format)
{
    // INT_MAX sets no page limit.
    ListeDrucken(maske, unterTabelle, INT_MAX, format);
}

QString TSFList::pdfVorschlag(const QString& format) const
{
    // The export folder starts as the working folder and follows the last export the user saved.
    return QDir(m_exportOrdner).filePath(formatDateiName(format) + QStringLiteral(".pdf"));
}

QString TSFList::exportDatei(const QString& format)
{
    // The preview writes a fixed file in the working folder without asking.
    if (m_variante == Variante::Planwerk)
        return QDir(m_arbeitsOrdner).filePath(formatDateiName(format) + QStringLiteral(".XLS"));
    const QString endung = ListenExport::endung(format);
    const QString datei = Dialoge::aktuell().dateiSpeichern(
        QStringLiteral("Liste exportieren"),
        QDir(m_exportOrdner).filePath(formatDateiName(format) + QLatin1Char('.') + endung),
        QStringLiteral("%1-Dateien (*.%1)").arg(endung));
    // Only a chosen file moves the folder; a cancelled dialog returns an empty name, and the
    // export stops.
    if (!datei.isEmpty())
        m_exportOrdner = QFileInfo(datei).absolutePath();
    return datei;
}

void TSFList::ListeExportieren(const QString& maske, const QString& unterTabelle, const QString& format)
{
    // The stored sub-table is kept; the parameter names the table for this export only.
    setzeListe(maske, m_unterMaske, format);
    m_totale.leeren();
    beginneListe();
    const QString datei = exportDatei(format);
    if (datei.isEmpty())
        return;
    try {
        schreibeExport(datei, unterTabelle, format);
    } catch (const DatabaseError& fehler) {
        melde(DatenbankMeldung(fehler).text());
    }
    zeigeMeldungen();
}

void TSFList::schreibeExport(const QString& datei, const QString& unterTabelle, const QString& format)
{
    const ::ListenFormat listenFormat = ::ListenFormat::lese(m_datenbank, m_maske, format);
    const QChar trenner = m_variante == Variante::Planwerk ? QLatin1Char('\t') : ListenExport::trenner(format);

    QString text = ListenExport::kopfZeilen(format, listenFormat.zeile, trenner);
    SqlQuery& daten = *m_datenAbfrage;
    // An inactive query writes the header lines only.
    const int anzahl = daten.isActive() ? daten.recordCount() : 0;
    ZeilenLeser zeile = daten.isActive() ? ZeilenLeser(daten) : ZeilenLeser();
    const ZeilenWert zeilenWert = [&zeile](const QString& spalte) { return zeile.wert(spalte); };
    SqlQuery unterAbfrage(*m_daten);
    // Row 1 uses first(), later rows next(). Example: three rows give first, next, next; the loop
    // also stops early if a move fails.
    for (int nr = 1; nr <= anzahl && (nr == 1 ? daten.first() : daten.next()); ++nr) {
        zeile.setzeAufZeile(true);
        text += ListenExport::zeile(listenFormat.zeile, zeilenWert, nr, trenner);
        // A main row without sub-table, rule or accepted query goes straight to the next one.
        if (unterTabelle.isEmpty() || !holeUnterliste(unterAbfrage, unterTabelle, zeile))
            continue;
        ZeilenLeser unterZeile(unterAbfrage);
        const ZeilenWert unterWert = [&unterZeile](const QString& spalte) { return unterZeile.wert(spalte); };
        for (int unterNr = 1; unterAbfrage.next(); ++unterNr) {
            unterZeile.setzeAufZeile(true);
            text += ListenExport::zeile(listenFormat.unterzeile, unterWert, unterNr, trenner);
        }
        // Reported after each main row; melde keeps a single copy of each message.
        for (const QString& spalte : unterZeile.unbekannteSpalten())
            melde(QStringLiteral("Unbekanntes Feld: %1").arg(spalte));
    }
    for (const QString& spalte : zeile.unbekannteSpalten())
        melde(QStringLiteral("Unbekanntes Feld: %1").arg(spalte));

    QFile file(datei);
    const QByteArray inhalt = AchtBitText::kodiere(text);
    // A short write counts as a failure too. It is reported, not thrown.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(inhalt) != inhalt.size()) {
        melde(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(datei, file.errorString()));
    }
}

void TSFList::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Creates the window if there is none yet.
    anzeige().ZeigeFelderInSpracheAn(sprache);
}
