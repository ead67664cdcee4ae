// Picture grids, tiles and animations drawn on the real game window: cells are cut from flat-coloured
// sheets the tests write, so a pixel read back names the cell it came from.
#include "game/app/game_state.h"
#include "game/common/field.h"
#include "game/graphics/frame_anim.h"
#include "game/graphics/grid_anim.h"
#include "game/graphics/picture_grid.h"
#include "game/graphics/tile.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_sheets.h"

#include "engine/gl.h"

#include <gtest/gtest.h>

namespace {

// What an untouched pixel reads back as, so comparing with it shows that nothing was drawn there.
const ScreenPixel kBlack{0, 0, 0, 255};

class PictureGridTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The expectations below are worked out for 32 x 32 cells, down to the width of a tile
        // that has no grid.
        g_tileWidth = 32;
        g_tileHeight = 32;
    }
    void TearDown() override { ResetGameState(); }
};

TEST_F(PictureGridTest, CellsAreCutRowByRowAfterTheCellSizeChanges) {
    CPictureGrid grid;
    grid.LoadPictureGridFile(WriteSheet("fifty.tga", TS_PLAIN, 8, 6, 50, 50));
    EXPECT_EQ(grid.GetColumns(), 12); // 400 / 32 while the cells are the default 32 x 32
    // The counts follow the new cell size without another load: 400 / 50 = 8 columns and 300 / 50
    // = 6 rows.
    grid.SetCellSize(50, 50);
    EXPECT_EQ(grid.GetColumns(), 8);
    EXPECT_EQ(grid.GetRows(), 6);
    // Cell 9 of 8 columns is the second cell of the second row, so a stale count of 12 columns
    // would cut it from the wrong place. Drawn at 100 it covers pixels 100 to 149, and the reads
    // at 99 and 150 are the first ones outside.
    grid.DrawCell(9, 100, 100, false, false);
    EXPECT_TRUE(IsCell(ReadPixel(100, 100), TS_PLAIN, 9));
    EXPECT_TRUE(IsCell(ReadPixel(149, 149), TS_PLAIN, 9));
    EXPECT_EQ(ReadPixel(150, 120), kBlack);
    EXPECT_EQ(ReadPixel(99, 120), kBlack);

    CPictureGrid tall;
    tall.LoadPictureGridFile(WriteSheet("tall.tga", TS_PLAIN, 16, 4, 32, 64));
    // Width and height differ here so that swapping them shows: the 512 x 256 sheet would then
    // count 8 columns and 8 rows.
    tall.SetCellSize(32, 64);
    EXPECT_EQ(tall.GetColumns(), 16);
    EXPECT_EQ(tall.GetRows(), 4);
}

TEST_F(PictureGridTest, NothingIsDrawnForACellTheSheetDoesNotHold) {
    struct Case {
        const char* what;
        int cellWidth, cellHeight, cell;
    };
    // The sheet is 2 x 2 cells of 32 pixels.
    constexpr Case cases[] = {
        {"a cell past the last", 32, 32, 4},       {"a negative cell", 32, 32, -1},
        {"cells wider than the sheet", 65, 32, 0}, {"cells higher than the sheet", 32, 65, 0},
        {"cells of no width", 0, 32, 0},
    };
    // The sheet is 64 x 64 pixels: valid cells are 0 to 3, and a cell side of 65 leaves no room
    // for even one column or row.
    const std::string sheet = WriteSheet("two.tga", TS_PLAIN, 2, 2, 32, 32);
    for (const Case& c : cases) {
        CPictureGrid grid;
        grid.LoadPictureGridFile(sheet);
        grid.SetCellSize(c.cellWidth, c.cellHeight);
        grid.DrawCell(c.cell, 10, 10, false, false);
        // At scale 1 this covers the same pixels as the call before, so the one read below checks
        // both ways of drawing.
        grid.DrawCellEx(c.cell, 10, 10, 1.0f, false, false);
        EXPECT_EQ(ReadPixel(12, 12), kBlack) << c.what;
    }
}

TEST_F(PictureGridTest, ASheetThatFailedToLoadDrawsNothing) {
    CPictureGrid fresh;
    fresh.LoadPictureGridFile("testsheets/missing.png");
    EXPECT_EQ(fresh.GetColumns(), -1);
    fresh.DrawCell(0, 10, 10, false, false);

    // A reload that fails keeps the counts of the sheet before, but not its picture.
    CPictureGrid reloaded;
    reloaded.LoadPictureGridFile(WriteSheet("before.tga", TS_PLAIN, 2, 2, 32, 32));
    reloaded.LoadPictureGridFile("testsheets/missing.png");
    // With the old counts kept, cells 0 and 3 still pass as numbers within the sheet; it is the
    // lack of a picture that has to stop the drawing.
    EXPECT_EQ(reloaded.GetColumns(), 2);
    reloaded.DrawCell(0, 10, 10, false, false);
    reloaded.DrawCellEx(3, 10, 10, 2.0f, false, false);
    EXPECT_EQ(ReadPixel(12, 12), kBlack);

    CTile noGrid(nullptr, 0);
    EXPECT_EQ(noGrid.GetWidth(), 32);
    noGrid.DrawAlpha(10, 10);
    EXPECT_EQ(ReadPixel(12, 12), kBlack);
}

