#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <stdexcept>

// The text files that the imports read: 8-bit (or UTF-8) lines, a header line
// first, one record per line with fields between separators. Every line is
// checked before anything is written, so a bad file leaves the data as it was.

// A file that cannot be read, or a line that does not have the expected form;
// the message names the file and the line.
class ImportDateiFehler : public std::runtime_error
{
public:
    explicit ImportDateiFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

namespace ImportDatei {

// The lines of a file, without the lines at its end that hold nothing but
// blanks and separators. A file is 8-bit or UTF-8 throughout: a line outside
// ASCII that is valid UTF-8 makes it UTF-8, and then a line that is not is a
// damaged one; 8-bit text holds the characters of ISO 8859-1. Throws
// ImportDateiFehler with the system's reason, for UTF-16, a NUL byte or an
// 8-bit byte outside ISO 8859-1 (naming line and field), a damaged UTF-8
// line, a last record without its line end (the file was cut), or when no
// record follows the header line (an empty file, or one whose lines end in
// CR alone).
QStringList lese(const QString& pfad, QChar trenner);

} // namespace ImportDatei

// A text field that is written: its number in the record, the width of its
// column, and whether the column (or one it is copied to) holds ISO 8859-1.
struct ImportTextFeld
{
    int nr;
    int laenge;
    bool latin1;
};

// One line of an import file, numbered from 1 as an editor counts them.
struct ImportZeile
{
    const QString& datei;
    int nummer;

    [[noreturn]] void fehler(const QString& grund) const;
    // What a record short of its last fields means.
    enum class FehlendeFelder { Fehler, Leer };
    // That many fields, trimmed and readable. With FehlendeFelder::Leer a
    // record may end early and the missing fields are empty, but a line
    // without any separator is still an error: a wrong separator shows as a
    // wrong count. Empty lines (separators alone count as empty), lines over
    // 255 and fields over 80 characters are errors.
    QStringList felder(const QString& text, QChar trenner, int anzahl,
                       FehlendeFelder fehlende = FehlendeFelder::Fehler) const;
    // No field holds a control character.
    void lesbar(const QStringList& felder) const;
    // A text field within its column, in ISO 8859-1 where needed.
    void text(const QString& feld, const ImportTextFeld& art) const;
    // Each of the text fields so; felder.at(n - 1) is field n.
    void texte(const QStringList& felder, std::span<const ImportTextFeld> textFelder) const;
    // A whole number from von to bis, or an error naming the field.
    int ganzzahl(const QString& feld, int feldNummer, int von, int bis) const;
    // A field that must fit a column of that width.
    void hoechstens(const QString& feld, int feldNummer, int laenge) const;
    void pflicht(const QString& feld, int feldNummer) const;
};
