// A restart clicked while two rockets fly, while the first one's explosion burns beside the second
// in flight, while the chain it set off spreads, and while the second one's explosion burns, all
// started by the player's clicks: the new level starts without any effect and nothing of the old
// one acts again (the sanitizer build runs this too).
#include "tests/game/ui/play_fixture.h"

#include <vector>

#include "game/effects/explosion.h"
#include "game/effects/rocket.h"
#include "game/effects/tile_blast.h"

namespace {

// The selected soldier at (9, 2) and an explosive at (9, 6) with a line of chain explosives behind
// it; a second soldier at (9, 0), nine rows under a wall.
const std::initializer_list<const char*> kRange = {
    "#.............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "S.*...XCCC...E", "##############",
};

enum EffectKind { ROCKET, EXPLOSION, CHAIN };

class RestartClick : public PlayTest {
public:
    // An unfinished effect of the kind is in the list.
    bool Runs(EffectKind kind) const {
        for (const auto& owned : world->Effects) {
            const CEffect* effect = owned.get();
            const bool ofKind = kind == ROCKET      ? dynamic_cast<const CRocket*>(effect) != nullptr
                                : kind == EXPLOSION ? dynamic_cast<const CExplosion*>(effect) != nullptr
                                                    : dynamic_cast<const CTileBlast*>(effect) != nullptr;
            if (ofKind && !effect->IsFinished())
                return true;
        }
        return false;
    }
};

TEST_F(RestartClick, ARestartDuringFlightsExplosionsAndAChainLeavesNoEffect) {
    // The first rocket hits on its 20th tick, its explosion empties the first chain cell on the
    // 41st, and the last chain blast empties its cell on the 60th; the second rocket, launched on
    // the 4th tick, hits the wall on the 48th.
    const struct {
        int restartAfter;
        std::vector<EffectKind> running;
    } cases[] = {
        {10, {ROCKET}},
        {30, {ROCKET, EXPLOSION}},
        {45, {ROCKET, CHAIN}},
        {58, {EXPLOSION, CHAIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restartAfter);
        Load(WithAmmo(LevelOf(kRange), 0, 0, 2, 0));
        g_interface.ToolMode = TOOL_ROCKET;
        g_interface.UpdateHud();
        ClickMarker(HUD_ROCKET_TARGET, 4, 0);
        ClickMarker(HUD_NEXT_SOLDIER);
        ClickMarker(HUD_ROCKET);
        ClickMarker(HUD_ROCKET_TARGET, 0, -9);
        session.Wait(c.restartAfter - 4);
        for (const EffectKind kind : c.running)
            ASSERT_TRUE(Runs(kind)) << kind;
        ClickMarker(HUD_RESTART);
        EXPECT_TRUE(world->Effects.empty());
        session.Wait(120);
        EXPECT_TRUE(world->Effects.empty());
        EXPECT_EQ(Kind(9, 6), CELL_EXPLOSIVE);
        for (const int col : {7, 8, 9})
            EXPECT_EQ(Kind(9, col), CELL_CHAIN);
        EXPECT_EQ(Kind(0, 0), CELL_HARD);
        EXPECT_EQ(g_interface.Rockets, 2);
    }
}

} // namespace
