#pragma once

#include <QtGlobal>

// The engine's page cache of a connection, sized for the festival: the
// embedded engine in Classic mode gives every connection its own cache of
// 256 pages (2 MB) unless told otherwise, and a festival of tens of
// thousands of shooters reads the same index and data pages again and
// again through it. Each connection of a program asks for as many pages as
// the database file has, at least the engine's 256 and at most 8192 (64 MB
// of 8 KB pages), so that a small festival costs no memory and a large one
// reads its pages once. A database on a server keeps the server's setting.
namespace SeitenPuffer {

constexpr int wenigstens = 256;
constexpr int hoechstens = 8192;

// Pages for a database file of that many bytes.
int fuerDateiGroesse(qint64 bytes);

} // namespace SeitenPuffer
