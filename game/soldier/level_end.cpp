// The end of a level: won once more than half of the squad is out and no more are dead than out;
// lost, and loaded afresh at once, when that can no longer happen. Asked only when a soldier has
// just left or died.
#include <string>

#include "game/app/game.h"
#include "game/soldier/soldier.h"
#include "game/world/world.h"

namespace {
void FailLevel() {
    CWorld& world = *g_world;
    g_game.Mode = MODE_MISSION_FAILED;
    world.LoadLevel(world.RestartText());
    // The mission-failed screen fades in over the fresh level.
    g_game.StartFadeIn();
}
} // namespace

bool CSoldier::CheckLevelEnd() {
    const auto& squad = g_world->Soldiers;
    const int n = static_cast<int>(squad.size());
    int out = 0;
    int dead = 0;
    // A soldier killed after it left counts in both.
    for (const auto& member : squad) {
        if (member->exited)
            ++out;
        if (member->state == SOLDIER_DEAD)
            ++dead;
    }
    const int half = n / 2;
    bool failed = false;
    if (out > half && dead <= out) {
        g_game.Mode = MODE_MISSION_COMPLETE;
    } else if (out + dead == n || dead > half) {
        FailLevel();
        failed = true;
    }
    // In a squad of two one death is the end, even beside a win.
    if (n == 2 && dead == 1 && !failed)
        FailLevel();
    return true;
}
