#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

// The stored single shots of one shooter, read at once for a save or a
// recompute and kept as its statements change them: one read instead of two
// per double. A renumbering or a deletion forgets them, to be read again.
class SchuetzenSchuesse
{
public:
    explicit SchuetzenSchuesse(Database& datenbank);

    // The shots of one double by shot number. Throws DatabaseError.
    QMap<int, QVariant> doppel(const QString& schuetzeNr, const QString& stichName, int doppelNr);
    // What the statements of a save leave stored for a double.
    void geschrieben(const QString& schuetzeNr, const QString& stichName, int doppelNr,
                     const QMap<int, QVariant>& schuesse);
    void vergiss();

private:
    using Doppel = QHash<QString, QMap<int, QVariant>>;
    static QString schluessel(const QString& stichName, int doppelNr);

    Database& m_datenbank;
    QString m_schuetzeNr;
    std::optional<Doppel> m_doppel;
};
