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

    Festival& m_festival;
};
