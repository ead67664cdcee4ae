// The explosion's pictures, pace, sound and plus.
#include "game/effects/explosion.h"

#include "game/effects/effect_pictures.h"
#include "game/world/sound_slots.h"

namespace {
constexpr int kAreaSize = 96; // the picture covers the 3 x 3 cells
// Top, centre, bottom, left, right.
constexpr AreaCell kPlus[] = {{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 2}};
} // namespace

CExplosion::CExplosion()
    : CAreaEffect(TableFrames({31, 32, 33, 34, 35, 36, 37, 38}), 3, SND_EXPLODE2, kPlus, 5) {
    box.SetWidth(kAreaSize);
    box.SetHeight(kAreaSize);
}
