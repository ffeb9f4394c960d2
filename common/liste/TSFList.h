#pragma once

#include "liste/ListenTotale.h"

#include "db/SqlQuery.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Database;
class QPrinter;
class QWidget;
class SprachTabelle;
class TListDisplay;
class ZeilenLeser;
struct ListenFormat;
class ZeichenFlaeche;
struct AllgEinstellungen;

// The list engine of both programs: a caller writes the SELECT of its rows
// into the data query UniQuerySF2 (without ORDER BY and closing ";" unless it
// comes from a search), sets the optional texts and queries below, and names
// mask and format. The engine reads the format afresh at every call, orders
// and runs the query and renders it on screen, on paper or into a file.
class TSFList : public QObject
{
    Q_OBJECT
public:
    // The configuration program's preview differs in a few rules: no
    // competition condition and fixed order for sub-lists, totals set on the
    // first row, single shots in rows only, printing without page limit and
    // exporting without a file dialog.
    enum class Variante { Vovazidurarad, Planwerk };

    // Formats, single shots and (unless redirected) the data come from the
    // database given; options are read for the ranking titles and must live
    // as long as the engine. Pictures and exports use the working folder.
    TSFList(Database& datenbank, const AllgEinstellungen& optionen, const QString& arbeitsOrdner,
            Variante variante = Variante::Vovazidurarad, QWidget* elternFenster = nullptr);
    ~TSFList() override;

    // Set by callers; they keep their values until a caller changes them.
    QString ZusatzText = QStringLiteral(" ");
    int ListenFormatNr = 0;
    QStringList EinzelschussAbfrage;
    QStringList StechschussAbfrage;
    // When the data query holds one part of a longer list: the running number
    // of its first row, and the footer's totals of the whole list by field.
    int ErsteNr = 1;
    QHash<QString, double> GesamtTotale;
    // Columns that tell the rows of the next list read apart, sorted on
    // after the format's keys so that every row has one place among equal
    // ones; used by that list only.
    QStringList ZeilenSchluessel;

    SqlQuery& UniQuerySF2();
    // The data and sub-list queries run on another database from now on
    // (the preview of shot-accounting lists reads the shot database).
    void verbindeDatenMit(Database& daten);

    void ListeAnzeigen(const QString& maske, const QString& unterTabelle, const QString& stichName, int stichNr,
                       bool ausSuche, int anzahlUnterZeilen, const QString& format);
    // The preview's call, without competition.
    void ListeAnzeigen(const QString& maske, const QString& unterTabelle, bool ausSuche, int anzahlUnterZeilen,
                       const QString& format);
    // As ListeAnzeigen, without the display window, which only the GUI
    // thread may create: a renderer in a thread of its own draws the list
    // itself. False when the list could not be read.
    bool ListeLesen(const QString& maske, const QString& unterTabelle, const QString& stichName, int stichNr,
                    bool ausSuche, int anzahlUnterZeilen, const QString& format);
    // Prints what the data query holds, pages 1 to letzteSeite.
    void ListeDrucken(const QString& maske, const QString& unterTabelle, int letzteSeite, const QString& format);
    // All pages.
    void ListeDrucken(const QString& maske, const QString& unterTabelle, const QString& format);
    // Where a list printed to PDF is proposed: its own name in the festival's
    // folder, or in the folder of the last export.
    QString pdfVorschlag(const QString& format) const;
    void ListeExportieren(const QString& maske, const QString& unterTabelle, const QString& format);

    // Completes the data query with the format's order (unless from a search)
    // and runs it. A rejected query is shown to the user; then false.
    bool DatenSortiertHolen(const QString& maske, const QString& format, bool ausSuche);
    void UnterlisteSortierungHolen(const QString& maske, const QString& format, bool ausSuche);
    // Whether the rows of a SELECT (not run) have every column the format
    // draws, sorts or totals in its header, titles, rows and footer.
    bool liefertFelderDesFormats(const QStringList& abfrage, const QString& maske, const QString& format);

