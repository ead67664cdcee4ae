// What an explosion and a blast share: a run of frames over a 3 x 3-cell area, a sound on the first
// update, and the damage done to a set of the area's cells on the update that steps past the last
// frame, in which the effect also finishes.
#pragma once

#include <vector>

#include "game/common/box.h"
#include "game/effects/destruction.h"
#include "game/effects/effect.h"

class CTile;

class CAreaEffect : public CEffect {
public:
    // The top-left corner of the area: one cell up and one cell left of the centre cell.
    void SetPosition(int x, int y) { box.MoveTo(x, y); }
    const CBox& GetBox() const { return box; }

    void Draw() override;
    void Update() override;

protected:
    CAreaEffect(std::vector<CTile*> frames, int frameTicks, int sound, const AreaCell* cells, int cellCount);

    std::vector<CTile*> frames;
    CBox box;
    int ticks = 0;
    int frame = 0;

private:
    int frameTicks;
    int sound;
    const AreaCell* cells;
    int cellCount;
};
