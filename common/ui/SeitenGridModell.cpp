/*
 * A table model that shows a SELECT statement a page at a time. lade splits the statement into its
 * selection and its order, derives a ListenSchluessel from the order and reads the first page, or
 * the whole list when no key can be built. Further pages are read by key after the last held row
 * (fetchMore, holeDanach) or before the first (holeDavor), each as a SELECT FIRST over the
 * selection wrapped as the derived table SG_LISTE. m_anfang and m_ende tell whether the list's
 * first and last rows are held; when both are, the held rows are the whole list and their count is
 * remembered per selection in m_anzahlen. Rows marked veraltet by vergissSeiten are read again by
 * key only when first asked for, and searches find a row's key in the database and rebuild the
 * held window around it through stelleAuf.
 */
#include "ui/SeitenGridModell.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/TransaktionsStart.h"
#include "db/VorbereiteteAnweisungen.h"
#include "text/AnzeigeText.h"
#include "ui/GridSortierung.h"
#include "text/SpaltenTitel.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace {

// Reads a statement's rows with `spalten` columns; an error at a row is the statement's.
QVector<QVector<QVariant>> leseAlle(Database& datenbank, const QString& sql, const QVariantList& werte, int spalten)
{
    datenbank.record(sql, werte);
    const TransaktionsStart::Lesend lesend;
    QSqlQuery query(datenbank.connection());
    // Rows are read once, in order, so the query need not keep them for going back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError().text(), sql);
    for (const QVariant& wert : werte)
        query.addBindValue(gebundenerWert(wert));
    if (!query.exec())
        throw DatabaseError(query.lastError().text(), sql);
    QVector<QVector<QVariant>> zeilen;
    while (query.next()) {
        // Only the first `spalten` values of each row are copied; the count query passes 1.
        QVector<QVariant> zeile(spalten);
        for (int i = 0; i < spalten; ++i)
            zeile[i] = query.value(i);
        zeilen.append(std::move(zeile));
    }
    // next() also returns false when fetching fails, so the error state tells a broken read from
    // the end of the rows.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError().text(), sql);
    return zeilen;
}

// A list read again after a save keeps this much of what was scrolled through:
// beyond it, the row looked for is found by its key.
constexpr int hoechstensWiederGelesen = 4 * SeitenGridModell::seitenGroesse;

} // namespace

// Column descriptions are cached by selection text, so paging through one list describes its
// statement once.
QSqlRecord SeitenGridModell::spaltenVon(const QString& auswahl)
{
    if (const auto bekannt = m_bekannteSpalten.constFind(auswahl); bekannt != m_bekannteSpalten.constEnd())
        return *bekannt;
    // Described by the engine without a row read (the driver describes only an executed statement).
    const QString sql = QStringLiteral("SELECT FIRST 0 * FROM ( %1 ) SG_LISTE").arg(auswahl);
    m_datenbank->record(sql);
    const TransaktionsStart::Lesend lesend;
    QSqlQuery query(m_datenbank->connection());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().text(), sql);
    // Searches make new statements all day; the memory stays small.
    if (m_bekannteSpalten.size() >= 32)
        m_bekannteSpalten.clear();
    // insert returns an iterator to the stored record, which is returned.
    return *m_bekannteSpalten.insert(auswahl, query.record());
}

