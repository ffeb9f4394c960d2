#pragma once

#include "ListenTabelle.h"

#include "zeichnen/ZeichenFlaeche.h"

#include <QMap>
#include <QVector>

class FormatTexte;

// A drawing surface that keeps the texts of each block the list engine
// draws and turns them into a table: the same sort, columns, titles and
// categories as on paper. Lines, frames, pictures and barcodes are layout
// of the paper and are left out. One endless page.
class HtmlFlaeche : public ZeichenFlaeche
{
public:
    // With `texte`, the header's, column heads' and footer's fixed texts in
    // the festival's language.
    explicit HtmlFlaeche(const FormatTexte* texte = nullptr)
        : m_texte(texte)
    {
    }

    void text(const QRect& kasten, const QString& text, const Schrift& schrift, const TextArt& art) override;
    void linie(const QPoint&, const QPoint&, int) override {}
    void rechteck(const QRect&, int) override {}
    void ellipse(const QRect&, int) override {}
    void gestrichelteEllipse(const QRect&, int) override {}
    void bild(const QRect&, const QImage&) override {}
    void barcode(const QRect&, const BarcodeSymbol&) override {}
    int seitenLaenge() const override;
    void block(ListenBlock art, int nr) override;

    ListenTabelle tabelle() const;
    // The names of a sub-list row's values, by the left edge of their boxes.
    void setzeUnterNamen(const QMap<int, QString>& namen) { m_unterNamen = namen; }

private:
    struct Text
    {
        QRect kasten;
        QString text;
        bool rechts = false;
    };
    struct Block
    {
        ListenBlock art = ListenBlock::Kopf;
        QVector<Text> texte;
    };

    const FormatTexte* m_texte;
    QMap<int, QString> m_unterNamen;
    QVector<Block> m_bloecke;
};
