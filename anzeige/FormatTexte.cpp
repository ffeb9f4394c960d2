/*
 * Builds three lookups from the festival's language table for the fixed German texts of the
 * delivered formats: whole texts replaced as a unit, title beginnings replaced before the rest of
 * the title, and names for a member's values keyed by upper-cased field name. text() tries the
 * whole-text table first, then the beginnings in their list order, and otherwise returns the
 * printed text unchanged. The field table is filled in every language, so feldName() always works.
 * The other two tables stay empty for a German festival, so text() then changes nothing.
 */
#include "FormatTexte.h"

#include "Festival.h"

FormatTexte::FormatTexte(const Festival& festival)
{
    const struct
    {
        int nr;
        const char* feld;
        const char* deutsch;
    } felder[] = {{852, "Jahrgang", "Jg."}, {389, "Waffe", "Waffe"}, {386, "Resultat", "Resultat"},
                  {316, "Tiefschuss", "Tiefschuss"}, {1193, "Durchschnitt", "Durchschnitt"}};
    // Keys are upper-cased so that feldName can match a field whatever its case.
    for (const auto& [nr, feld, deutsch] : felder)
        m_felder.insert(QString::fromLatin1(feld).toUpper(), festival.text(nr, QString::fromUtf8(deutsch)));
    // A German festival shows the formats' texts as they are written.
    if (festival.sprachKuerzel() == u"de")
        return;
    // Texts replaced only when a whole printed text is exactly one of them.
    const struct
    {
        int nr;
        const char* deutsch;
    } ganz[] = {{1186, "Rang"},
                {1187, "Name Vorname"},
                {1188, "Name Vorname / Verein"},
                {852, "Jg."},
                {359, "Verein"},
                {389, "Waffe"},
                {386, "Resultat"},
                {316, "Tief"},
                {1189, "Ausz."},
                {455, "Gruppe"},
                {850, "Preis"},
                {1190, "Sch."},
                {1191, "Total"},
                {1192, "Teiln."},
                {1193, "Durchschnitt"},
                {1194, "Kat."},
                {1195, "Pflicht"},
                {1196, "Finalschüsse"},
                {1197, "Gedruckt am"},
                {1198, "Total Auszahlungen"},
                {1199, "Teilnehmer total"}};
    for (const auto& [nr, deutsch] : ganz) {
        const QString text = QString::fromUtf8(deutsch);
        m_ganz.insert(text, festival.text(nr, text));
    }
    const struct
    {
        int nr;
        const char* deutsch;
    } anfang[] = {{468, "Rangliste"}, {1200, "Gruppenrangliste"}, {799, "Vereinsrangliste"}};
    // Both sides end in a blank, so "Rangliste Gewehr" becomes the translation, a blank and
    // "Gewehr", while "Ranglisten" or a bare "Rangliste" does not match.
    for (const auto& [nr, deutsch] : anfang) {
        const QString text = QString::fromUtf8(deutsch);
        m_anfang.append({text + QLatin1Char(' '), festival.text(nr, text) + QLatin1Char(' ')});
    }
}

QString FormatTexte::text(const QString& gedruckt) const
{
    if (const auto it = m_ganz.constFind(gedruckt); it != m_ganz.cend())
        return it.value();
    for (const auto& [deutsch, uebersetzt] : m_anfang)
        if (gedruckt.startsWith(deutsch))
            return uebersetzt + gedruckt.mid(deutsch.size());
    return gedruckt;
}

QString FormatTexte::feldName(const QString& feld) const
{
    QString name = feld.trimmed();
    // Trailing digits are stripped, so "Resultat2" becomes "Resultat"; a field of digits only
    // becomes empty and so gets an empty name.
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    // Name fields get no label, so the member's name is shown on its own.
    if (name.compare(u"Name", Qt::CaseInsensitive) == 0 || name.compare(u"Vorname", Qt::CaseInsensitive) == 0)
        return {};
    // An unknown field falls back to its own name without the digits, in its original case.
    return m_felder.value(name.toUpper(), name);
}