    ListenTotale& totale() { return m_totale; }

    Variante variante() const { return m_variante; }
    QString ListenMaske() const { return m_maske; }
    QString ListenUnterMaske() const { return m_unterMaske; }
    QString ListenFormat() const { return m_format; }
    int StichNr() const { return m_stichNr; }
    QString StichName() const { return m_stichName; }
    int AnzahlUnterZeilen() const { return m_anzahlUnterZeilen; }
    int AnzahlListenZeilen() const { return m_anzahlListenZeilen; }
    QString UnterlistenSortierung() const { return m_unterlistenSortierung; }

    // The list shown, drawn on a screen surface scrolled by rollPixel.
    void zeichneBildschirm(ZeichenFlaeche& flaeche, int rollPixel);
    // The list shown, as one print job on a paper surface.
    void zeichnePapier(ZeichenFlaeche& flaeche, int letzteSeite);
    // Height of the display's drawing area for the list shown.
    int bildschirmHoehe();

    TListDisplay& anzeige();
    // The printer lists go to; with no printer installed each job asks for a PDF file.
    QPrinter& drucker() { return *m_drucker; }
    // Lists go to the program's printer from now on, as chosen in its printer
    // set-up; it must live as long as the engine.
    void druckeAuf(QPrinter& drucker) { m_drucker = &drucker; }
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache);

    // Sub-list queries run since the engine was created.
    int unterlistenAbfragen() const { return m_unterlistenAbfragen; }

private:
    friend class ListenDurchlauf;

    // How a list read learns its number of rows: by fetching them all, or
    // counted by the database so that the screen shows the first rows at
    // once and fetches the others as they are scrolled to.
    enum class Zaehlung { Holen, Datenbank };

    void beginneListe();
    bool liesListe(const QString& maske, const QString& unterTabelle, bool ausSuche, int anzahlUnterZeilen,
                   const QString& format, Zaehlung zaehlung);
    bool holeDaten(const QString& maske, const QString& format, bool ausSuche, Zaehlung zaehlung);
    // Mask, sub-list table and format of the list from now on.
    void setzeListe(const QString& maske, const QString& unterTabelle, const QString& format);
    // The format of the list shown, read once per list for all its repaints.
    const ::ListenFormat& gezeigtesFormat();
    // Selects the sub-list rows of the current row; false when the table has
    // no sub-list rule or the database refused (reported).
    bool holeUnterliste(SqlQuery& abfrage, const QString& tabelle, ZeilenLeser& zeile);
    // Messages met while rendering: each shown once per list, after drawing.
    void melde(const QString& meldung);
    void zeigeMeldungen();
    QString exportDatei(const QString& format);
    void schreibeExport(const QString& datei, const QString& unterTabelle, const QString& format);

    Database& m_datenbank;
    Database* m_daten;
    const AllgEinstellungen& m_optionen;
    QString m_arbeitsOrdner;
    Variante m_variante;
    std::unique_ptr<SqlQuery> m_datenAbfrage;
    ListenTotale m_totale;

    QString m_maske;
    QString m_unterMaske;
    QString m_format;
    int m_stichNr = 0;
    QString m_stichName;
    int m_anzahlUnterZeilen = 0;
    int m_anzahlListenZeilen = 0;
    // The footer's totals on screen, summed over every row once the footer
    // first comes into view.
    std::optional<ListenTotale> m_bildschirmTotale;
    QString m_unterlistenSortierung;
    std::unique_ptr<::ListenFormat> m_gezeigtesFormat;

    QStringList m_offeneMeldungen;
    QStringList m_gezeigteMeldungen;
    bool m_meldungenAngestossen = false;
    int m_unterlistenAbfragen = 0;
    QString m_exportOrdner;

    std::unique_ptr<QPrinter> m_eigenerDrucker;
    QPrinter* m_drucker;
    // Created at the first list shown; a parent window may delete it first.
    QPointer<TListDisplay> m_anzeige;
    QPointer<QWidget> m_elternFenster;
};
