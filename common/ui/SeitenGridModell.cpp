#include "ui/SeitenGridModell.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/TransaktionsStart.h"
#include "text/AnzeigeText.h"
#include "ui/GridSortierung.h"
#include "ui/SpaltenTitel.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <tuple>

namespace {

QSqlQuery fuehreAus(Database& datenbank, const QString& sql)
{
    datenbank.record(sql);
    const TransaktionsStart::Lesend lesend;
    QSqlQuery query(datenbank.connection());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().text(), sql);
    return query;
}

// Reads the rows of an executed query with its `spalten` columns; an error at
// a row is the statement's.
QVector<QVector<QVariant>> leseZeilen(QSqlQuery& query, const QString& sql, int spalten)
{
    QVector<QVector<QVariant>> zeilen;
    while (query.next()) {
        QVector<QVariant> zeile(spalten);
        for (int i = 0; i < spalten; ++i)
            zeile[i] = query.value(i);
        zeilen.append(std::move(zeile));
    }
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError().text(), sql);
    return zeilen;
}

} // namespace

void SeitenGridModell::lade(Database& database, const QString& sql)
{
    // A statement the database rejects leaves the grid showing what it showed.
    const auto alt = std::tuple(m_datenbank, m_auswahl, m_sortierung, m_anzahl, m_spalten, m_seiten);
    const GridSortierung teile = TeileSortierung(sql);
    if (m_datenbank != &database)
        m_bekannteSpalten.clear();
    m_spalten = m_bekannteSpalten.value(teile.auswahl);
    m_datenbank = &database;
    m_auswahl = teile.auswahl;
    m_sortierung = teile.ordnung;
    m_seiten.clear();
    try {
        if (m_sortierung.isEmpty()) {
            QSqlQuery query = fuehreAus(database, m_auswahl);
            if (m_spalten.isEmpty())
                m_spalten = merkeSpalten(query);
            const QVector<QVector<QVariant>> alle = leseZeilen(query, m_auswahl, m_spalten.count());
            m_anzahl = int(alle.size());
            for (int i = 0; i < m_anzahl; ++i)
                m_seiten[i / seitenGroesse].append(alle.at(i));
        } else {
            // With the columns known, rows are read where the view shows
            // them: the list after a save reads the cursor's page alone.
            if (m_spalten.isEmpty())
                leseSeite(0);
            QSqlQuery anzahl = fuehreAus(database, QStringLiteral("SELECT COUNT(*) FROM ( ") + m_auswahl
                                                       + QStringLiteral(" )"));
            m_anzahl = anzahl.next() ? anzahl.value(0).toInt() : 0;
        }
    } catch (const DatabaseError&) {
        std::tie(m_datenbank, m_auswahl, m_sortierung, m_anzahl, m_spalten, m_seiten) = alt;
        throw;
    }
    m_grundSortierung = m_sortierung;
    // The same list again with as many rows (the list after an F5): its rows
    // change in place, and the view keeps its layout instead of rebuilding it.
    const auto& [vorherDatenbank, vorherAuswahl, vorherSortierung, vorherAnzahl, vorherSpalten, vorherSeiten] = alt;
    const bool gleicheListe = vorherDatenbank == m_datenbank && vorherAuswahl == m_auswahl
        && vorherSortierung == m_sortierung && vorherAnzahl == m_anzahl && vorherSpalten == m_spalten && m_anzahl > 0;
    if (gleicheListe) {
        emit dataChanged(index(0, 0), index(m_anzahl - 1, int(m_spalten.count()) - 1));
        return;
    }
    beginResetModel();
    m_titel.clear();
    endResetModel();
}

void SeitenGridModell::sort(int column, Qt::SortOrder order)
{
    if (!m_datenbank || column < 0 || column >= m_spalten.count())
        return;
    beginResetModel();
    m_sortierung = SpaltenSortierung(column, order, m_grundSortierung);
    m_seiten.clear();
    endResetModel();
}

void SeitenGridModell::leseSeite(int seite) const
{
    const QString sql = m_auswahl + QStringLiteral(" ORDER BY ") + m_sortierung
                        + QStringLiteral(" ROWS %1 TO %2").arg(seite * seitenGroesse + 1).arg((seite + 1) * seitenGroesse);
    QSqlQuery query = fuehreAus(*m_datenbank, sql);
    if (m_spalten.isEmpty())
        m_spalten = merkeSpalten(query);
    m_seiten.insert(seite, leseZeilen(query, sql, m_spalten.count()));
}

void SeitenGridModell::vergissSeiten()
{
    m_seiten.clear();
}

QSqlRecord SeitenGridModell::merkeSpalten(const QSqlQuery& query) const
{
    // Searches make new statements all day; the memory stays small.
    if (m_bekannteSpalten.size() >= 32)
        m_bekannteSpalten.clear();
    return *m_bekannteSpalten.insert(m_auswahl, query.record());
}

const QVector<QVariant>& SeitenGridModell::zeile(int nr) const
{
    static const QVector<QVariant> keine;
    const int seite = nr / seitenGroesse;
    if (!m_seiten.contains(seite) && !m_sortierung.isEmpty())
        leseSeite(seite);
    const QVector<QVector<QVariant>>& zeilen = m_seiten[seite];
    const int inSeite = nr % seitenGroesse;
    // Rows deleted by another desk since the count leave the page short.
    return inSeite < zeilen.size() ? zeilen.at(inSeite) : keine;
}

int SeitenGridModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_anzahl;
}

int SeitenGridModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_spalten.count();
}

QVariant SeitenGridModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    try {
        const QVariant wert = zeile(index.row()).value(index.column());
        return role == Qt::DisplayRole ? AnzeigeWert(wert) : wert;
    } catch (const DatabaseError&) {
        // A page that cannot be read stays empty; the grid has no way to report it.
        return {};
    }
}

QVariant SeitenGridModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == SpaltenNameRolle)
        return m_spalten.fieldName(section);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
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
    m_titel.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant SeitenGridModell::wert(int zeile, const QString& spalte) const
{
    const int index = m_spalten.indexOf(spalte);
    return index < 0 ? QVariant() : this->zeile(zeile).value(index);
}

int SeitenGridModell::findeZeile(const QList<QPair<QString, QString>>& anfaenge) const
{
    QStringList bedingungen;
    for (const auto& [spalte, anfang] : anfaenge)
        if (!anfang.isEmpty())
            bedingungen.append(QStringLiteral("UPPER(%1) STARTING WITH UPPER(%2)").arg(spalte, sqlText(anfang)));
    if (bedingungen.isEmpty())
        return m_anzahl > 0 ? 0 : -1;
    // An order the operator chose names columns by their place: read along it.
    if (m_sortierung.isEmpty() || m_sortierung != m_grundSortierung)
        return findeDurchLesen(anfaenge);
    const QStringList schluessel = m_sortierung.split(QLatin1Char(','));
    QStringList spalten;
    QList<bool> aufsteigend;
    static const QRegularExpression einfach(QStringLiteral("^\\s*(\\w+)(\\s+(ASC|DESC))?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QString& teil : schluessel) {
        const QRegularExpressionMatch treffer = einfach.match(teil);
        if (!treffer.hasMatch())
            return findeDurchLesen(anfaenge);
        spalten.append(treffer.captured(1));
        aufsteigend.append(treffer.captured(3).compare(QLatin1String("DESC"), Qt::CaseInsensitive) != 0);
    }
    // The first match's sort key, found by the database in the list's order ...
    QSqlQuery erster = fuehreAus(*m_datenbank, QStringLiteral("SELECT FIRST 1 %1 FROM ( %2 ) SG_LISTE WHERE %3 "
                                                             "ORDER BY %4")
                                                  .arg(spalten.join(QStringLiteral(", ")), m_auswahl,
                                                       bedingungen.join(QStringLiteral(" AND ")), m_sortierung));
    if (!erster.next())
        return -1;
    // ... and its place: the rows that sort before it (nulls first going up,
    // last going down, as the database sorts them). Rows equal in every key
    // match as well, so the first of them is the row.
    QStringList vorher;
    QVariantList werte;
    for (int i = 0; i < spalten.size(); ++i) {
        QStringList teile;
        QVariantList teilWerte;
        for (int j = 0; j < i; ++j) {
            const bool leer = erster.value(j).isNull();
            teile.append(spalten.at(j) + (leer ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?")));
            if (!leer)
                teilWerte.append(erster.value(j));
        }
        const bool leer = erster.value(i).isNull();
        if (aufsteigend.at(i) && leer)
            continue; // nothing sorts before an empty value going up
        if (aufsteigend.at(i))
            teile.append(QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(spalten.at(i)));
        else
            teile.append(leer ? spalten.at(i) + QStringLiteral(" IS NOT NULL") : spalten.at(i) + QStringLiteral(" > ?"));
        if (!leer)
            teilWerte.append(erster.value(i));
        vorher.append(QStringLiteral("(") + teile.join(QStringLiteral(" AND ")) + QStringLiteral(")"));
        werte += teilWerte;
    }
    if (vorher.isEmpty())
        return 0;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ( %1 ) SG_LISTE WHERE %2")
                            .arg(m_auswahl, vorher.join(QStringLiteral(" OR ")));
    m_datenbank->record(sql, werte);
    const TransaktionsStart::Lesend lesend;
    QSqlQuery zaehlen(m_datenbank->connection());
    zaehlen.setForwardOnly(true);
    if (!zaehlen.prepare(sql))
        throw DatabaseError(zaehlen.lastError().text(), sql);
    for (const QVariant& wert : std::as_const(werte))
        zaehlen.addBindValue(wert);
    if (!zaehlen.exec() || !zaehlen.next())
        throw DatabaseError(zaehlen.lastError().text(), sql);
    return zaehlen.value(0).toInt();
}

int SeitenGridModell::findeDurchLesen(const QList<QPair<QString, QString>>& anfaenge) const
{
    for (int nr = 0; nr < m_anzahl; ++nr) {
        bool passt = true;
        for (const auto& [spalte, anfang] : anfaenge)
            passt = passt && wert(nr, spalte).toString().startsWith(anfang, Qt::CaseInsensitive);
        if (passt)
            return nr;
    }
    return -1;
}
