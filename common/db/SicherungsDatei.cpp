/*
 * Builds the head and end lines of a backup file and turns its bytes into statements. anweisungen
 * chooses by the head line. gekennzeichnete demands strict UTF-8 and an end line whose count and
 * optional checksum match. alte settles the encoding of files without a head. Every refusal throws
 * DatabaseError through weise, naming the file.
 */
#include "db/SicherungsDatei.h"

#include "db/DatabaseError.h"
#include "db/SqlScript.h"
#include "text/StrengUtf8.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace SicherungsDatei {

QString kopfZeile()
{
    return QStringLiteral("-- Zeichensatz: UTF-8");
}

QString endZeile(qsizetype zeilen)
{
    return QStringLiteral("-- Ende der Sicherung: %1 Zeilen").arg(zeilen);
}

QString endZeile(qsizetype zeilen, const QByteArray& sha256)
{
    return endZeile(zeilen) + QStringLiteral(", SHA-256 ") + QString::fromLatin1(sha256);
}

namespace {

[[noreturn]] void weise(const QString& datei, const QString& grund)
{
    throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 %2").arg(datei, grund));
}

[[noreturn]] void weiseByteZurueck(const QString& datei, qsizetype zeile)
{
    weise(datei, QStringLiteral("ist in Zeile %1 kein gültiges UTF-8: sie ist beschädigt.").arg(zeile));
}

bool istKopf(const QByteArray& bytes)
{
    const QByteArray kopf = kopfZeile().toUtf8();
    // The head must be a whole first line: "-- Zeichensatz: UTF-8x" is not one.
    return bytes.startsWith(kopf) && (bytes.size() == kopf.size() || bytes.at(kopf.size()) == '\r'
                                      || bytes.at(kopf.size()) == '\n');
}

QStringList gekennzeichnete(const QByteArray& bytes, const QString& datei)
{
    if (const qsizetype zeile = StrengUtf8::fehlerZeile(bytes))
        weiseByteZurueck(datei, zeile);
    QString text = QString::fromUtf8(bytes);
    // Trailing line breaks go first so the end line is the last line; letzteZeile is the index
    // just past the last newline, 0 for a one-line file.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const qsizetype letzteZeile = text.lastIndexOf(QLatin1Char('\n')) + 1;
    static const QRegularExpression ende(
        QStringLiteral("^-- Ende der Sicherung: (\\d+) Zeilen(?:, SHA-256 ([0-9a-f]{64}))?$"));
    const QRegularExpressionMatch marke = ende.match(text.mid(letzteZeile));
    if (!marke.hasMatch())
        weise(datei, QStringLiteral("ist unvollständig: die Endmarke fehlt, die Datei wurde abgeschnitten."));
    if (marke.hasCaptured(2)) {
        // The checksum covers the raw bytes up to and including the newline before the end line,
        // the head included.
        QByteArray inhalt = bytes;
        while (inhalt.endsWith('\n') || inhalt.endsWith('\r'))
            inhalt.chop(1);
        inhalt.truncate(inhalt.lastIndexOf('\n') + 1);
        if (QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex() != marke.captured(2).toLatin1())
            weise(datei, QStringLiteral("ist beschädigt: ihr Inhalt passt nicht zur Prüfsumme der Endmarke."));
    }
    const QStringList anweisungen = SqlScript::statements(text.left(letzteZeile));
    // The end line's count must equal the statements SqlScript finds before it: "3 Zeilen" needs
    // exactly three.
    if (marke.captured(1).toLongLong() != anweisungen.size())
        weise(datei, QStringLiteral("ist unvollständig: die Endmarke nennt %1 Zeilen, die Datei enthält %2.")
                         .arg(marke.captured(1))
                         .arg(anweisungen.size()));
    return anweisungen;
}

// Written before backups declared their encoding: UTF-8, or 8-bit throughout.
QStringList alte(const QByteArray& bytes, const QString& datei)
{
    if (bytes.trimmed().isEmpty())
        weise(datei, QStringLiteral("ist leer."));
    // A file that is only the start of a head, e.g. "-- Zeichen", was cut off within its first
    // line.
    if (kopfZeile().toUtf8().startsWith(bytes.trimmed()))
        weise(datei, QStringLiteral("ist unvollständig: die Endmarke fehlt, die Datei wurde abgeschnitten."));
    const qsizetype fehler = StrengUtf8::fehlerZeile(bytes);
    // Valid UTF-8 throughout is read as such; an invalid line beside a UTF-8 one refuses the file
    // at the first bad line; otherwise all is decoded as Windows-1252.
    if (fehler == 0)
        return SqlScript::statements(QString::fromUtf8(bytes));
    if (StrengUtf8::hatUtf8Zeile(bytes))
        weiseByteZurueck(datei, fehler);
    QStringDecoder achtBit("Windows-1252");
    return SqlScript::statements(achtBit(bytes));
}

} // namespace

QStringList anweisungen(const QByteArray& bytes, const QString& datei)
{
    return istKopf(bytes) ? gekennzeichnete(bytes, datei) : alte(bytes, datei);
}

} // namespace SicherungsDatei
