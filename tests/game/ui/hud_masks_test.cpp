// The flag masks of the HUD's rules, on neighbours that carry some flags and not others: a platform
// or an exit carries but stops nothing sideways or upwards, where hard ground has every flag and so
// cannot tell one mask from another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

namespace {
class HudMaskTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        world->BuildPictureTable();
    }
    void TearDown() override { DestroyTestWorld(); }

    // Whether a marker of the id stands on the cell after the HUD is built for the level.
    bool Has(const std::vector<std::string>& rows, int tool, int id, int row, int col) {
        EXPECT_TRUE(world->LoadLevel(LevelOf(rows)));
        g_interface.ToolMode = tool;
        g_interface.UpdateHud();
        for (const auto& marker : g_interface.Markers) {
            if (marker->GetId() == id && marker->GetTop() / 32 == row && marker->GetLeft() / 32 == col)
                return true;
        }
        return false;
    }

    CWorld* world = nullptr;
};
} // namespace

TEST_F(HudMaskTest, EachRuleTestsTheFlagsItNames) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        int tool, id, row, col;
        bool marker;
    } cases[] = {
        // A push needs the cell behind the block free of every flag: a platform there refuses it.
        {"push towards empty space", {"SL..", "####"}, TOOL_MOVE, HUD_PUSH_RIGHT, 0, 1, true},
        {"push towards a platform", {"SLP.", "####"}, TOOL_MOVE, HUD_PUSH_RIGHT, 0, 1, false},
        {"push towards an exit", {"SLE.", "####"}, TOOL_MOVE, HUD_PUSH_RIGHT, 0, 1, false},
        {"push left towards empty space", {"..LS", "####"}, TOOL_MOVE, HUD_PUSH_LEFT, 0, 2, true},
        {"push left towards a platform", {".PLS", "####"}, TOOL_MOVE, HUD_PUSH_LEFT, 0, 2, false},
        // A diagonal ray going up is stopped by what stops upward movement, one going down by what
        // carries: a platform above leaves the corner open, a platform below closes it.
        {"up-right past a platform above",
         {"....", ".P=.", ".S#.", "####"},
         TOOL_GUN,
         HUD_GUN_TARGET,
         1,
         2,
         true},
        {"down-right past a platform below",
         {"....", ".S#.", ".P=.", "####"},
         TOOL_GUN,
         HUD_GUN_TARGET,
         2,
         2,
         false},
        {"up-left past a platform above",
         {"....", ".=P.", ".#S.", "####"},
         TOOL_GUN,
         HUD_GUN_TARGET,
         1,
         1,
         true},
        {"down-left past a platform below",
         {"....", ".#S.", ".=P.", "####"},
         TOOL_GUN,
         HUD_GUN_TARGET,
         2,
         1,
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Has(c.rows, c.tool, c.id, c.row, c.col), c.marker) << c.what;
}
