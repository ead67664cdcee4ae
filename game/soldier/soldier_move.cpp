// A soldier's tick: its frame (the cell it stood in when the tick began, the running action, the
// checks of a soldier no action holds, the facing at the level's edges) and the movement actions:
// walk, push, climb, jump, fall and land, with the three searches for the row to fall to.
#include <algorithm>
#include <string>

#include "game/cells/cell.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/common/random.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {
constexpr int kWalkStep = 3;
constexpr int kJumpStep = 8;
constexpr int kJumpWindUp = 3; // the jump leaves the ground after this tick count
constexpr int kFallStep = 8;
constexpr int kSafeRows = 3; // a fall of more rows kills on landing
constexpr int kLandTicks = 10;
constexpr int kLandSoundTick = 2;
constexpr int kLeaveTicks = 25; // out on the tick after
constexpr int kDyingTicks = 20; // dead on the tick after

bool Carried(int row, int column) {
    return IsBlocked(row, column, FLAG_CARRIES);
}

// Hard ground sounds of concrete, everything else (and the nothing below the lowest row) of wood.
bool HardBelow(int row, int column) {
    return KindAt(row + 1, column) == CELL_HARD;
}

// A walk or jump goes on into the next cell only while it lies in the grid, lets sideways movement in
// from this side, and neither a body nor another soldier has taken it or is on its way into it: a
// block built, pushed or rolled into the path meanwhile, or a soldier stepping in, ends the move
// before it, never inside it.
bool CanEnter(int row, int column, bool right) {
    return IsFree(row, column, right ? FLAG_STOPS_RIGHT : FLAG_STOPS_LEFT, false);
}
} // namespace

bool CSoldier::IsEntering(int row, int column) const {
    if (!busy)
        return false;
    int sign = 1;
    switch (state) {
    case SOLDIER_WALK_LEFT:
    case SOLDIER_PUSH_LEFT:
    case SOLDIER_JUMP_LEFT:
        sign = -1;
        [[fallthrough]];
    case SOLDIER_WALK_RIGHT:
    case SOLDIER_PUSH_RIGHT:
    case SOLDIER_JUMP_RIGHT: {
        // Before the first step the move still looks at the cell; from a whole cell on it stands there.
        if (step <= 0 || step >= g_tileWidth || GetRow() != row)
            return false;
        const int centre = x + box.GetWidth() / 2;
        return PixelToCol(centre + sign * (g_tileWidth - step)) == column;
    }
    case SOLDIER_CLIMB_LEFT:
        sign = -1;
        [[fallthrough]];
    case SOLDIER_CLIMB_RIGHT:
        // The centre rises into the cell above and then moves over onto the neighbouring column.
        return row == startRow - 1 && (column == startColumn || column == startColumn + sign);
    case SOLDIER_FALL_RIGHT:
    case SOLDIER_FALL_LEFT: {
        // The row the fall through this row started from; the fall ends dy rows below it, one at least.
        const int from = PixelToRow(y - progress + box.GetHeight() / 2);
        return column == GetColumn() && row > GetRow() && row <= from + std::max(dy, 1);
    }
    default:
        return false;
    }
}

void CSoldier::Update() {
    // Every test of the tick uses the cell the soldier stood in when the tick began.
    const int row = GetRow();
    const int column = GetColumn();
    const int cx = x + box.GetWidth() / 2;
    const int cy = y + box.GetHeight() / 2;
    if (busy && !UpdateAction(row, column))
        return;
    if (!busy && !IdleChecks(row, column, cx, cy))
        return;
    if (state == SOLDIER_IDLE_RIGHT && column >= g_world->Columns - 1)
        state = SOLDIER_IDLE_LEFT;
    else if (state == SOLDIER_IDLE_LEFT && column <= 0)
        state = SOLDIER_IDLE_RIGHT;
}

bool CSoldier::UpdateAction(int row, int column) {
    switch (state) {
    case SOLDIER_WALK_RIGHT:
    case SOLDIER_WALK_LEFT:
    case SOLDIER_PUSH_LEFT:
    case SOLDIER_PUSH_RIGHT:
        UpdateWalk(row, column);
        return true;
    case SOLDIER_CLIMB_RIGHT:
    case SOLDIER_CLIMB_LEFT:
        UpdateClimb(row, column);
        return true;
    case SOLDIER_FALL_RIGHT:
    case SOLDIER_FALL_LEFT:
        return UpdateFall(row, column);
    case SOLDIER_LAND_RIGHT:
    case SOLDIER_LAND_LEFT:
        UpdateLand(row, column);
        return true;
    case SOLDIER_JUMP_RIGHT:
    case SOLDIER_JUMP_LEFT:
        return UpdateJump(row, column);
    case SOLDIER_SHOOT:
    case SOLDIER_ROCKET:
    case SOLDIER_DIG:
        UpdateTool(row, column);
        return true;
    case SOLDIER_EXITING:
        return UpdateLastAction(kLeaveTicks, SOLDIER_OUT);
    case SOLDIER_DYING:
        return UpdateLastAction(kDyingTicks, SOLDIER_DEAD);
    default: // standing, out and dead: no action runs
        return true;
    }
}

