#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The language table: 1200 numbered texts that replace the built-in texts of
// both programs. An empty entry means "no translation, keep the built-in text".
class SprachTabelle
{
public:
    static constexpr int anzahlEintraege = 1200;
    // Tables made before the range grew end here (at 800, or later at 1000);
    // the entries after their end come from the delivered table of the language.
    static constexpr int alteEintraege = 800;

    // The language files are looked up in this folder.
    explicit SprachTabelle(const QString& ordner = QDir::currentPath());

    // Empties all entries and fills them from the file of the language:
    // 2 SPRACH_TABELLE.FRA, 3 SPRACH_TABELLE.ITA, any other SPRACH_TABELLE.DEU.
    // Line n is entry n; lines after the last entry are ignored. Entries after
    // 800 that the file lacks (a table made when there were 800 or 1000) are
    // the delivered table's. A missing file leaves the table empty without a message. The code is kept whatever the file held.
    // A damaged file (empty, control characters such as the zero bytes of
    // UTF-16 or lone CRs, its entries shifted by a line missing or inserted)
    // is not used: the delivered table of the language is, and `meldung`
    // says so, naming the file's lines.
    void LadeSprachTabelle(int sprachCode);
    // Empty unless the last load fell back to the delivered table.
    QString meldung() const { return m_meldung; }
    // Each line of the file that does not fit; none for a file that does or is missing.
    static QStringList pruefe(const QString& pfad, const QStringList& geliefert);
    // The delivered table of a language, line by line.
    static QStringList geliefert(int sprachCode);

    int sprachCode() const { return m_sprachCode; }
    static QString dateiName(int sprachCode);

    // Entries are numbered 1 to anzahlEintraege; other numbers read empty and are not written.
    QString eintrag(int nr) const;
    void setzeEintrag(int nr, const QString& text);
    // The entry, or the built-in text when the entry is empty.
    QString text(int nr, const QString& eingebaut) const;

private:
    QString m_ordner;
    int m_sprachCode = 0;
    QString m_meldung;
    QStringList m_eintraege;
};
