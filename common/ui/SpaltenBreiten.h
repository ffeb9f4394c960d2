#pragma once

#include <QObject>
#include <QStringList>

class QTableView;

// The first columns as wide as their titles and the rows on screen need, so
// that no result, year or title shows cut; a name column no wider than a cap,
// so that one long club name does not push the others out of view. A view
// wider than that widens the names; a narrower one scrolls sideways with whole
// columns. Follows the view's size. Only the rows on screen are measured: a
// list of thousands reads no page for its widths.
class SpaltenBreiten : public QObject
{
public:
    // `sichtbar`: how many columns share the view; `dehnbar`: the column names
    // (the model's SpaltenNameRolle) that take the width left over.
    SpaltenBreiten(QTableView* grid, int sichtbar, QStringList dehnbar);

    void passeAn();
    // Only for a list of other columns than the last one fitted: the same
    // list read again (after every save) keeps the widths the operator sees.
    void passeAnNeueSpalten();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int titelBreite(int spalte) const;
    int inhaltsBreite(int spalte, int ersteZeile, int letzteZeile) const;
    QStringList spaltenNamen() const;

    QTableView* m_grid;
    int m_sichtbar;
    QStringList m_dehnbar;
    QStringList m_spaltenNamen;
    int m_gemesseneBreite = -1;
};
