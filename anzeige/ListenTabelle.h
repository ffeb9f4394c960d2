#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A rendered list as the pages show it: the header lines, one column per
// left edge of the row texts, titles placed over the columns they cover,
// the rows and sub-list rows in the order drawn, and the footer lines.
struct ListenTabelle
{
    struct Zeile
    {
        bool unter = false; // a sub-list row (a group's member)
        QStringList zellen;
        // A sub-list row's values by cell, each with its own name (empty for
        // the member's name): the list's column titles name the list's rows,
        // not a member's values, and one cell may hold several of them.
        QVector<QList<QPair<QString, QString>>> benannt;
    };

    QStringList kopf;
    QStringList titel;
    QVector<bool> rechts; // right-aligned columns
    QVector<Zeile> zeilen;
    QStringList fuss;
    // The page of the list these rows are, of how many.
    int seite = 1;
    int seiten = 1;

    // Every text escaped.
    QString html() const;
    QJsonObject json() const;
};
