#pragma once

#include <QList>
#include <QString>

// The press ranking of a competition as running text: groups of equal
// rounded results, each introduced by the result and a colon, shooters of a
// group separated by semicolons, groups by full stops, the last ended by one.
struct PresseEintrag
{
    double resultat = 0.0;
    QString vorname;
    QString name;
    QString vereinOrt;
    // The club's short form, or its name when the short form is empty.
    QString verein;
};

// The whole file: heading, empty line, the ranking line; lines end in CR LF.
// Rows come best first.
QString PresseRanglisteText(const QString& stichName, const QList<PresseEintrag>& eintraege);
