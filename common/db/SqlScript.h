#pragma once

#include <QString>
#include <QStringList>

// A script of SQL statements as the delivered data keeps them: statements end
// with ";" at the end of a line, "--" starts a comment line.
namespace SqlScript {

QStringList statements(const QString& script);

// Reads a script from a file or a Qt resource; throws DatabaseError when missing.
QString load(const QString& path);

// The statement of a script that creates the named table, view or index
// ("CREATE TABLE name", "CREATE VIEW name", "CREATE [UNIQUE] INDEX name"), empty when
// there is none.
QString createStatement(const QStringList& statements, const QString& objectName);

} // namespace SqlScript
