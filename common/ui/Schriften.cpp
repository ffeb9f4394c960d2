#include "ui/Schriften.h"

#include <QApplication>
#include <QFont>

void richteSchriftenEin()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont fenster = QApplication::font();
    fenster.setFamilies({QStringLiteral("Arial")});
    // The size of the classic 8 pt dialog font the positions were measured with,
    // not whatever the desktop prefers.
    fenster.setPointSize(8);
    QApplication::setFont(fenster);
}
