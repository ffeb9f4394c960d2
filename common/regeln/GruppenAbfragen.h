#pragma once

#include "db/Database.h"
#include "regeln/GruppenRechnung.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;

// A group by its key: name, type and club.
struct GruppenSchluessel
{
    QString name;
    QString art;
    QString vereinOrt;
    QString vereinName;

    // "GruppenNameG = … AND GruppenArtG = … AND VereinOrtG = … AND VereinNameG = …"
    QString bedingungG() const;
    // The same for the memberships' columns (suffix GS).
    QString bedingungGS() const;
};

// The weapon-category table, asked once per weapon, distance and category
// for as long as the object lives (one computation or one recomputation run).
class WaffenKategorienSuche
{
public:
    explicit WaffenKategorienSuche(Database& datenbank) : m_datenbank(datenbank) {}
    // Throws DatabaseError.
    bool operator()(const QString& waffe, const QString& distanz, const QString& kategorie);

private:
    Database& m_datenbank;
    QHash<QString, bool> m_bekannt;
};

// The group type of that name; none when there is no such row. Throws DatabaseError.
std::optional<GruppenArt> LeseGruppenArt(Database& datenbank, const QString& artName);
// Every group type of the festival, by name.
QList<GruppenArt> LeseGruppenArten(Database& datenbank);
// The first group type of a competition (by name); none when it has none. Throws DatabaseError.
std::optional<GruppenArt> ErsteGruppenArtDesStichs(Database& datenbank, const QString& stichName);

// The members with their shooter row and first double of slot stichNr:
// the rows the shooting-card view gives for them, read through the slot's
// own view so that only the group's rows are touched.
QString GruppenMitgliederQuelle(int stichNr);

// The members of a group with a first double in the competition of slot
// stichNr, best first, those without result last. With `mitPassen` the inner
// tens and pass totals of slot 1 are read as well. Throws DatabaseError.
QList<GruppenMitglied> LeseGruppenMitglieder(Database& datenbank, const GruppenSchluessel& gruppe, int stichNr,
                                             const QString& stichName, bool mitPassen);

// The statement that writes a group after its full computation. With
// `mitPassen` also the pass totals, inner tens and the average.
struct GruppenZeile
{
    GruppenSchluessel schluessel;
    QString kategorie;
    int maxSchuetzen = 0;
    int rangfolge = 0;
    QString tiefschuesse;
    QString preis;
    QString bemerkungen;
    QString chefNr;
};
// The group's row written (inserted or updated) with its computed values.
Database::Statement GruppeSchreiben(const GruppenZeile& zeile, const GruppenErgebnis& ergebnis, int dezimalen,
                                    bool mitPassen);

// Whether the price table exists and has a row for the type. Throws DatabaseError.
bool GruppenPreiseDefiniert(Database& datenbank, const QString& art);
// The price ranges of a category, read once for a whole ranking.
class GruppenPreisBaender
{
public:
    // Throws DatabaseError.
    GruppenPreisBaender(Database& datenbank, const QString& art, const QString& kategorie);
    // The price text of a rank: the first range that holds it, else empty.
    QString preis(int rang) const;

private:
    struct Band
    {
        int von;
        int bis;
        QString preis;
    };
    QList<Band> m_baender;
};

// After a saved result: the shooter's group of the competition's first type
// computed again from its members (result, count, category, individual
// results; deep shots, price, order, remarks, chief and pass totals stay).
// Nothing when the competition has no type or the shooter is in no group of
// it. Throws DatabaseError.
void PasseGruppeAn(Database& datenbank, const QString& stichName, int stichNr, const QString& vereinName,
                   const QString& vereinOrt, const QString& schuetzeNr, const QString& distanz, int dezimalen);
