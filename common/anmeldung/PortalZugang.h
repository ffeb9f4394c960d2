#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The club a valid access code opens.
struct PortalVerein
{
    int zugangNr = 0;
    QString vereinName;
    QString vereinOrt;
    // When its code was issued: a session opened with an older code has ended.
    QDateTime ausgestellt;
};

// A club's access to the registration portal. The code is shown once, when
// it is issued; the database keeps only a salted hash of it. It reads
// "<ZugangNr>-XXXX-XXXX-…": the number finds the row, the 128 random bits
// after it are the secret.
namespace PortalZugang {

// Issues the club's code, or a new one in place of its old code (which stops
// working). Throws DatabaseError.
QString stelleAus(Database& datenbank, const QString& vereinName, const QString& vereinOrt);
// The club's code stops working until a new one is issued. Throws DatabaseError.
void widerrufe(Database& datenbank, const QString& vereinName, const QString& vereinOrt);
// The club of a code as typed or taken from a link (case, blanks and the
// hyphens do not matter); none for a code unknown, revoked or wrong.
// Throws DatabaseError.
std::optional<PortalVerein> pruefe(Database& datenbank, const QString& code);
// When the club's valid code of that access number was issued; invalid for
// none or a revoked one. Throws DatabaseError.
QDateTime ausgestellt(Database& datenbank, int zugangNr);
// The access number a code names, to count failed logins per club before the
// code is checked; none for a text that is no code.
std::optional<int> zugangNr(const QString& code);

} // namespace PortalZugang
