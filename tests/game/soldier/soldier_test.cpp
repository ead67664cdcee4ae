// The soldier's data and how it draws itself for its state, on the real window with test sheets
// whose cells are told apart by colour (and mirrored pictures by their halves).
#include <gtest/gtest.h>

#include "game/ui/interface.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/test_sheets.h"

using SoldierTest = WorldTest;

// The box has its size from construction on, and SetPosition moves it along with the soldier while
// the size stays 50 by 50.
TEST_F(SoldierTest, NewSoldierStandsRightWithAFiftyPixelBox) {
    CSoldier soldier;
    EXPECT_EQ(soldier.GetState(), SOLDIER_IDLE_RIGHT);
    EXPECT_FALSE(soldier.IsBusy());
    EXPECT_FALSE(soldier.IsSelected());
    EXPECT_FALSE(soldier.HasExited());
    EXPECT_EQ(soldier.GetBox().GetWidth(), 50);
    EXPECT_EQ(soldier.GetBox().GetHeight(), 50);
    // 19 is 32 * 1 - 13, the height SnapToGrid gives a soldier of row 1. The row is therefore 1
    // although 19 / 32 is 0: a plain division of the top edge would name the cell above.
    soldier.SetPosition(100, 19);
    EXPECT_EQ(soldier.GetBox().GetLeft(), 100);
    EXPECT_EQ(soldier.GetBox().GetTop(), 19);
    EXPECT_EQ(soldier.GetBox().GetWidth(), 50);
    EXPECT_EQ(soldier.GetColumn(), 3);
    EXPECT_EQ(soldier.GetRow(), 1);
}

// Snapping changes Y alone. The top goes from 174 to 179, so the 50 pixel box ends at 229, five
// pixels past 224, where row 7 begins.
TEST_F(SoldierTest, SnapPutsTheFeetFivePixelsIntoTheCellBelow) {
    CSoldier soldier;
    soldier.SetPosition(32 * 4 - 9, 32 * 6 - 18); // unsnapped, as a selected start soldier stands
    soldier.SnapToGrid();
    EXPECT_EQ(soldier.GetX(), 32 * 4 - 9);
    EXPECT_EQ(soldier.GetY(), 32 * 6 - 13);
    EXPECT_EQ(soldier.GetBox().GetTop(), 32 * 6 - 13);
}

TEST_F(SoldierTest, DirectionCodes) {
    // Just the signs of the offsets count, so {5, 0} is as much DIR_RIGHT as {1, 0} would be. Y
    // grows downwards, and a zero offset on both axes still yields a direction, DIR_DOWN.
    const struct {
        int dx, dy, direction;
    } cases[] = {{1, 1, DIR_DOWN_RIGHT}, {2, -1, DIR_UP_RIGHT}, {-1, 3, DIR_DOWN_LEFT},
                 {-1, -1, DIR_UP_LEFT},  {5, 0, DIR_RIGHT},     {-2, 0, DIR_LEFT},
                 {0, -1, DIR_UP},        {0, 1, DIR_DOWN},      {0, 0, DIR_DOWN}};
    for (const auto& c : cases)
        EXPECT_EQ(CSoldier::DirectionOf(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;
}

TEST_F(SoldierTest, BusySoldiersRefuseAllButDying) {
    CSoldier soldier;
    soldier.SetAction(SOLDIER_WALK_RIGHT, 3, 0);
    EXPECT_TRUE(soldier.IsBusy());
    EXPECT_EQ(soldier.GetDirection(), DIR_RIGHT);
    // The refused call changes nothing and reports nothing, so a caller has to read the state back
    // to learn whether its action was taken.
    soldier.SetAction(SOLDIER_JUMP_LEFT, -2, 0);
    EXPECT_EQ(soldier.GetState(), SOLDIER_WALK_RIGHT);
    // Dying breaks into the running walk and also replaces the direction, here from right to left
    // by the sign of dx.
    soldier.SetAction(SOLDIER_DYING, -1, 0);
    EXPECT_EQ(soldier.GetState(), SOLDIER_DYING);
    EXPECT_EQ(soldier.GetDirection(), DIR_LEFT);
}

namespace {
// The world has to exist before the sheets are loaded into it. With the camera at 0, world
// positions are window pixels, so a soldier set at 100 is read back near 100.
class SoldierDrawTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        LoadTestSheets(*world);
        g_game.CameraX = 0;
        g_game.CameraY = 0;
    }
    void TearDown() override { DestroyTestWorld(); }

    CWorld* world = nullptr;
};
} // namespace