void SeitenGridModell::lade(Database& database, const QString& sql)
{
    // The statement is taken apart into the selection (teile.auswahl) and the text after its ORDER
    // BY (teile.ordnung).
    const GridSortierung teile = TeileSortierung(sql);
    // True when the list shown is loaded again: same database, selection and order, with rows
    // held.
    const bool gleicheListe = m_datenbank == &database && m_auswahl == teile.auswahl && m_sortierung == teile.ordnung
                              && !m_zeilen.isEmpty();
    // A statement the database rejects leaves the grid showing what it showed.
    const auto alt = std::tuple(m_datenbank, m_auswahl, m_sortierung, m_grundSortierung, m_schluessel, m_spalten);
    // The cached descriptions belong to the previous database.
    if (m_datenbank != &database)
        m_bekannteSpalten.clear();
    QVector<Werte> zeilen;
    bool anfang = true;
    bool ende = true;
    try {
        // The members are set before reading because spaltenVon, leseGanz and leseAb read them.
        m_datenbank = &database;
        m_auswahl = teile.auswahl;
        m_spalten = spaltenVon(m_auswahl);
        m_sortierung = m_grundSortierung = teile.ordnung;
        m_schluessel = m_sortierung.isEmpty() ? ListenSchluessel()
                                              : ListenSchluessel::ausOrdnung(m_sortierung, m_spalten, m_eindeutig);
        // No key can be built (no order, or an order the key cannot follow): the whole list is
        // read, and anfang and ende stay true.
        if (m_schluessel.istLeer()) {
            zeilen = leseGanz();
        } else if (gleicheListe && !m_anfang) {
            // Where the operator scrolled to: from the first row held on.
            const QVariantList erster = m_schluessel.von(m_zeilen.constFirst().werte);
            // From one to four pages: with three pages held, three are read again; with half a
            // page, one; with ten, four.
            const int anzahl = std::clamp(int(m_zeilen.size()), seitenGroesse, hoechstensWiederGelesen);
            // Inclusive, so the first held row itself is read again if it still exists.
            zeilen = leseAb(&erster, false, true, anzahl);
            // The rows before the first held row are not held; holeDavor can read them later.
            anfang = false;
            // Fewer rows than asked for means the read reached the list's end.
            ende = zeilen.size() < anzahl;
        } else {
            // A first load reads one page from the start; a reload from the start reads as many
            // pages as were held, within the same bounds.
            const int anzahl =
                gleicheListe ? std::clamp(int(m_zeilen.size()), seitenGroesse, hoechstensWiederGelesen) : seitenGroesse;
            zeilen = leseAb(nullptr, false, false, anzahl);
            ende = zeilen.size() < anzahl;
        }
    } catch (const DatabaseError&) {
        // The previous statement and key come back, so the rows held still match them; the error
        // goes on to the caller.
        std::tie(m_datenbank, m_auswahl, m_sortierung, m_grundSortierung, m_schluessel, m_spalten) = alt;
        throw;
    }
    m_anfang = anfang;
    m_ende = ende;
    // True when a count for this selection was remembered before this load; only then does
    // zaehleDazu adjust it.
    m_anzahlBehalten = m_anzahlen.contains(m_auswahl);
    // The same list with the same columns: its rows change in place, and the
    // view keeps its layout and column widths instead of rebuilding them.
    if (gleicheListe && std::get<5>(alt) == m_spalten) {
        // std::get<5>(alt) holds the columns of the previous statement.
        ersetzeZeilen(zeilen);
    } else {
        beginResetModel();
        m_zeilen.clear();
        for (Werte& werte : zeilen)
            m_zeilen.append({std::move(werte), false});
        // Header titles set through setHeaderData belonged to the previous columns.
        m_titel.clear();
        endResetModel();
    }
    merkeGanzeListe();
}

