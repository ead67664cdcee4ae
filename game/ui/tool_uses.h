// The uses of the four tools on a target marker's cell, and the push of a loose block. Each acts
// only while it can: a tool while its ammunition lasts, a push while its cell still holds a block
// with room to slide, a placed block only on an empty cell that nothing has reserved. Each returns
// whether it did anything.
#pragma once

class CSoldier;

// A target marker's cell and its offset from the soldier's cell.
struct ToolTarget {
    int row;
    int col;
    int dx;
    int dy;
};

bool Shoot(CSoldier& soldier, const ToolTarget& target);
bool Dig(CSoldier& soldier, const ToolTarget& target);
// The rocket leaves from the top-left corner of the soldier's cell (row, col).
bool Launch(CSoldier& soldier, const ToolTarget& target, int row, int col);
// The block is built at the world point (x, y), the target marker's top-left corner.
bool PlaceBlock(const ToolTarget& target, int x, int y);
// The block at (row, col) slides one cell to the left or the right; dx is the marker's offset.
bool Push(CSoldier& soldier, bool left, int dx, int row, int col);

// Whether a block may be built in the cell: empty, not reserved, without a soldier in it and none on
// its way into it.
bool CanPlaceBlock(int row, int col);
// Whether the block at (row, col) can be pushed: a loose block with a cell beside it that is free and
// that no soldier is on its way into.
bool CanPush(int row, int col, bool left);
