#pragma once

#include <QScrollArea>

// The content of a window whose mask (controls at fixed pixel places, or a
// laid-out form) may be larger than the screen: the mask sits in a scroll
// area that fills the window. Every showing gives the window at least the size
// the mask needs (a size stored or set by its code may be larger), never more
// than the available area of its screen, and keeps its frame on that area. On
// a screen large enough the window looks as without the scroll area; on a
// smaller one the mask scrolls.
class RollMaske : public QScrollArea
{
    Q_OBJECT
public:
    // Where the window stands: where it stood at the last start (as long as
    // that was on this screen), or where its code or the window manager puts it.
    enum class Lage { Gemerkt, Frei };

    RollMaske(QWidget* fenster, QWidget* maske, Lage lage);

    // The size of the window's content that shows the whole mask.
    QSize bedarf() const;
    // Fits the window to its screen as a showing does, for a window its code
    // moves while it is shown.
    void passeFensterAn();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int balkenBreite() const;

    QWidget* m_fenster;
};
