// The world's release takes every pointer into it away from the interface first: the selected
// soldier, the markers, the HUD icons and the pointer, which stand on the world's second tile sheet.
#include "game/app/game_state.h"

#include <gtest/gtest.h>

#include <boost/weak_ptr.hpp>

#include "game/app/game.h"
#include "game/app/headless.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

namespace {

class WorldRelease : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        HeadlessOptions options;
        options.window = false; // the fixture's window; the game's own pictures
        ASSERT_TRUE(SetUpHeadless(options));
    }
    void TearDown() override { ShutDownHeadless(); }
};

TEST_F(WorldRelease, LeavesTheInterfaceNothingOfTheWorldThatWent) {
    ASSERT_TRUE(g_world->LoadLevel(LevelOf({"S...", "####"})));
    g_interface.UpdateHud();
    ASSERT_FALSE(g_interface.Markers.empty());
    ASSERT_EQ(g_interface.Pointer.GetGrid(), &g_world->TileGrid2);
    const boost::weak_ptr<CSoldier> soldier = g_interface.SelectedSoldier;

    ReleaseWorld();
    EXPECT_EQ(g_world, nullptr);
    EXPECT_TRUE(soldier.expired());
    EXPECT_TRUE(g_interface.Markers.empty());
    EXPECT_TRUE(g_interface.HudIcons.empty());
    EXPECT_EQ(g_interface.Pointer.GetGrid(), nullptr);
    // A frame of play draws the HUD and the pointer: neither reaches into the freed sheets (the
    // sanitizer build sees any read of them).
    g_game.Mode = MODE_PLAYING;
    g_game.DrawFrame();
}

} // namespace
