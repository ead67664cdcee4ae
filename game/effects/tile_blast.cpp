// The chain blast's wait, pictures, sound and the emptying of its cell.
#include "game/effects/tile_blast.h"

#include "game/cells/cell.h"
#include "game/common/random.h"
#include "game/effects/effect_pictures.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {
constexpr int kFrameTicks = 4;
constexpr int kEmptyingFrame = 3;
constexpr int kLife = 25;
constexpr int kSoundWindow = 20;
} // namespace

CTileBlast::CTileBlast()
    : frames(TableFrames({123, 124, 125, 126, 127, 128})), soundTick(Random() % kSoundWindow) {
    type = EFFECT_BACKGROUND;
}

void CTileBlast::Update() {
    if (finished)
        return;
    if (delay > 0) {
        --delay;
        return;
    }
    if (ticks == soundTick)
        PlaySound(SND_BREAK);
    const int last = static_cast<int>(frames.size()) - 1;
    if (ticks % kFrameTicks == 0 && frame < last) {
        ++frame;
        // Only the fired chain cell is emptied: an explosion may have emptied it already, and a
        // block, boulder or explosive may have fallen into the gap since.
        if (frame == kEmptyingFrame && KindAt(row, col) == CELL_CHAIN_FIRED)
            g_world->ClearCellPlain(row, col);
    }
    if (ticks >= kLife) {
        finished = true;
        return;
    }
    ++ticks;
}

void CTileBlast::Draw() {
    if (!finished && delay <= 0)
        DrawEffectFrame(frames, frame, box);
}
