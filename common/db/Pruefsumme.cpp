/*
 * Computes a file's SHA-256 as hex and keeps it in a text file beside it. schreibe writes it,
 * ersetze swaps a finished backup into place and then writes it, and pruefe compares the stored
 * digest with a fresh one. hash returns empty on any read failure, which every caller treats as
 * failure.
 */
#include "db/Pruefsumme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Pruefsumme {

namespace {

QByteArray hash(const QString& datei)
{
    QFile datenDatei(datei);
    if (!datenDatei.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash sha(QCryptographicHash::Sha256);
    if (!sha.addData(&datenDatei))
        return {};
    return sha.result().toHex();
}

} // namespace

QString dateiName(const QString& datei)
{
    return datei + QStringLiteral(".sha256");
}

bool schreibe(const QString& datei)
{
    const QByteArray summe = hash(datei);
    QFile pruefDatei(dateiName(datei));
    return !summe.isEmpty() && pruefDatei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && pruefDatei.write(summe + "  " + QFileInfo(datei).fileName().toUtf8() + '\n') > 0 && pruefDatei.flush();
}

QString ersetze(const QString& neu, const QString& datei)
{
    if (QFile::exists(datei) && !QFile::remove(datei))
        return QStringLiteral("Die Datei kann nicht ersetzt werden.");
    // The old checksum goes before the rename, so a failure after it leaves no checksum; pruefe
    // then accepts the file as one without.
    QFile::remove(dateiName(datei));
    if (!QFile::rename(neu, datei))
        return QStringLiteral("Die fertige Sicherung kann nicht umbenannt werden.");
    if (!schreibe(datei))
        return QStringLiteral("Die Prüfsumme %1 kann nicht geschrieben werden.").arg(dateiName(datei));
    return {};
}

QString pruefe(const QString& datei)
{
    QFile pruefDatei(dateiName(datei));
    if (!pruefDatei.exists())
        return {};
    if (!pruefDatei.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Prüfsumme %1 kann nicht gelesen werden.").arg(pruefDatei.fileName());
    // Only the first 64 characters of the first line, a hex SHA-256's length, are compared; the
    // file name after them is not.
    const QByteArray erwartet = pruefDatei.readLine().left(64);
    const QByteArray gelesen = hash(datei);
    if (gelesen.isEmpty())
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei);
    if (gelesen != erwartet)
        return QStringLiteral("Die Datei %1 ist beschädigt: ihre Prüfsumme stimmt nicht mit %2 überein.")
            .arg(datei, pruefDatei.fileName());
    return {};
}

} // namespace Pruefsumme
