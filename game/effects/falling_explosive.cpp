// The falling explosive: its first Update (made at its start) reserves the cell it falls into,
// seven more move it, and the ninth puts it back, exploding when it lands on solid ground or a
// soldier. With the next cell's start in the same tick it falls one cell per eight ticks.
#include "game/effects/falling_explosive.h"

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/effect_cells.h"
#include "game/world/grid.h"

CFallingExplosive::CFallingExplosive() : CFallingCell(CELL_FALLING_EXPLOSIVE) {}

void CFallingExplosive::Update() {
    if (finished)
        return;
    const int r = Row();
    const int c = Col();
    if (moved >= g_tileHeight) {
        if (Arrive(r, c))
            Explode(r, c);
        return;
    }
    if (moved == 0)
        SetCellReserved(r + 1, c, true);
    MoveDown();
}

// Landed at (row, col): above the bottom row, an exit or a reserved cell it stays an explosive.
void CFallingExplosive::Explode(int row, int col) {
    const CCell* below = GetCell(row + 1, col);
    // Both explosions are centred on the landing cell; a soldier below is inside its plus.
    int explosions = below && below->IsSolid() ? 1 : 0;
    if (SoldierInCell(row + 1, col))
        ++explosions;
    for (int i = 0; i < explosions; ++i)
        ExplodeAt(row, col);
}
