// The falling block: eight ticks of 4 pixels, then one tick that puts the block back and, when it
// has landed, plays the landing, sets off the explosive it lands on and kills the soldier under it.
#include "game/effects/falling_block.h"

#include <memory>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/effect_cells.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

CFallingBlock::CFallingBlock() : CFallingCell(CELL_LOOSE) {}

void CFallingBlock::Start(int row, int col, CTile* picture) {
    auto fall = std::make_unique<CFallingBlock>();
    fall->SetPicture(picture);
    g_world->ClearCell(row, col);
    fall->SetPosition(col * g_tileWidth, row * g_tileHeight);
    g_world->AddEffect(std::move(fall));
    SetCellReserved(row + 1, col, true);
}

void CFallingBlock::Update() {
    if (finished)
        return;
    const int r = Row();
    const int c = Col();
    if (moved < g_tileHeight)
        MoveDown();
    else if (Arrive(r, c))
        Crash(r, c);
}

// The block has landed at (row, col) on the cell below.
void CFallingBlock::Crash(int row, int col) {
    PlaySound(SND_CLIMB1);
    // Centred on the explosive, which the explosion's own area destroys when it ends.
    const int below = KindAt(row + 1, col);
    if (below == CELL_EXPLOSIVE || below == CELL_FALLING_EXPLOSIVE)
        ExplodeAt(row + 1, col);
    else if (below == CELL_BIG_EXPLOSIVE)
        BlastAt(row + 1, col);
    if (CSoldier* victim = SoldierInCell(row + 1, col))
        victim->SetAction(SOLDIER_DYING, 1, 0);
}
