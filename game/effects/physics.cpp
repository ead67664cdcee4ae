// The cell physics of one tick: falling explosives and boulders that lost their support, boulders
// that can roll off a ledge, and loose blocks that lost theirs are each handed to an effect that
// carries them one cell. Nothing starts while a blocking effect is under way.
#include "game/effects/physics.h"

#include <algorithm>
#include <memory>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/boulder.h"
#include "game/effects/falling_block.h"
#include "game/effects/falling_explosive.h"
#include "game/world/grid.h"
#include "game/world/world.h"

namespace {
void StartFallingExplosive(CWorld& world, int row, int col, CTile* picture) {
    auto fall = std::make_unique<CFallingExplosive>();
    fall->SetPicture(picture);
    world.ClearCell(row, col);
    fall->SetPosition(col * g_tileWidth, row * g_tileHeight);
    fall->Update();
    world.AddEffect(std::move(fall));
}

void StartBoulder(CWorld& world, int row, int col) {
    auto boulder = std::make_unique<CBoulder>();
    world.ClearCell(row, col);
    boulder->SetPosition(col * g_tileWidth, row * g_tileHeight);
    boulder->Update();
    world.AddEffect(std::move(boulder));
}

// Pass 1, top down: a falling explosive over an empty cell (whatever is reserved there) and a boulder
// over a free cell, each only where no soldier stands or is on his way in: a body waits above him.
// Only the lowest of a stack starts.
void StartFalls(CWorld& world) {
    for (int row = 0; row < world.Rows; ++row) {
        for (int col = 0; col < world.Columns; ++col) {
            CCell* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (cell->GetKind() == CELL_FALLING_EXPLOSIVE && KindAt(row + 1, col) == CELL_EMPTY &&
                !SquadHolds(row + 1, col))
                StartFallingExplosive(world, row, col, cell->GetPicture());
            else if (cell->GetKind() == CELL_BOULDER && IsFree(row + 1, col, FLAG_CARRIES, false))
                StartBoulder(world, row, col);
        }
    }
}

// Pass 2, bottom up: boulders that can roll off a ledge. The right side is tried first; the boulder
// itself then chooses its way, the left side first.
void StartRolls(CWorld& world) {
    for (int row = world.Rows - 1; row >= 0; --row)
        for (int col = 0; col < world.Columns; ++col)
            if (KindAt(row, col) == CELL_BOULDER && row < world.Rows - 1 &&
                (CBoulder::CanRollTo(row, col + 1) || CBoulder::CanRollTo(row, col - 1)))
                StartBoulder(world, row, col);
}

// Pass 3, bottom up: loose blocks over a free cell. A cleared cell frees the block above it in the
// same pass, so a whole column starts in one tick.
void StartBlockFalls(const CWorld& world) {
    for (int row = world.Rows - 1; row >= 0; --row) {
        for (int col = 0; col < world.Columns; ++col) {
            CCell* cell = GetCell(row, col);
            if (cell && cell->GetKind() == CELL_LOOSE && IsFree(row + 1, col, FLAG_CARRIES, false))
                CFallingBlock::Start(row, col, cell->GetPicture());
        }
    }
}
} // namespace

void UpdatePhysics(CWorld& world) {
    // Finished effects, debris and chain blasts hold nothing back.
    if (std::any_of(world.Effects.begin(), world.Effects.end(),
                    [](const auto& e) { return !e->IsFinished() && e->GetType() != EFFECT_BACKGROUND; }))
        return;
    StartFalls(world);
    StartRolls(world);
    StartBlockFalls(world);
}
