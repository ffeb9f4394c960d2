#pragma once

#include "Seite.h"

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

    Seite index();
    Seite stich(int nr);
    Seite gruppen(const QString& art, const QString& kategorie);
    Seite vereine(const QString& stichName);
    Seite schuetze(const QString& nr);
    Seite suche(const QString& text);
    Seite kiosk();
    Seite nichtGefunden();

    // The whole document around a page, with the script that keeps it live.
    QByteArray dokument(const Seite& seite) const;

    // Pages for a web host without the server: links lead to the files
    // dateiName() gives, and no script asks for changes.
    void setzeStatisch(bool statisch) { m_statisch = statisch; }
    static QString dateiName(const QString& pfad);
    // The paths of every page worth publishing: the index, the rankings and
    // every shooter's page.
    QStringList allePfade();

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

    QString t(int nr, const char* eingebaut) const;
    // Where a link to a page leads.
    QString ziel(const QString& pfad) const { return m_statisch ? dateiName(pfad) : pfad; }
    QString verweisListe(const QList<QPair<QString, QString>>& verweise) const;

    Festival& m_festival;
    bool m_statisch = false;
};
