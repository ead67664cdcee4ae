// Destroying cells: one cell by its kind (for the gun and the pickaxe), the area of an explosion or
// a blast, and the chain reaction through connected chain explosives.
#pragma once

// Destroys the cell by its kind: a chain explosive starts a chain reaction, an explosive an
// explosion, a large explosive a blast, anything else leaves debris. Outside the grid nothing
// happens.
void DestroyCell(int row, int col);

// Fires the chain explosive at (row, col) and, depth first (below, above, left, right), every chain
// explosive connected to it: each becomes a fired chain cell with a chain blast delayed 5 ticks per
// step of the path that reached it. Anything but an unfired chain explosive, or a position outside
// the grid, stops the spreading there.
void ChainReaction(int row, int col, int depth);

// One cell of an explosion's or blast's area, relative to the area's top-left cell.
struct AreaCell {
    int row;
    int col;
};

// Destroys the cells (row0 + row, col0 + col) in the order given, whatever they hold (a chain
// explosive starts a chain reaction first), leaving debris on each, then starts the dying of every
// soldier whose cell is one of them. Cells outside the grid are skipped. A cell that a moving block
// or a build has reserved stays reserved: the block still comes into it.
void DestroyArea(int row0, int col0, const AreaCell* cells, int count);
