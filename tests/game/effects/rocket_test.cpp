// The rocket through the game's ticks: five ticks a cell, the hit on the first solid cell or the
// first cell outside the grid, the explosion centred there, and directions that cannot fly. A
// restart during the flight: restart_click_test.cpp.
#include <utility>

#include "game/effects/explosion.h"
#include "game/effects/rocket.h"
#include "game/world/sound_slots.h"
#include "tests/game/effects/effects_fixture.h"

namespace {

class Rockets : public EffectsTest {
protected:
    // As the launch does: from the top-left corner of the soldier's cell.
    CRocket* Launch(int row, int col, int direction) {
        auto owned = std::make_unique<CRocket>();
        CRocket* rocket = owned.get();
        rocket->SetDirection(direction);
        rocket->SetPosition(col * 32, row * 32);
        world->AddEffect(std::move(owned));
        return rocket;
    }

    // The centre cell of the only explosion, or (-99, -99) when there is none.
    std::pair<int, int> ExplosionCentre() const {
        const std::vector<CExplosion*> explosions = EffectsOf<CExplosion>();
        if (explosions.size() != 1)
            return {-99, -99};
        return {explosions[0]->GetBox().GetTop() / 32 + 1, explosions[0]->GetBox().GetLeft() / 32 + 1};
    }
};

struct FlightCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int row, col, direction;
    int hitTick;
    std::pair<int, int> hitCell;
};

TEST_F(Rockets, FliesFiveTicksACellAndExplodesOnTheFirstSolidCellOrOutsideTheGrid) {
    const FlightCase cases[] = {
        {"solid neighbour", {"S#", "##"}, 0, 0, DIR_RIGHT, 5, {0, 1}},
        // Soldiers and the exit are no obstacle.
        {"over a row of open cells", {"S.SE.#", "######"}, 0, 0, DIR_RIGHT, 25, {0, 5}},
        {"to the left", {"#..S", "####"}, 0, 3, DIR_LEFT, 15, {0, 0}},
        {"up", {"#.", "..", "S.", "##"}, 2, 0, DIR_UP, 10, {0, 0}},
        {"out past the last column", {"S..", "###"}, 0, 0, DIR_RIGHT, 15, {0, 3}},
        // Pixels left of and above the grid truncate to column and row 0 for one more cell.
        {"out past column 0", {".S", "##"}, 0, 1, DIR_LEFT, 15, {0, -1}},
        {"out past row 0", {".", "S", "#"}, 1, 0, DIR_UP, 15, {-1, 0}},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOf(c.rows)));
        CRocket* rocket = Launch(c.row, c.col, c.direction);
        // Four ticks of 8 pixels, then one at the new cell.
        Tick(4);
        const int dx = c.direction == DIR_RIGHT ? 32 : c.direction == DIR_LEFT ? -32 : 0;
        const int dy = c.direction == DIR_UP ? -32 : 0;
        EXPECT_EQ(rocket->GetBox().GetLeft(), c.col * 32 + dx);
        EXPECT_EQ(rocket->GetBox().GetTop(), c.row * 32 + dy);
        Tick(c.hitTick - 5);
        EXPECT_FALSE(rocket->IsFinished());
        EXPECT_TRUE(EffectsOf<CExplosion>().empty());
        Tick(1);
        EXPECT_TRUE(rocket->IsFinished());
        EXPECT_EQ(ExplosionCentre(), c.hitCell);
        // The explosion had its first update in the rocket's pass and destroys the hit cell 21 later.
        Tick(20);
        EXPECT_NE(Kind(c.hitCell.first, c.hitCell.second), CELL_EMPTY);
        Tick(1);
        EXPECT_TRUE(Kind(c.hitCell.first, c.hitCell.second) == CELL_EMPTY ||
                    Kind(c.hitCell.first, c.hitCell.second) == -1);
    }
}

TEST_F(Rockets, ARocketThatCannotFlyExplodesWhereItIsOnItsFirstUpdate) {
    for (const int direction : {DIR_UP_LEFT, DIR_UP_RIGHT, DIR_DOWN, DIR_DOWN_RIGHT, DIR_DOWN_LEFT}) {
        SCOPED_TRACE(direction);
        // Launched from a cell of its own, so that its explosion kills no one and the level goes on.
        ASSERT_TRUE(Load({"....", "S...", "####"}));
        CRocket* rocket = Launch(1, 2, direction);
        Tick(1);
        EXPECT_TRUE(rocket->IsFinished());
        EXPECT_EQ(ExplosionCentre(), std::make_pair(1, 2));
        // The list empties once the explosion and its debris are done: nothing holds the game.
        Tick(21 + 40);
        EXPECT_TRUE(world->Effects.empty());
    }
}

TEST_F(Rockets, TheFirstHitStopsTheFlightSoundAndARocketStillFlyingStartsItAgain) {
    ASSERT_TRUE(Load({"S#...", "S....", "#####"}));
    EXPECT_FALSE(IsSoundPlaying(SND_ROCKET));
    Launch(1, 0, DIR_RIGHT); // flies on
    Launch(0, 0, DIR_RIGHT); // hits on its fifth update, after the other one's
    Tick(4);
    EXPECT_TRUE(IsSoundPlaying(SND_ROCKET));
    Tick(1);
    EXPECT_FALSE(IsSoundPlaying(SND_ROCKET));
    Tick(1);
    EXPECT_TRUE(IsSoundPlaying(SND_ROCKET));
}

} // namespace
