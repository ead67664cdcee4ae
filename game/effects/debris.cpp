// The debris' pictures, sinking and sound. The pieces of one explosion crackle at scattered moments.
#include "game/effects/debris.h"

#include "game/common/field.h"
#include "game/common/random.h"
#include "game/effects/effect_pictures.h"
#include "game/world/sound_slots.h"

namespace {
constexpr int kLife = 40;
constexpr int kSoundWindow = 20;
// The sinking starts on the odd ticks past this; with 32-pixel tiles that is every odd tick.
constexpr int kSinkAfterTileWidth = 42;
} // namespace

CDebris::CDebris() : frames(TableFrames({53, 54, 55, 56, 57})), soundTick(Random() % kSoundWindow) {
    type = EFFECT_BACKGROUND;
}

void CDebris::Update() {
    if (finished)
        return;
    if (ticks == soundTick)
        PlaySound(SND_BREAK);
    // A new picture every second tick; the last one is then held.
    const int last = static_cast<int>(frames.size()) - 1;
    if (ticks % 2 == 0 && frame < last)
        ++frame;
    if (ticks >= kLife) {
        finished = true;
        return;
    }
    if (ticks % 2 == 1 && ticks > g_tileWidth - kSinkAfterTileWidth)
        box.MoveTo(box.GetLeft(), box.GetTop() + 1);
    ++ticks;
}

void CDebris::Draw() {
    if (!finished)
        DrawEffectFrame(frames, frame, box);
}
