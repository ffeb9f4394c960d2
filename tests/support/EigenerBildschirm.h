#pragma once

#include <QSize>
#include <QString>

#include <sys/types.h>

// A display of the test's own: an X server in memory (Xvfb) of the given size
// on a free display number, with a window manager (openbox), so that tests
// see how real windows stack and where the window manager puts them. Made
// before the application; DISPLAY and the Qt platform point at it until the
// object goes, which ends both programs.
class EigenerBildschirm
{
public:
    explicit EigenerBildschirm(QSize groesse);
    ~EigenerBildschirm();
    EigenerBildschirm(const EigenerBildschirm&) = delete;
    EigenerBildschirm& operator=(const EigenerBildschirm&) = delete;

    QString anzeige() const { return m_anzeige; }

    // The screen of an office's laptop, on which the desk must fit.
    static constexpr QSize laptop{1366, 768};
    // The window manager places and raises a window a moment after it is shown.
    static void warteAufFensterManager();

    // The client windows the window manager knows, from the bottom to the top.
    static QList<quint64> stapel();

private:
    pid_t m_xvfb = 0;
    pid_t m_openbox = 0;
    QString m_anzeige;
};
