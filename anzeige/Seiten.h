#pragma once

#include "FormatTexte.h"
#include "ListenSeite.h"
#include "Rangfolge.h"
#include "Seite.h"

#include <QHash>
#include <QUrlQuery>

class Festival;

// The pages of the results server, in the festival's language: the index of
// the rankings, each competition's ranking, each group and club ranking as
// the office's list formats render them, a shooter's page, the search, the
// kiosk view and the page for an unknown address.
class Seiten
{
public:
    explicit Seiten(Festival& festival);

    // The page of a path such as "/stich/1"; unknown paths give the 404 page.
    // "/s/NR-CC", the link of a shooting card's code, is the shooter's page
    // when the check digits CC belong to the number NR.
    Seite fuer(const QString& pfad, const QUrlQuery& abfrage);
    // The festival's change count the following pages are rendered at. Once
    // it is set, a ranking's order and its pages are read once for each
    // count: the variants of a page (HTML, JSON, part) and all its pages
    // share them.
    void setzeStand(int stand);

    Seite index();
    // A ranking shows one page of its rows (`ausschnitt`), with links to the
    // others and a search that opens the page of a name.
    Seite stich(int nr, const ListenAusschnitt& ausschnitt = {});
    Seite gruppen(const QString& art, const QString& kategorie, const ListenAusschnitt& ausschnitt = {});
    Seite vereine(const QString& stichName, const ListenAusschnitt& ausschnitt = {});
    Seite schuetze(const QString& nr);
    Seite suche(const QString& text);
    Seite kiosk();
    Seite nichtGefunden();

    // The whole document around a page, with the script that keeps it live.
    QByteArray dokument(const Seite& seite) const;

    // Pages for a web host without the server: links lead to the files
    // dateiName() gives, and no script asks for changes.
    // Their rankings show all rows on one page.
    void setzeStatisch(bool statisch) { m_statisch = statisch; }
    // The rows of a ranking's page on the server.
    static constexpr int zeilenJeSeite = 100;
    static QString dateiName(const QString& pfad);
    // The paths of every page worth publishing: the index, the rankings and
    // every shooter's page.
    QStringList allePfade();
    // The paths of the rankings' first pages.
    QStringList ranglistenPfade();

private:
    struct Verweis
    {
        QString titel;
        QString pfad;
    };
    struct Verzeichnis
    {
        QList<Verweis> stiche;
        QList<Verweis> gruppen;
        QList<Verweis> vereine;
    };
    Verzeichnis verzeichnis();
    Seite seiteFuer(const QString& pfad, const QUrlQuery& abfrage);

    QString t(int nr, const char* eingebaut) const;
    // Where a link to a page leads.
    QString ziel(const QString& pfad) const { return m_statisch ? dateiName(pfad) : pfad; }
    QString verweisListe(const QList<QPair<QString, QString>>& verweise) const;
    // `pfad`: the ranking's own address, to which the page number is added.
    Seite listenSeite(const QString& titel, const QString& pfad, ListenAuftrag auftrag,
                      const ListenAusschnitt& ausschnitt);
    QString seitenWahl(const QString& pfad, const QString& suche, int seite, int seiten) const;

    // Once per change count, after setzeStand.
    const Rangfolge* rangfolge(const ListenAuftrag& auftrag);

    Festival& m_festival;
    FormatTexte m_formatTexte;
    bool m_statisch = false;
    int m_stand = -1;
    QHash<QString, Rangfolge> m_rangfolgen;
    QHash<QString, Seite> m_rangseiten;
};
