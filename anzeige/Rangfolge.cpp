/*
 * Reads every row's sort values, row key and footer sums for a ranking in one query. It sorts the
 * rows in memory the way the list engine orders them and keeps the keys in that order. Pages take
 * slices of these keys by position, and schluesselBedingung with schluesselWerte turn a slice into
 * a condition and its bound values. position() maps a key back to its place, using a map built on
 * first use. The footer totals, and the sums that are empty on every row, are gathered in the same
 * pass.
 */
#include "Rangfolge.h"

#include "ListenSeite.h"
#include "StandblattQuelle.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "liste/ListenFormat.h"
#include "liste/ListenSortierung.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// One sort criterion: an index into the row's value vector and its direction.
struct Ordnung
{
    int spalte = 0;
    bool aufsteigend = true;
};

bool istZahl(const QVariant& wert)
{
    // Only these types compare by value; any other type compares as text.
    switch (wert.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString ohneEndLeerzeichen(QString text)
{
    qsizetype n = text.size();
    // Only blanks are removed, not tabs or other white space.
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    text.truncate(n);
    return text;
}

// A value of the order as the database compares it: an empty value before
// every other, numbers by their value, texts by their characters with
// trailing blanks ignored. Made once per row, not at every comparison.
struct OrdnungsWert
{
    explicit OrdnungsWert(const QVariant& wert)
        : leer(wert.isNull())
        , zahl(istZahl(wert))
        , betrag(zahl ? wert.toDouble() : 0)
        , text(leer || zahl ? QString() : ohneEndLeerzeichen(wert.toString()))
    {
    }
    bool leer;
    bool zahl;
    double betrag;
    QString text;
};

int vergleiche(const OrdnungsWert& a, const OrdnungsWert& b)
{
    // Null sorts before everything: a null against a value gives -1, and two nulls give 0.
    if (a.leer || b.leer)
        return int(b.leer) - int(a.leer);
    if (a.zahl && b.zahl)
        return a.betrag < b.betrag ? -1 : (b.betrag < a.betrag ? 1 : 0);
    // A number against a text compares its printed form as text, so 10 against "9" gives less,
    // since '1' precedes '9'.
    return (a.zahl ? QString::number(a.betrag) : a.text).compare(b.zahl ? QString::number(b.betrag) : b.text);
}

QString schluesselText(const QVariantList& werte)
{
    QStringList teile;
    // Null gets its own marker character and values are joined by another, so a null and an empty
    // text make different keys.
    for (const QVariant& w : werte)
        teile << (w.isNull() ? QStringLiteral("\x1e") : w.toString());
    return teile.join(QChar(0x1f));
}

} // namespace

Rangfolge Rangfolge::lese(Database& datenbank, const ListenAuftrag& auftrag)
{
    // A ranking without row keys cannot place rows on pages and is refused.
    if (auftrag.zeilenSchluessel.isEmpty())
        throw DatabaseError(QStringLiteral("Rangliste ohne Zeilenschlüssel: %1").arg(auftrag.format));
    // The order the list engine gives its statement: the format's sort
    // elements as it reads them, then the row key.
    SqlQuery sortierung(datenbank);
    sortierung.lines() = sortElementeSql(auftrag.maske, auftrag.format, ListenTeil::Zeile);
    sortierung.open();
    QStringList spalten;
    QVector<Ordnung> ordnung;
    while (sortierung.next()) {
        ListenElement e;
        e.lese(sortierung);
        // The sort indexes follow the order in which spalten is built: the format's sort elements,
        // then the keys, then the sums.
        ordnung.append({int(spalten.size()), e.aufsteigend});
        spalten << e.datenFeldName;
    }
    const int ersterSchluessel = int(spalten.size());
    for (const QString& s : auftrag.zeilenSchluessel) {
        // Keys always ascend after the format's own criteria, breaking ties so each row gets one
        // place.
        ordnung.append({int(spalten.size()), true});
        spalten << s;
    }
    const int ersteSumme = int(spalten.size());
    QStringList summen;
    // Only numeric footer fields that build a total, each once.
    for (const ListenElement& e : ListenFormat::lese(datenbank, auftrag.maske, auftrag.format).fuss)
        if (e.totalBilden && e.datenTyp == DatenTyp::Zahl && !summen.contains(e.datenFeldName))
            summen << e.datenFeldName;
    spalten << summen;
    // Every name is checked before being pasted into the statement; a bad one throws.
    for (const QString& s : std::as_const(spalten))
        if (!istSpaltenName(s))
            throw DatabaseError(QStringLiteral("Ungültiger Feldname zum Sortieren: \"%1\"").arg(s));

    SqlQuery abfrage(datenbank);
    abfrage.lines() = mitAnfang(ohneFremdeStiche(datenbank, auftrag.abfrage, spalten),
                                QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")));
    abfrage.bind(auftrag.werte);
    abfrage.open();
    QSet<QString> gefuellt;
    std::vector<std::vector<OrdnungsWert>> zeilen;
    QVector<QVariantList> schluessel;
    Rangfolge rangfolge;
    while (abfrage.next()) {
        std::vector<OrdnungsWert> werte;
        // Only sort and key values are kept for comparing; the sums are read separately.
        werte.reserve(ersteSumme);
        for (int i = 0; i < ersteSumme; ++i)
            werte.emplace_back(abfrage.value(i));
        QVariantList zeilenSchluessel;
        for (int i = ersterSchluessel; i < ersteSumme; ++i)
            zeilenSchluessel << abfrage.value(i);
        for (int i = 0; i < summen.size(); ++i) {
            // Sums are added up over all rows; a null adds 0.
            const double betrag = abfrage.value(ersteSumme + i).toDouble();
            rangfolge.m_totale[summen.at(i)] += betrag;
            // A sum counts as filled once any row has a non-zero value.
            if (betrag != 0)
                gefuellt.insert(summen.at(i));
        }
        zeilen.push_back(std::move(werte));
        schluessel.append(std::move(zeilenSchluessel));
    }
    std::vector<int> folge(zeilen.size());
    std::iota(folge.begin(), folge.end(), 0);
    // With the keys among the criteria, no two distinct rows compare equal; the stable sort keeps
    // query order for any that still tie.
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        for (const Ordnung& o : std::as_const(ordnung)) {
            const int v = vergleiche(zeilen[a][o.spalte], zeilen[b][o.spalte]);
            if (v != 0)
                return o.aufsteigend ? v < 0 : v > 0;
        }
        return false;
    });
    // A sum that is also a sort or key column is never listed as empty, so its real values stay in
    // the statement.
    for (const QString& summe : std::as_const(summen))
        if (!gefuellt.contains(summe) && !spalten.mid(0, ersteSumme).contains(summe, Qt::CaseInsensitive))
            rangfolge.m_leereSummen << summe;
    rangfolge.m_schluessel.reserve(schluessel.size());
    for (int i : folge)
        rangfolge.m_schluessel.append(std::move(schluessel[i]));
    return rangfolge;
}

