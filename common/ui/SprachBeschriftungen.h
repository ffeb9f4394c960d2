#pragma once

#include <QList>
#include <QString>

class QWidget;
class SprachTabelle;

// The captions of a window with the language entries that replace them: kept
// as the window builds its controls, applied at every change of language. An
// entry the table leaves empty shows the text built in.
class SprachBeschriftungen
{
public:
    // A label, button, check box or group box; gives it back.
    template <typename Widget>
    Widget* merke(Widget* widget, int eintrag, const QString& eingebaut)
    {
        m_beschriftungen.append({widget, eintrag, eingebaut});
        return widget;
    }
    void wendeAn(const SprachTabelle& sprache) const;

private:
    struct Beschriftung
    {
        QWidget* widget;
        int eintrag;
        QString eingebaut;
    };
    QList<Beschriftung> m_beschriftungen;
};
