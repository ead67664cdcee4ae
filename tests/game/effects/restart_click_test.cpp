// A restart clicked while a rocket flies, while its explosion burns and while the chain it set off
// spreads, all started by the player's clicks: the new level starts without any effect and nothing
// of the old one acts again (the sanitizer build runs this too).
#include "tests/game/ui/play_fixture.h"

#include <functional>

#include "game/effects/explosion.h"
#include "game/effects/rocket.h"
#include "game/effects/tile_blast.h"

namespace {

// The selected soldier at (9, 2); an explosive at (9, 6) with a line of chain explosives behind it.
const std::initializer_list<const char*> kRange = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "..*...XCCC...E", "##############",
};

class RestartClick : public PlayTest {
public:
    // An unfinished effect of the class is in the list.
    template <class T> bool Runs() const {
        for (CEffect* effect : world->Effects)
            if (dynamic_cast<T*>(effect) && !effect->IsFinished())
                return true;
        return false;
    }
};

TEST_F(RestartClick, ARestartDuringTheFlightTheExplosionOrTheChainLeavesNoEffect) {
    // The rocket hits on its 20th tick, the explosion empties the first chain cell on the 41st, and
    // the last chain blast empties its cell on the 60th.
    const struct {
        int restartAfter;
        std::function<bool(const RestartClick&)> running;
    } cases[] = {
        {10, [](const RestartClick& t) { return t.Runs<CRocket>(); }},
        {30, [](const RestartClick& t) { return t.Runs<CExplosion>(); }},
        {45, [](const RestartClick& t) { return t.Runs<CTileBlast>(); }},
        {58, [](const RestartClick& t) { return t.Runs<CTileBlast>(); }},
    };
    for (const auto& c : cases) {
        const int restartAfter = c.restartAfter;
        SCOPED_TRACE(restartAfter);
        Load(WithAmmo(LevelOf(kRange), 0, 0, 1, 0));
        g_interface.ToolMode = TOOL_ROCKET;
        g_interface.UpdateHud();
        ClickMarker(HUD_ROCKET_TARGET, 4, 0);
        session.Wait(restartAfter - 1);
        ASSERT_TRUE(c.running(*this));
        ClickMarker(HUD_RESTART);
        EXPECT_TRUE(world->Effects.empty());
        session.Wait(120);
        EXPECT_TRUE(world->Effects.empty());
        EXPECT_EQ(Kind(9, 6), CELL_EXPLOSIVE);
        for (const int col : {7, 8, 9})
            EXPECT_EQ(Kind(9, col), CELL_CHAIN);
        EXPECT_EQ(g_interface.Rockets, 1);
    }
}

} // namespace
