// The slide: 11 ticks of 3 pixels (one pixel past the next cell), then on the 12th the landing,
// which releases the cell the block left. A block that falls on starts in that same update pass.
#include "game/effects/sliding_block.h"

#include <cstdlib>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/effect_cells.h"
#include "game/effects/falling_block.h"
#include "game/world/grid.h"

namespace {
constexpr int kStep = 3;
} // namespace

void CSlidingBlock::SetPosition(int x, int y) {
    box.MoveTo(x, y);
    row = CentreRow(box);
    col = CentreCol(box);
    SetCellReserved(row, col + Step(), true);
}

void CSlidingBlock::Land(int landRow, int landCol) {
    if (IsFree(landRow + 1, landCol, FLAG_CARRIES, false))
        CFallingBlock::Start(landRow, landCol, picture);
    else
        PutClosedCell(landRow, landCol, CELL_LOOSE, picture);
}

void CSlidingBlock::Draw() {
    if (!finished)
        DrawCarried(picture, box);
}

void CSlidingBlock::Update() {
    if (finished)
        return;
    if (std::abs(moved) >= g_tileWidth) {
        finished = true;
        // The landing cell is counted from the start cell: a picture's centre left of column 0
        // would truncate back into column 0.
        Land(row, col + Step());
        SetCellReserved(row, col, false);
        return;
    }
    moved += Step() * kStep;
    box.MoveTo(box.GetLeft() + Step() * kStep, box.GetTop());
}
