#pragma once

class QTableView;
class SeitenGridModell;

// A list shown from its middle (around the shooter just saved or found) reads
// the page above its first row when the grid scrolls or the cursor moves to
// that row, and keeps the rows on screen where they were.
void holeBeimHochblaettern(QTableView* grid, SeitenGridModell* modell);
