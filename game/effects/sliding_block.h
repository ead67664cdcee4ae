// A pushed loose block sliding one cell sideways, 3 pixels a tick. Where it ends it becomes a
// loose block again or, with nothing under it, falls on at once as a CFallingBlock.
//
// A push starts it, in this order (the click handler):
//     auto block = std::make_unique<CSlidingBlock>(SLIDE_LEFT); // or SLIDE_RIGHT
//     block->SetPicture(GetCell(row, col)->GetPicture());
//     block->SetPosition(col * g_tileWidth, row * g_tileHeight); // reserves the cell it slides into
//     g_world->AddEffect(std::move(block));
//     g_world->ClearCell(row, col);
//     SetCellReserved(row, col, true);                           // the cell it leaves
// Both reservations last until the block lands. A push is offered and acted on only when the cell
// the block slides into is free (IsFree with mask 15: open, no soldier, not reserved), so two
// blocks are never pushed into one cell and no block lands on a build.
#pragma once

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

enum SlideDirection {
    SLIDE_LEFT = 0,
    SLIDE_RIGHT = 1,
};

class CSlidingBlock : public CEffect {
public:
    explicit CSlidingBlock(int direction) : direction(direction) {}

    void SetPicture(CTile* tile) { picture = tile; }
    // Puts the block on the cell at (x, y) and reserves the neighbouring cell it slides into.
    void SetPosition(int x, int y);
    // At (row, col): a loose block again, or a fall when the cell below is free.
    void Land(int row, int col);

    void Draw() override;
    void Update() override;

private:
    int Step() const { return direction == SLIDE_LEFT ? -1 : 1; }

    CBox box;
    int moved = 0;
    CTile* picture = nullptr;
    int direction;
    // The cell the block leaves; it lands in the neighbouring one.
    int row = 0;
    int col = 0;
};
