// The crumbling left on a destroyed cell: four pictures that sink 20 pixels, the breaking sound on
// one of its first 20 ticks, finished on its 41st update. It does not hold the cell physics.
#pragma once

#include <vector>

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

class CDebris : public CEffect {
public:
    CDebris();

    // Its top-left corner is the destroyed cell's; the creator moves it there.
    CBox& GetBox() { return box; }

    void Draw() override;
    void Update() override;

private:
    CBox box;
    std::vector<CTile*> frames;
    int ticks = 0;
    int frame = 0;
    int soundTick;
};
