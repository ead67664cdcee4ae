// Fuzzes the extra-level file reader and the level loader with one input: the input is read as a
// whole "levels.qv" file, and the whole input and each level read from it are loaded into the real
// world and drawn (on sheets without pictures). Any crash, hang or broken grid is a finding.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/game.h"
#include "game/app/headless.h"
#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/world/level_store.h"
#include "game/world/world.h"

namespace {
void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

void LoadAndDraw(const std::string& text) {
    CWorld& world = *g_world;
    Check(world.LoadLevel(text));
    Check(world.Columns >= 1 && world.Columns <= 255 && world.Rows >= 1 && world.Rows <= 255);
    Check(static_cast<int>(world.Cells.size()) == world.Rows &&
          world.ReservedBits.size() == world.Cells.size());
    for (size_t r = 0; r < world.Cells.size(); ++r) {
        Check(static_cast<int>(world.Cells[r].size()) == world.Columns);
        Check(world.ReservedBits[r].size() == world.Cells[r].size());
        for (const auto& cell : world.Cells[r])
            Check(cell != nullptr);
    }
    Check(!world.InfoLines.empty());
    // The top-left corner, the far corner the camera can reach and a point past the level.
    const int farX = world.Columns * g_tileWidth;
    const int farY = world.Rows * g_tileHeight;
    g_game.SetCamera(farX, farY);
    for (const auto& camera :
         {std::pair{-16, -16}, std::pair{g_game.CameraX, g_game.CameraY}, std::pair{farX, farY}})
        world.Draw(camera.first, camera.second);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    HeadlessOptions options;
    options.window = false;
    options.pictures = HEADLESS_BLANK_SHEETS;
    SetUpHeadless(options);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts;
    if (std::FILE* file = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr) {
        ReadExtraLevels(file, texts);
        std::fclose(file);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        Check(!text.empty() && text.size() <= kMaxExtraLevelLength);
        Check(text.find('\n') == std::string::npos);
        Check(!LevelNameOf(text, static_cast<int>(36 + i)).empty() ||
              text.find("&name=", 1) != std::string::npos);
        LoadAndDraw(text);
    }
    LoadAndDraw(input);
    return 0;
}