TEST_F(PictureGridTest, ATileDrawsAtItsCellSizeAndLeavesTheColourWhite) {
    CPictureGrid grid;
    grid.LoadPictureGridFile(WriteSheet("tiles.tga", TS_PLAIN, 2, 2, 32, 32));
    CTile tile(&grid, 3);
    // The size passed in does not stretch the cell: pixel 31 is its last one, and 40 stays black
    // although it lies within 64.
    tile.Draw(0, 0, 64, 64);
    EXPECT_TRUE(IsCell(ReadPixel(31, 31), TS_PLAIN, 3));
    EXPECT_EQ(ReadPixel(40, 40), kBlack);

    tile.SetAlpha(0.5f);
    grid.SetAlphaBlit(false); // an opaque copy ignores the alpha
    tile.DrawAlpha(100, 0);
    EXPECT_TRUE(IsCell(ReadPixel(110, 10), TS_PLAIN, 3));
    float colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // Four components of 1 add up to 4; the tile's alpha left behind would give 3.5 and tint
    // whatever is drawn next.
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);

    grid.SetAlphaBlit(true); // blended: half of the cell over black
    tile.DrawAlpha(200, 0);
    const ScreenPixel half = ReadPixel(210, 10);
    // Half of the cell's red plus half of black; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(half.r, CellColour(TS_PLAIN, 3).r / 2, 2);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[3], 1.0f);
}

TEST_F(PictureGridTest, ACellReachingOffTheEdgeStillDraws) {
    CPictureGrid grid;
    grid.LoadPictureGridFile(WriteSheet("edge.tga", TS_PLAIN, 2, 2, 32, 32));
    // Only the cell's last pixel column, 31, lands on the screen, at x = 0.
    grid.DrawCell(1, -31, 0, false, false);
    EXPECT_TRUE(IsCell(ReadPixel(0, 5), TS_PLAIN, 1));
    grid.DrawCell(2, 470, 400, false, false);
    EXPECT_TRUE(IsCell(ReadPixel(479, 414), TS_PLAIN, 2));
}

TEST_F(PictureGridTest, AGridAnimationDrawsItsCurrentFrameZoomedAndMirrored) {
    CPictureGrid grid;
    grid.LoadPictureGridFile(WriteSheet("anim.tga", TS_PLAIN, 2, 1, 32, 32));
    CGridAnim anim;
    anim.SetGrid(&grid);
    anim.AddCell(1);
    anim.AddCell(0);
    anim.SetDelay(0);
    anim.Draw(0, 0); // the first call already moves to the second frame: cell 0
    EXPECT_TRUE(IsCell(ReadPixel(16, 16), TS_PLAIN, 0));
    anim.SetScale(2.0f);
    // Frame 0 is the first cell added, cell 1. Its centre is at 116, so doubled to 64 pixels it
    // spans 84 to 148: 86 is inside and 82 outside. Growing from the top-left corner instead would
    // leave 86 black.
    anim.DrawFrame(0, 100, 100); // cell 1 at twice its size about its centre
    EXPECT_TRUE(IsCell(ReadPixel(86, 86), TS_PLAIN, 1));
    EXPECT_TRUE(IsCell(ReadPixel(130, 130), TS_PLAIN, 1));
    EXPECT_EQ(ReadPixel(82, 82), kBlack);
}

TEST_F(PictureGridTest, AFrameAnimationWithoutAlphaIgnoresItsScale) {
    const std::string name = WriteSheet("frame.tga", TS_PLAIN, 1, 1, 20, 20);
    CFrameAnim anim;
    anim.AddFrame(name);
    anim.AddFrame("testsheets/missing.png"); // still a frame, with an empty picture
    EXPECT_EQ(anim.GetFrameCount(), 2);
    EXPECT_EQ(anim.GetFrameWidth(0), 20);
    EXPECT_EQ(anim.GetFrameWidth(1), 0);
    // A frame number past the last gives width 0, just like a frame whose picture failed to load.
    EXPECT_EQ(anim.GetFrameWidth(2), 0);
    anim.SetScale(2.0f);
    anim.DrawFrame(0, 10, 10);
    // Unscaled, the 20 pixel frame covers 10 to 29. Had the scale of 2 been applied about the
    // centre, it would reach 40 and cover pixel 31.
    EXPECT_TRUE(IsCell(ReadPixel(29, 29), TS_PLAIN, 0));
    EXPECT_EQ(ReadPixel(31, 31), kBlack);
    // An empty picture and a frame number past the end must both be accepted by the drawing call;
    // no pixel is read for them.
    anim.DrawFrame(1, 100, 100);
    anim.DrawFrame(7, 100, 100);

    // The scale set earlier was kept, and takes effect once alpha is on.
    anim.SetAlpha(true);
    anim.DrawFrame(0, 200, 200); // zoomed about the centre: 190 to 230
    EXPECT_TRUE(IsCell(ReadPixel(192, 192), TS_PLAIN, 0));
    EXPECT_TRUE(IsCell(ReadPixel(228, 228), TS_PLAIN, 0));
}

TEST_F(PictureGridTest, AFrameAnimationStepsLikeAGridAnimation) {
    // One picture serves all three frames, since only frame numbers are compared.
    const std::string name = WriteSheet("step.tga", TS_PLAIN, 1, 1, 8, 8);
    CFrameAnim anim;
    for (int i = 0; i < 3; ++i) {
        anim.AddFrame(name);
    }
    anim.SetDelay(1);
    anim.SetLoop(false);
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        anim.Draw(600, 0); // off the field: advances, draws nothing
        frames.push_back(anim.GetFrame());
    }
    // With a delay of 1 the frame moves on every second call. It is read after the call, so 0
    // appears once and 1 twice; without looping the animation then stays on frame 2 instead of
    // returning to 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2}));
}

} // namespace