QVector<QVariantList> Rangfolge::schluessel(int von, int anzahl) const
{
    // An out-of-range start gives no keys; mid clips a count that runs past the end.
    if (von < 0 || von >= m_schluessel.size())
        return {};
    return m_schluessel.mid(von, anzahl);
}

int Rangfolge::position(const QVariantList& schluessel) const
{
    // Built on the first call; a duplicate key would keep its last position.
    if (m_positionen.isEmpty())
        for (int i = 0; i < m_schluessel.size(); ++i)
            m_positionen.insert(schluesselText(m_schluessel.at(i)), i);
    return m_positionen.value(schluesselText(schluessel), -1);
}

QString Rangfolge::schluesselBedingung(const QStringList& spalten, qsizetype zeilen)
{
    // No rows gives a condition that is never true, so the page reads nothing.
    if (zeilen == 0)
        return QStringLiteral("AND 1 = 0");
    QStringList gleich;
    for (const QString& s : spalten)
        gleich << s + QStringLiteral(" IS NOT DISTINCT FROM ?");
    const QString zeile = QLatin1Char('(') + gleich.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    // One bracketed group per row joined by OR: 2 key columns and 3 rows give 3 groups with 6
    // placeholders in all.
    QStringList oder(zeilen, zeile);
    return QStringLiteral("AND (") + oder.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList Rangfolge::schluesselWerte(const QVector<QVariantList>& schluessel)
{
    QVariantList werte;
    // Keys are flattened row by row, matching the placeholders of schluesselBedingung.
    for (const QVariantList& s : schluessel)
        werte << s;
    return werte;
}
