/*
 * Turns a DatabaseError into a message for the person who met it. The constructor classifies the
 * error by the words of the engine's message. Then, for each kind, it pulls out the allowed and
 * typed lengths, the refused value or the key, and where the engine names no column it takes one
 * from the failed statement's literals. erklaerung picks the language-table text for the kind, and
 * text joins the column title, the explanation, the caller's addition and the engine's own words.
 */
#include "text/DatenbankMeldung.h"

#include "db/DatabaseError.h"
#include "text/ProgrammSprache.h"
#include "text/SpaltenTitel.h"
#include "text/SprachTabelle.h"

#include <QRegularExpression>

#include <functional>

namespace {

using Art = DatenbankMeldung::Art;

// The pattern is compiled again on every call; matching ignores case.
QRegularExpressionMatch finde(const QString& muster, const QString& text)
{
    return QRegularExpression(muster, QRegularExpression::CaseInsensitiveOption).match(text);
}

// The kind, from Firebird's error number and the words of its status vector
// (the number alone is shared by truncation and overflow, -802).
Art artVon(const DatabaseError& fehler)
{
    const QString text = fehler.message();
    const auto enthaelt = [&text](const char* worte) {
        return text.contains(QLatin1String(worte), Qt::CaseInsensitive);
    };
    // The order matters: the lock and key checks come first, and a message matching several
    // phrases takes the earliest kind tested.
    if (fehler.istSperrKonflikt())
        return Art::Gesperrt;
    if (fehler.istDoppelterSchluessel() || enthaelt("violation of PRIMARY or UNIQUE KEY"))
        return Art::Doppelt;
    if (enthaelt("string right truncation"))
        return Art::ZuLang;
    if (enthaelt("numeric value is out of range") || enthaelt("Integer overflow")
        || enthaelt("Floating-point overflow"))
        return Art::ZuGross;
    if (enthaelt("conversion error from string"))
        return Art::KeineZahl;
    if (enthaelt("Malformed string") || enthaelt("transliterate"))
        return Art::Zeichen;
    // A validation error counts as a missing value only when the message quotes the value as ***
    // null ***; other validation errors stay general.
    if (enthaelt("validation error") && enthaelt("*** null ***"))
        return Art::Pflicht;
    return Art::Allgemein;
}

// The column that the statement compares with, or assigns, the first text
// literal that `passt`: `col = 'wert'`, `col <> 'wert'`, `col LIKE 'wert'` ...
QString spalteVorLiteral(const QString& sql, const std::function<bool(const QString&)>& passt)
{
    // Matches an optionally quoted identifier, a comparison operator and a quoted literal that may
    // hold doubled quotes; in UPDATE T SET NAME = 'O''Neil' WHERE NR = '7' the literals O'Neil and
    // 7 are tried in that order.
    static const QRegularExpression vergleich(
        QStringLiteral("\"?(\\w+)\"?\\s*(?:=|<>|!=|<=|>=|<|>|LIKE|STARTING WITH|CONTAINING)\\s*'((?:[^']|'')*)'"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto treffer = vergleich.globalMatch(sql); treffer.hasNext();) {
        const QRegularExpressionMatch literal = treffer.next();
        // Doubled quotes are undone before the test, so the literal is compared as the value the
        // engine saw.
        if (passt(literal.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"))))
            return literal.captured(1);
    }
    return QString();
}

bool siehtAusWieDatum(const QString& wert)
{
    // Matches only at the start: one to four digits, a separator, one or two digits, and
    // optionally a separator with up to four more digits, as in 31.02.2024, 2024-01-02 or 12/5.
    static const QRegularExpression datum(QStringLiteral("^\\s*\\d{1,4}[./-]\\d{1,2}([./-]\\d{0,4})?"));
    return datum.match(wert).hasMatch();
}

} // namespace

// An error without an engine code comes from the programs' own checks; for the general kind, text
// then shows its message alone.
DatenbankMeldung::DatenbankMeldung(const DatabaseError& fehler)
    : m_art(artVon(fehler))
    , m_spalte(fehler.spalte())
    , m_datenbankText(fehler.message())
    , m_vonDerDatenbank(!fehler.code().isEmpty())
{
    switch (m_art) {
    case Art::ZuLang:
        if (const auto treffer = finde(QStringLiteral("expected length (\\d+), actual (\\d+)"), m_datenbankText);
            treffer.hasMatch()) {
            m_erlaubt = treffer.captured(1).toInt();
            m_eingegeben = treffer.captured(2).toInt();
        }
        // The first literal of the statement whose length in code points equals the typed length
        // gives the column; "expected length 10, actual 12" picks the first 12-character literal.
        if (m_spalte.isEmpty() && m_eingegeben > 0)
            m_spalte = spalteVorLiteral(fehler.statement(), [this](const QString& literal) {
                return literal.toUcs4().size() == m_eingegeben;
            });
        break;
    case Art::KeineZahl:
        m_wert = finde(QStringLiteral("conversion error from string \"(.*)\""), m_datenbankText).captured(1);
        // A value that looks like a date, such as 31.02.2024, is reported as no date instead of no
        // number.
        if (siehtAusWieDatum(m_wert))
            m_art = Art::KeinDatum;
        if (m_spalte.isEmpty() && !m_wert.isEmpty())
            m_spalte = spalteVorLiteral(fehler.statement(), [this](const QString& literal) { return literal == m_wert; });
        break;
    case Art::Doppelt: {
        // "Problematic key value is ("NR" = '1000')": a key of one column names
        // the field; one of several gives its values.
        static const QRegularExpression teil(QStringLiteral("\"(\\w+)\" = ('(?:[^']|'')*'|[^,)]*)"));
        const QString schluessel =
            finde(QStringLiteral("Problematic key value is \\((.*)\\)"), m_datenbankText).captured(1);
        QStringList spalten;
        QStringList werte;
        for (auto treffer = teil.globalMatch(schluessel); treffer.hasNext();) {
            const QRegularExpressionMatch t = treffer.next();
            spalten.append(t.captured(1));
            werte.append(t.captured(2).trimmed());
        }
        // A key of several columns names no single field, and m_wert then lists every value, e.g.
        // "'A', 3"; for ("NR" = '1000') the column is NR and the value '1000', with its quotes.
        if (spalten.size() == 1)
            m_spalte = spalten.constFirst();
        m_wert = werte.join(QStringLiteral(", "));
        break;
    }
    case Art::Pflicht:
        // Takes the column after the table in validation error for column "T"."COL", and only when
        // the error itself named none.
        if (const auto treffer = finde(QStringLiteral("validation error for column \"?\\w+\"?\\.\"?(\\w+)\"?"),
                                       m_datenbankText);
            treffer.hasMatch() && m_spalte.isEmpty())
            m_spalte = treffer.captured(1);
        break;
    default:
        break;
    }
}

QString DatenbankMeldung::erklaerung(const SprachTabelle* sprache) const
{
    // Each text has a number in the language table; the built-in German text is the fallback
    // handed to spracheText.
    const auto text = [sprache](int nr, const char* eingebaut) {
        return spracheText(sprache, nr, QString::fromUtf8(eingebaut));
    };
    switch (m_art) {
    case Art::ZuLang:
        // Without a parsed length (m_erlaubt 0), the text without numbers is used.
        return m_erlaubt > 0 ? text(961, "Der Text ist zu lang: höchstens %1 Zeichen, eingegeben %2.")
                                   .arg(QString::number(m_erlaubt), QString::number(m_eingegeben))
                             : text(962, "Der Text ist zu lang für dieses Feld.");
    case Art::KeineZahl:
        return text(963, "\"%1\" ist keine Zahl.").arg(m_wert);
    case Art::KeinDatum:
        return text(964, "\"%1\" ist kein gültiges Datum.").arg(m_wert);
    case Art::ZuGross:
        return text(965, "Die Zahl ist zu gross für dieses Feld.");
    case Art::Zeichen:
        return text(966, "Der Text enthält Zeichen, die dieses Feld nicht speichern kann.");
    case Art::Doppelt:
        return m_wert.isEmpty() ? text(968, "Diesen Eintrag gibt es schon.")
                                : text(967, "%1 gibt es schon; der Wert kann nicht ein zweites Mal vergeben werden.")
                                      .arg(m_wert);
    case Art::Gesperrt:
        return text(969, "Ein anderer Arbeitsplatz bearbeitet diese Daten gerade. Bitte in einem Augenblick "
                         "nochmals versuchen.");
    case Art::Pflicht:
        return text(970, "Das Feld darf nicht leer sein.");
    case Art::Allgemein:
        break;
    }
    // The general kind falls through to this text.
    return text(971, "Die Datenbank hat den Auftrag abgelehnt.");
}

QString DatenbankMeldung::text(const SprachTabelle* sprache, const QString& zusatz) const
{
    // A refusal of the programs' own (no engine's number) already says what is wrong.
    if (m_art == Art::Allgemein && !m_vonDerDatenbank)
        return m_datenbankText + zusatz;
    QString erklaert = erklaerung(sprache);
    // Text 960 joins the column title and the explanation, e.g. "Name: Der Text ist zu lang für
    // dieses Feld.".
    if (!m_spalte.isEmpty())
        erklaert = spracheText(sprache, 960, QStringLiteral("%1: %2")).arg(SpaltenTitel(m_spalte, sprache), erklaert);
    const QString worte = spracheText(sprache, 972, QStringLiteral("Meldung der Datenbank:"));
    // The layout is the explanation and the addition, a blank line, heading 972, then the engine's
    // text on its own line.
    return erklaert + zusatz + QStringLiteral("\n\n") + worte + QLatin1Char('\n') + m_datenbankText;
}

QString DatenbankMeldung::text(const QString& zusatz) const
{
    // Takes the language table from programmSprache.
    return text(programmSprache(), zusatz);
}
