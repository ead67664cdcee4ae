// The build: a new picture every third tick (the first Update already shows the second), and the
// placed cell once the last picture has been reached.
#include "game/effects/block_build.h"

#include "game/cells/cell.h"
#include "game/common/coordinates.h"
#include "game/effects/effect_cells.h"
#include "game/effects/effect_pictures.h"
#include "game/world/grid.h"

namespace {
constexpr int kTicksPerFrame = 3;
} // namespace

CBlockBuild::CBlockBuild() : frames(TableFrames({44, 45, 46, 47, 48, 49, 50})) {}

void CBlockBuild::SetPosition(int x, int y) {
    box.MoveTo(x, y);
    SetCellReserved(PixelToRow(y), PixelToCol(x), true);
}

void CBlockBuild::Draw() {
    if (!finished)
        DrawEffectFrame(frames, frame, box);
}

void CBlockBuild::Update() {
    if (finished)
        return;
    if (ticks % kTicksPerFrame == 0)
        ++frame;
    if (frame >= static_cast<int>(frames.size())) {
        finished = true;
        // The placed block shows the last picture of the build.
        PutClosedCell(PixelToRow(box.GetTop()), PixelToCol(box.GetLeft()), CELL_HARD, frames.back());
    }
    ++ticks;
}
