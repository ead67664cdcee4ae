// How a soldier draws itself for its state: one animation played (advancing) or one frame shown,
// mirrored for the left-facing states, with the rifle shot and the rocket's back-blast.
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"

namespace {
// The shot shows at tick counts below this, while the action itself runs past 20.
constexpr int kShotTicks = 15;
constexpr int kBackBlastFirst = 15; // exclusive
constexpr int kBackBlastLast = 30;  // exclusive
// Shorter than the constant of the same name in soldier_move.cpp, which is 25: the soldier
// vanishes first and counts as out a few ticks later.
constexpr int kLeaveTicks = 20;
} // namespace

// The flip is a toggle, so the second call must restore it; otherwise the next plain draw of this
// animation would come out mirrored.
void CSoldier::DrawMirrored(CGridAnim& anim, int sx, int sy) {
    anim.ToggleFlipH();
    anim.Draw(sx, sy);
    anim.ToggleFlipH();
}

// Holds one pose, for actions whose picture depends on the direction rather than on time.
void CSoldier::DrawFrameMirrored(CGridAnim& anim, int frame, int sx, int sy) {
    anim.ToggleFlipH();
    anim.DrawFrame(frame, sx, sy);
    anim.ToggleFlipH();
}

void CSoldier::DrawFacing(CGridAnim& anim, bool left, int sx, int sy) {
    if (left)
        DrawMirrored(anim, sx, sy);
    else
        anim.Draw(sx, sy);
}

// Playing an animation here also moves it on, so drawing is not free of side effects: PlayFootstep
// picks its sounds by the walk frame that drawing has reached.
void CSoldier::Draw() {
    const int sx = WorldToScreenX(x);
    const int sy = WorldToScreenY(y);
    // The left-facing states of each pair are the odd ones; the tools and dying face by direction.
    const bool left = state % 2 == 1;
    // The left directions are 1, 3 and 7, but straight down is 5 and so counts as odd too: a dig
    // downward is drawn mirrored.
    const bool odd = direction % 2 == 1;
    switch (state) {
    case SOLDIER_IDLE_RIGHT:
    case SOLDIER_IDLE_LEFT:
        DrawFacing(stand, left, sx, sy);
        // The marker belongs to the standing states alone, so a selected soldier shows none while
        // it walks, falls or uses a tool.
        if (selected && !g_interface.ShowMissionInfo)
            DrawFacing(selectionMarker, left, sx, sy);
        break;
    case SOLDIER_WALK_RIGHT:
    case SOLDIER_WALK_LEFT:
        DrawFacing(walk, left, sx, sy);
        break;
    case SOLDIER_CLIMB_RIGHT:
    case SOLDIER_CLIMB_LEFT:
        DrawFacing(climb, left, sx, sy);
        break;
    // A fall has no animation of its own and borrows the standing one.
    case SOLDIER_FALL_RIGHT:
    case SOLDIER_FALL_LEFT:
        DrawFacing(stand, left, sx, sy);
        break;
    case SOLDIER_LAND_RIGHT:
    case SOLDIER_LAND_LEFT:
        DrawFacing(land, left, sx, sy);
        break;
    case SOLDIER_JUMP_RIGHT:
    case SOLDIER_JUMP_LEFT:
        DrawFacing(jump, left, sx, sy);
        break;
    case SOLDIER_SHOOT:
        DrawShooting(sx, sy);
        break;
    case SOLDIER_ROCKET:
        DrawRocket(sx, sy);
        break;
    case SOLDIER_DIG:
        DrawFacing(dig, odd, sx, sy);
        break;
    // Leaving is never mirrored. IsOnExit has already rewound the animation, which does not loop.
    case SOLDIER_EXITING:
        if (tickCount < kLeaveTicks)
            leave.Draw(sx, sy);
        break;
    case SOLDIER_DYING:
        DrawFacing(die, odd, sx, sy);
        break;
    // Push left is 19 and push right 20, so the odd-is-left rule holds although this pair is
    // numbered in the opposite order.
    case SOLDIER_PUSH_LEFT:
    case SOLDIER_PUSH_RIGHT:
        DrawFacing(push, left, sx, sy);
        break;
    default: // out and dead: nothing
        break;
    }
}

