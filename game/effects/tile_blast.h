// One cell of a chain reaction: it waits its delay (5 ticks per step of the chain), then animates
// and empties its cell on its 9th update after the delay, and finishes on its 26th. It kills no
// one and does not hold the cell physics.
#pragma once

#include <vector>

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

class CTileBlast : public CEffect {
public:
    CTileBlast();

    // Its top-left corner lies half a cell up and left of its cell's; the creator moves it there.
    CBox& GetBox() { return box; }
    void SetCell(int newRow, int newCol) {
        row = newRow;
        col = newCol;
    }
    void SetDelay(int ticks) { delay = ticks; }
    int GetDelay() const { return delay; }
    int GetRow() const { return row; }
    int GetColumn() const { return col; }

    void Draw() override;
    void Update() override;

private:
    CBox box;
    std::vector<CTile*> frames;
    int ticks = 0;
    int frame = 0;
    int soundTick;
    int delay = 0;
    int row = 0;
    int col = 0;
};
