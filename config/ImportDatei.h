#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The text files that the imports read: 8-bit (or UTF-8) lines, a header line
// first, one record per line with fields between separators. Every line is
// checked before anything is written, so a bad file leaves the data as it was.
// Each line is decoded by itself, so that one line from an 8-bit editor in a
// UTF-8 file does not change the others.

// A file that cannot be read, or a line that does not have the expected form;
// the message names the file and the line.
class ImportDateiFehler : public std::runtime_error
{
public:
    explicit ImportDateiFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

namespace ImportDatei {

// The lines of a file, blank lines at its end dropped. Throws
// ImportDateiFehler with the system's reason, or when no record follows the
// header line (an empty file, or one whose lines end in CR alone).
QStringList lese(const QString& pfad);

} // namespace ImportDatei

// One line of an import file, numbered from 1 as an editor counts them.
struct ImportZeile
{
    const QString& datei;
    int nummer;

    [[noreturn]] void fehler(const QString& grund) const;
    // What a record short of its last fields means.
    enum class FehlendeFelder { Fehler, Leer };
    // That many fields, trimmed. With FehlendeFelder::Leer a record may end
    // early and the missing fields are empty, but a line without any
    // separator is still an error: a wrong separator shows as a wrong count.
    // Empty lines, lines over 255 and fields over 80 characters are errors.
    QStringList felder(const QString& text, QChar trenner, int anzahl,
                       FehlendeFelder fehlende = FehlendeFelder::Fehler) const;
    // A whole number, or an error naming the field.
    int ganzzahl(const QString& feld, int feldNummer) const;
    // A field that must fit a column of that width.
    void hoechstens(const QString& feld, int feldNummer, int laenge) const;
    void pflicht(const QString& feld, int feldNummer) const;
};
