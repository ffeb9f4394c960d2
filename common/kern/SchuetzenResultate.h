#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Database;

// One stored double of Resultate, its columns by name.
struct ResultatZeile
{
    QHash<QString, QVariant> spalten; // names in capitals, as the database gives them

    QVariant value(const QString& spalte) const { return spalten.value(spalte.toUpper()); }
};

// The stored doubles of one shooter, read at once for a save or a recompute
// and kept as its statements change them: one read instead of one per
// competition and save. A renumbering, a deletion or a write it is not told
// of forgets them, to be read again.
class SchuetzenResultate
{
public:
    explicit SchuetzenResultate(Database& datenbank);

    // The doubles of one competition by number, with the columns of the
    // select list `spalten` (another list reads them again). Throws DatabaseError.
    QList<ResultatZeile> doppel(const QString& schuetzeNr, const QString& stichName, const QString& spalten);
    // A double as a save wrote it (every column of the select list): its
    // columns replace the stored ones.
    void geschrieben(const QString& schuetzeNr, const QString& stichName, const ResultatZeile& zeile);
    // Every double of the competition was given this distance and weapon.
    void waffeFuerAlle(const QString& schuetzeNr, const QString& stichName, const QString& distanz,
                       const QString& waffe);
    void vergiss();

private:
    QList<ResultatZeile>* gelesen(const QString& schuetzeNr, const QString& stichName);

    Database& m_datenbank;
    QString m_schuetzeNr;
    QString m_spalten;
    std::optional<QHash<QString, QList<ResultatZeile>>> m_stiche;
};
