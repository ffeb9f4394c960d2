#pragma once

class QTableView;
class SeitenGridModell;

// A list held as a stretch of its rows, as the operator scrolls it: the grid
// reads the page above its first row when scrolled to its top or when the
// cursor reaches that row, keeping the rows on screen where they were; Ctrl+Home
// and Ctrl+End go to the list's first and last rows, however far away.
void holeBeimBlaettern(QTableView* grid, SeitenGridModell* modell);
