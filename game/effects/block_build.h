// A block being placed by the block tool: seven pictures build it up, and on the 19th tick a
// placed block (hard, but destroyed by one shot or one blow) stands in the cell.
//
// The block tool starts it (the click handler):
//     auto build = std::make_unique<CBlockBuild>();
//     build->SetPosition(x, y);   // the target cell's top-left corner; reserves that cell
//     g_world->AddEffect(std::move(build));
// The cell stays reserved until the block stands. A build is offered and acted on only on an
// empty, unreserved cell, so no second build, pushed block or falling cell comes into it.
#pragma once

#include <vector>

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

class CBlockBuild : public CEffect {
public:
    CBlockBuild();

    void SetPosition(int x, int y);

    void Draw() override;
    void Update() override;

private:
    std::vector<CTile*> frames;
    CBox box;
    int frame = 0;
    int ticks = 0;
};
