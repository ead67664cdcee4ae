// Animated cells: glints of pick-ups and their collection, four drawing calls a frame.
#include "game/cells/tile_anim.h"

#include "game/cells/tile_table.h"
#include "game/graphics/tile.h"

namespace {
constexpr int kCallsPerFrame = 4;
constexpr int kGlintCalls = 25;
constexpr int kCollectCalls = 45;

struct FrameRun {
    int first;
    int count;
};

struct AnimFrames {
    int id;
    FrameRun runs[2];
    bool solid;
};

// Every collection ends with the same five frames.
constexpr AnimFrames kAnimFrames[] = {
    {3502, {{86, 5}, {0, 0}}, true},    {3503, {{62, 5}, {0, 0}}, true},    {3504, {{91, 5}, {0, 0}}, true},
    {3505, {{81, 5}, {0, 0}}, true},    {4502, {{96, 9}, {76, 5}}, false},  {4503, {{67, 9}, {76, 5}}, false},
    {4504, {{113, 9}, {76, 5}}, false}, {4505, {{105, 9}, {76, 5}}, false},
};
} // namespace

void CTileAnim::SetKind(int id) {
    frames.clear();
    for (const AnimFrames& anim : kAnimFrames) {
        if (anim.id != id)
            continue;
        for (const FrameRun& run : anim.runs)
            for (int i = 0; i < run.count; ++i)
                if (CTile* tile = TablePicture(run.first + i))
                    frames.push_back(tile);
        if (anim.solid)
            solid = true;
    }
    kind = id;
}

void CTileAnim::Draw(int x, int y) {
    const int count = static_cast<int>(frames.size());
    // The index moves before the first drawing, so frame 0 never shows and the last one holds.
    if (callCount % kCallsPerFrame == 0 && frameIndex < count - 1)
        ++frameIndex;
    if ((callCount == kGlintCalls && IsGlintKind(kind)) ||
        (callCount == kCollectCalls && IsCollectKind(kind)))
        finished = true;
    ++callCount;
    if (frameIndex < count) {
        CTile* tile = frames[frameIndex];
        tile->Draw(x, y, tile->GetWidth(), tile->GetHeight());
    }
}
