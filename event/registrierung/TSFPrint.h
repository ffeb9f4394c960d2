#pragma once

#include "druck/DruckFormat.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class Database;
class DruckEintrag;
class QPrinter;
class SqlQuery;
class ZeichenFlaeche;
class ZeilenLeser;

// The print engine: shooting cards, cards and labels from the print formats
// of a mask. A caller writes the SELECT of its records into the record query
// UniQuerySF2, runs it, optionally sets ZusatzText, and names the format —
// by name (spezial 1) or as the mask's format whose flag column wahl is 1
// (spezial 0, "AktivPrint", "AktivSpezPrint" or "AktivEtikPrint").
class TSFPrint : public QWidget
{
    Q_OBJECT
public:
    // Formats, records and lookups come from the database given; pictures
    // from the working folder; jobs go to the program's printer, or into a
    // PDF file the user names when no printer is installed.
    TSFPrint(Database& datenbank, QPrinter& drucker, const QString& arbeitsOrdner, QWidget* parent = nullptr);
    ~TSFPrint() override;

    // The text of the command "&"; callers set it and it stays until changed.
    QString ZusatzText = QStringLiteral(" ");
    // The results server's public address, for the code on shooting cards
    // (DruckEintrag); set from the general parameters.
    QString AnzeigetafelAdresse;
    SqlQuery& UniQuerySF2() { return *m_satz; }

    // One page for the first record of the record query, in the caller's
    // orientation unless the format fixes one. Without such a format the
    // elements of "Normal drucken" are drawn with the margins of the last
    // format. False when nothing was printed (cancelled, or an error shown).
    bool PrintNormal(const QString& maske, int spezial, const QString& wahl, bool querformat);
    // Every record of the record query on the label grid of the format,
    // sheet after sheet, on the printer in use.
    bool PrintEtiketten(const QString& maske, int spezial, const QString& wahl);

    // The name of the format of the last job ("Normal drucken" or
    // "Etiketten drucken" when none was found).
    QString FormatName() const { return m_formatName; }
    QPrinter& drucker() { return m_drucker; }
    // Jobs draw onto this surface instead of the printer; null returns to the printer.
    void zeichneAuf(ZeichenFlaeche* flaeche) { m_umleitung = flaeche; }

private:
    using Seiten = std::function<void(ZeichenFlaeche& flaeche, DruckEintrag& eintrag, ZeilenLeser& satz)>;
    // One print job: orientation, target, start, the pages, end; then the
    // messages met on the way, each once. False when no page was completed.
    bool fuehreAus(bool querformat, const Seiten& seiten);
    // The format's row, if any, and the elements of the format then in
    // force (the fallback name without a row). Throws DatabaseError.
    struct Format
    {
        std::optional<PrintDefinition> definition;
        QVector<FormatElement> elemente;
    };
    Format leseFormat(const QString& maske, int spezial, const QString& wahl, const QString& ersatzName);

    Database& m_datenbank;
    QPrinter& m_drucker;
    QString m_arbeitsOrdner;
    std::unique_ptr<SqlQuery> m_satz;
    ZeichenFlaeche* m_umleitung = nullptr;

    QString m_formatName;
    // Margins and base factor stay from the last format found.
    QPoint m_ursprung;
    double m_basisFaktor = 1.0;
};
