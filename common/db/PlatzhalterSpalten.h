#pragma once

#include <QString>
#include <QStringList>

// The column each "?" placeholder of a statement stands for, where the
// statement names it: by position in an INSERT's column list, or the column
// it is assigned to or compared with (`SET col = ?`, `WHERE col = ?`,
// `col IS DISTINCT FROM ?`, `col LIKE ?` ...). Firebird describes a
// placeholder's type and length but not its column. One entry per
// placeholder, empty where the statement names none.
QStringList PlatzhalterSpalten(const QString& sql);
