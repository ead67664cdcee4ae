// A soldier's data: the thirteen animations over the world's soldier sheets, the rifle shot,
// position and box, action start, direction codes and the snap to the grid.
#include "game/soldier/soldier.h"

#include <initializer_list>

#include "game/common/field.h"
#include "game/world/world.h"

namespace {
// Side of a soldier's picture in pixels at scale 1.0; the constructor derives the box from it.
constexpr int kPictureSize = 50;

// The frame argument counts positions in the cells list, not cells of the sheet: frame 3 of {10,
// 11, 12, 13} is cell 13.
void SetUp(CGridAnim& anim, CPictureGrid& grid, std::initializer_list<int> cells, int delay, bool loop,
           int frame = 0) {
    anim.SetGrid(&grid);
    anim.SetDelay(delay);
    for (int cell : cells)
        anim.AddCell(cell);
    anim.SetLoop(loop);
    anim.SetFrame(frame);
    anim.SetScale(1.0f);
    anim.SetAlpha(true);
}
} // namespace

// The world must exist first: g_world is dereferenced unchecked, and each animation is handed the
// address of one of its sheets.
CSoldier::CSoldier() {
    CWorld& world = *g_world;
    SetUp(walk, world.SoldierGrid1, {0, 1, 2, 3, 4, 5, 6, 7}, 2, true);
    SetUp(push, world.SoldierGrid1, {9, 10, 11, 12, 13, 14, 15, 16}, 3, true);
    SetUp(stand, world.SoldierGrid1, {8}, 6, true);
    SetUp(jump, world.SoldierGrid1, {17, 24, 18, 19, 20, 21, 22, 23, 24}, 3, false);
    // Only the first landing starts on frame 3; UpdateLand rewinds to 0 when it ends.
    SetUp(land, world.SoldierGrid2, {10, 11, 12, 13}, 5, true, 3);
    SetUp(dig, world.SoldierGrid2, {0, 1, 2, 3, 4, 5}, 1, true);
    SetUp(aim, world.SoldierGrid2, {14, 15, 16, 17}, 6, true);
    SetUp(leave, world.SoldierGrid2, {18, 19, 20, 21}, 5, false);
    // The order matters: DrawRocket takes frame 0, cell 23, for firing up and frame 1, cell 22,
    // for firing sideways.
    SetUp(rocketPose, world.SoldierGrid2, {23, 22}, 10, true);
    SetUp(die, world.SoldierGrid2, {6, 7, 8, 9}, 12, false);
    SetUp(selectionMarker, world.SoldierGrid3, {10, 11, 12, 13}, 3, true);
    SetUp(climb, world.SoldierGrid3, {0, 2, 3, 4, 5, 6, 7, 8, 9}, 5, true);
    SetUp(backBlast, world.SoldierGrid3, {14, 15, 16, 17, 18, 19, 20}, 4, true);

    for (const char* file : {"images/rifle_shot1.png", "images/rifle_shot2.png", "images/rifle_shot3.png",
                             "images/rifle_shot4.png", "images/rifle_shot5.png"})
        rifleShot.AddFrame(world.SharedPicture(file));
    rifleShot.SetLoop(false);
    rifleShot.SetDelay(2);
    rifleShot.SetAlpha(true);
    rifleShot.SetScale(g_scale);

    // The fraction is cut off: a scale of 1.25 gives a box of 62 pixels, not 62.5.
    const int size = static_cast<int>(kPictureSize * g_scale);
    box.SetWidth(size);
    box.SetHeight(size);
}

CSoldier::~CSoldier() = default;

// Position and box must move together, since GetRow and GetColumn mix the position with the box's
// size while drawing reads the box's edges.
void CSoldier::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
    box.MoveTo(newX, newY);
}

// With a box and a tile 50 high, y = 105 puts the centre at 130, so row 2. Division truncates
// toward zero, so a centre slightly above the grid still gives row 0.
int CSoldier::GetRow() const {
    return (y + box.GetHeight() / 2) / g_tileHeight;
}

int CSoldier::GetColumn() const {
    return (x + box.GetWidth() / 2) / g_tileWidth;
}

// A refused call changes nothing and gives no sign of it. Code that chains one action to the next,
// such as a walk into a fall, therefore clears busy first.
void CSoldier::SetAction(int action, int newDx, int newDy) {
    if (busy && !(action == SOLDIER_DYING && state != SOLDIER_DEAD))
        return;
    busy = true;
    state = action;
    dx = newDx;
    dy = newDy;
    step = 0;
    progress = 0;
    tickCount = 0;
    // UpdateFall measures the whole drop from this row to decide whether the landing kills.
    startRow = GetRow();
    startColumn = GetColumn();
    direction = DirectionOf(newDx, newDy);
}

// Only the signs count, and y grows downward: (3, -1) is up-right. Both offsets zero fall through
// to down.
int CSoldier::DirectionOf(int offsetX, int offsetY) {
    if (offsetX > 0 && offsetY > 0)
        return DIR_DOWN_RIGHT;
    if (offsetX > 0 && offsetY < 0)
        return DIR_UP_RIGHT;
    if (offsetX < 0 && offsetY > 0)
        return DIR_DOWN_LEFT;
    if (offsetX < 0 && offsetY < 0)
        return DIR_UP_LEFT;
    if (offsetX > 0)
        return DIR_RIGHT;
    if (offsetX < 0)
        return DIR_LEFT;
    if (offsetY < 0)
        return DIR_UP;
    return DIR_DOWN;
}

// Row and column are read before the move, since SetPosition would change them. At scale 1.0 with
// tiles of 50, row 2 and column 3 give y = 150 - 45 = 105 and x = 25 + 150 - 25 = 150; the centre
// stays in the same cell, so a second snap moves nothing.
void CSoldier::SnapToGrid() {
    const int row = GetRow();
    const int column = GetColumn();
    // The lift is 45 at scale 1.0, so the feet sit 5 pixels below the cell's floor.
    const int lift = g_scale - 1.0f <= 0.0f ? 45 : static_cast<int>(50 + (g_scale - 1.0) / 5.0 * 50);
    const int newY = (row + 1) * g_tileHeight - lift;
    const int newX = static_cast<int>((g_tileWidth / 2) * g_scale + column * g_tileWidth - g_scale * 25.0);
    SetPosition(newX, newY);
}
