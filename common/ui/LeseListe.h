#pragma once

class QTableView;
class SqlGridModell;

// A list of rows that the operator picks from but never edits: whole rows,
// one at a time, 20 pixels high, without row numbers. Its contents come from
// the returned model, which the grid owns.
SqlGridModell* richteLeseListeEin(QTableView* grid);
