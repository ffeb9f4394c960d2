#pragma once

class QAbstractItemModel;
class QTableView;
class SqlGridModell;

// A list of rows that the operator picks from but never edits: whole rows,
// one at a time, 20 pixels high, without row numbers. Its contents come from
// the returned model, which the grid owns.
SqlGridModell* richteLeseListeEin(QTableView* grid);
// The same with a model of the caller's; the grid takes it over.
void richteLeseListeEin(QTableView* grid, QAbstractItemModel* modell);
// A list (not a ranking): the operator orders it by clicking a column title.
// It opens in the order its statement gives.
void erlaubeSortieren(QTableView* grid);
