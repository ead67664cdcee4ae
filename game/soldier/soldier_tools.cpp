// A soldier's tool actions (shoot, rocket, dig), leaving through the exit, dying and the spike
// deaths, the pick-ups and the hand-over of the selection. The tools act on the level when the click
// starts them: the soldier only plays the action and waits until the effects have settled.
#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {
constexpr int kToolTicks = 20; // a tool action lasts past this tick count, and while effects live
constexpr int kFlashFrames = 65;

bool IsChopTick(int tickCount) {
    return tickCount == 0 || tickCount == 8 || tickCount == 12 || tickCount == 20;
}

struct PickupRule {
    int kind; // the pick-up; its glint is kind + 1000, its collection kind + 2000
    void (CInterface::*add)(int);
    int* flash;
};

constexpr PickupRule kPickups[] = {
    {CELL_PICKUP_BULLET, &CInterface::AddBullets, &g_shootFlash},
    {CELL_PICKUP_AXE, &CInterface::AddAxes, &g_digFlash},
    {CELL_PICKUP_ROCKET, &CInterface::AddRockets, &g_rocketFlash},
    {CELL_PICKUP_BLOCK, &CInterface::AddBlocks, &g_blockFlash},
};
} // namespace

void CSoldier::UpdateTool(int row, int column) {
    if (state == SOLDIER_SHOOT && tickCount == 0) {
        PlaySound(SND_GUN);
        rifleShot.SetFrame(0);
    } else if (state == SOLDIER_ROCKET && tickCount == 0) {
        backBlast.SetFrame(0);
    } else if (state == SOLDIER_DIG && IsChopTick(tickCount)) {
        // Each chop starts the sound afresh.
        if (IsSoundPlaying(SND_AXECHOP))
            StopSound(SND_AXECHOP);
        PlaySound(SND_AXECHOP);
    }
    // Any effect alive holds the soldier, also one that another soldier or the cell physics started.
    if (!g_world->Effects.empty() || tickCount <= kToolTicks) {
        ++tickCount;
        return;
    }
    busy = false;
    switch (direction) {
    case DIR_UP_LEFT:
    case DIR_LEFT:
    case DIR_DOWN_LEFT:
        state = SOLDIER_IDLE_LEFT;
        break;
    case DIR_DOWN:
        if (!IsFree(row + 1, column, FLAG_CARRIES, false)) {
            state = SOLDIER_IDLE_RIGHT;
        } else if (const int rows = ToolSearch(row, column); rows >= 0) {
            jump.SetFrame(0);
            SetAction(SOLDIER_FALL_RIGHT, 0, rows);
        }
        // With no floor found the soldier stays in its tool state until the player gives it another.
        break;
    default:
        state = SOLDIER_IDLE_RIGHT;
        break;
    }
}

bool CSoldier::UpdateLastAction(int ticks, int finalState) {
    if (tickCount < ticks) {
        ++tickCount;
        return true;
    }
    // Busy stays set for good: a soldier that is out or dead takes no action, but one that is out
    // can still be killed.
    state = finalState;
    selected = false;
    if (finalState == SOLDIER_OUT)
        exited = true;
    HandOverSelection();
    CheckLevelEnd();
    return false;
}

bool CSoldier::DieOnSpikes(bool clearSelected) {
    // No dying action and busy stays clear: an effect that hits the cell later kills it once more.
    state = SOLDIER_DEAD;
    if (clearSelected)
        selected = false;
    HandOverSelection();
    CheckLevelEnd();
    return InLevel();
}

void CSoldier::HandOverSelection() {
    const auto& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        const CSoldier& next = *squad[i];
        if (next.state == SOLDIER_DEAD || next.exited)
            continue;
        // The soldier selected before keeps its flag when it was not the one that died or left.
        g_interface.SelectAndCentre(static_cast<int>(i));
        return;
    }
}

bool CSoldier::InLevel() const {
    for (const auto& member : g_world->Soldiers)
        if (member.get() == this)
            return true;
    return false;
}

bool CSoldier::IsOnExit(int px, int py) {
    // Called whenever no action runs, so leaving always starts from the first frame.
    leave.SetFrame(0);
    return KindAt(py / g_tileHeight, px / g_tileWidth) == CELL_EXIT;
}

void CSoldier::PickUp(int row, int column) {
    const CCell* cell = GetCell(row, column);
    if (!cell)
        return;
    const int kind = cell->GetKind();
    for (const PickupRule& rule : kPickups) {
        if (kind != rule.kind && kind != rule.kind + 1000)
            continue;
        (g_interface.*rule.add)(1);
        g_world->PutCellAnim(row, column, rule.kind + 2000);
        *rule.flash = kFlashFrames;
        PlaySound(SND_AMMO);
        return;
    }
}
