// A tool with nothing left is never the tool mode: the level that opens with a tool mode kept from
// the level before, and the last use of a tool, both leave the player with the movement markers.
// Played as the player plays, through the replay's solution commands.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/ui/play_fixture.h"
#include "tools/replay/solution.h"

namespace {

class ToolModeTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        ReplaySession::Options options;
        options.window = false;
        // The game's fonts: the level list's buttons are as wide as their names.
        ASSERT_TRUE(ReplaySession::Open(options));
    }
    void TearDown() override { ReplaySession::Close(); }

    void Play(const std::string& text) {
        std::vector<SolutionCommand> commands;
        std::string error;
        ASSERT_TRUE(ParseSolution("t.txt", text, commands, error)) << error;
        const SolutionResult result = PlaySolution(session, "t.txt", commands);
        ASSERT_TRUE(result.error.empty()) << result.error;
    }

    // The walk markers are offered and drawn, the rocket targets are not.
    void ExpectMovementMarkers() const {
        const std::vector<Offer> offers = session.Offers();
        const auto shown = [&](int id) {
            return std::any_of(offers.begin(), offers.end(), [id](const Offer& o) {
                return o.id == id && o.kind == OFFER_MARKER && o.shown;
            });
        };
        EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
        EXPECT_TRUE(shown(HUD_WALK_LEFT) || shown(HUD_WALK_RIGHT));
        EXPECT_FALSE(shown(HUD_ROCKET_TARGET) || shown(HUD_GUN_TARGET) || shown(HUD_SELF));
    }

    ReplaySession session;
};

TEST_F(ToolModeTest, ALevelOpenedWithAToolItHasNoneOfOpensInMovement) {
    ASSERT_TRUE(session.StartLevel(11));
    session.Settle();
    g_interface.PanelY = 157; // where the main menu's panel came to rest before the game began
    // The rocket chosen, then Escape, "level" in the main menu, and the second level of the list.
    Play("tool rocket\nkey Escape\nclick 240 206\nclick 50 48\n");
    ASSERT_EQ(g_game.Mode, MODE_PLAYING);
    ASSERT_EQ(g_world->LevelIndex, 1);
    EXPECT_EQ(g_interface.Rockets, 0);
    session.ClosePanel();
    ExpectMovementMarkers();
}

TEST_F(ToolModeTest, TheLastBulletPutsTheGunAway) {
    const std::string level = LevelOf({"..............", "..............", "..............", "..............",
                                       "..............", "..............", "..............", "..............",
                                       "..............", "..*=.........E", "##############"});
    ASSERT_TRUE(session.StartLevelText(WithAmmo(level, 0, 1, 0, 0)));
    session.Settle();
    Play("select 1\nshoot 1 0\n");
    EXPECT_EQ(g_interface.Bullets, 0);
    ExpectMovementMarkers();
    // In movement "restart" acts again.
    const CWorld* world = g_world.get();
    const auto soldier = g_world->Soldiers[0];
    Play("restart\n");
    EXPECT_EQ(g_world.get(), world);
    EXPECT_NE(g_world->Soldiers[0], soldier) << "the level was not restarted";
}

} // namespace
