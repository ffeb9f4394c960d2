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
class FormatTexte
{
public:
    explicit FormatTexte(const Festival& festival);

    QString text(const QString& gedruckt) const;

private:
    QHash<QString, QString> m_ganz;
    // German beginning and its translation, each ending in a blank.
    QList<QPair<QString, QString>> m_anfang;
};
