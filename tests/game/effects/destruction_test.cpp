// Destroying a cell by its kind, the chain reaction's spreading and delays, and the chain blast
// that empties a fired chain cell, played through the game's ticks.
#include <map>
#include <utility>

#include "game/effects/blast.h"
#include "game/effects/debris.h"
#include "game/effects/destruction.h"
#include "game/effects/explosion.h"
#include "game/effects/tile_blast.h"
#include "tests/game/effects/effects_fixture.h"

namespace {

using Destruction = EffectsTest;

struct DestroyCase {
    char cell;
    int kindAfter; // the cell right after the call
    int explosions;
    int blasts;
    int debris;
    int chainBlasts;
};

TEST_F(Destruction, DestroyCellChoosesByTheCellsKind) {
    const DestroyCase cases[] = {
        {'P', CELL_EMPTY, 0, 0, 1, 0},       {'L', CELL_EMPTY, 0, 0, 1, 0},
        {'=', CELL_EMPTY, 0, 0, 1, 0},       {'O', CELL_EMPTY, 0, 0, 1, 0},
        {'#', CELL_EMPTY, 0, 0, 1, 0},       {'X', CELL_EMPTY, 1, 0, 0, 0},
        {'F', CELL_EMPTY, 1, 0, 0, 0},       {'B', CELL_EMPTY, 0, 1, 0, 0},
        {'C', CELL_CHAIN_FIRED, 0, 0, 0, 1}, // nothing is emptied at once
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.cell);
        const char middle[] = {'.', c.cell, '.', '\0'};
        ASSERT_TRUE(Load({"...", middle, "###"}));
        g_interface.DestroyCell(1, 1);
        EXPECT_EQ(Kind(1, 1), c.kindAfter);
        EXPECT_EQ(EffectsOf<CExplosion>().size(), c.explosions);
        EXPECT_EQ(EffectsOf<CBlast>().size(), c.blasts);
        EXPECT_EQ(EffectsOf<CDebris>().size(), c.debris);
        EXPECT_EQ(EffectsOf<CTileBlast>().size(), c.chainBlasts);
        EXPECT_EQ(world->Effects.size(), 1u);
        // An explosion's and a blast's area is centred on the cell, debris lies on it.
        for (CAreaEffect* area : EffectsOf<CAreaEffect>())
            EXPECT_EQ(std::make_pair(area->GetBox().GetLeft(), area->GetBox().GetTop()),
                      std::make_pair(0, 0));
        for (CDebris* debris : EffectsOf<CDebris>())
            EXPECT_EQ(std::make_pair(debris->GetBox().GetLeft(), debris->GetBox().GetTop()),
                      std::make_pair(32, 32));
    }
}

TEST_F(Destruction, DestroyCellOutsideTheGridDoesNothing) {
    ASSERT_TRUE(Load({"X.", "##"}));
    for (const auto& position :
         {std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(2, 0), std::make_pair(0, 2)}) {
        g_interface.DestroyCell(position.first, position.second);
        ChainReaction(position.first, position.second, 0);
    }
    EXPECT_TRUE(world->Effects.empty());
    EXPECT_EQ(Kind(0, 0), CELL_EXPLOSIVE);
}

struct ChainCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int row, col; // the cell destroyed
    std::map<std::pair<int, int>, int> delays;
};

TEST_F(Destruction, ChainDelaysFollowTheDepthFirstPathBelowAboveLeftRight) {
    const ChainCase cases[] = {
        {"line of three, destroyed in its middle",
         {"CCC", "###"},
         0,
         1,
         {{{0, 1}, 0}, {{0, 0}, 5}, {{0, 2}, 5}}},
        // The top-right cell is reached last, by the long way round: 15, not 5.
        {"two by two square, destroyed top-left",
         {"CC.", "CC.", "###"},
         0,
         0,
         {{{0, 0}, 0}, {{1, 0}, 5}, {{1, 1}, 10}, {{0, 1}, 15}}},
        // Down first, so a ring is walked the long way round to the neighbour on the right.
        {"ring around hard ground, destroyed top-left",
         {"CCC", "C#C", "CCC", "###"},
         0,
         0,
         {{{0, 0}, 0},
          {{1, 0}, 5},
          {{2, 0}, 10},
          {{2, 1}, 15},
          {{2, 2}, 20},
          {{1, 2}, 25},
          {{0, 2}, 30},
          {{0, 1}, 35}}},
        {"not a chain cell", {".X.", "###"}, 0, 1, {}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOf(c.rows)));
        ChainReaction(c.row, c.col, 0);
        std::map<std::pair<int, int>, int> delays;
        for (CTileBlast* blast : EffectsOf<CTileBlast>()) {
            delays[{blast->GetRow(), blast->GetColumn()}] = blast->GetDelay();
            // Half a cell up and left of its cell.
            EXPECT_EQ(blast->GetBox().GetLeft(), blast->GetColumn() * 32 - 16);
            EXPECT_EQ(blast->GetBox().GetTop(), blast->GetRow() * 32 - 16);
            EXPECT_EQ(Kind(blast->GetRow(), blast->GetColumn()), CELL_CHAIN_FIRED);
        }
        EXPECT_EQ(delays, c.delays);
        EXPECT_EQ(world->Effects.size(), c.delays.size());
    }
}

TEST_F(Destruction, ChainBlastEmptiesItsCellNineUpdatesAfterItsDelayAndEndsAfterTwentySix) {
    ASSERT_TRUE(Load({"CCC", "###"}));
    g_interface.DestroyCell(0, 0);
    // Delays 0, 5 and 10 along the line.
    Tick(8);
    EXPECT_EQ(Kind(0, 0), CELL_CHAIN_FIRED);
    Tick(1);
    EXPECT_EQ(Kind(0, 0), CELL_EMPTY);
    EXPECT_EQ(Kind(0, 2), CELL_CHAIN_FIRED);
    Tick(9);
    EXPECT_EQ(Kind(0, 2), CELL_CHAIN_FIRED);
    Tick(1);
    EXPECT_EQ(Kind(0, 2), CELL_EMPTY);
    // The last blast finishes on its 26th update after its delay of 10, and the list goes with it.
    Tick(16);
    EXPECT_EQ(world->Effects.size(), 3u);
    EXPECT_FALSE(EffectsOf<CTileBlast>().back()->IsFinished());
    Tick(1);
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(Destruction, ChainBlastLeavesABlockThatFellIntoItsGap) {
    // The chain's last cell (2, 7) waits 35 ticks; the explosion beside it empties it on tick 22,
    // and the block above falls into the gap long before the chain blast's emptying on tick 44.
    ASSERT_TRUE(Load({"##########", ".......L..", "CCCCCCCCX.", "##########"}));
    g_interface.DestroyCell(2, 0);
    g_interface.DestroyCell(2, 8);
    Tick(22);
    EXPECT_EQ(Kind(2, 7), CELL_EMPTY);
    Tick(22);
    EXPECT_EQ(Kind(2, 7), CELL_LOOSE);
    Tick(40);
    EXPECT_EQ(Kind(2, 7), CELL_LOOSE);
    EXPECT_TRUE(world->Effects.empty());
}

} // namespace
