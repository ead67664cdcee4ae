// The camera's clamp to the level, its easing towards the target, and the fade from black, driven
// through the game object's own update step.
#include "game/app/game.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeTestWorld();
        g_game.Mode = MODE_PLAYING;
    }
    void TearDown() override { DestroyTestWorld(); }
    void SetLevelSize(int columns, int rows) {
        world->Columns = columns;
        world->Rows = rows;
    }
    CWorld* world = nullptr;
};

// 14 columns leave no sideways room, as 14 * 32 - 464 is -16, the lower bound. Downwards the
// clamp's formula would allow -15 for 11 rows, so the -16 expected here shows that a level fitting
// both ways skips the clamp.
TEST_F(CameraTest, ASmallLevelNeverMovesTheCamera) {
    SetLevelSize(14, 11);
    g_game.SetCameraTarget(200, 200);
    EXPECT_EQ(g_game.TargetX, -16);
    EXPECT_EQ(g_game.TargetY, -16);
    g_game.CameraX = 5; // wherever something put it, SetCamera snaps it back to the target
    g_game.SetCamera(300, 300);
    EXPECT_EQ(g_game.CameraX, -16);
    EXPECT_EQ(g_game.CameraY, -16);
}

TEST_F(CameraTest, TheTargetIsClampedToTheLevel) {
    struct Case {
        int columns, rows, x, y, targetX, targetY;
    };
    // x may run from -16 to columns * 32 - 464, y from -16 to rows * 32 - 367: 20 rows give 640 -
    // 367 = 273.
    constexpr Case cases[] = {
        {15, 11, 1000, 1000, 16, -15}, // 15 * 32 - 464 and 11 * 32 - 415 + 32 + 16
        {15, 11, -1000, -1000, -16, -16},
        {15, 20, 0, 1000, 0, 273}, // one and a half tiles past the bottom edge
        {14, 12, 1000, 0, -16, 0}, // narrower than the field: the lower bound wins
        {50, 20, 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SetLevelSize(c.columns, c.rows);
        g_game.SetCameraTarget(c.x, c.y);
        EXPECT_EQ(g_game.TargetX, c.targetX) << c.columns << "x" << c.rows;
        EXPECT_EQ(g_game.TargetY, c.targetY) << c.columns << "x" << c.rows;
    }
    SetLevelSize(15, 20);
    // SetCamera moves camera and target together at once, within the same bounds, with no easing.
    g_game.SetCamera(1000, 50);
    EXPECT_EQ(g_game.CameraX, 16);
    EXPECT_EQ(g_game.CameraY, 50);
    EXPECT_EQ(g_game.TargetX, 16);
}

// Runs updates until the camera's x reaches the target and returns the signed step of each tick.
// The cap of 100 ends the loop if it never arrives.
std::vector<int> StepsUntilStill(int start, int target) {
    g_game.CameraX = start;
    g_game.TargetX = target;
    std::vector<int> steps;
    for (int tick = 0; tick < 100 && g_game.CameraX != target; ++tick) {
        const int before = g_game.CameraX;
        g_game.Update();
        steps.push_back(g_game.CameraX - before);
    }
    return steps;
}

TEST_F(CameraTest, EasingCoversTheDistanceInShrinkingSteps) {
    SetLevelSize(50, 20);
    // Each step is a fifth of the remaining distance rounded down, but at least 1, and the last 2
    // pixels go at once: 100 gives 20, the remaining 80 gives 16, then 64 gives 12. The steps add
    // up to 100.
    const std::vector<int> expected = {20, 16, 12, 10, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2};
    EXPECT_EQ(StepsUntilStill(0, 100), expected);
    EXPECT_EQ(StepsUntilStill(0, 3), (std::vector<int>{1, 2}));
    // Moving left must take as many ticks as moving right, so rounding may not favour a direction.
    EXPECT_EQ(StepsUntilStill(100, 0).size(), expected.size());
}

// SDL's own keyboard state stands for a held key: no event can hold a key down.
void HoldKey(SDL_Scancode key, bool held) {
    // SDL returns a pointer to its live key array, so a value written here is what the next poll
    // sees.
    const_cast<Uint8*>(SDL_GetKeyboardState(nullptr))[key] = held ? 1 : 0;
}

TEST_F(CameraTest, EachArrowKeyMovesTheTargetAQuarterCellItsWay) {
    struct Case {
        const char* key;
        SDL_Scancode scancode;
        int dx, dy;
    };
    constexpr Case cases[] = {
        {"Left", SDL_SCANCODE_LEFT, -8, 0},
        {"Right", SDL_SCANCODE_RIGHT, 8, 0},
        {"Up", SDL_SCANCODE_UP, 0, -8},
        {"Down", SDL_SCANCODE_DOWN, 0, 8},
    };
    // Large enough that 200 plus or minus 8 stays clear of the clamp on both axes.
    SetLevelSize(50, 50);
    for (const Case& c : cases) {
        g_game.CameraX = g_game.TargetX = 200;
        g_game.CameraY = g_game.TargetY = 200;
        HoldKey(c.scancode, true);
        g_game.Update();
        // Released before the checks, or the key would still count in the next case.
        HoldKey(c.scancode, false);
        EXPECT_EQ(g_game.TargetX, 200 + c.dx) << c.key;
        EXPECT_EQ(g_game.TargetY, 200 + c.dy) << c.key;
    }
}

TEST_F(CameraTest, AFadeLasts33TicksAndFreezesTheLevel) {
    SetLevelSize(50, 20);
    // The target differs from the camera's -16, so an update that did not freeze the level would
    // move the camera and fail the last check.
    g_game.TargetX = 100;
    g_game.StartFadeIn();
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    // The mode in force when the fade starts is kept here and comes back when it ends.
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
    int ticks = 0;
    while (g_game.Mode == MODE_FADE_IN && ticks < 100) {
        g_game.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 33);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_NONE);
    EXPECT_EQ(g_game.CameraX, -16); // nothing of the level moved during the fade
}

} // namespace
