#pragma once

#include "druck/EtikettenRaster.h"
#include "zeichnen/FormatElement.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class Database;

// The flag columns by which a caller asks for the format of a mask that is
// active for one kind of print.
namespace AktivSpalte {
inline constexpr QStringView Print = u"AktivPrint";
inline constexpr QStringView SpezPrint = u"AktivSpezPrint";
inline constexpr QStringView EtikPrint = u"AktivEtikPrint";
} // namespace AktivSpalte

// One row of PrintDefinitionen as the print engine uses it.
struct PrintDefinition
{
    QString formatName;
    double basisSchriftGroesse = 1.0;
    int linkerRand = 0;
    int obererRand = 0;
    int etikKolonnen = 0;
    int etikZeilen = 0;
    int etikLaenge = 0;
    int etikHoehe = 0;
    int etikAbEtiketteNr = 0;
    int etikDruckAnzahl = 0;
    // Not stored: the caller's orientation holds.
    std::optional<bool> querformat;
    QString alternativDrucker;

    double basisFaktor() const { return gueltigerFaktor(basisSchriftGroesse); }
    EtikettenRaster raster() const;
};

// The SELECT of a mask's format: by its name, or (nachName false) the one
// whose flag column wahl is 1. A column name that is no plain identifier
// throws DatabaseError, as the database would reject it.
QStringList printDefinitionSql(const QString& maske, bool nachName, const QString& wahl);
QStringList printElementeSql(const QString& maske, const QString& format);

// The first matching row; none when the mask has no such format. Throws DatabaseError.
std::optional<PrintDefinition> lesePrintDefinition(Database& datenbank, const QString& maske, bool nachName,
                                                   const QString& wahl);
// The elements of a format in their order. Throws DatabaseError.
QVector<FormatElement> lesePrintElemente(Database& datenbank, const QString& maske, const QString& format);