// Example: with a condition and backwards, this gives SELECT FIRST n * FROM ( selection ) SG_LISTE
// WHERE condition ORDER BY the key's order reversed; a selection containing the word WHERE
// anywhere, even inside a subquery, gets the sorting form of the order.
QString SeitenGridModell::seitenSql(const QString& bedingung, bool rueckwaerts, int anzahl) const
{
    // A list with a condition (a club, a search) sorts its matches, which an
    // index of the condition finds: walking the list's index instead, the
    // engine would pass every row of the festival to collect a page of a few.
    static const QRegularExpression mitBedingung(QStringLiteral("\\bWHERE\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return QStringLiteral("SELECT FIRST %1 * FROM ( %2 ) SG_LISTE %3 ORDER BY %4")
        .arg(QString::number(anzahl), m_auswahl,
             bedingung.isEmpty() ? QString() : QStringLiteral("WHERE ") + bedingung,
             m_schluessel.ordnung(rueckwaerts, m_auswahl.contains(mitBedingung)));
}

QVector<SeitenGridModell::Werte> SeitenGridModell::leseGanz() const
{
    // Read whole, the list keeps its own order, or none when it has none.
    const QString sql = m_sortierung.isEmpty() ? m_auswahl : m_auswahl + QStringLiteral(" ORDER BY ") + m_sortierung;
    return leseAlle(*m_datenbank, sql, {}, int(m_spalten.count()));
}

QVector<SeitenGridModell::Werte> SeitenGridModell::leseAb(const QVariantList* schluessel, bool rueckwaerts,
                                                          bool einschliesslich, int anzahl) const
{
    // Without a key a single empty condition reads from the list's start, or from its end when
    // backwards.
    const QList<ListenSchluessel::Bedingung> bedingungen =
        schluessel ? m_schluessel.folgende(*schluessel, rueckwaerts, einschliesslich)
                   : QList<ListenSchluessel::Bedingung>{{}};
    QVector<Werte> zeilen;
    // The conditions are read in turn until the page is full, each asking only for what is still
    // missing: with 20 wanted and 12 from the first, the second asks for FIRST 8.
    for (const ListenSchluessel::Bedingung& bedingung : bedingungen) {
        if (zeilen.size() >= anzahl)
            break;
        zeilen += leseAlle(*m_datenbank, seitenSql(bedingung.sql, rueckwaerts, anzahl - int(zeilen.size())),
                           bedingung.werte, int(m_spalten.count()));
    }
    // A backwards read arrives nearest row first; reversing puts it back into the list's order.
    if (rueckwaerts)
        std::reverse(zeilen.begin(), zeilen.end());
    return zeilen;
}

// Replaces the held rows by `zeilen` with removal, change and insertion signals instead of a
// reset, so a view keeps its selection and layout. Example: 30 held and 20 new gives rows 20 to 29
// removed and rows 0 to 19 changed. Every row afterwards is current.
void SeitenGridModell::ersetzeZeilen(const QVector<Werte>& zeilen)
{
    const int alt = int(m_zeilen.size());
    const int neu = int(zeilen.size());
    if (neu < alt) {
        beginRemoveRows({}, neu, alt - 1);
        m_zeilen.resize(neu);
        endRemoveRows();
    }
    const int gemeinsam = std::min(alt, neu);
    for (int i = 0; i < gemeinsam; ++i)
        m_zeilen[i] = {zeilen.at(i), false};
    if (gemeinsam > 0)
        emit dataChanged(index(0, 0), index(gemeinsam - 1, int(m_spalten.count()) - 1));
    if (neu > alt) {
        beginInsertRows({}, alt, neu - 1);
        for (int i = alt; i < neu; ++i)
            m_zeilen.append({zeilen.at(i), false});
        endInsertRows();
    }
}

void SeitenGridModell::sort(int column, Qt::SortOrder order)
{
    // Nothing loaded yet, or a column outside the statement, leaves the list as it is.
    if (!m_datenbank || column < 0 || column >= m_spalten.count())
        return;
    beginResetModel();
    // The new order is built from the clicked column and the statement's own order.
    m_sortierung = SpaltenSortierung(column, order, m_grundSortierung);
    m_schluessel = ListenSchluessel::ausOrdnung(m_sortierung, m_spalten, m_eindeutig);
    m_zeilen.clear();
    // Set before reading, so that a failed read leaves an empty list with nothing more to fetch.
    m_anfang = m_ende = true;
    try {
        const QVector<Werte> zeilen = m_schluessel.istLeer() ? leseGanz() : leseAb(nullptr, false, false, seitenGroesse);
        // A list without a key is read whole and so has no end to reach.
        m_ende = m_schluessel.istLeer() || zeilen.size() < seitenGroesse;
        for (const Werte& werte : zeilen)
            m_zeilen.append({werte, false});
    } catch (const DatabaseError&) {
        // A list that cannot be read in that order stays empty; the grid has no way to report it.
    }
    endResetModel();
}

bool SeitenGridModell::canFetchMore(const QModelIndex& parent) const
{
    // Only the top level has rows, and the view keeps asking while the list's end is not held.
    return !parent.isValid() && !m_ende;
}

void SeitenGridModell::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    try {
        holeDanach();
    } catch (const DatabaseError&) {
        // A page that cannot be read ends the list shown; the grid has no way to report it.
        m_ende = true;
    }
}

void SeitenGridModell::holeDanach()
{
    // An empty list has no last row whose key a next page could start from.
    if (m_ende || m_zeilen.isEmpty())
        return;
    const QVariantList letzter = m_schluessel.von(m_zeilen.constLast().werte);
    const QVector<Werte> zeilen = leseAb(&letzter, false, false, seitenGroesse);
    // A short page means the list's end is now held.
    m_ende = zeilen.size() < seitenGroesse;
    if (!zeilen.isEmpty()) {
        // The new rows go after the last held row, so existing row numbers do not change.
        beginInsertRows({}, int(m_zeilen.size()), int(m_zeilen.size() + zeilen.size()) - 1);
        for (const Werte& werte : zeilen)
            m_zeilen.append({werte, false});
        endInsertRows();
    }
    merkeGanzeListe();
}

// Returns the number of rows inserted at the top; every held row moved down by that many.
int SeitenGridModell::holeDavor()
{
    if (m_anfang || m_zeilen.isEmpty())
        return 0;
    QVector<Werte> zeilen;
    try {
        const QVariantList erster = m_schluessel.von(m_zeilen.constFirst().werte);
        zeilen = leseAb(&erster, true, false, seitenGroesse);
    } catch (const DatabaseError&) {
        // The rows before stay unread; the next scroll tries again.
        return 0;
    }
    // A short page means the list's first row is now held.
    m_anfang = zeilen.size() < seitenGroesse;
    if (!zeilen.isEmpty()) {
        beginInsertRows({}, 0, int(zeilen.size()) - 1);
        QVector<Zeile> davor;
        for (const Werte& werte : std::as_const(zeilen))
            davor.append({werte, false});
        // The rows read, already in list order, go in front of the held ones.
        m_zeilen = davor + m_zeilen;
        endInsertRows();
    }
    merkeGanzeListe();
    return int(zeilen.size());
}

void SeitenGridModell::zeigeAnfang()
{
    // A list read whole, or one whose start is held, has nothing to read.
    if (m_anfang || m_schluessel.istLeer())
        return;
    // The held rows are replaced by the first page, so the rows between it and the old window are
    // not held.
    ersetzeZeilen(leseAb(nullptr, false, false, seitenGroesse));
    m_anfang = true;
    m_ende = m_zeilen.size() < seitenGroesse;
    merkeGanzeListe();
}

void SeitenGridModell::zeigeEnde()
{
    if (m_ende || m_schluessel.istLeer())
        return;
    // The last page is read backwards and reversed by leseAb, so it ends with the list's last row.
    ersetzeZeilen(leseAb(nullptr, true, false, seitenGroesse));
    m_ende = true;
    m_anfang = m_zeilen.size() < seitenGroesse;
    merkeGanzeListe();
}

// With the whole list held its size is the count; otherwise a remembered count, or a count from
// the database.
int SeitenGridModell::anzahlZeilen()
{
    if (m_anfang && m_ende)
        return int(m_zeilen.size());
    return m_anzahlen.contains(m_auswahl) ? m_anzahlen.value(m_auswahl) : zaehleZeilen();
}

int SeitenGridModell::zaehleZeilen()
{
    // A list read whole is held whole, so its size is its count.
    if (!m_datenbank || m_schluessel.istLeer())
        return int(m_zeilen.size());
    // COUNT(*) over the selection, without the order, which does not change the count.
    const QVector<Werte> anzahl =
        leseAlle(*m_datenbank, QStringLiteral("SELECT COUNT(*) FROM ( %1 )").arg(m_auswahl), {}, 1);
    // A count query without rows gives an invalid value, which toInt turns into 0.
    merkeAnzahl(anzahl.value(0).value(0).toInt());
    // The count just read from the database is not adjusted by zaehleDazu.
    m_anzahlBehalten = false;
    return m_anzahlen.value(m_auswahl);
}

// Adds `anzahl` (negative for removed rows) to a carried count; a whole-held list recounts from
// its rows in merkeGanzeListe instead.
void SeitenGridModell::zaehleDazu(int anzahl)
{
    if (m_anzahlBehalten && !(m_anfang && m_ende))
        m_anzahlen[m_auswahl] += anzahl;
}

void SeitenGridModell::merkeAnzahl(int anzahl)
{
    // Searches make new statements all day; the memory stays small.
    if (m_anzahlen.size() >= 32 && !m_anzahlen.contains(m_auswahl))
        m_anzahlen.clear();
    m_anzahlen.insert(m_auswahl, anzahl);
}

// Called after each change of the held rows, so the count of a list held whole stays its size.
void SeitenGridModell::merkeGanzeListe()
{
    if (m_anfang && m_ende)
        merkeAnzahl(int(m_zeilen.size()));
}

// Marks every held row to be read again when it is next asked for; row numbers and the row count
// stay as they are.
void SeitenGridModell::vergissSeiten()
{
    // A list read whole has no key to read a row again by: it stays as read.
    if (m_schluessel.istLeer())
        return;
    for (Zeile& zeile : m_zeilen)
        zeile.veraltet = true;
}

// Reads a page from the stale row's key on, itself included, and lays it over that row and the
// stale rows after it. It stops at the first current row or when the rows read run out: rows 10 to
// 14 stale with 20 rows read gives rows 10 to 14 replaced.
void SeitenGridModell::frische(int nr) const
{
    const QVariantList schluessel = m_schluessel.von(m_zeilen.at(nr).werte);
    const QVector<Werte> zeilen = leseAb(&schluessel, false, true, seitenGroesse);
    int i = 0;
    for (; i < zeilen.size() && nr + i < m_zeilen.size() && m_zeilen.at(nr + i).veraltet; ++i)
        m_zeilen[nr + i] = {zeilen.at(i), false};
    // Gone since: the row shows what it showed.
    if (i == 0)
        m_zeilen[nr].veraltet = false;
}

const SeitenGridModell::Werte& SeitenGridModell::zeile(int nr) const
{
    // Out of range gives this empty row, whose value() then gives an invalid QVariant for any
    // column.
    static const Werte keine;
    if (nr < 0 || nr >= m_zeilen.size())
        return keine;
    // A stale row is read again here, the first time a view or caller asks for it.
    if (m_zeilen.at(nr).veraltet)
        frische(nr);
    return m_zeilen.at(nr).werte;
}

int SeitenGridModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int SeitenGridModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_spalten.count());
}

