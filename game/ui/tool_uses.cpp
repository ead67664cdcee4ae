// The tool uses on a target cell and the push, each spending only what the player has. A use on a
// busy soldier still changes the world and costs, though the soldier does not take the action.
#include "game/ui/tool_uses.h"

#include <memory>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/block_build.h"
#include "game/effects/rocket.h"
#include "game/effects/sliding_block.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {

// The gun and the pickaxe: a cell that gives way to one hit goes at once and costs one; a harder one
// stays and costs nothing. The soldier takes the action either way, and the tool is put away.
bool Strike(CSoldier& soldier, const ToolTarget& target, int& count, int action) {
    if (count <= 0)
        return false;
    const CCell* cell = GetCell(target.row, target.col);
    if (cell && cell->GetHits() == 1) {
        g_interface.DestroyCell(target.row, target.col);
        --count;
    }
    soldier.SetAction(action, target.dx, target.dy);
    g_interface.ToolMode = TOOL_MOVE;
    return true;
}

} // namespace

bool CanPlaceBlock(int row, int col) {
    return KindAt(row, col) == CELL_EMPTY && IsFree(row, col, FLAG_ALL, false);
}

bool CanPush(int row, int col, bool left) {
    const int to = left ? col - 1 : col + 1;
    return KindAt(row, col) == CELL_LOOSE && IsFree(row, to, FLAG_ALL, false);
}

bool Shoot(CSoldier& soldier, const ToolTarget& target) {
    return Strike(soldier, target, g_interface.Bullets, SOLDIER_SHOOT);
}

bool Dig(CSoldier& soldier, const ToolTarget& target) {
    return Strike(soldier, target, g_interface.Axes, SOLDIER_DIG);
}

bool Launch(CSoldier& soldier, const ToolTarget& target, int row, int col) {
    if (g_interface.Rockets <= 0)
        return false;
    soldier.SetAction(SOLDIER_ROCKET, target.dx, target.dy);
    g_interface.ToolMode = TOOL_MOVE;
    // A target that is no longer solid gets the launch pose but no rocket.
    const CCell* cell = GetCell(target.row, target.col);
    if (!cell || !cell->IsSolid())
        return true;
    g_interface.AddRockets(-1);
    auto rocket = std::make_unique<CRocket>();
    rocket->SetDirection(CSoldier::DirectionOf(target.dx, target.dy));
    rocket->SetPosition(col * g_tileWidth, row * g_tileHeight);
    g_world->AddEffect(std::move(rocket));
    return true;
}

bool PlaceBlock(const ToolTarget& target, int x, int y) {
    if (g_interface.Blocks <= 0)
        return false;
    g_interface.ToolMode = TOOL_MOVE;
    // Looked at again: another block, a build or a falling cell may have taken the cell since.
    if (CanPlaceBlock(target.row, target.col)) {
        auto build = std::make_unique<CBlockBuild>();
        build->SetPosition(x, y);
        g_world->AddEffect(std::move(build));
        g_interface.AddBlocks(-1);
    }
    return true;
}

bool Push(CSoldier& soldier, bool left, int dx, int row, int col) {
    // A second release before the markers are rebuilt finds the cell already emptied.
    if (!CanPush(row, col, left))
        return false;
    soldier.SetAction(left ? SOLDIER_PUSH_LEFT : SOLDIER_PUSH_RIGHT, dx, 0);
    PlaySound(SND_CLICK);
    auto block = std::make_unique<CSlidingBlock>(left ? SLIDE_LEFT : SLIDE_RIGHT);
    block->SetPicture(GetCell(row, col)->GetPicture());
    block->SetPosition(col * g_tileWidth, row * g_tileHeight);
    g_world->AddEffect(std::move(block));
    g_world->ClearCell(row, col);
    // The cell the block leaves stays taken until it has gone.
    SetCellReserved(row, col, true);
    return true;
}
