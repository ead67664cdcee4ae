// Frame lists over the tile-picture table and their drawing through the camera.
#include "game/effects/effect_pictures.h"

#include "game/cells/tile_table.h"
#include "game/common/box.h"
#include "game/common/coordinates.h"
#include "game/graphics/tile.h"

std::vector<CTile*> TableFrames(std::initializer_list<int> entries) {
    std::vector<CTile*> frames;
    // An entry without a picture still takes its place as a null, so a frame number always equals
    // the entry's position in the list: with {31, 32, 33}, frame 2 is entry 33 even if 32 is
    // missing.
    for (int entry : entries)
        frames.push_back(TablePicture(entry));
    return frames;
}

void DrawEffectFrame(const std::vector<CTile*>& frames, int frame, const CBox& box) {
    // The range is tested before the null check because indexing a vector is unchecked.
    if (frame < 0 || frame >= static_cast<int>(frames.size()) || !frames[frame])
        return;
    const CTile* tile = frames[frame];
    tile->Draw(WorldToScreenX(box.GetLeft()), WorldToScreenY(box.GetTop()), tile->GetWidth(),
               tile->GetHeight());
}
