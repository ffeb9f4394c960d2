#pragma once

#include <QString>

class DatabaseError;
class SprachTabelle;

// A refusal of the database explained to the person who met it, in the
// festival's language: a text too long, a value that is no number or date, a
// number too large, characters a column cannot hold, an entry that exists,
// data another desk holds, a value that must not be empty, or a refusal of
// another kind. The field is named where the engine or the statement names
// its column; the database's own words follow for the expert. A refusal the
// programs word themselves (the database layer's own checks) stands as it is.
class DatenbankMeldung
{
public:
    enum class Art { ZuLang, KeineZahl, KeinDatum, ZuGross, Zeichen, Doppelt, Gesperrt, Pflicht, Allgemein };

    explicit DatenbankMeldung(const DatabaseError& fehler);

    Art art() const { return m_art; }
    // The column of the refused value as the database names it; empty when none is known.
    QString spalte() const { return m_spalte; }

    // The explanation, then what the operation left (`zusatz`, as the caller
    // says it), then the database's words. Without a language table (or where
    // its entries are empty) the built-in German texts are used; the field is
    // named by its column title.
    QString text(const SprachTabelle* sprache, const QString& zusatz = {}) const;
    // In the language the program named.
    QString text(const QString& zusatz = {}) const;

private:
    QString erklaerung(const SprachTabelle* sprache) const;

    Art m_art = Art::Allgemein;
    QString m_spalte;
    // The refused value as the database quotes it, where it does.
    QString m_wert;
    int m_erlaubt = 0;
    int m_eingegeben = 0;
    QString m_datenbankText;
    bool m_vonDerDatenbank = false;
};
