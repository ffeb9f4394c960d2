#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// The statement of an ad-hoc search: criteria rows on the fields of one data
// source, turned into one SELECT. Field names must come from the data
// source's field dictionary; typed values reach the statement only as string
// literals or as checked numbers.

// How a field's values compare: texts as quoted literals, numbers unquoted.
enum class FeldArt { Text, Zahl };

// The kind of a dictionary type: the numeric types compare as numbers, all
// others (character, date and time types) as text.
FeldArt feldArtVonTyp(const QString& itemTyp);

// One row of the criteria grid, its four cells as shown.
struct SuchKriterium
{
    QString verknuepfung;
    QString datenFeld;
    QString kriterium;
    QString suchWert;

    bool operator==(const SuchKriterium&) const = default;
};

// A sort row's criterion begins with "^" (ascending) or "v" (descending).
bool istSortierZeile(const SuchKriterium& zeile);
// "SortierPrioritaet" for a sort row, "SuchKriterium" for a search row.
QString kriteriumArt(const SuchKriterium& zeile);

// The eleven operator items of a search row, in the order offered.
const QStringList& suchOperatoren();
// The two direction items of a sort row.
const QStringList& sortierRichtungen();

// A criterion that cannot become part of a statement; meldung() says why.
class SuchFehler : public std::runtime_error
{
public:
    explicit SuchFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// The list compares texts without regard to case; labels compare them as typed.
enum class SuchZiel { Liste, Etiketten };

// The SELECT of the search mask's rows that the criteria select, as lines:
// search rows joined by the connector of the second search row, sort rows as
// the order clause. Throws SuchFehler for a field the dictionary does not
// hold, an unknown operator or a number field's value that is no number.
QStringList baueSuchAbfrage(const QString& suchMaske, const QList<SuchKriterium>& zeilen,
                            const QHash<QString, FeldArt>& felder, SuchZiel ziel);

// The list format the query window offers first, of the list mask's formats
// in the order shown: the first that suits the festival and the competition
// the window is opened for. A format naming ISSF suits only a festival in ISSF
// mode (and comes first there); a format whose name holds a number standing
// alone or ending a word ("Rangliste Stich 2", "Gruppenrangliste2 kurz") is the
// format of that competition. Without a format of the competition, the first
// that suits the festival; without that, the first; -1 without formats.
int vorgeschlagenesListenFormat(const QStringList& formate, bool issfModus, int stichNr);