QVariant SeitenGridModell::data(const QModelIndex& index, int role) const
{
    // Only display and edit carry values; other roles fall back to the view's defaults.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    try {
        const QVariant wert = zeile(index.row()).value(index.column());
        // The display role shows AnzeigeWert's form of the value, the edit role the value as read.
        return role == Qt::DisplayRole ? AnzeigeWert(wert) : wert;
    } catch (const DatabaseError&) {
        // A row that cannot be read again stays empty; the grid has no way to report it.
        return {};
    }
}

QVariant SeitenGridModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // SpaltenNameRolle gives the column's name in the statement, unchanged by titles.
    if (orientation == Qt::Horizontal && role == SpaltenNameRolle)
        return m_spalten.fieldName(section);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // A title set through setHeaderData wins over the one derived from the column name.
        if (m_titel.contains(section))
            return m_titel.value(section);
        return SpaltenTitel(m_spalten.fieldName(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SeitenGridModell::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Titles stay until a load rebuilds the model; sorting does not clear them.
    m_titel.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant SeitenGridModell::wert(int nr, const QString& spalte)
{
    // A column the statement does not select gives an invalid value.
    const int index = m_spalten.indexOf(spalte);
    if (index < 0)
        return {};
    // Pages are read until row `nr` is held or the list's end is reached; a read error goes on to
    // the caller.
    while (nr >= m_zeilen.size() && !m_ende)
        holeDanach();
    return zeile(nr).value(index);
}

int SeitenGridModell::findeGehalten(const std::function<bool(int)>& passt) const
{
    // Only the held rows are searched; -1 when none fits.
    for (int nr = 0; nr < m_zeilen.size(); ++nr)
        if (passt(nr))
            return nr;
    return -1;
}

int SeitenGridModell::stelleAuf(const QVariantList& schluessel)
{
    // A row already held is found by its key without reading anything.
    const int gehalten =
        findeGehalten([&](int nr) { return m_schluessel.von(m_zeilen.at(nr).werte) == schluessel; });
    if (gehalten >= 0)
        return gehalten;
    // Half a page above him, so that the operator sees his neighbours both ways.
    constexpr int davorAnzahl = seitenGroesse / 2;
    // Half a page before the key, read backwards and returned in list order.
    const QVector<Werte> davor = leseAb(&schluessel, true, false, davorAnzahl);
    // The key's row itself starts this part, if it still exists.
    const QVector<Werte> ab = leseAb(&schluessel, false, true, seitenGroesse);
    m_anfang = davor.size() < davorAnzahl;
    m_ende = ab.size() < seitenGroesse;
    // The held window becomes the rows before, then the key's row and those after it.
    ersetzeZeilen(davor + ab);
    merkeGanzeListe();
    // The key's row lands at index davor.size(); an empty second read means neither it nor any row
    // after it exists.
    return ab.isEmpty() ? -1 : int(davor.size());
}

int SeitenGridModell::findeSchluessel(const QString& bedingung, const QVariantList& werte)
{
    // The matches sorted, not the list's index walked to the first of them:
    // an index finds the matches themselves.
    const QStringList namen = m_schluessel.namen();
    // Only the key columns of the first match in list order are read, with the order in its
    // sorting form.
    const QVector<Werte> erster =
        leseAlle(*m_datenbank,
                 QStringLiteral("SELECT FIRST 1 %1 FROM ( %2 ) SG_LISTE WHERE %3 ORDER BY %4")
                     .arg(namen.join(QStringLiteral(", ")), m_auswahl, bedingung, m_schluessel.ordnung(false, true)),
                 werte, int(namen.size()));
    if (erster.isEmpty())
        return -1;
    // The row read is turned into a key in the column order of the list's key.
    return stelleAuf(QVariantList(erster.constFirst().cbegin(), erster.constFirst().cend()));
}

int SeitenGridModell::findeZeile(const QList<QPair<QString, QString>>& anfaenge)
{
    // A list read whole is searched among its held rows; every pair must match its column's start,
    // ignoring case, and an empty start matches any value.
    if (m_schluessel.istLeer()) {
        return findeGehalten([&](int nr) {
            return std::all_of(anfaenge.cbegin(), anfaenge.cend(), [&](const QPair<QString, QString>& anfang) {
                return zeile(nr).value(m_spalten.indexOf(anfang.first)).toString().startsWith(anfang.second,
                                                                                             Qt::CaseInsensitive);
            });
        });
    }
    QStringList bedingungen;
    QVariantList werte;
    // Empty starts set no condition.
    for (const auto& [spalte, anfang] : anfaenge) {
        if (anfang.isEmpty())
            continue;
        // The column name goes into the text; the start is bound as a parameter, cast so that it
        // has a type for the comparison.
        bedingungen.append(QStringLiteral("UPPER(%1) STARTING WITH UPPER(CAST(? AS VARCHAR(80)))").arg(spalte));
        werte.append(anfang);
    }
    // Nothing to look for: the first row of the list, shown from the start when needed, or -1 for
    // an empty list.
    if (bedingungen.isEmpty()) {
        if (!m_anfang)
            zeigeAnfang();
        return m_zeilen.isEmpty() ? -1 : 0;
    }
    // All starts must match at once.
    return findeSchluessel(bedingungen.join(QStringLiteral(" AND ")), werte);
}

int SeitenGridModell::findeZeile(const QString& spalte, const QVariant& wert)
{
    if (m_schluessel.istLeer()) {
        const int index = m_spalten.indexOf(spalte);
        // Without a key the held rows are compared with the value as text, exactly.
        return findeGehalten([&](int nr) { return zeile(nr).value(index).toString() == wert.toString(); });
    }
    // With a key the first row whose column equals the value is found in the database.
    return findeSchluessel(spalte + QStringLiteral(" = ?"), {wert});
}
