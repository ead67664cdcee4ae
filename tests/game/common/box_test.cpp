// Boxes and the coordinate conversions, with the camera of the one game object.
#include "game/app/game.h"
#include "game/app/game_state.h"
#include "game/common/box.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"

#include <gtest/gtest.h>

namespace {

// Camera and tile size are globals, so they are set before each test and reset after it. With the
// camera at 0, world and screen coordinates coincide until a test moves it.
class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_tileWidth = 32;
        g_tileHeight = 32;
        g_game.CameraX = 0;
        g_game.CameraY = 0;
    }
    void TearDown() override { ResetGameState(); }
};

TEST_F(BoxTest, NewBoxIsEmptyAtZeroOne) {
    const CBox box;
    EXPECT_EQ(box.GetLeft(), 0);
    EXPECT_EQ(box.GetTop(), 1);
    EXPECT_EQ(box.GetWidth(), 0);
    EXPECT_EQ(box.GetHeight(), 0);
}

// A box of width 32 at 0 accepts x from 0 to 32, which is 33 columns, hence 33 * 33 points. The
// scan runs past all four edges so that points wrongly accepted outside would be counted too.
TEST_F(BoxTest, RightAndBottomEdgesAreInclusive) {
    CBox a, b;
    a.SetWidth(32);
    a.SetHeight(32);
    a.MoveTo(0, 0);
    b.SetWidth(32);
    b.SetHeight(32);
    b.MoveTo(32, 0);
    int accepted = 0;
    for (int y = -5; y < 45; ++y) {
        for (int x = -5; x < 45; ++x) {
            accepted += a.ContainsScreenPoint(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(accepted, 33 * 33);
    // The shared column belongs to both boxes; the caller's order decides.
    EXPECT_TRUE(a.ContainsScreenPoint(32, 10));
    EXPECT_TRUE(b.ContainsScreenPoint(32, 10));
    EXPECT_FALSE(a.ContainsScreenPoint(33, 10));
}

// The box keeps world coordinates and subtracts the camera when asked: left 100 with CameraX 50
// lies at screen 50, without the box having moved.
TEST_F(BoxTest, HitTestReadsTheCameraAtTheCall) {
    CBox box;
    box.SetWidth(10);
    box.SetHeight(10);
    box.MoveTo(100, 100);
    EXPECT_TRUE(box.ContainsScreenPoint(100, 100));
    g_game.CameraX = 50;
    EXPECT_FALSE(box.ContainsScreenPoint(100, 100));
    EXPECT_TRUE(box.ContainsScreenPoint(50, 100));
    EXPECT_EQ(box.GetScreenLeft(), 50);
    EXPECT_EQ(box.GetScreenRight(), 60);
    // The reverse direction adds the camera, so screen 0 is stored as world 50.
    box.MoveToScreen(0, 0);
    EXPECT_EQ(box.GetLeft(), 50);
    EXPECT_EQ(box.GetTop(), 0);
}

TEST_F(BoxTest, ResizingKeepsLeftAndTopAndMovingKeepsTheSize) {
    CBox box;
    box.MoveTo(10, 20);
    // A negative width is kept as given, not clamped. The right edge is left plus width, so after
    // the move it is -3 - 7 = -10, left of the left edge.
    box.SetWidth(-7);
    box.SetHeight(5);
    EXPECT_EQ(box.GetLeft(), 10);
    EXPECT_EQ(box.GetTop(), 20);
    box.MoveTo(-3, 4);
    EXPECT_EQ(box.GetWidth(), -7);
    EXPECT_EQ(box.GetHeight(), 5);
    EXPECT_EQ(box.GetRight(), -10);
    EXPECT_EQ(box.GetBottom(), 9);
}

// Pixels -31 to 31 all give cell 0, so a result of 0 does not prove that the pixel lies inside the
// grid; the first negative cell appears at -32.
TEST_F(BoxTest, PixelsToRowsAndColumnsTruncateTowardZero) {
    struct Case {
        int pixel;
        int cell;
    };
    constexpr Case cases[] = {{0, 0}, {31, 0}, {32, 1}, {-1, 0}, {-31, 0}, {-32, -1}, {-33, -1}, {100, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(PixelToRow(c.pixel), c.cell) << c.pixel;
        EXPECT_EQ(PixelToCol(c.pixel), c.cell) << c.pixel;
    }
}

// Screen is world minus camera: 0 - (-16) = 16 and 0 - 40 = -40. A negative camera therefore
// shifts the world right or down.
TEST_F(BoxTest, WorldAndScreenDifferByTheCamera) {
    g_game.CameraX = -16;
    g_game.CameraY = 40;
    EXPECT_EQ(WorldToScreenX(0), 16);
    EXPECT_EQ(WorldToScreenY(0), -40);
    EXPECT_EQ(ScreenToWorldX(16), 0);
    EXPECT_EQ(ScreenToWorldY(-40), 0);
}

} // namespace
