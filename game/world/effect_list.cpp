// The world's effect list: effects are appended, all updated once a tick in list order (those that
// an update appends included) and destroyed together, once every one has finished or a level loads.
#include "game/world/world.h"

#include <algorithm>

#include "game/effects/effect.h"

namespace {
void DeleteAll(std::vector<CEffect*>& effects) {
    for (CEffect* effect : effects)
        delete effect;
    effects.clear();
}
} // namespace

void CWorld::AddEffect(CEffect* effect) {
    Effects.push_back(effect);
}

void CWorld::UpdateEffects() {
    effectPassRunning = true;
    // The length is read anew at each step, so an effect appended by an update runs in this tick.
    for (size_t i = 0; i < Effects.size() && !effectsReplaced; ++i)
        Effects[i]->Update();
    effectPassRunning = false;
    if (effectsReplaced) {
        effectsReplaced = false;
        DeleteAll(retiredEffects);
        return;
    }
    // Finished effects stay, updated and drawing nothing, until the last one has finished.
    if (!Effects.empty() && std::all_of(Effects.begin(), Effects.end(),
                                        [](const CEffect* effect) { return effect->IsFinished(); }))
        DeleteAll(Effects);
}

void CWorld::ClearEffects() {
    if (effectPassRunning) {
        // A level loaded from inside an effect's update: the pass stops rather than go on over the
        // new level's list, and the old effects, the running one among them, go once it has ended.
        retiredEffects.insert(retiredEffects.end(), Effects.begin(), Effects.end());
        Effects.clear();
        effectsReplaced = true;
        return;
    }
    DeleteAll(Effects);
}
