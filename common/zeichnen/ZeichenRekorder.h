#pragma once

#include "barcode/BarcodeSymbol.h"
#include "zeichnen/ZeichenFlaeche.h"

#include <QStringList>
#include <QVector>

// A surface that only writes down what was drawn, for tests and for checks
// that need no device. With a page length it behaves like paper.
class ZeichenRekorder : public ZeichenFlaeche
{
public:
    enum class Art { Text, Linie, Rechteck, Ellipse, Bild, Barcode, Beginn, NeueSeite, Ende };

    struct Eintrag
    {
        Art art = Art::Text;
        int seite = 1;
        QRect kasten;           // box, or the line's start and end as corners
        QString text;           // text, barcode text, or job title
        Schrift schrift;
        TextArt textArt;
        int dicke = 0;
        bool gestrichelt = false;
        QSize bildGroesse;
        BarcodeSymbol symbol;
        // The list block it belongs to, as the list engine named it last.
        ListenBlock block = ListenBlock::Kopf;
        int blockNr = 0;
    };

    explicit ZeichenRekorder(int seitenLaenge = 0);

    bool beginne(const QString& titel) override;
    void neueSeite() override;
    void beende() override;
    int seitenLaenge() const override { return m_seitenLaenge; }

    void text(const QRect& kasten, const QString& text, const Schrift& schrift, const TextArt& art) override;
    void linie(const QPoint& von, const QPoint& bis, int dicke) override;
    void rechteck(const QRect& kasten, int dicke) override;
    void ellipse(const QRect& kasten, int dicke) override;
    void gestrichelteEllipse(const QRect& kasten, int dicke) override;
    void bild(const QRect& kasten, const QImage& bild) override;
    void barcode(const QRect& kasten, const BarcodeSymbol& symbol) override;
    void block(ListenBlock art, int nr) override;
    std::optional<QRect> sichtbarerTeil() const override { return sichtbar; }

    QVector<Eintrag> eintraege;
    // Stands for a screen that shows this part only; none draws everything.
    std::optional<QRect> sichtbar;

    QVector<Eintrag> alle(Art art) const;
    // The drawn texts in drawing order.
    QStringList texte() const;

private:
    void notiere(Art art, const QRect& kasten = {}, const QString& text = {}, int dicke = 0);

    int m_seitenLaenge = 0;
    int m_seite = 1;
    ListenBlock m_block = ListenBlock::Kopf;
    int m_blockNr = 0;
};
