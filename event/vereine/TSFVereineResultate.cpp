// Club results of one competition under its mandatory-result rules.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/VereinsResultate.h"

#include <QHash>

namespace {

// One row of SFVereinsWettkampf for one club and one competition. It is filled either from the
// arguments of SpeichereVereinsResultat or from SFVereine together with the values WerteVerein
// computed.
struct VereinsZeile
{
    QString name;
    QString ort;
    QString bemerkungen;
    int auszeichnungen = 0;
    int kategorie = 0;
    int pflichtresultate = 0;
    int teilnehmer = 0;
    double resultat = 0.0;
    QString distanz;
    int stammsektion = 0;
    QString stichName;
    QString ssvSektNr;
};

// One statement for every club, its values bound: the database prepares it once.
Database::Statement vereinsResultatSql(const VereinsZeile& z, bool mitStammsektion)
{
    // Values and column names must stay in the same order, because the placeholders are generated
    // from werte.size(). A value added without its column would shift every later one.
    QVariantList werte = {z.name, z.ort, z.stichName, z.ssvSektNr, z.kategorie, z.distanz, z.teilnehmer,
                          z.pflichtresultate};
    QString spalten = QStringLiteral("VereinName, VereinOrt, StichName, SSVSektNr, Kategorie, Distanz, Teilnehmer, "
                                     "Pflichtresultate, ");
    // Stammsektion is bound only when the caller's flag is set, so the statement then has twelve
    // values instead of eleven.
    if (mitStammsektion) {
        spalten += QStringLiteral("Stammsektion, ");
        werte << z.stammsektion;
    }
    spalten += QStringLiteral("Resultat, Auszeichnungen, Bemerkungen");
    // The average as the statement text held it, so that it rounds as before.
    werte << sqlNumber(z.resultat, 3) << z.auszeichnungen << z.bemerkungen;
    // Without Stammsektion there are 8 + 3 = 11 values, so the text ends in eleven "?" joined by
    // ", ". The text depends only on the flag, never on the club.
    return {QStringLiteral("UPDATE OR INSERT INTO SFVereinsWettkampf (") + spalten + QStringLiteral(") VALUES (")
                + QStringList(werte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
            werte};
}

// A category column as the integer k: not a number, or outside 0-19, is 0.
int kategorieAus(const QVariant& wert)
{
    bool ok = false;
    // Examples: " 7 " gives 7, "-1" gives 0, "abc" gives 0, and an empty value gives 0.
    const int k = wert.toString().trimmed().toInt(&ok);
    return ok && k >= 0 && k < anzahlKategorien ? k : 0;
}

} // namespace

// Writes a single club row at once, outside any transaction, with the same statement the batch in
// ButtonVereinsResBerechnenClick builds.
void TSFVereine::SpeichereVereinsResultat(const QString& vereinName, const QString& vereinOrt,
                                          const QString& bemerkungen, int auszeichnungen, int kategorie,
                                          int pflichtresultate, int teilnehmer, double resultat,
                                          const QString& distanz, int stammsektion, const QString& stichName,
                                          const QString& ssvSektNr)
{
    const VereinsZeile z{vereinName, vereinOrt,  bemerkungen,  auszeichnungen, kategorie, pflichtresultate,
                         teilnehmer, resultat,   distanz,      stammsektion,   stichName, ssvSektNr};
    const Database::Statement anweisung = vereinsResultatSql(z, m_hatStammsektion);
    m_schuetzen.datenbank().execute(anweisung.sql, anweisung.values);
}

// Recomputes the club results of the selected competition. It reads all participants grouped by
// club, rates every club with WerteVerein, then replaces the competition's rows in one
// transaction.
void TSFVereine::ButtonVereinsResBerechnenClick()
{
    fuehreAus([this] {
        const std::optional<Stich> stich = gewaehlterStich();
        // Only competitions 1 to 5 are handled, because the Standblatt columns carry the number as
        // a suffix.
        if (!stich || stich->nr < 1 || stich->nr > 5)
            return;
        Database& db = m_schuetzen.datenbank();
        LerneSpalten();
        const Regelwerk regelwerk = EingebautesRegelwerk(stich->pflichtTabelle, stich->distanz);
        // The table may be absent; WerteVerein then gets nullptr instead of a table.
        const std::optional<PflichtTabelle> tabelle = LesePflichtTabelle(db, stich->pflichtTabelle);
        // The column suffix: competition 3 reads Resultat3 and StichName3.
        const QString n = QString::number(stich->nr);

        // All participants of the competition at once, best first per club.
        QHash<QString, QVector<int>> resultate;
        SqlQuery teilnehmer(db);
        teilnehmer.add(QStringLiteral("SELECT VereinOrt, VereinName, Resultat") + n
                       + QStringLiteral(" FROM Standblatt WHERE StichName") + n + QStringLiteral(" = ")
                       + sqlText(stich->name) + QStringLiteral(" AND Resultat") + n
                       + QStringLiteral(" > 0 ORDER BY VereinOrt, VereinName, Resultat") + n
                       + QStringLiteral(" DESC ;"));
        teilnehmer.open();
        // The key is place, a NUL character, then name, so "A"+"BC" and "AB"+"C" stay apart. The
        // lookup further down builds the key the same way.
        while (teilnehmer.next())
            resultate[teilnehmer.value(0).toString() + QChar(0) + teilnehmer.value(1).toString()].append(
                GanzesResultat(teilnehmer.value(2).toString()));

        // Every row is computed before anything is written, so an unreadable
        // result leaves the previous results of the competition as they were.
        QList<Database::Statement> anweisungen = {
            {QStringLiteral("DELETE FROM SFVereinsWettkampf WHERE StichName = ?"), {stich->name}}};
        // Every club in SFVereine gets a row, even one without participants. For such a club
        // resultate.value returns an empty vector.
        SqlQuery vereine(db);
        vereine.add(QStringLiteral("SELECT * FROM SFVereine ORDER BY VereinOrt, VereinName ;"));
        vereine.open();
        const QString spalte = spaltenName(regelwerk.spalte);
        while (vereine.next()) {
            VereinsZeile z;
            z.name = vereine.value(QStringLiteral("VereinName")).toString();
            z.ort = vereine.value(QStringLiteral("VereinOrt")).toString();
            z.bemerkungen = vereine.value(QStringLiteral("Bemerkungen")).toString();
            z.ssvSektNr = vereine.value(QStringLiteral("SSVSektNr")).toString();
            // When SFVereine lacks the category column of this rule set, every club falls into
            // category 0.
            z.kategorie = vereine.hasColumn(spalte) ? kategorieAus(vereine.value(spalte)) : 0;
            // Stammsektion is 1 only when the flag is set and the stored value is exactly 1.
            z.stammsektion =
                m_hatStammsektion && vereine.value(QStringLiteral("Stammsektion")).toInt() == 1 ? 1 : 0;
            z.distanz = stich->distanz;
            z.stichName = stich->name;
            const VereinsWertung w = WerteVerein(regelwerk, tabelle ? &*tabelle : nullptr, z.kategorie,
                                                 resultate.value(z.ort + QChar(0) + z.name));
            z.teilnehmer = w.teilnehmer;
            z.pflichtresultate = w.pflichtresultate;
            z.resultat = w.resultat;
            // Nothing is executed yet. The DELETE at the head of the list runs first, so the old
            // rows of the competition go before the new ones are written.
            anweisungen << vereinsResultatSql(z, m_hatStammsektion);
        }
        // In one scope, so that the statement of the rows is prepared once.
        TransactionScope schreiben(db);
        db.executeAll(anweisungen);
        // Commit is reached only after executeAll has returned.
        schreiben.commit();
    });
}
