// A cell that plays a short run of tile pictures in place of a still one: the glint of a pick-up
// and its collection. It advances only when drawn; the drawing pass replaces it once finished.
#pragma once

#include <vector>

#include "game/cells/cell.h"

class CTileAnim : public CCell {
public:
    CTileAnim() = default;

    void Draw(int x, int y) override;
    void SetKind(int id) override;
    ~CTileAnim() override = default;

    bool IsFinished() const { return finished; }
    const std::vector<CTile*>& GetFrames() const { return frames; }
    int GetFrameIndex() const { return frameIndex; }

private:
    std::vector<CTile*> frames;
    int callCount = 0;
    int frameIndex = 0;
    bool finished = false;
};
