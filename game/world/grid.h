// Occupancy tests over the one world's grid, reserved bits and cell replacement.
// Outside the grid IsBlocked answers true and IsFree false: the level's edge is closed.
#pragma once

#include <memory>

class CCell;
class CSoldier;

// True when the cell has every bit of mask, is held by the squad (SquadHolds), or is reserved.
bool IsBlocked(int row, int col, int mask);
// True when the cell shares no bit with mask, is not held by the squad (unless ignoreSquad) and is
// not reserved.
bool IsFree(int row, int col, int mask, bool ignoreSquad);
// Puts cell at (row, col) in place of the cell there, which is destroyed; outside the grid the
// given cell is destroyed.
void SetCell(int row, int col, std::unique_ptr<CCell> cell);
bool IsCellReserved(int row, int col);
// Sets or clears the reserved bit; outside the grid nothing happens.
void SetCellReserved(int row, int col, bool reserved);
// The first soldier in squad order whose centre lies in the cell and that the occupancy tests
// count (not out, dead or dying); null when there is none. Falling cells and boulders pick their
// victims with it, so a corpse or a soldier that has left never shields or replaces a live one.
CSoldier* SoldierInCell(int row, int col);
// Whether a soldier in play stands in the cell (SoldierInCell) or a move of one is carrying it into
// the cell (CSoldier::IsEntering): it looked at the cell when it set off and will not look again, so
// no other soldier, block, boulder or explosive may go there meanwhile.
bool SquadHolds(int row, int col);
// The cell at (row, col), or null outside the grid.
CCell* GetCell(int row, int col);
// The kind of the cell at (row, col), or -1 outside the grid.
int KindAt(int row, int col);
