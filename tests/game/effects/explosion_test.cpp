// Explosions, blasts and debris through the game's ticks: when each does its damage, which cells
// it destroys and which soldiers it kills (by the soldier's centre cell), what it sets off, and how
// long the debris it leaves holds the effect list.
#include <set>
#include <utility>

#include "game/effects/blast.h"
#include "game/effects/debris.h"
#include "game/effects/explosion.h"
#include "game/effects/tile_blast.h"
#include "tests/game/effects/effects_fixture.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

class Explosions : public EffectsTest {
protected:
    Cells EmptyCells() const {
        Cells empty;
        for (int row = 0; row < world->Rows; ++row)
            for (int col = 0; col < world->Columns; ++col)
                if (Kind(row, col) == CELL_EMPTY)
                    empty.insert({row, col});
        return empty;
    }

    Cells DebrisCells() const {
        Cells cells;
        for (CDebris* debris : EffectsOf<CDebris>())
            cells.insert({debris->GetBox().GetTop() / 32, debris->GetBox().GetLeft() / 32});
        return cells;
    }

    std::set<int> DyingSoldiers() const {
        std::set<int> dying;
        for (size_t i = 0; i < world->Soldiers.size(); ++i)
            if (world->Soldiers[i]->GetState() == SOLDIER_DYING ||
                world->Soldiers[i]->GetState() == SOLDIER_DEAD)
                dying.insert(static_cast<int>(i));
        return dying;
    }
};

struct AreaCase {
    const char* name;
    char explosive;
    int damageTick;
    Cells destroyed;
    std::set<int> killed; // squad indices
};

// Soldiers in squad order: 0 at (0, 3) on a diagonal of the centre (1, 2), 1 at (1, 0) outside the
// area though its box reaches into (1, 1), 2 at (1, 1) in the plus; an exit at the top of the plus.
TEST_F(Explosions, DamageComesOnItsUpdateAndCoversThePlusOrTheSquare) {
    const AreaCase cases[] = {
        {"explosion", 'X', 22, {{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}}, {2}},
        {"blast", 'B', 26, {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, {0, 2}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char middle[] = {'S', 'S', c.explosive, '#', '.', '\0'};
        ASSERT_TRUE(Load({"..ES.", middle, "#####"}));
        const Cells emptyBefore = EmptyCells();
        g_interface.DestroyCell(1, 2);
        Tick(c.damageTick - 1);
        EXPECT_EQ(Kind(0, 2), CELL_EXIT);
        EXPECT_TRUE(DebrisCells().empty());
        EXPECT_TRUE(DyingSoldiers().empty());
        EXPECT_FALSE(world->Effects[0]->IsFinished());
        Tick(1);
        EXPECT_TRUE(world->Effects[0]->IsFinished());
        Cells expectedEmpty = emptyBefore;
        expectedEmpty.insert(c.destroyed.begin(), c.destroyed.end());
        EXPECT_EQ(EmptyCells(), expectedEmpty);
        // Debris on every cell of the area, empty cells included.
        EXPECT_EQ(DebrisCells(), c.destroyed);
        EXPECT_EQ(EffectsOf<CDebris>().size(), c.destroyed.size());
        EXPECT_EQ(DyingSoldiers(), c.killed);
    }
}

struct EdgeCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int row, col, damageTick;
    Cells debris;
};

TEST_F(Explosions, AtTheLevelsEdgeOnlyTheCellsInsideAreTouched) {
    const EdgeCase cases[] = {
        // The large explosive in the plus is emptied, not set off.
        {"explosion in the top-left corner", {"X.", "B#"}, 0, 0, 22, {{0, 0}, {0, 1}, {1, 0}}},
        {"blast in the bottom-right corner", {"..", ".B"}, 1, 1, 26, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"explosion in a level of one cell", {"X"}, 0, 0, 22, {{0, 0}}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOf(c.rows)));
        g_interface.DestroyCell(c.row, c.col);
        Tick(c.damageTick);
        EXPECT_EQ(DebrisCells(), c.debris);
        EXPECT_EQ(world->Effects.size(), 1 + c.debris.size());
    }
}

TEST_F(Explosions, OtherExplosivesInThePlusAreEmptiedAndAChainExplosiveStartsAChain) {
    ASSERT_TRUE(Load({"..X..", ".XXCC", "#####"}));
    g_interface.DestroyCell(1, 2);
    Tick(22);
    EXPECT_EQ(EffectsOf<CExplosion>().size(), 1u);
    EXPECT_EQ(Kind(0, 2), CELL_EMPTY);
    EXPECT_EQ(Kind(1, 1), CELL_EMPTY);
    // The chain cell in the plus is emptied at once; the next one fires 5 ticks later.
    const std::vector<CTileBlast*> chain = EffectsOf<CTileBlast>();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(Kind(1, 3), CELL_EMPTY);
    EXPECT_EQ(std::make_pair(chain[1]->GetColumn(), chain[1]->GetDelay()), std::make_pair(4, 4));
    EXPECT_EQ(Kind(1, 4), CELL_CHAIN_FIRED);
    Tick(5 + 8 - 1);
    EXPECT_EQ(Kind(1, 4), CELL_CHAIN_FIRED);
    Tick(1);
    EXPECT_EQ(Kind(1, 4), CELL_EMPTY);
}

TEST_F(Explosions, DebrisSinksTwentyPixelsAndHoldsTheListFortyOneUpdates) {
    ASSERT_TRUE(Load({"P.", "##"}));
    g_interface.DestroyCell(0, 0);
    CDebris* debris = EffectsOf<CDebris>().at(0);
    Tick(10);
    EXPECT_EQ(debris->GetBox().GetTop(), 5);
    Tick(30);
    EXPECT_EQ(debris->GetBox().GetTop(), 20);
    EXPECT_EQ(debris->GetType(), EFFECT_BACKGROUND);
    EXPECT_FALSE(debris->IsFinished());
    Tick(1);
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(Explosions, TheFinishedExplosionStaysInTheListUntilItsDebrisHasFinished) {
    ASSERT_TRUE(Load({"...", ".X.", "###"}));
    g_interface.DestroyCell(1, 1);
    // The debris is made in the explosion's 22nd tick and updated in that same pass: its 41st update
    // comes 40 ticks later.
    Tick(22 + 39);
    ASSERT_EQ(world->Effects.size(), 6u);
    EXPECT_TRUE(world->Effects[0]->IsFinished());
    EXPECT_EQ(world->Effects[0]->GetType(), EFFECT_BLOCKING);
    Tick(1);
    EXPECT_TRUE(world->Effects.empty());
}

} // namespace
