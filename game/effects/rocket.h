// A rocket in flight: 8 pixels a tick up, left or right from the launching soldier's cell, one tick
// at each new cell to test it; the first solid cell, or the first cell outside the grid, gets an
// explosion centred on it. Soldiers and cells that are not solid do not stop it.
#pragma once

#include "game/common/box.h"
#include "game/effects/effect.h"
#include "game/graphics/grid_anim.h"

class CRocket : public CEffect {
public:
    CRocket();

    void SetPosition(int x, int y) { box.MoveTo(x, y); }
    // A direction code of CSoldier::DirectionOf; set before the first update.
    void SetDirection(int value) { direction = value; }
    int GetDirection() const { return direction; }
    const CBox& GetBox() const { return box; }

    void Draw() override;
    void Update() override;

private:
    void Hit(int row, int col);

    int direction = 0;
    CBox box; // position only
    CGridAnim animation;
    int moved = 0; // pixels flown since it last entered a cell
};
