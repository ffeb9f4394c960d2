/*
 * Reads and checks the text files the imports take in, one line at a time. ImportDatei::lese loads
 * the whole file and first checks its raw bytes for the problems that decoding would hide. It then
 * decodes the lines, drops blank lines at the end, and makes sure a header and at least one record
 * remain and that the last line is complete. ImportZeile then checks one decoded line at a time.
 * Every check throws ImportDateiFehler through weise or ImportZeile::fehler, and the message names
 * the file, the line and, where known, the field.
 */
#include "ImportDatei.h"

#include "settings/ZeilenPruefung.h"
#include "text/AchtBitText.h"
#include "text/Latin1.h"
#include "text/StrengUtf8.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

ImportDateiFehler::ImportDateiFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

namespace {

// Limits in characters: maxZeile applies to the whole untrimmed line, maxFeld to each field after
// trimming.
constexpr int maxZeile = 255;
constexpr int maxFeld = 80;

// A line without content: blanks and separators alone, as a spreadsheet
// leaves them below its last row.
bool ohneInhalt(QByteArrayView zeile, char trenner)
{
    // An empty view counts as without content, so a file that ends right after its last line end
    // passes the check for a cut-off record.
    return std::all_of(zeile.begin(), zeile.end(),
                       [trenner](char c) { return c == trenner || c == ' ' || c == '\t' || c == '\r'; });
}

[[noreturn]] void weise(const QString& datei, qsizetype zeile, const QString& grund)
{
    // Builds "Datei <name>, Zeile <n>: <grund>", and never returns, so callers need no else branch
    // after a refusal.
    throw ImportDateiFehler(QStringLiteral("Datei %1, Zeile %2: %3").arg(datei, QString::number(zeile), grund));
}

// The line and field of a byte, as the refusals count them.
std::pair<qsizetype, qsizetype> stelle(const QByteArray& bytes, qsizetype index, char trenner)
{
    const QByteArrayView davor = QByteArrayView(bytes).first(index);
    const qsizetype anfang = davor.lastIndexOf('\n') + 1;
    return {davor.count('\n') + 1, davor.sliced(anfang).count(trenner) + 1};
}

// The checks of the bytes that decoding would hide.
void pruefeKodierung(const QByteArray& inhalt, const QString& name, char trenner)
{
    // Both byte-order marks are checked, so a UTF-16 file is refused with its own message before
    // its many NUL bytes would be reported.
    if (inhalt.startsWith("\xFF\xFE") || inhalt.startsWith("\xFE\xFF"))
        throw ImportDateiFehler(QStringLiteral("Datei %1 ist in UTF-16 geschrieben; erwartet wird 8-Bit-Text "
                                               "(Windows-1252) oder UTF-8")
                                    .arg(name));
    // Only the first NUL byte is reported, with the line and field that stelle counts for it.
    if (const qsizetype nul = inhalt.indexOf('\0'); nul >= 0) {
        const auto [zeile, feld] = stelle(inhalt, nul, trenner);
        weise(name, zeile,
              QStringLiteral("Feld %1 enthält ein NUL-Zeichen (die Datei ist beschädigt oder in UTF-16 geschrieben)")
                  .arg(feld));
    }
    // The file is treated as UTF-8 when it starts with the UTF-8 mark or has any valid UTF-8 line
    // outside ASCII; once it is UTF-8, any line that fails strict decoding is refused. A zero from
    // fehlerZeile means every line decoded.
    if (inhalt.startsWith("\xEF\xBB\xBF") || StrengUtf8::hatUtf8Zeile(inhalt)) {
        if (const qsizetype zeile = StrengUtf8::fehlerZeile(inhalt))
            weise(name, zeile,
                  QStringLiteral("kein gültiges UTF-8 wie die übrigen Zeilen (ein Byte ist beschädigt, oder die Zeile "
                                 "wurde in einer anderen Kodierung geschrieben)"));
        // UTF-8 files skip the 8-bit range check below, because their multibyte sequences
        // legitimately contain bytes from 0x80 to 0x9F.
        return;
    }
    // 8-bit text holds the letters of ISO 8859-1. The bytes that Windows-1252
    // adds to it ("€", "Š", typographic quotes) stand for letters in a DOS
    // file, whose "è" would read as "Š".
    const auto fremd = std::find_if(inhalt.cbegin(), inhalt.cend(), [](char c) {
        // The range 0x80 to 0x9F holds the C1 control codes of ISO 8859-1; only the first such
        // byte is reported, with its value in hex.
        return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9f;
    });
    if (fremd != inhalt.cend()) {
        const auto [zeile, feld] = stelle(inhalt, fremd - inhalt.cbegin(), trenner);
        weise(name, zeile,
              QStringLiteral("Feld %1 enthält das Byte 0x%2, das in ISO 8859-1 kein Zeichen ist: die Datei ist in "
                             "einer anderen Codepage geschrieben (erwartet 8-Bit-Text nach ISO 8859-1 oder UTF-8)")
                  .arg(QString::number(feld), QString::number(static_cast<unsigned char>(*fremd), 16).toUpper()));
    }
}

} // namespace

