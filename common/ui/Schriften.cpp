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
    QApplication::setFont(fenster);
}
