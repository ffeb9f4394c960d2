#pragma once

#include <QByteArray>

// The gzip form of a body, as browsers accept it (Content-Encoding: gzip).
// A ranking of thousands of rows shrinks to a tenth, and the server sends it
// to every browser that watches.
QByteArray gzip(const QByteArray& daten);