bool CSoldier::IdleChecks(int row, int column, int cx, int cy) {
    const int rows = g_world->Rows;
    if (IsOnExit(cx, cy))
        SetAction(SOLDIER_EXITING, 0, 0);
    PickUp(row, column);
    if (row < rows - 1 && KindAt(row + 1, column) == CELL_SPIKES && state != SOLDIER_DEAD &&
        !DieOnSpikes(false))
        return false;
    if (IsFree(row + 1, column, FLAG_CARRIES, false) && row < rows &&
        (state == SOLDIER_IDLE_RIGHT || state == SOLDIER_IDLE_LEFT)) {
        busy = false;
        SetAction(state == SOLDIER_IDLE_RIGHT ? SOLDIER_FALL_RIGHT : SOLDIER_FALL_LEFT, 0,
                  IdleSearch(row, column));
    }
    return true;
}

void CSoldier::PlayFootstep(int row, int column) const {
    // The walk animation advances only while drawn: a push keeps the frame its walk left behind.
    const int frame = walk.GetFrame();
    if (frame != 0 && frame != 5)
        return;
    // The lowest row has no cell below: it sounds of concrete.
    if (row < g_world->Rows - 1 && !HardBelow(row, column))
        PlaySound(SND_WOOD03 + Random() % 4);
    else
        PlaySound(SND_CONCRETE1 + Random() % 4);
}

void CSoldier::UpdateWalk(int row, int column) {
    const bool right = state == SOLDIER_WALK_RIGHT || state == SOLDIER_PUSH_RIGHT;
    // A push follows its block into the cell the block leaves, which the block itself keeps claimed.
    const bool push = state == SOLDIER_PUSH_LEFT || state == SOLDIER_PUSH_RIGHT;
    const int sign = right ? 1 : -1;
    PlayFootstep(row, column);
    if (step == 0 && !push && !CanEnter(row, column + sign, right)) {
        EndWalk(row, column, right);
        return;
    }
    if (step < g_tileWidth) {
        step += kWalkStep;
        SetPosition(x + sign * kWalkStep, y);
        return;
    }
    const bool more = right ? dx > 1 : dx < -1;
    if (more && (push || CanEnter(row, column + sign, right))) {
        dx -= sign;
        step = 0;
        PickUp(row, column);
        SnapToGrid();
        return;
    }
    EndWalk(row, column, right);
}

void CSoldier::EndWalk(int row, int column, bool right) {
    if (Carried(row + 1, column)) {
        // The checks that follow in this tick take the cell's pick-up and find an exit.
        busy = false;
        state = right ? SOLDIER_IDLE_RIGHT : SOLDIER_IDLE_LEFT;
        SnapToGrid();
        return;
    }
    const int rows = EdgeSearch(row, column);
    busy = false;
    PickUp(row, column);
    SetAction(right ? SOLDIER_FALL_RIGHT : SOLDIER_FALL_LEFT, 0, rows);
}

void CSoldier::UpdateClimb(int row, int column) {
    const bool right = state == SOLDIER_CLIMB_RIGHT;
    const double sign = right ? 1.0 : -1.0;
    const int tw = g_tileWidth;
    // Truncation toward zero makes the climb to the left one pixel longer on each sideways step.
    if (tickCount == 0) {
        SetPosition(static_cast<int>(x + sign * 0.2 * g_scale * tw),
                    static_cast<int>(y - 0.1 * g_scale * tw));
        progress = static_cast<int>(progress + 4 * g_scale);
    }
    if (progress >= g_tileHeight) {
        busy = false;
        climb.SetFrame(0);
        state = right ? SOLDIER_IDLE_RIGHT : SOLDIER_IDLE_LEFT;
        SnapToGrid();
        PlaySound(HardBelow(row, column) ? SND_CONCRETE4 : SND_CLIMB1);
    } else {
        int newX = x;
        int newY = y;
        if (tickCount > 13 && tickCount < 20) {
            newY = static_cast<int>(newY - 4 * g_scale);
            progress = static_cast<int>(progress + 4 * g_scale);
        }
        if (tickCount >= 15) {
            newX = static_cast<int>(newX + sign * 0.1 * tw);
            progress += 1;
        }
        SetPosition(newX, newY);
    }
    ++tickCount;
}

