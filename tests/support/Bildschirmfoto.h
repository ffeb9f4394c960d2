#pragma once

#include <QRect>
#include <QString>

// Pictures of the test's own screen as the operator sees it (windows, their
// frames and what lies above them), for people to look at.
namespace Bildschirmfoto {

// The screen, or the part `bereich` of it in screen coordinates, as the PNG
// file `name` in `ordner` (made when missing, with any folder `name` names);
// the file's path, or empty when it could not be written.
QString speichere(const QString& ordner, const QString& name, const QRect& bereich = QRect());

} // namespace Bildschirmfoto
