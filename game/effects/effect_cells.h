// What the effects that carry a cell share: the cell under a moving picture's centre, the closed
// cell they put back into the grid, the explosions their landings set off, and drawing the
// carried picture at its world position.
#pragma once

class CBox;
class CTile;

// The cell that holds the centre of a cell-sized picture whose top-left corner is the box's.
int CentreRow(const CBox& box);
int CentreCol(const CBox& box);

// A new cell of the kind with hits 1, flags 15 and the one picture, put at (row, col) in place of
// whatever stands there, its reserved bit cleared. Outside the grid nothing is put.
void PutClosedCell(int row, int col, int kind, CTile* picture);

// An explosion, or a large explosive's blast, whose area is centred on (row, col), appended to the
// world's effects; it gets its first update in the pass that is running.
void ExplodeAt(int row, int col);
void BlastAt(int row, int col);

// The carried picture, blended with its alpha, at the box's top-left corner minus the camera.
void DrawCarried(const CTile* picture, const CBox& box);
