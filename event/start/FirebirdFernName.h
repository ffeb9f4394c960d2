#pragma once

#include <QString>

// The database folder for a folder chosen on the network, in Firebird's
// "server:path" form: \\HAUPT-PC\ZK31G becomes HAUPT-PC:\ZK31G. The double
// backslash goes, every further backslash becomes ":", and a backslash follows
// the colon before the installation folder (named ZK...). A local folder is
// returned unchanged, as Firebird opens it as it stands.
QString FirebirdFernName(const QString& pfad);
