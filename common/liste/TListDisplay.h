#pragma once

#include <QWidget>

class QPushButton;
class QScrollArea;
class SprachTabelle;
class TSFList;

// "Listen Anzeige": the list on screen, white, above the other windows and
// scrolled; it prints and exports the list it shows.
class TListDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit TListDisplay(TSFList& liste, QWidget* parent = nullptr);

    // Shows the window with a drawing area of that many pixels and repaints.
    void zeigeListe(int hoehePixel);
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache);

    static constexpr int fensterBreite = 700;
    static constexpr int flaechenBreite = 1000;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    TSFList& m_liste;
    QPushButton* m_drucken = nullptr;
    QPushButton* m_export = nullptr;
    QScrollArea* m_rollbereich = nullptr;
    QWidget* m_listBox = nullptr;
};
