// The frames, sound and damage of an explosion or a blast.
#include "game/effects/area_effect.h"

#include <utility>

#include "game/common/coordinates.h"
#include "game/effects/effect_pictures.h"
#include "game/world/sound_slots.h"

CAreaEffect::CAreaEffect(std::vector<CTile*> frames, int frameTicks, int sound, const AreaCell* cells,
                         int cellCount)
    : frames(std::move(frames)), frameTicks(frameTicks), sound(sound), cells(cells), cellCount(cellCount) {}

void CAreaEffect::Update() {
    // The first update already steps to the second frame: the first picture is never on screen.
    if (ticks % frameTicks == 0)
        ++frame;
    if (ticks == 0)
        PlaySound(sound);
    if (frame >= static_cast<int>(frames.size()) && !finished) {
        finished = true;
        DestroyArea(PixelToRow(box.GetTop()), PixelToCol(box.GetLeft()), cells, cellCount);
    }
    ++ticks;
}

void CAreaEffect::Draw() {
    if (!finished)
        DrawEffectFrame(frames, frame, box);
}
