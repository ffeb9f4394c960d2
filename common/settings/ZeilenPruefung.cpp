/*
 * Checks a configuration file line by line against a rule given by the caller, and tells whether
 * typed text holds control characters. pruefeZeilen decodes with the same per-line decoding as the
 * readers, so each rule sees a line exactly as it will be read.
 */
#include "settings/ZeilenPruefung.h"

#include "text/AchtBitText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QStringList pruefeZeilen(const QString& pfad, const std::function<QString(int nr, const QString& zeile)>& erwartet)
{
    QFile datei(pfad);
    if (!datei.exists())
        return {};
    const QString name = QFileInfo(pfad).fileName();
    if (!datei.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1 kann nicht gelesen werden: %2").arg(name, datei.errorString())};
    const QByteArray bytes = datei.readAll();
    // trimmed drops whitespace, so a file of only blanks and line ends also counts as empty.
    if (bytes.trimmed().isEmpty())
        return {QStringLiteral("%1 ist leer.").arg(name)};
    QStringList fehler;
    const QStringList zeilen = AchtBitText::dekodiereZeilen(bytes);
    for (int i = 0; i < zeilen.size(); ++i)
        if (const QString soll = erwartet(i + 1, zeilen.at(i)); !soll.isEmpty())
            fehler << QStringLiteral("%1, Zeile %2: erwartet %3, gelesen \"%4\"")
                          .arg(name, QString::number(i + 1), soll, zeilen.at(i).left(60));
    return fehler;
}

bool istLesbarerText(const QString& zeile)
{
    return std::none_of(zeile.cbegin(), zeile.cend(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f) || c == QChar::ReplacementCharacter;
    });
}