// The aim frames are 0 level, 1 up, 2 diagonally up and 3 for everything downward. The shot's x
// stays in world pixels until the final draw, but its y is already a screen value in each case;
// converting it again would misplace the shot.
void CSoldier::DrawShooting(int sx, int sy) {
    const int tw = g_tileWidth;
    const int th = g_tileHeight;
    const int left = box.GetLeft();
    const int right = box.GetRight();
    const int bottom = box.GetBottom();
    bool shot = true;
    int shotX = 0; // world x
    int shotY = 0; // screen y
    switch (direction) {
    case DIR_UP:
        aim.DrawFrame(1, sx, sy);
        // With the box's left edge at 100 and a tile of 50, the shot starts at 100 + 20 = 120.
        shotX = static_cast<int>(left + tw / 2.5);
        shotY = WorldToScreenY(y - th);
        break;
    case DIR_UP_LEFT:
        DrawFrameMirrored(aim, 2, sx, sy);
        shotX = left - tw / 2;
        shotY = WorldToScreenY(static_cast<int>(y - th / 2.5));
        break;
    case DIR_UP_RIGHT:
        aim.DrawFrame(2, sx, sy);
        // To the right the shot overlaps the box: a right edge of 150 and a tile of 50 give 150 -
        // 33.3, cut to 116. To the left it starts half a tile outside.
        shotX = static_cast<int>(right - tw / 1.5);
        shotY = WorldToScreenY(static_cast<int>(y - th / 2.5));
        break;
    case DIR_LEFT:
        DrawFrameMirrored(aim, 0, sx, sy);
        shotX = left - tw / 2;
        // Built from sy, which is on screen already, so there is no conversion here.
        shotY = sy + tw / 3;
        break;
    case DIR_RIGHT:
        aim.DrawFrame(0, sx, sy);
        shotX = static_cast<int>(right - tw / 1.5);
        shotY = sy + tw / 3;
        break;
    case DIR_DOWN:
        // Firing straight down shows the pose alone.
        aim.DrawFrame(3, sx, sy);
        shot = false;
        break;
    case DIR_DOWN_RIGHT:
        aim.DrawFrame(3, sx, sy);
        shotX = static_cast<int>(right - tw / 1.5);
        shotY = WorldToScreenY(static_cast<int>(bottom - th / 1.5));
        break;
    default: // down-left
        DrawFrameMirrored(aim, 3, sx, sy);
        shotX = left - tw / 2;
        shotY = WorldToScreenY(static_cast<int>(bottom - th / 1.5));
        break;
    }
    // UpdateTool rewinds the shot when the action's tick count is 0, so each firing plays it from
    // the start.
    if (shot && tickCount < kShotTicks)
        rifleShot.Draw(WorldToScreenX(shotX), shotY);
}

// Only up, left and right have rocket poses; the other directions borrow the aim frames. The
// back-blast appears for left and right alone.
void CSoldier::DrawRocket(int sx, int sy) {
    const int tw = g_tileWidth;
    // True for tick counts 16 to 29. The count keeps rising while effects hold the soldier, so the
    // blast does not come back.
    const bool blasting = tickCount > kBackBlastFirst && tickCount < kBackBlastLast;
    const int blastY = sy - static_cast<int>(g_scale * 2.0);
    switch (direction) {
    case DIR_UP:
        rocketPose.DrawFrame(0, sx, sy);
        break;
    case DIR_UP_LEFT:
        DrawFrameMirrored(aim, 2, sx, sy);
        break;
    case DIR_UP_RIGHT:
        aim.DrawFrame(2, sx, sy);
        break;
    case DIR_LEFT:
        DrawFrameMirrored(rocketPose, 1, sx, sy);
        // The blast's own width is subtracted so that it ends about a third of a tile inside the
        // box: left edge 100, blast 50 wide and tile 50 give 67.
        if (blasting)
            DrawMirrored(
                backBlast,
                WorldToScreenX(static_cast<int>(box.GetLeft() - backBlast.GetCellWidth() + tw / 2.8)),
                blastY);
        break;
    case DIR_RIGHT:
        rocketPose.DrawFrame(1, sx, sy);
        // Mirrors the left case without needing the blast's width: a right edge of 150 and a tile
        // of 50 give 132.
        if (blasting)
            backBlast.Draw(WorldToScreenX(static_cast<int>(box.GetRight() - tw / 2.8)), blastY);
        break;
    case DIR_DOWN:
    case DIR_DOWN_RIGHT:
        aim.DrawFrame(3, sx, sy);
        break;
    default: // down-left
        DrawFrameMirrored(aim, 3, sx, sy);
        break;
    }
}
