// A boulder making one move: the cell physics takes it out of the grid and gives it its first
// Update at once, which chooses a fall, a roll to the left or a roll to the right. It then moves
// one cell 4 pixels a tick, crushes the soldier under its new place, sets off a falling explosive
// it falls onto, and becomes a boulder cell again; the physics starts the next move.
#pragma once

#include <vector>

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

enum BoulderState {
    BOULDER_FALLING = 0,
    BOULDER_ROLLING_LEFT = 1,
    BOULDER_ROLLING_RIGHT = 2,
    BOULDER_CHOOSING = 3,
};

class CBoulder : public CEffect {
public:
    CBoulder();

    void SetPosition(int x, int y) { box.MoveTo(x, y); }
    // The boulder cell at (row, col), its reserved bit cleared.
    void BecomeCell(int row, int col);

    void Draw() override;
    void Update() override;

    // A roll into (row, col) needs that cell and the one under it free; soldiers do not stop it.
    static bool CanRollTo(int row, int col);

private:
    void Choose(int row, int col);
    void Fall(int row, int col);
    void Roll(int row, int col, int step);

    std::vector<CTile*> frames; // the one boulder picture
    CBox box;
    int state = BOULDER_CHOOSING;
    int horizontalMoved = 0;
    int verticalMoved = 0;
};
