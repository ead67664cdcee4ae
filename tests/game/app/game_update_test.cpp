// The game object's tick and frame: the effect phase of the update step, and what a frame shows in
// the fade from black, on the real game window.
#include "game/app/game.h"
#include "game/effects/effect.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_sheets.h"

#include <gtest/gtest.h>

namespace {

// An effect that finishes after a given number of updates and counts what it receives.
class CountingEffect : public CEffect {
public:
    CountingEffect(int life, int& updates, int& destroyed)
        : life(life), updates(updates), destroyed(destroyed) {}
    ~CountingEffect() override { ++destroyed; }
    void Draw() override {}
    void Update() override {
        ++updates;
        if (updates >= life) {
            finished = true;
        }
    }

private:
    int life;
    int& updates;
    int& destroyed;
};

class GameTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
    }
    void TearDown() override { DestroyTestWorld(); }
    CWorld* world = nullptr;
};

TEST_F(GameTest, EffectsAreDestroyedTogetherOnceAllHaveFinished) {
    g_game.Mode = MODE_PLAYING;
    int earlyUpdates = 0, lateUpdates = 0, destroyed = 0;
    world->Effects.push_back(std::make_unique<CountingEffect>(1, earlyUpdates, destroyed));
    world->Effects.push_back(std::make_unique<CountingEffect>(3, lateUpdates, destroyed));
    g_game.Update();
    g_game.Update();
    // The first finished on the first tick and still receives its updates.
    EXPECT_EQ(earlyUpdates, 2);
    EXPECT_EQ(destroyed, 0);
    g_game.Update();
    EXPECT_EQ(lateUpdates, 3);
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(GameTest, TheFadeShowsTheLevelOnlyWhenItLeadsBackIntoPlay) {
    world->LoadPictures();
    world->TileGrid1.LoadPictureGridFile(WriteSheet("fade_tiles1.tga", TS_TILES1, 8, 8, 32, 32));
    world->TileGrid1.SetCellSize(32, 32);
    // One platform (sheet cell 27) at the top-left of a 1 x 1 level.
    ASSERT_TRUE(world->LoadLevel("width=1&height=1&map=2501&axes=0&bullets=0&rockets=0&blocks=0"));
    const SheetColour platform = CellColour(TS_TILES1, 27);
    for (const int after : {MODE_PLAYING, MODE_MISSION_FAILED}) {
        g_game.Mode = MODE_FADE_IN;
        g_game.ModeAfterFade = after;
        g_game.FadeLevel = 0.5f;
        g_game.Render();
        const ScreenPixel pixel = ReadPixel(20, 20);
        if (after == MODE_PLAYING) {
            EXPECT_NEAR(pixel.r, platform.r * 0.5 + 1, 3);
        } else {
            EXPECT_LE(pixel.r, 3);
        }
    }
}

} // namespace
