// What the cell-carrying effects show, on sheets whose every cell has a colour of its own: the
// carried picture (a falling or pushed block keeps the one its cell showed), the boulder and the
// build's frames, each at its box through the camera.
#include <functional>

#include "tests/game/effects/scenario_fixture.h"
#include "tests/support/test_sheets.h"

namespace {

class CarriedDrawing : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        LoadTestSheets(*world);
    }

    // The frame as the main loop leaves it after the ticks: the world drawn over a black field.
    ScreenPixel After(int ticks, int x, int y) {
        Tick(ticks);
        ClearField();
        world->Draw(g_game.CameraX, g_game.CameraY);
        return ReadPixel(x, y);
    }
};

TEST_F(CarriedDrawing, EachEffectShowsItsPictureAtItsBox) {
    const struct {
        const char* name;
        std::vector<std::string> level;
        std::function<void()> start;
        int ticks;
        int x, y; // screen point; the camera stands at (-16, -16)
        int cell; // of tiles1; -1: the picture of the cell at (0, 1) before it moved
    } cases[] = {
        // Started in tick 1, moved 4 pixels in each of ticks 2 to 5: the box at world (32, 16).
        {"falling block", {".L.", "...", "###"}, nullptr, 5, 50, 34, -1},
        // The choice in tick 1, then the same moves.
        {"falling boulder", {".O.", "...", "###"}, nullptr, 5, 50, 34, 39},
        // Four slides of 3 pixels: the box at world (44, 0).
        {"pushed block", {"SL..", "####"}, [this] { Push(0, 1, SLIDE_RIGHT); }, 4, 62, 18, -1},
        // The build's frames are sheet cells 32 to 38; the first update shows the second, the
        // fourth the third.
        {"build, first update", {"...", "###"}, [this] { Build(0, 1); }, 1, 50, 18, 33},
        {"build, fourth update", {"...", "###"}, [this] { Build(0, 1); }, 4, 50, 18, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOfRows(c.level)));
        const int cell = c.cell >= 0 ? c.cell : GetCell(0, 1)->GetPicture()->GetCell();
        if (c.start)
            c.start();
        EXPECT_TRUE(IsCell(After(c.ticks, c.x, c.y), TS_TILES1, cell));
    }
}

} // namespace
