#pragma once

#include <QString>
#include <QStringList>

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

// The lines of a file. Throws ImportDateiFehler with the system's reason.
QStringList lese(const QString& pfad);

} // namespace ImportDatei

// One line of an import file, numbered from 1 as an editor counts them.
struct ImportZeile
{
    const QString& datei;
    int nummer;

    [[noreturn]] void fehler(const QString& grund) const;
    // Exactly that many fields, trimmed; a wrong separator shows as a wrong
    // count. Empty lines, lines over 255 and fields over 80 characters are errors.
    QStringList felder(const QString& text, QChar trenner, int anzahl) const;
    // A whole number, or an error naming the field.
    int ganzzahl(const QString& feld, int feldNummer) const;
    // A field that must fit a column of that width.
    void hoechstens(const QString& feld, int feldNummer, int laenge) const;
    void pflicht(const QString& feld, int feldNummer) const;
};
