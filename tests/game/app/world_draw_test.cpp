// Where the world lands on the screen for a given camera: level 1 at the loader's camera, and a wider
// level scrolled part of a cell. The cell pictures come from a flat-coloured sheet put in place of the
// first tile sheet, so every pixel names the cell it shows.
#include "game/app/game.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/graphics/test_sheet.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const ScreenPixel kBlack{0, 0, 0, 255};

ScreenPixel Colour(int cell) {
    const auto c = CellColour(cell);
    return {c[0], c[1], c[2], 255};
}

class WorldDrawTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        world->LoadPictures();
        realSheet = world->TileGrid1.GetPictureWidth() > 0;
        if (substituteSheet) {
            world->TileGrid1.LoadPictureGridFile(WriteCellSheet("tiles1.tga", 8, 8, 32, 32));
            world->TileGrid1.SetCellSize(32, 32);
        }
    }
    void TearDown() override {
        DestroyTestWorld();
        g_game.CameraX = g_game.CameraY = g_game.TargetX = g_game.TargetY = -16;
    }
    CWorld* world = nullptr;
    bool substituteSheet = true;
    bool realSheet = false;
};

class RealSheetDrawTest : public WorldDrawTest {
protected:
    RealSheetDrawTest() { substituteSheet = false; }
};

TEST_F(WorldDrawTest, LevelOneAtTheStartCameraBeginsSixteenPixelsIn) {
    ASSERT_TRUE(world->LoadLevel(world->LevelTexts[0]));
    ASSERT_EQ(g_game.CameraX, -16);
    world->Draw(g_game.CameraX, g_game.CameraY);
    // Column 0 starts at x 16 and row 0 at y 16; the 14 x 11 cells end at 464 and 368.
    EXPECT_EQ(ReadPixel(15, 50), kBlack);
    EXPECT_FALSE(ReadPixel(16, 50) == kBlack);
    EXPECT_EQ(ReadPixel(100, 15), kBlack);
    EXPECT_FALSE(ReadPixel(100, 16) == kBlack);
    EXPECT_FALSE(ReadPixel(463, 50) == kBlack);
    EXPECT_EQ(ReadPixel(464, 50), kBlack);
    EXPECT_FALSE(ReadPixel(300, 367) == kBlack);
    EXPECT_EQ(ReadPixel(300, 368), kBlack);
    // The exit of row 5, column 13 shows its one picture (table entry 27, sheet cell 23).
    EXPECT_EQ(ReadPixel(16 + 13 * 32 + 10, 16 + 5 * 32 + 10), Colour(23));
}

TEST_F(WorldDrawTest, AWiderLevelScrolledByFortyStartsAtColumnOneDrawnAtMinusEight) {
    // Platforms (sheet cell 27) and spikes (sheet cell 28) as a checkerboard, 15 x 12 cells.
    std::string map;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 15; ++c) {
            map += (map.empty() ? "" : ",") + std::string((r + c) % 2 == 0 ? "2501" : "2506");
        }
    }
    ASSERT_TRUE(
        world->LoadLevel("width=15&height=12&map=" + map +
                         "&axes=0&bullets=0&rockets=0&blocks=0&pushes=0&kamikazes=0&info=x&moves=-1"));
    world->Draw(40, 40);
    EXPECT_EQ(ReadPixel(0, 0), Colour(27)); // cell (1, 1), from -8 to 23
    EXPECT_EQ(ReadPixel(23, 23), Colour(27));
    EXPECT_EQ(ReadPixel(24, 0), Colour(28));  // cell (1, 2)
    EXPECT_EQ(ReadPixel(0, 24), Colour(28));  // cell (2, 1)
    EXPECT_EQ(ReadPixel(24, 24), Colour(27)); // cell (2, 2)
    EXPECT_EQ(ReadPixel(439, 0), Colour(28)); // cell (1, 14), the last column, ends at 439
    EXPECT_EQ(ReadPixel(440, 0), kBlack);
}

TEST_F(RealSheetDrawTest, LevelOnesGroundStartsSixteenPixelsIn) {
    if (!realSheet) {
        GTEST_SKIP() << "the build has no tile sheet yet";
    }
    ASSERT_TRUE(world->LoadLevel(world->LevelTexts[0]));
    world->Draw(g_game.CameraX, g_game.CameraY);
    // Rows 8 to 10 are ground from edge to edge.
    for (const int y : {16 + 8 * 32 + 4, 16 + 10 * 32 + 28}) {
        EXPECT_EQ(ReadPixel(15, y), kBlack);
        EXPECT_FALSE(ReadPixel(16, y) == kBlack);
        EXPECT_FALSE(ReadPixel(463, y) == kBlack);
        EXPECT_EQ(ReadPixel(464, y), kBlack);
    }
    EXPECT_EQ(ReadPixel(240, 368), kBlack);
}

} // namespace
