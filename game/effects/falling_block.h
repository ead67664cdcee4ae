// A loose block falling one cell. The cell physics or the end of a slide takes the block out of
// the grid; this effect moves its picture down 4 pixels a tick and puts a loose block back, either
// to fall on (the physics starts the next cell) or landed: it sets off an explosive under it and
// kills the soldier under it.
#pragma once

#include "game/effects/falling_cell.h"

class CFallingBlock : public CFallingCell {
public:
    CFallingBlock();

    // Takes the loose block at (row, col) out of the grid with the given picture, reserves the
    // cell below and appends the fall to the world's list; its first Update comes with the next
    // effect updates of the pass.
    static void Start(int row, int col, CTile* picture);

    void Update() override;

private:
    void Crash(int row, int col);
};
