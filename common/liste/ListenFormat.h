#pragma once

#include "zeichnen/FormatElement.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Database;
class SqlQuery;

// The stored list parts, in rendering order.
namespace ListenTeil {
inline constexpr QStringView Kopf = u"Listenkopf";
inline constexpr QStringView KolonnenTitel = u"KolonnenTitel";
inline constexpr QStringView Zeile = u"Listenzeile";
inline constexpr QStringView Unterzeile = u"Unterlistenzeile";
inline constexpr QStringView Fuss = u"Listenfuss";
} // namespace ListenTeil

// One element of a list format: the shared element plus its list part,
// sorting and totalling.
struct ListenElement : FormatElement
{
    QString listenTeil;
    int sortierPrioritaet = 0;
    bool aufsteigend = false;
    bool totalBilden = false;

    void lese(const SqlQuery& abfrage);
};

// The geometry of a list format; a format that does not exist reads as zeros.
struct ListDefinition
{
    double basisSchriftGroesse = 0;
    int hoeheKopf = 0;
    int hoeheKolTitel = 0;
    int hoeheZeile = 0;
    int hoeheUnterZeile = 0;
    int hoeheFuss = 0;
    int linkerRand = 0;
    int obererRand = 0;
    int untererRand = 0;

    double basisFaktor() const { return gueltigerFaktor(basisSchriftGroesse); }
};

// A list format as read afresh for one rendering or export.
struct ListenFormat
{
    ListDefinition definition;
    QVector<ListenElement> kopf;
    QVector<ListenElement> kolonnenTitel;
    QVector<ListenElement> zeile;
    QVector<ListenElement> unterzeile;
    QVector<ListenElement> fuss;

    // Throws DatabaseError.
    static ListenFormat lese(Database& datenbank, const QString& maske, const QString& format);
};

QStringList listDefinitionSql(const QString& maske, const QString& format);
QStringList listElementeSql(const QString& maske, const QString& format);
