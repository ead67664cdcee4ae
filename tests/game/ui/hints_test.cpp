// The pointing hints of the first two levels, with flat-coloured stand-ins for the "click here"
// picture (64 x 32, four stripes) and its arrow (32 x 32, top half colour 0, bottom half colour 1),
// so a pixel read back tells which picture lies there and whether the arrow is upside down.
#include "game/app/game.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"
#include "tests/support/test_sheets.h"

#include <gtest/gtest.h>

namespace {

ScreenPixel Colour(int cell) {
    return CellPixel(TS_PLAIN, cell);
}

struct Expected {
    bool shown;
    int arrowX, arrowY;
    bool upsideDown;
    int pictureX;
};

class Hints : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g_interface.ClickHereArrow.Clear();
        g_interface.ClickHereArrow.AddFrame(WriteSheet("arrow.tga", TS_PLAIN, 1, 2, 32, 16));
        g_interface.ClickHere.Clear();
        g_interface.ClickHere.AddFrame(WriteSheet("here.tga", TS_PLAIN, 1, 4, 64, 8));
        g_game.Mode = MODE_PLAYING;
    }

    // A 14 x 11 level with the soldier standing in (row, column) on a floor that fills the row below.
    void Place(int level, int row, int column) {
        std::vector<std::string> rows(11, std::string(14, '.'));
        rows[row][column] = 'S';
        rows[row + 1] = std::string(14, '#');
        ASSERT_TRUE(world->LoadLevel(Level(rows, "axes=0&bullets=0&rockets=0&blocks=0")));
        world->LevelIndex = level;
        g_interface.ShowMissionInfo = false;
    }
    static void Check(const Expected& e) {
        g_interface.Markers.clear();
        DrawFrame();
        const ScreenPixel arrowTop = ReadPixel(e.arrowX + 8, e.arrowY + 4);
        const ScreenPixel picture = ReadPixel(e.pictureX + 32, e.arrowY + 20);
        if (!e.shown) {
            EXPECT_FALSE(arrowTop == Colour(0));
            EXPECT_FALSE(arrowTop == Colour(1));
            EXPECT_FALSE(picture == Colour(2));
            return;
        }
        EXPECT_EQ(arrowTop, Colour(e.upsideDown ? 1 : 0));
        EXPECT_EQ(picture, Colour(2));
    }
};

TEST_F(Hints, FirstLevelPointsTheWayCellByCell) {
    struct Case {
        int row, column;
        bool selected;
        Expected expected;
    };
    const Case cases[] = {
        // Before the soldier is picked the arrow points at it; then at its first walk.
        {6, 0, false, {true, 32, 176, false, 64}},
        {6, 0, true, {true, 96, 240, true, 128}},
        {6, 1, true, {false, 32, 176, false, 64}},
        {6, 2, true, {true, 128, 160, false, 160}},
        // Mirrored: the picture stands left of the arrow.
        {5, 7, true, {true, 304, 128, false, 240}},
        {5, 9, true, {true, 320, 224, true, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cell (" << c.row << ", " << c.column << ")" << (c.selected ? " selected" : ""));
        Place(0, c.row, c.column);
        world->Soldiers[0]->SetSelected(c.selected);
        Check(c.expected);
    }
    // The mission panel hides them.
    Place(0, 6, 0);
    g_interface.ShowMissionInfo = true;
    Check({false, 96, 240, true, 128});
}

TEST_F(Hints, SecondLevelTeachesThePickaxeWhileOneAxeIsLeft) {
    struct Case {
        const char* what;
        int column;
        int axes;
        int tool;
        bool panel;
        Expected expected;
    };
    const Case cases[] = {
        {"pickaxe chosen", 2, 1, TOOL_PICKAXE, false, {true, 192, 208, true, 224}},
        {"standing in column 4: the tool button", 4, 1, TOOL_MOVE, false, {true, 32, 351, false, 64}},
        {"elsewhere: the ground to dig", 2, 1, TOOL_MOVE, false, {true, 160, 208, true, 192}},
        {"shown with the panel up", 2, 1, TOOL_MOVE, true, {true, 160, 208, true, 192}},
        {"two axes", 2, 2, TOOL_MOVE, false, {false, 160, 208, true, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(1, 5, c.column);
        g_interface.Axes = c.axes;
        g_interface.ToolMode = c.tool;
        g_interface.ShowMissionInfo = c.panel;
        Check(c.expected);
    }
}

} // namespace
