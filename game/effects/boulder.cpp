// The boulder's move: the choice (fall, else roll left, else roll right, else stay), eight ticks
// of 4 pixels, and the arrival. Each move reserves the cell it enters until it arrives there.
#include "game/effects/boulder.h"

#include "game/cells/cell.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/effects/effect_cells.h"
#include "game/effects/effect_pictures.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"

namespace {
constexpr int kBoulderPicture = 58;
constexpr int kStep = 4;

// The first soldier in play under the boulder's new place is told to die.
void Crush(int row, int col) {
    if (CSoldier* victim = SoldierInCell(row, col))
        victim->SetAction(SOLDIER_DYING, 1, 0);
}
} // namespace

CBoulder::CBoulder() : frames(TableFrames({kBoulderPicture})) {}

bool CBoulder::CanRollTo(int row, int col) {
    return IsFree(row + 1, col, FLAG_CARRIES, true) && IsFree(row, col, FLAG_CARRIES, true);
}

void CBoulder::BecomeCell(int row, int col) {
    PutClosedCell(row, col, CELL_BOULDER, frames[0]);
}

void CBoulder::Draw() {
    if (!finished)
        DrawEffectFrame(frames, 0, box);
}

void CBoulder::Update() {
    const int r = PixelToRow(box.GetTop());
    const int c = PixelToCol(box.GetLeft());
    if (finished)
        return;
    switch (state) {
    case BOULDER_CHOOSING:
        Choose(r, c);
        break;
    case BOULDER_FALLING:
        Fall(r, c);
        break;
    case BOULDER_ROLLING_LEFT:
        Roll(r, c, -1);
        break;
    case BOULDER_ROLLING_RIGHT:
        Roll(r, c, 1);
        break;
    }
}

// The left side before the right: a boulder on a one-cell ledge rolls left.
void CBoulder::Choose(int row, int col) {
    if (IsFree(row + 1, col, FLAG_CARRIES, false)) {
        state = BOULDER_FALLING;
        SetCellReserved(row + 1, col, true);
    } else if (CanRollTo(row, col - 1)) {
        state = BOULDER_ROLLING_LEFT;
        SetCellReserved(row, col - 1, true);
    } else if (CanRollTo(row, col + 1)) {
        state = BOULDER_ROLLING_RIGHT;
        SetCellReserved(row, col + 1, true);
    } else {
        BecomeCell(row, col);
        finished = true;
    }
}

// On arrival (row, col) is the cell entered.
void CBoulder::Fall(int row, int col) {
    if (verticalMoved < g_tileHeight) {
        verticalMoved += kStep;
        box.MoveTo(box.GetLeft(), box.GetTop() + kStep);
        return;
    }
    // A falling explosive under it goes off, centred on the explosive; an explosive does not.
    if (KindAt(row + 1, col) == CELL_FALLING_EXPLOSIVE)
        ExplodeAt(row + 1, col);
    Crush(row + 1, col);
    finished = true;
    BecomeCell(row, col);
    if (IsBlocked(row + 1, col, FLAG_CARRIES))
        PlaySound(SND_BALL);
}

// step -1 rolls left, +1 right; on arrival (row, col) is the cell entered.
void CBoulder::Roll(int row, int col, int step) {
    if (horizontalMoved < g_tileWidth) {
        horizontalMoved += kStep;
        box.MoveTo(box.GetLeft() + step * kStep, box.GetTop());
        return;
    }
    finished = true;
    BecomeCell(row, col);
    Crush(row + 1, col);
}
