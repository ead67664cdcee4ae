// Pushed and placed blocks through the game's ticks, started as the click handler starts them:
// the slide's 12 ticks and the build's 19, where each block ends, a pushed block falling on at
// once, and the cells each reserves while it works.
#include <functional>

#include "game/effects/debris.h"
#include "game/ui/interface.h"
#include "tests/game/effects/scenario_fixture.h"

namespace {

class Blocks : public ScenarioTest {};

TEST_F(Blocks, PushedBlocksSlideOneCellAndLandOrFallOn) {
    PlayAll({
        // Both cells stay reserved for the whole slide: the one left and the one slid into.
        {"to the right",
         {"SL..", "####"},
         {{0, {".++.", "####"}}, {11, {".++.", "####"}}, {12, {"..L.", "####"}}},
         [this] { Push(0, 1, SLIDE_RIGHT); }},
        {"to the left",
         {"..LS", "####"},
         {{0, {".++.", "####"}}, {11, {".++.", "####"}}, {12, {".L..", "####"}}},
         [this] { Push(0, 2, SLIDE_LEFT); }},
        // Over a drop the block falls on in the tick its slide ends, without a still tick.
        {"over a drop",
         {"SL..", "##.#", "####"},
         {{11, {".++.", "##.#", "####"}},
          {12, {"....", "##+#", "####"}},
          {19, {"....", "##+#", "####"}},
          {20, {"....", "##L#", "####"}}},
         [this] { Push(0, 1, SLIDE_RIGHT); }},
        // The physics waits for the slide: the block over the gap starts when the slide has ended.
        {"holds the physics",
         {"LSL..", "..###", "#####"},
         {{11, {"L.++.", "..###", "#####"}},
          {12, {"...L.", "+.###", "#####"}},
          {21, {"...L.", "L.###", "#####"}}},
         [this] { Push(0, 2, SLIDE_RIGHT); }},
        // Out of the grid's first column: refused, the block stays and nothing is reserved.
        {"off the edge",
         {"LS", "##"},
         {{0, {"L.", "##"}}, {12, {"L.", "##"}}},
         [this] { EXPECT_FALSE(::Push(*world->Soldiers[0], true, -1, 0, 0)); }},
    });
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(Blocks, PlacedBlocksStandOnTheirNineteenthTick) {
    PlayAll({
        // The target cell is reserved until the block stands, which it does even where a soldier
        // has stepped in meanwhile.
        {"in an empty cell",
         {"...", "###"},
         {{0, {".+.", "###"}}, {18, {".+.", "###"}}, {19, {".#.", "###"}}},
         [this] { Build(0, 1); }},
        {"on a soldier who stepped in",
         {"S..", "###"},
         {{12, {".+.", "###"}}, {18, {".+.", "###"}}, {19, {".#.", "###"}}},
         [this] {
             Build(0, 1);
             world->Soldiers[0]->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
         }},
        // Nothing falls into the cell while it is built; the block over it then stays.
        {"holds the physics",
         {"L..", "...", "###"},
         {{18, {"L..", "+..", "###"}}, {19, {"L..", "#..", "###"}}, {40, {"L..", "#..", "###"}}},
         [this] { Build(1, 0); }},
    });
}

// A block built in the cell a boulder has just left keeps that cell reserved when the boulder
// arrives: the boulder releases only the cell it entered.
TEST_F(Blocks, ABuildKeepsItsCellWhileABoulderMovesOn) {
    const struct {
        const char* name;
        std::vector<std::string> level;
        int row, col; // the cell the boulder leaves
        std::vector<std::string> end;
    } cases[] = {
        {"roll", {".O.", ".#.", "###"}, 0, 1, {".#.", "O#.", "###"}},
        {"fall", {"O..", "...", "###"}, 0, 0, {"#..", "O..", "###"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOfRows(c.level)));
        Tick(5);
        Build(c.row, c.col);
        Tick(5); // the boulder arrives
        EXPECT_TRUE(IsCellReserved(c.row, c.col));
        Tick(40);
        EXPECT_EQ(Picture(), c.end);
    }
}

// An explosion destroys what stands in its area but not the claims of the blocks moving into it:
// the cell a block slides, falls or is built into stays reserved, and the block arrives there.
TEST_F(Blocks, AnExplosionLeavesTheCellsMovingBlocksHaveClaimed) {
    const struct {
        const char* name;
        std::vector<std::string> level;
        int explosiveRow, explosiveCol;
        int claimAfter; // ticks
        std::function<void()> claim;
        std::vector<std::string> atDamage; // after tick 22, the explosion's damage
        int endTick;
        std::vector<std::string> end;
    } cases[] = {
        {"a slide",
         {"X.LS", "####"},
         0,
         0,
         15,
         [this] { Push(0, 2, SLIDE_LEFT); },
         {".++.", ".###"},
         27,
         {".L..", ".###"}},
        {"a build",
         {"X...", "####"},
         0,
         0,
         15,
         [this] { Build(0, 1); },
         {".+..", ".###"},
         34,
         {".#..", ".###"}},
        // The slide ends over a drop on tick 16; the block then falls into the plus. The pusher
        // stands on ground of his own, which the plus takes too.
        {"a fall",
         {".LS.", ".X#.", "####"},
         1,
         1,
         4,
         [this] { Push(0, 1, SLIDE_LEFT); },
         {"....", "+...", "#.##"},
         24,
         {"....", "L...", "#.##"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world->LoadLevel(LevelOfRows(c.level)));
        g_interface.DestroyCell(c.explosiveRow, c.explosiveCol);
        Tick(c.claimAfter);
        c.claim();
        Tick(22 - c.claimAfter);
        EXPECT_EQ(Picture(), c.atDamage);
        Tick(c.endTick - 22);
        EXPECT_EQ(Picture(), c.end);
    }
}

// A pushed block keeps the picture it showed, also a loose block of the other pictures.
TEST_F(Blocks, APushedBlockKeepsItsPicture) {
    for (const char* value : {"5", "10"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(world->LoadLevel(std::string("width=3&height=2&map=0,") + value +
                                     ",5000,1,1,1&axes=0&bullets=0&rockets=0&blocks=0"));
        CTile* picture = GetCell(0, 1)->GetPicture();
        Push(0, 1, SLIDE_LEFT);
        Tick(12);
        ASSERT_EQ(Kind(0, 0), CELL_LOOSE);
        EXPECT_EQ(GetCell(0, 0)->GetPicture(), picture);
    }
}

// The placed block is hard ground that one shot or one blow destroys.
TEST_F(Blocks, APlacedBlockGivesWayToOneHit) {
    ASSERT_TRUE(Load({"...", "###"}));
    Build(0, 1);
    Tick(19);
    const CCell* placed = GetCell(0, 1);
    EXPECT_EQ(placed->GetKind(), CELL_HARD);
    EXPECT_EQ(placed->GetHits(), 1);
    EXPECT_EQ(placed->GetFlags(), FLAG_ALL);
    EXPECT_TRUE(placed->IsSolid());
    g_interface.DestroyCell(0, 1);
    EXPECT_EQ(Kind(0, 1), CELL_EMPTY);
    EXPECT_EQ(EffectsOf<CDebris>().size(), 1u);
}

} // namespace
