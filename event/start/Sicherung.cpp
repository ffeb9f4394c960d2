/*
 * Writes one numbered backup: seven tables, each dumped into its own file as a script of
 * single-line INSERT statements, all read inside one transaction. Every column value is rendered
 * as an SQL literal. Fixed-point decimals are selected as scaled whole numbers and written back
 * with their decimal point. Each file starts with a header line and a dated comment and ends with
 * a line holding the row count and the SHA-256 of everything before it. The files are QSaveFiles
 * committed only after all seven were written, so a failure or a cancel before the commits leaves
 * the previous backup of that number in place.
 */
#include "start/Sicherung.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SicherungsDatei.h"
#include "settings/DateiImOrdner.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

SicherungsFehler::SicherungsFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

namespace Sicherung {

const QStringList& tabellen()
{
    // The order of this list is the order in which the files are written.
    static const QStringList namen{QStringLiteral("SFSchuetzen"),      QStringLiteral("SFVereine"),
                                   QStringLiteral("SFVereinsWettkampf"), QStringLiteral("Resultate"),
                                   QStringLiteral("Einzelschuesse"),   QStringLiteral("GruppenSchuetzen"),
                                   QStringLiteral("Gruppen")};
    return namen;
}

int naechsteNummer(int nummer)
{
    // Numbers cycle from 1 to 9: 4 gives 5, 9 gives 1, and anything outside 1 to 8, such as 0 or
    // -3, gives 1.
    return nummer >= 1 && nummer < 9 ? nummer + 1 : 1;
}

QString dateiName(const QString& ordner, const QString& tabelle, int nummer)
{
    // Table "Resultate" with number 3 gives the file "Resultate.BK3" in the folder.
    return dateiImOrdner(ordner, tabelle + QStringLiteral(".BK") + QString::number(nummer));
}

namespace {

// Appends without a temporary string per value: a backup formats millions of them.
void haengeGanzzahlAn(QString& ziel, qint64 zahl)
{
    // 24 characters hold any qint64, which needs at most 20 with its sign.
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    ziel.append(QLatin1StringView(puffer, ergebnis.ptr - puffer));
}

// Decimals are read as whole numbers of their smallest unit (tenths,
// thousandths ...) and written with their scale, so no digit is lost.
constexpr int hoechsteDezimalen = 9;
constexpr double zehnerPotenzen[hoechsteDezimalen + 1] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

void haengeEinheitenAn(QString& ziel, qint64 einheiten, int dezimalen)
{
    // Room in front for the zeros before the point and the sign.
    char puffer[32];
    // Writing starts after hoechsteDezimalen + 2 characters, leaving room for leading zeros and a
    // sign in front. The last buffer byte stays free for the shift made by the point.
    char* anfang = puffer + hoechsteDezimalen + 2;
    char* ende = std::to_chars(anfang, puffer + sizeof puffer - 1, einheiten < 0 ? -einheiten : einheiten).ptr;
    // Pads with zeros until there is at least one digit before the point: 5 units at 2 decimals
    // becomes "005".
    while (ende - anfang <= dezimalen)
        *--anfang = '0';
    // The last dezimalen digits move one place right and the point goes into the gap. "005"
    // becomes "0.05", and -1234 at 3 decimals gives "1.234" and then "-1.234".
    std::memmove(ende - dezimalen + 1, ende - dezimalen, dezimalen);
    ende[-dezimalen] = '.';
    ++ende;
    if (einheiten < 0)
        *--anfang = '-';
    ziel.append(QLatin1StringView(anfang, ende - anfang));
}

void haengeTextTeilAn(QString& ziel, QStringView teil)
{
    ziel += QLatin1Char('\'');
    for (QChar c : teil) {
        // Each quote is doubled: it's becomes 'it''s'.
        if (c == QLatin1Char('\''))
            ziel += c;
        ziel += c;
    }
    ziel += QLatin1Char('\'');
}

// Line breaks and other control characters stay out of the literal itself,
// so that every statement keeps to one line of the script.
void haengeTextAn(QString& ziel, QStringView text)
{
    bool erstesTeil = true;
    auto verbinde = [&] {
        if (!erstesTeil)
            ziel += QStringLiteral(" || ");
        erstesTeil = false;
    };
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Characters below 32 cannot stay inside a quoted part. Each one becomes ASCII_CHAR(code)
        // joined with ||, so "a\nb" gives 'a' || ASCII_CHAR(10) || 'b'.
        if (text.at(i).unicode() >= 32)
            continue;
        if (i > anfang) {
            verbinde();
            haengeTextTeilAn(ziel, text.mid(anfang, i - anfang));
        }
        verbinde();
        ziel += QStringLiteral("ASCII_CHAR(");
        haengeGanzzahlAn(ziel, text.at(i).unicode());
        ziel += QLatin1Char(')');
        anfang = i + 1;
    }
    // The tail is written when text remains, or when nothing was written at all, so an empty
    // string still gives ''. A string ending in a control character gets no trailing empty part.
    if (anfang < text.size() || erstesTeil) {
        verbinde();
        haengeTextTeilAn(ziel, text.mid(anfang));
    }
}

void haengeLiteralAn(QString& ziel, const QVariant& wert, int dezimalen)
{
    // A null value is written as NULL whatever its type.
    if (wert.isNull()) {
        ziel += QStringLiteral("NULL");
        return;
    }
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Whole numbers with decimals are scaled units from a CAST column, so 1250 at 2 decimals
        // is written as 12.50.
        if (dezimalen > 0)
            haengeEinheitenAn(ziel, wert.toLongLong(), dezimalen);
        else
            haengeGanzzahlAn(ziel, wert.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // A decimal too wide for whole units comes as a double; a true floating column keeps every digit.
        if (dezimalen > 0)
            ziel += QString::number(wert.toDouble(), 'f', dezimalen);
        else
            ziel += QString::number(wert.toDouble(), 'g', 17);
        return;
    case QMetaType::QDate:
        haengeTextAn(ziel, wert.toDate().toString(Qt::ISODate));
        return;
    case QMetaType::QTime:
        haengeTextAn(ziel, wert.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
        return;
    case QMetaType::QDateTime:
        haengeTextAn(ziel, wert.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        return;
    case QMetaType::QByteArray:
        // Byte arrays become a hexadecimal literal x'...'.
        ziel += QStringLiteral("x'") + QString::fromLatin1(wert.toByteArray().toHex()) + QLatin1Char('\'');
        return;
    default:
        // Any other type is written as its text, quoted and escaped like a string.
        haengeTextAn(ziel, wert.toString());
    }
}

} // namespace

QString literal(const QVariant& wert, int dezimalen)
{
    QString text;
    haengeLiteralAn(text, wert, dezimalen);
    return text;
}

namespace {

SicherungsFehler abgebrochen()
{
    return SicherungsFehler(QStringLiteral("Die Sicherung wurde abgebrochen; die vorherige bleibt."));
}

// One table into its file, row by row, without committing the file.
void schreibeTabelle(Database& datenbank, const QString& tabelle, QSaveFile& datei, const std::atomic<bool>* abbrechen)
{
    QSqlQuery abfrage(datenbank.connection());
    abfrage.setForwardOnly(true);
    // FIRST 0 returns the column layout without fetching a row.
    const QString aufbau = QStringLiteral("SELECT FIRST 0 * FROM %1").arg(tabelle);
    if (!abfrage.exec(aufbau))
        throw DatabaseError(abfrage.lastError().text(), aufbau);
    const QSqlRecord spalten = abfrage.record();
    QStringList namen;
    QStringList auswahl;
    QVector<int> dezimalen;
    for (int i = 0; i < spalten.count(); ++i) {
        const QSqlField feld = spalten.field(i);
        namen.append(feld.name());
        // A double column with 1 to 9 decimals and length at most 15 is read in units. At 2
        // decimals it is selected as CAST(col * 100 AS BIGINT), so 12.5 arrives as 1250. Other
        // doubles keep their precision for fixed formatting, and other types get 0.
        const bool inEinheiten = feld.metaType().id() == QMetaType::Double && feld.precision() > 0
                                 && feld.precision() <= hoechsteDezimalen && feld.length() <= 15;
        dezimalen.append(inEinheiten || feld.metaType().id() == QMetaType::Double ? feld.precision() : 0);
        auswahl.append(inEinheiten ? QStringLiteral("CAST(%1 * %2 AS BIGINT)")
                                         .arg(feld.name(), QString::number(qint64(zehnerPotenzen[feld.precision()])))
                                   : feld.name());
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(auswahl.join(QStringLiteral(", ")), tabelle);
    if (!abfrage.exec(sql))
        throw DatabaseError(abfrage.lastError().text(), sql);
    const QString anfang =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (").arg(tabelle, namen.join(QStringLiteral(", ")));

    // The hash covers every byte written through schreibeText, header included, but not the end
    // line that reports it.
    QCryptographicHash summe(QCryptographicHash::Sha256);
    QString text = SicherungsDatei::kopfZeile() + QLatin1Char('\n')
                   + QStringLiteral("-- %1, Sicherung vom %2\n")
                         .arg(tabelle, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    auto schreibeBytes = [&datei](const QByteArray& bytes) {
        if (datei.write(bytes) != bytes.size())
            throw SicherungsFehler(QStringLiteral("Die Sicherungsdatei %1 kann nicht geschrieben werden: %2")
                                       .arg(datei.fileName(), datei.errorString()));
    };
    auto schreibeText = [&] {
        const QByteArray bytes = text.toUtf8();
        summe.addData(bytes);
        schreibeBytes(bytes);
        text.clear();
    };
    qsizetype zeilen = 0;
    while (abfrage.next()) {
        ++zeilen;
        text += anfang;
        for (int i = 0; i < namen.size(); ++i) {
            if (i > 0)
                text += QStringLiteral(", ");
            haengeLiteralAn(text, abfrage.value(i), dezimalen.at(i));
        }
        text += QStringLiteral(") ;\n");
        // The buffer goes to the file once it passes 1 << 20 (1,048,576) characters. A cancel is
        // noticed only at these flushes and is then raised as an error.
        if (text.size() > 1 << 20) {
            schreibeText();
            if (abbrechen && *abbrechen)
                throw abgebrochen();
        }
    }
    // next() also returns false on a fetch error, which is told apart from the end of the rows
    // here.
    if (abfrage.lastError().isValid())
        throw DatabaseError(abfrage.lastError().text(), sql);
    schreibeText();
    // The end line carries the row count and the hexadecimal digest of the file's body.
    schreibeBytes((SicherungsDatei::endZeile(zeilen, summe.result().toHex()) + QLatin1Char('\n')).toUtf8());
}

} // namespace

void schreibe(Database& datenbank, const QString& ordner, int nummer, const std::atomic<bool>* abbrechen)
{
    // One snapshot for all seven files: desks saving meanwhile would leave
    // results whose shooter is missing, or totals that match no result.
    TransactionScope schnappschuss(datenbank);
    // All files stay open and uncommitted until every table is written. An exception thrown midway
    // destroys them without a commit.
    std::vector<std::unique_ptr<QSaveFile>> dateien;
    for (const QString& tabelle : tabellen()) {
        auto datei = std::make_unique<QSaveFile>(dateiName(ordner, tabelle, nummer));
        if (!datei->open(QIODevice::WriteOnly))
            throw SicherungsFehler(QStringLiteral("Die Sicherungsdatei %1 kann nicht angelegt werden: %2")
                                       .arg(datei->fileName(), datei->errorString()));
        schreibeTabelle(datenbank, tabelle, *datei, abbrechen);
        dateien.push_back(std::move(datei));
    }
    // Only a complete backup replaces the previous one of its number; an
    // unfinished file disappears with its QSaveFile.
    for (const auto& datei : dateien)
        if (!datei->commit())
            throw SicherungsFehler(QStringLiteral("Die Sicherungsdatei %1 kann nicht gespeichert werden: %2")
                                       .arg(datei->fileName(), datei->errorString()));
}

} // namespace Sicherung
