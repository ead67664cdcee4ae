// The blast's pictures, pace, sound and square; its box is a position only.
#include "game/effects/blast.h"

#include "game/effects/effect_pictures.h"
#include "game/world/sound_slots.h"

namespace {
// Top, the top corners, centre, bottom, the bottom corners, left, right.
constexpr AreaCell kSquare[] = {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}};
} // namespace

CBlast::CBlast() : CAreaEffect(TableFrames({31, 32, 33, 34, 51, 52}), 5, SND_EXPLODE1, kSquare, 9) {}
