#pragma once

#include "liste/ListenFormat.h"
#include "liste/ZeilenLeser.h"
#include "zeichnen/ElementZeichner.h"
#include "zeichnen/ZeichenFlaeche.h"

#include "db/SqlQuery.h"

#include <functional>

class TSFList;

// One rendering of the list a TSFList holds: header, column titles, rows with
// their sub-lists, and footer, on screen (one long page, sub-lists only near
// the visible part) or on paper (margins, page checks, page numbers, one
// print job).
class ListenDurchlauf
{
public:
    enum class Ziel { Bildschirm, Papier };

    ListenDurchlauf(TSFList& liste, const ListenFormat& format, ZeichenFlaeche& flaeche, Ziel ziel);

    void bildschirm(int rollPixel);
    void papier(int letzteSeite);

    // Pixel height of the drawing area: header, titles, footer and the rows,
    // each with its sub-list rows and a spacing row when there are sub-lists.
    static int bildschirmHoehe(const ListDefinition& definition, int anzahlZeilen, int anzahlUnterZeilen);

private:
    using Teil = ZeichenFlaeche::ListenBlock;

    void ListenKopf();
    void ListenKolTitel();
    void ListenZeilen();
    // Paper: every row the query gives, page by page.
    void papierZeilen();
    // Screen: the rows that reach into the part drawn, fetched from the
    // query as they come into view.
    void bildschirmZeilen();
    // One row at m_y with its sub-list; m_y moves below it.
    void zeile(int nr);
    bool mitUnterliste() const;
    // A row's height with its sub-list and spacing row, as the screen lays rows out.
    int zeilenAbstand() const;
    // The footer's totals over every row of the list, also those not drawn.
    void totaleAllerZeilen();
    void UnterListenZeilen();
    void ListenFuss();

    // Start of every pass: no pending text, the base font.
    void beginnePass();
    // Runs a pass; a picture that cannot be loaded is reported and ends it.
    void bisGrafikFehler(const std::function<void()>& pass);
    bool aufPapier() const { return m_ziel == Ziel::Papier; }
    bool unterlisteNahSichtbar() const;
    void seitenPruefung(int reserve);
    void beendeAuftrag();
    void seitenNummer(const QRect& kasten);

    void elemente(const QVector<ListenElement>& elemente, Teil teil, ZeilenLeser& zeile, int nr);
    void element(const ListenElement& e, Teil teil, ZeilenLeser& zeile, int nr);
    void datenfeld(const ListenElement& e, Teil teil, ZeilenLeser& zeile, int nr);
    // A field's value as its element shows it.
    static QString feldText(const ListenElement& e, const QVariant& wert);
    // A row's shown value of a totalled field; one that is no number is left out.
    void zumTotal(const ListenElement& e, const QString& text, int nr);
    void einzelschuesse(const ListenElement& e, ZeilenLeser& zeile);
    // Joined: the text waits for the next drawn one; else pending text and
    // text are drawn in every repetition box.
    void ausgeben(const ListenElement& e, const QString& text);
    QString kopfText(const QString& fixtext) const;
    QPoint ursprung() const { return QPoint(m_links, m_y); }
    void meldeUnbekannteSpalten();

    TSFList& m_liste;
    ZeichenFlaeche& m_flaeche;
    Ziel m_ziel;
    ElementZeichner m_zeichner;
    const ListenFormat& m_format;
    const ListDefinition& m_def;

    SqlQuery& m_daten;
    ZeilenLeser m_datenZeile;
    // The rows counted, which the screen lays out.
    int m_anzahlZeilen = 0;
    bool m_fussErreicht = true;
    SqlQuery m_unterAbfrage;
    ZeilenLeser m_unterZeile;
    QSet<QString> m_unbekannteSpalten;

    int m_links = 0;
    int m_oben = 0;
    int m_y = 0;
    int m_seite = 1;
    int m_letzteSeite = 1;
    int m_seitenLaenge = 0;
    int m_rollPixel = 0;
    bool m_auftragOffen = false;
    QString m_anhang;
    Schrift m_schrift;
};
