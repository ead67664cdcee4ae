// The world's effect list: effects are appended, all updated once a tick in list order (those that
// an update appends included) and destroyed together, once every one has finished or a level loads.
#include "game/world/world.h"

#include <algorithm>
#include <iterator>

#include "game/effects/effect.h"

void CWorld::AddEffect(std::unique_ptr<CEffect> effect) {
    Effects.push_back(std::move(effect));
}

void CWorld::UpdateEffects() {
    effectPassRunning = true;
    // The length is read anew at each step, so an effect appended by an update runs in this tick. A
    // level loaded by an update retires the list, which ends the pass.
    for (size_t i = 0; i < Effects.size() && retiredEffects.empty(); ++i)
        Effects[i]->Update();
    effectPassRunning = false;
    if (!retiredEffects.empty()) {
        retiredEffects.clear();
        return;
    }
    // Finished effects stay, updated and drawing nothing, until the last one has finished.
    if (std::all_of(Effects.begin(), Effects.end(), [](const auto& effect) { return effect->IsFinished(); }))
        Effects.clear();
}

void CWorld::ClearEffects() {
    if (!effectPassRunning) {
        Effects.clear();
        return;
    }
    // A level loaded from inside an effect's update: the pass stops rather than go on over the new
    // level's list, and the old effects, the running one among them, go once it has ended.
    std::move(Effects.begin(), Effects.end(), std::back_inserter(retiredEffects));
    Effects.clear();
}
