#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class Festival;

// The fixed texts of the delivered ranking formats, German in the formats,
// in the festival's language: the column heads and footer texts whole, the
// ranking titles where they begin the title before the competition's name.
// Any other text, and every text a format's own author wrote, stays as it is.
// Also the names of a group member's values, which the format does not head.
class FormatTexte
{
public:
    explicit FormatTexte(const Festival& festival);

    QString text(const QString& gedruckt) const;
    // The name of a member's value on a phone, by its field ("Resultat2":
    // "Resultat"); empty for his name, which speaks for itself.
    QString feldName(const QString& feld) const;

private:
    QHash<QString, QString> m_ganz;
    QHash<QString, QString> m_felder;
    // German beginning and its translation, each ending in a blank.
    QList<QPair<QString, QString>> m_anfang;
};