namespace ImportDatei {

QStringList lese(const QString& pfad, QChar trenner)
{
    QFile datei(pfad);
    // The system's reason from errorString goes into the message unchanged, after the full path.
    if (!datei.open(QIODevice::ReadOnly))
        throw ImportDateiFehler(QStringLiteral("%1: %2").arg(pfad, datei.errorString()));
    const QByteArray inhalt = datei.readAll();
    // Later messages use the bare file name; only the open failure above shows the full path.
    const QString name = QFileInfo(pfad).fileName();
    const char trennByte = trenner.toLatin1();
    // The checks run on the raw bytes before decoding, so the line and field they report are
    // counted in bytes, as the file holds them.
    pruefeKodierung(inhalt, name, trennByte);
    QStringList zeilen = AchtBitText::dekodiereZeilen(inhalt);
    // toLatin1 turns any character outside Latin-1 into a byte that is not a blank, so such a line
    // counts as content and stays.
    while (!zeilen.isEmpty() && ohneInhalt(zeilen.last().toLatin1(), trennByte))
        zeilen.removeLast();
    // Fewer than two lines means a header with no record, or an empty file.
    if (zeilen.size() < 2) {
        // A lone CR ends no line here, so such a file is one long header.
        const bool nurCr = inhalt.contains('\r') && !inhalt.contains('\n');
        throw ImportDateiFehler(QStringLiteral("Datei %1: keine Datensätze nach der Kopfzeile%2")
                                    .arg(name, nurCr ? QStringLiteral(" (die Zeilen enden nur mit CR statt mit CR LF)")
                                                     : QString()));
    }
    // Every line ends with its line end; text after the last one is a record cut off.
    if (!ohneInhalt(QByteArrayView(inhalt).sliced(inhalt.lastIndexOf('\n') + 1), trennByte))
        weise(name, zeilen.size(),
              QStringLiteral("der letzte Datensatz hat kein Zeilenende: die Datei ist abgeschnitten"));
    return zeilen;
}

} // namespace ImportDatei

namespace {

QString trennerName(QChar trenner)
{
    // Only the tab gets a name in messages; any other separator is shown in quotes.
    return trenner == QLatin1Char('\t') ? QStringLiteral("Tabulator") : QStringLiteral("\"%1\"").arg(trenner);
}

} // namespace

void ImportZeile::fehler(const QString& grund) const
{
    weise(datei, nummer, grund);
}

QStringList ImportZeile::felder(const QString& text, QChar trenner, int anzahl, FehlendeFelder fehlende) const
{
    // A line with only separators and blanks is refused here; lese removes such lines only at the
    // end of the file.
    if (QString(text).remove(trenner).trimmed().isEmpty())
        fehler(QStringLiteral("leere Zeile"));
    if (text.size() > maxZeile)
        fehler(QStringLiteral("Zeile länger als %1 Zeichen").arg(maxZeile));
    QStringList teile = text.split(trenner);
    // Padding needs at least one separator: with Leer and 28 expected, a line with 5 separators
    // gives 6 fields padded to 28, while a line with none stays at 1 field and fails the count.
    if (fehlende == FehlendeFelder::Leer && teile.size() > 1)
        while (teile.size() < anzahl)
            teile.append(QString());
    if (teile.size() != anzahl)
        fehler(QStringLiteral("%1 Felder mit %2 getrennt erwartet, %3 gefunden")
                   .arg(anzahl)
                   .arg(trennerName(trenner))
                   .arg(teile.size()));
    // Control characters are checked before trimming, so a tab inside a field is refused even when
    // the separator is something else.
    lesbar(teile);
    for (int i = 0; i < teile.size(); ++i) {
        teile[i] = teile.at(i).trimmed();
        hoechstens(teile.at(i), i + 1, maxFeld);
    }
    return teile;
}

void ImportZeile::lesbar(const QStringList& felder) const
{
    for (int i = 0; i < felder.size(); ++i)
        if (!istLesbarerText(felder.at(i)))
            fehler(QStringLiteral("Feld %1 enthält ein Steuerzeichen").arg(i + 1));
}

void ImportZeile::text(const QString& feld, const ImportTextFeld& art) const
{
    // The length is checked before the Latin-1 check, so a field that is too long is reported for
    // its length first.
    hoechstens(feld, art.nr, art.laenge);
    if (art.latin1 && !passtInLatin1(feld))
        fehler(QStringLiteral("Feld %1 \"%2\" enthält Zeichen, die nicht gespeichert werden können: %3")
                   .arg(QString::number(art.nr), feld, zeichenAusserhalbLatin1(feld)));
}

void ImportZeile::texte(const QStringList& felder, std::span<const ImportTextFeld> textFelder) const
{
    for (const ImportTextFeld& art : textFelder)
        text(felder.at(art.nr - 1), art);
}

int ImportZeile::ganzzahl(const QString& feld, int feldNummer, int von, int bis) const
{
    bool ok = false;
    const int wert = feld.toInt(&ok);
    // Non-numbers and values out of range get the same message; the value is returned only when it
    // lies from von to bis.
    if (!ok || wert < von || wert > bis)
        fehler(QStringLiteral("Feld %1 \"%2\" ist keine ganze Zahl von %3 bis %4")
                   .arg(QString::number(feldNummer), feld, QString::number(von), QString::number(bis)));
    return wert;
}

void ImportZeile::hoechstens(const QString& feld, int feldNummer, int laenge) const
{
    if (feld.size() > laenge)
        fehler(QStringLiteral("Feld %1 länger als %2 Zeichen").arg(feldNummer).arg(laenge));
}

void ImportZeile::pflicht(const QString& feld, int feldNummer) const
{
    if (feld.isEmpty())
        fehler(QStringLiteral("Feld %1 ist leer").arg(feldNummer));
}
