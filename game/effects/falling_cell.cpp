// The one-cell fall shared by falling explosives and falling blocks.
#include "game/effects/falling_cell.h"

#include "game/cells/cell.h"
#include "game/effects/effect_cells.h"
#include "game/world/grid.h"

namespace {
constexpr int kStep = 4;
} // namespace

void CFallingCell::Land(int row, int col) {
    PutClosedCell(row, col, kind, picture);
}

void CFallingCell::Draw() {
    if (!finished)
        DrawCarried(picture, box);
}

int CFallingCell::Row() const {
    return CentreRow(box);
}

int CFallingCell::Col() const {
    return CentreCol(box);
}

bool CFallingCell::Arrive(int row, int col) {
    // The cell below is free: inside the grid, carrying nothing, no soldier in play, not reserved.
    const bool fallsOn = IsFree(row + 1, col, FLAG_CARRIES, false);
    finished = true;
    Land(row, col);
    return !fallsOn;
}

void CFallingCell::MoveDown() {
    moved += kStep;
    box.MoveTo(box.GetLeft(), box.GetTop() + kStep);
}
