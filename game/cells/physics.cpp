// The cell physics of one tick: falling explosives and boulders that lost their support, boulders
// that can roll off a ledge, and loose blocks that lost theirs are each handed to an effect that
// carries them one cell. Nothing starts while a blocking effect is under way.
#include <algorithm>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/boulder.h"
#include "game/effects/falling_block.h"
#include "game/effects/falling_explosive.h"
#include "game/world/grid.h"
#include "game/world/world.h"

namespace {
void StartFallingExplosive(int row, int col, CTile* picture) {
    CFallingExplosive* fall = new CFallingExplosive;
    fall->SetPicture(picture);
    g_world->ClearCell(row, col);
    fall->SetPosition(col * g_tileWidth, row * g_tileHeight);
    fall->Update();
    g_world->AddEffect(fall);
}

void StartBoulder(int row, int col) {
    CBoulder* boulder = new CBoulder;
    g_world->ClearCell(row, col);
    boulder->SetPosition(col * g_tileWidth, row * g_tileHeight);
    boulder->Update();
    g_world->AddEffect(boulder);
}

// Pass 1, top down: a falling explosive over an empty cell (whatever is reserved there) and a boulder
// over a free cell, each only where no soldier stands or is on his way in: a body waits above him.
// Only the lowest of a stack starts.
void StartFalls(int rows, int columns) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            CCell* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (cell->GetKind() == CELL_FALLING_EXPLOSIVE && KindAt(row + 1, col) == CELL_EMPTY &&
                !SquadHolds(row + 1, col))
                StartFallingExplosive(row, col, cell->GetPicture());
            else if (cell->GetKind() == CELL_BOULDER && IsFree(row + 1, col, FLAG_CARRIES, false))
                StartBoulder(row, col);
        }
    }
}

// Pass 2, bottom up: boulders that can roll off a ledge. The right side is tried first; the boulder
// itself then chooses its way, the left side first.
void StartRolls(int rows, int columns) {
    for (int row = rows - 1; row >= 0; --row)
        for (int col = 0; col < columns; ++col)
            if (KindAt(row, col) == CELL_BOULDER && row < rows - 1 &&
                (CBoulder::CanRollTo(row, col + 1) || CBoulder::CanRollTo(row, col - 1)))
                StartBoulder(row, col);
}

// Pass 3, bottom up: loose blocks over a free cell. A cleared cell frees the block above it in the
// same pass, so a whole column starts in one tick.
void StartBlockFalls(int rows, int columns) {
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < columns; ++col) {
            CCell* cell = GetCell(row, col);
            if (cell && cell->GetKind() == CELL_LOOSE && IsFree(row + 1, col, FLAG_CARRIES, false))
                CFallingBlock::Start(row, col, cell->GetPicture());
        }
    }
}
} // namespace

void CWorld::UpdatePhysics() {
    // Finished effects, debris and chain blasts hold nothing back.
    if (std::any_of(Effects.begin(), Effects.end(),
                    [](const CEffect* e) { return !e->IsFinished() && e->GetType() != EFFECT_BACKGROUND; }))
        return;
    StartFalls(Rows, Columns);
    StartRolls(Rows, Columns);
    StartBlockFalls(Rows, Columns);
}