bool CSoldier::UpdateJump(int row, int column) {
    const bool right = state == SOLDIER_JUMP_RIGHT;
    const int sign = right ? 1 : -1;
    if (tickCount == 0)
        PlaySound(HardBelow(row, column) ? SND_CONCRETE1 : SND_JUMP1);
    const bool covered = step >= g_tileWidth;
    const bool more = right ? dx > 1 : dx < -1;
    if (covered && more && CanEnter(row, column + sign, right)) {
        dx -= sign;
        step = 0;
    } else if (covered || (step == 0 && tickCount > kJumpWindUp && !CanEnter(row, column + sign, right))) {
        if (!EndJump(row, column, right))
            return false;
    } else {
        int newX = x;
        int newY = y;
        if (tickCount > kJumpWindUp) {
            step += kJumpStep;
            newX += sign * kJumpStep;
        }
        // Up on the first three steps; down again only in jumps of three cells or more.
        if (tickCount > 4 && tickCount < 8)
            newY -= 2;
        else if (tickCount > 13)
            newY += 2;
        SetPosition(newX, newY);
    }
    ++tickCount;
    return true;
}

bool CSoldier::EndJump(int row, int column, bool right) {
    if (Carried(row + 1, column)) {
        busy = false;
        jump.SetFrame(0);
        state = right ? SOLDIER_IDLE_RIGHT : SOLDIER_IDLE_LEFT;
        SnapToGrid();
        PlaySound(HardBelow(row, column) ? SND_CONCRETE4 : SND_JUMP2);
        return true;
    }
    if (row < g_world->Rows - 1) {
        const int rows = EdgeSearch(row, column);
        jump.SetFrame(0);
        busy = false;
        SetAction(right ? SOLDIER_FALL_RIGHT : SOLDIER_FALL_LEFT, 0, rows);
        return false;
    }
    return true;
}

bool CSoldier::UpdateFall(int row, int column) {
    const bool right = state == SOLDIER_FALL_RIGHT;
    if (progress < g_tileHeight) {
        progress += kFallStep;
        SetPosition(x, y + kFallStep);
        // The lowest row carries what falls into it; only a soldier sinking past its standing height
        // gets here, and the level starts again.
        if (y >= (g_world->Rows - 1) * g_tileHeight) {
            const std::string text = g_world->LevelText;
            g_world->LoadLevel(text);
            return false;
        }
        return true;
    }
    // The cells below count as taken for the whole fall, but a roll does not look at soldiers: a fall
    // that meets a cell closed meanwhile ends on it. Below the grid nothing closes: a fall longer than
    // the level sinks out of it and starts the level again.
    const bool closed = GetCell(row + 1, column) && !IsFree(row + 1, column, FLAG_CARRIES, true);
    if (dy > 1 && !closed) {
        --dy;
        progress = 0;
        return true;
    }
    // More than three rows fallen kill on landing.
    if (row - startRow > kSafeRows)
        deadlyFall = true;
    busy = false;
    SnapToGrid();
    if (row < g_world->Rows - 1 && KindAt(row + 1, column) == CELL_SPIKES) {
        DieOnSpikes(true);
        return false;
    }
    if (deadlyFall)
        SetAction(SOLDIER_DYING, right ? 1 : -1, 0);
    else
        SetAction(right ? SOLDIER_LAND_RIGHT : SOLDIER_LAND_LEFT, 0, 0);
    return true;
}

void CSoldier::UpdateLand(int row, int column) {
    if (tickCount > kLandTicks) {
        busy = false;
        land.SetFrame(0);
        state = state == SOLDIER_LAND_RIGHT ? SOLDIER_IDLE_RIGHT : SOLDIER_IDLE_LEFT;
        SnapToGrid();
    } else if (tickCount == kLandSoundTick) {
        PlaySound(HardBelow(row, column) ? SND_CONCRETE2 : SND_JUMP2);
    }
    ++tickCount;
}

int CSoldier::EdgeSearch(int row, int column) const {
    // With no floor on the way the search stops above the lowest row, which carries the soldier.
    const int rows = g_world->Rows;
    int r = row;
    while (r < rows - 1 && !Carried(r + 1, column) && r + 1 != rows - 1)
        ++r;
    return r - row;
}

int CSoldier::ToolSearch(int row, int column) const {
    for (int r = row; r < g_world->Rows - 1; ++r)
        if (Carried(r + 1, column))
            return r - row;
    return -1;
}

int CSoldier::IdleSearch(int row, int column) const {
    // Below the lowest row everything is blocked: the search always stops.
    int r = row;
    while (r < g_world->Rows && !Carried(r + 1, column))
        ++r;
    return r - row;
}