TEST_F(SoldierDrawTest, EachStateShowsItsPicture) {
    // dx and dy are the offset to the target and choose the aim frame of a tool. Shots start at
    // cell 14: sideways adds 0, up adds 1 (15) and down adds 3 (17). Rockets start at 22, so up is
    // 23. Targets to the left use the same cells mirrored.
    const struct {
        const char* what;
        int action, dx, dy;
        bool selected, missionInfo;
        int sheet, cell; // -1: nothing drawn
        bool mirrored;
    } cases[] = {
        {"standing, selected: the marker", SOLDIER_IDLE_RIGHT, 0, 0, true, false, TS_SOLDIER3, 10, false},
        {"standing left, selected", SOLDIER_IDLE_LEFT, 0, 0, true, false, TS_SOLDIER3, 10, true},
        {"standing under the mission panel", SOLDIER_IDLE_RIGHT, 0, 0, true, true, TS_SOLDIER1, 8, false},
        {"standing, not selected", SOLDIER_IDLE_RIGHT, 0, 0, false, false, TS_SOLDIER1, 8, false},
        {"walking, selected: no marker", SOLDIER_WALK_RIGHT, 2, 0, true, false, TS_SOLDIER1, 0, false},
        {"walking left", SOLDIER_WALK_LEFT, -2, 0, false, false, TS_SOLDIER1, 0, true},
        {"climbing left", SOLDIER_CLIMB_LEFT, -1, -1, false, false, TS_SOLDIER3, 0, true},
        {"falling", SOLDIER_FALL_RIGHT, 0, 3, false, false, TS_SOLDIER1, 8, false},
        {"landing: starts on its last frame", SOLDIER_LAND_RIGHT, 0, 0, false, false, TS_SOLDIER2, 13, false},
        {"jumping left", SOLDIER_JUMP_LEFT, -2, 0, false, false, TS_SOLDIER1, 17, true},
        {"shooting down: aim frame 3", SOLDIER_SHOOT, 0, 1, false, false, TS_SOLDIER2, 17, false},
        {"shooting up", SOLDIER_SHOOT, 0, -3, false, false, TS_SOLDIER2, 15, false},
        {"shooting left", SOLDIER_SHOOT, -3, 0, false, false, TS_SOLDIER2, 14, true},
        {"shooting down-left", SOLDIER_SHOOT, -1, 1, false, false, TS_SOLDIER2, 17, true},
        {"rocket up", SOLDIER_ROCKET, 0, -1, false, false, TS_SOLDIER2, 23, false},
        {"rocket right", SOLDIER_ROCKET, 4, 0, false, false, TS_SOLDIER2, 22, false},
        {"rocket left", SOLDIER_ROCKET, -4, 0, false, false, TS_SOLDIER2, 22, true},
        {"digging down: mirrored", SOLDIER_DIG, 0, 1, false, false, TS_SOLDIER2, 0, true},
        {"digging right", SOLDIER_DIG, 1, 0, false, false, TS_SOLDIER2, 0, false},
        {"leaving", SOLDIER_EXITING, 0, 0, false, false, TS_SOLDIER2, 18, false},
        {"out", SOLDIER_OUT, 0, 0, true, false, -1, 0, false},
        {"dead", SOLDIER_DEAD, 0, 0, true, false, -1, 0, false},
        {"dying to the left", SOLDIER_DYING, -1, 0, false, false, TS_SOLDIER2, 6, true},
        {"pushing left", SOLDIER_PUSH_LEFT, -1, 0, false, false, TS_SOLDIER1, 9, true},
        {"pushing right", SOLDIER_PUSH_RIGHT, 1, 0, false, false, TS_SOLDIER1, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the picture of the case before would still be there and the cases that
        // draw nothing would fail.
        ClearField();
        // A new soldier for each case, since one left busy by the last action would refuse the
        // next.
        CSoldier soldier;
        soldier.SetPosition(100, 100);
        soldier.SetAction(c.action, c.dx, c.dy);
        soldier.SetSelected(c.selected);
        g_interface.ShowMissionInfo = c.missionInfo;
        // No update runs between SetAction and Draw, so the expected cell is the one an action
        // shows at its very start.
        soldier.Draw();
        // A point in the left half of the picture: a mirrored picture shows its right half there.
        const ScreenPixel pixel = ReadPixel(110, 125);
        if (c.sheet < 0)
            EXPECT_EQ(pixel, ScreenPixel({0, 0, 0, 255}));
        else
            EXPECT_TRUE(IsCell(pixel, c.sheet, c.cell, c.mirrored))
                << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
    // The flag is global and would outlive this test, hiding the selection marker in later ones.
    g_interface.ShowMissionInfo = false;
}

// At -51 the 50 pixel box ends at -1, outside the window; at -49 it ends at 1, so a sliver at the
// left edge must still be drawn.
TEST_F(SoldierDrawTest, OffTheLeftEdgeByItsWidthNothingIsDrawn) {
    CSoldier soldier;
    soldier.SetPosition(-51, 100);
    soldier.Draw();
    EXPECT_EQ(ReadPixel(0, 125), ScreenPixel({0, 0, 0, 255}));
    soldier.SetPosition(-49, 100);
    soldier.Draw();
    // Window column 0 is column 49 of the picture, in its right half. IsCell's mirrored flag means
    // that the right half is expected, so it is true here although the soldier faces right and is
    // not mirrored.
    EXPECT_TRUE(IsCell(ReadPixel(0, 125), TS_SOLDIER1, 8, true));
}
