/*
 * Issues, revokes and checks the codes clubs use to log in to the registration portal. stelleAus
 * draws a random secret and a salt, stores only a salted SHA-256 of the secret with the club's
 * row, and returns the readable code built from the row's number and the secret. pruefe splits a
 * typed code with zerlege, finds the row by its number and compares hashes. The secret itself is
 * never stored, so a lost code can only be replaced by issuing a new one. Revocation sets a flag
 * that both pruefe and ausgestellt filter on.
 */
#include "PortalZugang.h"

#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

constexpr int geheimnisBytes = 20; // 160 bits: 32 characters of base 32
// zerlege rejects any secret of another length, so this must match what base32 makes of
// geheimnisBytes.
constexpr int geheimnisZeichen = 32;
constexpr int salzBytes = 16;

QByteArray zufall(int bytes)
{
    QByteArray daten(bytes, Qt::Uninitialized);
    // The system generator draws from the operating system's secure source, and the secret is all
    // that guards a login.
    QRandomGenerator::system()->generate(daten.begin(), daten.end());
    return daten;
}

// RFC 4648 base 32: no 0/O or 1/I/L to confuse on a printed letter.
QString base32(const QByteArray& daten)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString text;
    quint32 puffer = 0;
    int bits = 0;
    for (const char byte : daten) {
        // Older bits move past the 32-bit buffer and are lost, which does no harm: bits never
        // exceeds 12, so every pending bit is still in the low end.
        puffer = (puffer << 8) | quint8(byte);
        bits += 8;
        while (bits >= 5) {
            // Example: the byte 0xFF gives buffer 0xFF and bits 8; (0xFF >> 3) & 31 = 31 emits '7'
            // and leaves 3 bits pending.
            text += QLatin1Char(alphabet[(puffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    // Pending bits are padded with zeros on the right: the 3 bits 111 of the example become 11100
    // = 28, which is '4'. For 20 bytes (160 bits) nothing is pending.
    if (bits > 0)
        text += QLatin1Char(alphabet[(puffer << (5 - bits)) & 31]);
    return text;
}

QString hash(const QByteArray& salz, const QString& geheimnis)
{
    // The salt bytes come before the secret's Latin-1 bytes. The 64-character hex digest is what
    // CodeHash holds and what gleich compares.
    return QString::fromLatin1(
        QCryptographicHash::hash(salz + geheimnis.toLatin1(), QCryptographicHash::Sha256).toHex());
}

// Compares in a time that does not tell how many leading characters match.
bool gleich(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    char16_t unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= a[i].unicode() ^ b[i].unicode();
    return unterschied == 0;
}

struct Zerlegt
{
    int zugangNr;
    QString geheimnis;
};

std::optional<Zerlegt> zerlege(const QString& code)
{
    static const QRegularExpression leer(QStringLiteral("\\s"));
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})-([A-Z2-7-]+)$"));
    // Blanks are removed and the text is uppercased before matching, so " 12-abcd efgh…" is
    // accepted. At most nine digits keep toInt within int.
    const auto treffer = form.match(code.toUpper().remove(leer));
    if (!treffer.hasMatch())
        return std::nullopt;
    // Hyphens are dropped only after the match, so a code with missing or doubled hyphens still
    // passes as long as exactly 32 characters remain.
    QString geheimnis = treffer.captured(2).remove(QLatin1Char('-'));
    if (geheimnis.size() != geheimnisZeichen)
        return std::nullopt;
    return Zerlegt{treffer.captured(1).toInt(), geheimnis};
}

QString lesbar(int zugangNr, const QString& geheimnis)
{
    QStringList gruppen;
    // 32 characters give eight groups of four, e.g. "7-ABCD-EFGH-…-7777".
    for (qsizetype i = 0; i < geheimnis.size(); i += 4)
        gruppen << geheimnis.mid(i, 4);
    return QString::number(zugangNr) + QLatin1Char('-') + gruppen.join(QLatin1Char('-'));
}

} // namespace

namespace PortalZugang {

QString stelleAus(Database& datenbank, const QString& vereinName, const QString& vereinOrt)
{
    const QString geheimnis = base32(zufall(geheimnisBytes));
    const QByteArray salz = zufall(salzBytes);
    // The upsert and the read-back of the number run in one whole-operation scope, so they commit
    // together or not at all.
    TransactionScope transaktion(datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
    // Matching on name and place means a reissue overwrites the salt and hash, clears Widerrufen
    // and renews Ausgestellt. The old code's hash then no longer matches, and the row keeps its
    // ZugangNr.
    datenbank.execute(QStringLiteral("UPDATE OR INSERT INTO PortalZugaenge "
                                     "(VereinName, VereinOrt, Salz, CodeHash, Ausgestellt, Widerrufen) "
                                     "VALUES (?, ?, ?, ?, CURRENT_TIMESTAMP, 0) MATCHING (VereinName, VereinOrt)"),
                      {vereinName, vereinOrt, QString::fromLatin1(salz.toHex()), hash(salz, geheimnis)});
    // The number is read back because the upsert does not return it; for a new row it exists only
    // after the insert.
    SqlQuery nummer(datenbank);
    nummer.add(QStringLiteral("SELECT ZugangNr FROM PortalZugaenge WHERE VereinName = ? AND VereinOrt = ?"));
    nummer.bind({vereinName, vereinOrt});
    nummer.open();
    nummer.next();
    const int zugangNr = nummer.value(0).toInt();
    // The code is returned only after the commit, so a failed commit never hands out a code that
    // was not stored.
    transaktion.commit();
    return lesbar(zugangNr, geheimnis);
}

void widerrufe(Database& datenbank, const QString& vereinName, const QString& vereinOrt)
{
    // Only the flag is set and the hash stays; a club without a row is left unchanged.
    datenbank.execute(QStringLiteral("UPDATE PortalZugaenge SET Widerrufen = 1 WHERE VereinName = ? AND VereinOrt = ?"),
                      {vereinName, vereinOrt});
}

std::optional<PortalVerein> pruefe(Database& datenbank, const QString& code)
{
    const auto teile = zerlege(code);
    // Malformed text is refused without a query.
    if (!teile)
        return std::nullopt;
    SqlQuery zugang(datenbank);
    zugang.add(QStringLiteral("SELECT VereinName, VereinOrt, Salz, CodeHash, Ausgestellt FROM PortalZugaenge "
                              "WHERE ZugangNr = ? AND Widerrufen = 0"));
    zugang.bind({teile->zugangNr});
    zugang.open();
    if (!zugang.next())
        return std::nullopt;
    // The salt is stored as hex text and turned back into the raw bytes used at issue.
    const QByteArray salz = QByteArray::fromHex(zugang.value(2).toString().toLatin1());
    // A wrong secret gives the same empty result as an unknown or revoked number.
    if (!gleich(hash(salz, teile->geheimnis), zugang.value(3).toString()))
        return std::nullopt;
    return PortalVerein{teile->zugangNr, zugang.value(0).toString(), zugang.value(1).toString(),
                        zugang.value(4).toDateTime()};
}

QDateTime ausgestellt(Database& datenbank, int zugangNr)
{
    SqlQuery zugang(datenbank);
    zugang.add(QStringLiteral("SELECT Ausgestellt FROM PortalZugaenge WHERE ZugangNr = ? AND Widerrufen = 0"));
    zugang.bind({zugangNr});
    zugang.open();
    // An invalid QDateTime stands for an unknown or revoked number.
    return zugang.next() ? zugang.value(0).toDateTime() : QDateTime();
}

std::optional<int> zugangNr(const QString& code)
{
    // Only the form is checked, so a number comes back even for a wrong secret.
    if (const auto teile = zerlege(code))
        return teile->zugangNr;
    return std::nullopt;
}

} // namespace PortalZugang
