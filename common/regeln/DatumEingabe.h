#pragma once

#include <QDate>
#include <QString>

// A date typed as "dd.mm.yyyy" (one-digit day and month accepted); a text
// that is no such date gives `heute`.
QDate DatumOderHeute(const QString& text, const QDate& heute = QDate::currentDate());

// The display form "dd.mm.yyyy".
QString DatumText(const QDate& datum);
