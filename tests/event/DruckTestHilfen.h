/*
 * Helpers for the print engine's tests that insert rows into the event database and read back what
 * was drawn or printed. Each row helper fills a column map and hands it to zeile, which turns
 * every value into an SQL literal and runs one INSERT. The key columns are set last and replace
 * any caller value under the same name. The readers return the non-empty texts a ZeichenRekorder
 * received or its first entry with a given text. External tools (pdftoppm, zbarimg, pdftotext) are
 * run to read a PDF's barcodes and text.
 */
#pragma once

// Print formats, shooters, results and single shots for the print engine's
// tests, written as the format editor and the result windows store them, and
// readers of what a surface was given.
#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QProcess>
#include <QStringList>
#include <QVariantMap>

namespace DruckTest {

// The variant's type picks the literal: null becomes NULL, Double and the two integer types go
// through sqlNumber, and anything else, such as a bool or a QString, is quoted by sqlText.
inline QString literal(const QVariant& wert)
{
    if (wert.isNull())
        return QStringLiteral("NULL");
    if (wert.typeId() == QMetaType::Double)
        return sqlNumber(wert.toDouble(), 3);
    if (wert.typeId() == QMetaType::Int || wert.typeId() == QMetaType::LongLong)
        return sqlNumber(wert.toLongLong());
    return sqlText(wert.toString());
}

// One row; columns not given keep the table's defaults.
inline void zeile(Database& db, const QString& tabelle, const QVariantMap& spalten)
{
    QStringList namen;
    QStringList werte;
    // Names and values are appended in the same pass, so each name and its value share an index;
    // QVariantMap yields them in key order.
    for (auto it = spalten.constBegin(); it != spalten.constEnd(); ++it) {
        namen.append(it.key());
        werte.append(literal(it.value()));
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabelle, namen.join(QStringLiteral(", ")), werte.join(QStringLiteral(", "))));
}

// insert replaces, so MaskenName and FormatName passed in spalten are overwritten by the
// arguments.
inline void format(Database& db, const QString& maske, const QString& name, QVariantMap spalten = {})
{
    spalten.insert(QStringLiteral("MaskenName"), maske);
    spalten.insert(QStringLiteral("FormatName"), name);
    zeile(db, QStringLiteral("PrintDefinitionen"), spalten);
}

// nr is a QString, so ReihenfolgeNr is written as a quoted text literal.
inline void element(Database& db, const QString& maske, const QString& format, const QString& nr,
                    const QString& art, QVariantMap spalten = {})
{
    spalten.insert(QStringLiteral("MaskenName"), maske);
    spalten.insert(QStringLiteral("FormatName"), format);
    spalten.insert(QStringLiteral("ReihenfolgeNr"), nr);
    spalten.insert(QStringLiteral("ElementArt"), art);
    zeile(db, QStringLiteral("PrintElemente"), spalten);
}

inline void schuetze(Database& db, const QString& nr, const QString& name, const QString& vorname)
{
    zeile(db, QStringLiteral("SFSchuetzen"),
          {{"Nr", nr}, {"LizenzNr", QStringLiteral("L") + nr}, {"Name", name}, {"Vorname", vorname},
           {"VereinOrt", "Aarau"}, {"VereinName", "Feldschützen"}});
}

inline void resultat(Database& db, const QString& nr, const QString& stich, int stichNr, int doppel,
                     const QVariant& resultat, QVariantMap spalten = {})
{
    spalten.insert(QStringLiteral("SchuetzeNr"), nr);
    spalten.insert(QStringLiteral("StichName"), stich);
    // StichNrProgramm always equals StichNr here.
    spalten.insert(QStringLiteral("StichNr"), stichNr);
    spalten.insert(QStringLiteral("StichNrProgramm"), stichNr);
    spalten.insert(QStringLiteral("DoppelNr"), doppel);
    // A caller's WaffenName is kept, but Distanz is always set to "300 m".
    if (!spalten.contains(QStringLiteral("WaffenName")))
        spalten.insert(QStringLiteral("WaffenName"), QStringLiteral("Stgw-90"));
    spalten.insert(QStringLiteral("Distanz"), QStringLiteral("300 m"));
    spalten.insert(QStringLiteral("Resultat"), resultat);
    zeile(db, QStringLiteral("Resultate"), spalten);
}

inline void schuss(Database& db, const QString& nr, const QString& stich, int schussNr, double wert,
                   const QVariant& x, const QVariant& y, const QVariant& r, int doppel = 1)
{
    // x, y and r are variants, so a null QVariant writes NULL for a shot without a position.
    zeile(db, QStringLiteral("EinzelSchuesse"),
          {{"SchuetzeNr", nr}, {"StichName", stich}, {"DoppelNr", doppel}, {"SchussNr", schussNr},
           {"SchussWert", wert}, {"X", x}, {"Y", y}, {"R", r}});
}

// The texts drawn that show something, in drawing order.
inline QStringList sichtbareTexte(const ZeichenRekorder& rekorder)
{
    QStringList texte;
    // Only truly empty strings are dropped; whitespace-only texts are kept.
    for (const QString& text : rekorder.texte())
        if (!text.isEmpty())
            texte.append(text);
    return texte;
}

// The first drawn text of that content.
inline ZeichenRekorder::Eintrag text(const ZeichenRekorder& rekorder, const QString& inhalt)
{
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Text))
        if (e.text == inhalt)
            return e;
    // When nothing matches, a default-constructed entry is returned.
    return {};
}

inline QString programmAusgabe(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    // After 60 seconds the marker text is returned instead of output, and barcodesImPdf passes it
    // on as one line.
    if (!prozess.waitForFinished(60000))
        return QStringLiteral("<%1 hängt>").arg(programm);
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The barcodes on the first page of a PDF file, as a barcode reader decodes them.
inline QStringList barcodesImPdf(const QString& pdf, const QString& ordner)
{
    const QString bild = ordner + QStringLiteral("/seite");
    // Only page 1 is rendered, at 300 dpi; -singlefile makes the image name bild plus ".png", the
    // exact path zbarimg reads next.
    programmAusgabe(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, bild});
    const QString ausgabe = programmAusgabe(
        QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), bild + QStringLiteral(".png")});
    // --raw prints each decoded code on its own line, so splitting gives one entry per barcode.
    return ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QString pdfText(const QString& pdf)
{
    // "-" sends the text to standard output, which programmAusgabe captures; -layout keeps the
    // page's columns.
    return programmAusgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace DruckTest
