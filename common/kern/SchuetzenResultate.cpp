/*
 * Caches the Resultate rows of one shooter, grouped by competition name, so that a save or a
 * recompute reads them once. doppel loads every row of the shooter with the given select list when
 * nothing is cached or the shooter or the list changed. geschrieben and waffeFuerAlle apply later
 * writes to the cached rows, and vergiss drops them so the next doppel reads again.
 */
#include "kern/SchuetzenResultate.h"

#include "db/SqlQuery.h"
#include "text/DatenbankVergleich.h"

#include <algorithm>

SchuetzenResultate::SchuetzenResultate(Database& datenbank)
    : m_datenbank(datenbank)
{
}

QList<ResultatZeile> SchuetzenResultate::doppel(const QString& schuetzeNr, const QString& stichName,
                                                const QString& spalten)
{
    // A different shooter or a different select list reads all of the shooter's rows again.
    if (!m_stiche || m_schuetzeNr != schuetzeNr || m_spalten != spalten) {
        SqlQuery query(m_datenbank);
        // The alias puts the competition name in column 0; ORDER BY DoppelNr keeps each list
        // ascending, which the binary search in geschrieben relies on.
        query.add(QStringLiteral("SELECT StichName AS StichDesDoppels, ") + spalten
                  + QStringLiteral(" FROM Resultate WHERE SchuetzeNr = ? ORDER BY DoppelNr"));
        query.bind({schuetzeNr});
        query.open();
        const QStringList namen = query.columnNames();
        QHash<QString, QList<ResultatZeile>> stiche;
        while (query.next()) {
            ResultatZeile zeile;
            for (int i = 1; i < namen.size(); ++i)
                zeile.spalten.insert(namen.at(i).toUpper(), query.value(namen.at(i)));
            stiche[OhneEndBlanks(query.value(namen.at(0)).toString())].append(zeile);
        }
        m_stiche = std::move(stiche);
        m_schuetzeNr = schuetzeNr;
        m_spalten = spalten;
    }
    // A competition with no stored doubles gives an empty list.
    return m_stiche->value(OhneEndBlanks(stichName));
}

QList<ResultatZeile>* SchuetzenResultate::gelesen(const QString& schuetzeNr, const QString& stichName)
{
    if (!m_stiche || m_schuetzeNr != schuetzeNr)
        return nullptr;
    // operator[] creates an empty list for a competition not yet stored, so its first written
    // double can be inserted.
    return &(*m_stiche)[OhneEndBlanks(stichName)];
}

void SchuetzenResultate::geschrieben(const QString& schuetzeNr, const QString& stichName, const ResultatZeile& zeile)
{
    QList<ResultatZeile>* doppel = gelesen(schuetzeNr, stichName);
    if (!doppel)
        return;
    const int nr = zeile.value(QStringLiteral("DoppelNr")).toInt();
    // Binary search by DoppelNr: with doubles 1, 2 and 4 cached, double 3 is inserted before 4.
    const auto stelle = std::lower_bound(doppel->begin(), doppel->end(), nr, [](const ResultatZeile& d, int gesucht) {
        return d.value(QStringLiteral("DoppelNr")).toInt() < gesucht;
    });
    if (stelle != doppel->end() && stelle->value(QStringLiteral("DoppelNr")).toInt() == nr) {
        // Only columns the cached row already has are replaced, so the row keeps the columns of
        // the select list it was read with.
        for (auto spalte = zeile.spalten.cbegin(); spalte != zeile.spalten.cend(); ++spalte)
            if (stelle->spalten.contains(spalte.key()))
                stelle->spalten.insert(spalte.key(), spalte.value());
        return;
    }
    doppel->insert(stelle, zeile);
}

void SchuetzenResultate::waffeFuerAlle(const QString& schuetzeNr, const QString& stichName, const QString& distanz,
                                       const QString& waffe)
{
    if (QList<ResultatZeile>* doppel = gelesen(schuetzeNr, stichName))
        for (ResultatZeile& zeile : *doppel) {
            zeile.spalten.insert(QStringLiteral("DISTANZ"), distanz);
            zeile.spalten.insert(QStringLiteral("WAFFENNAME"), waffe);
        }
}

void SchuetzenResultate::vergiss()
{
    m_stiche.reset();
}
