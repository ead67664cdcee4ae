// Falling explosives, falling blocks and boulders through the game's ticks: one cell per eight or
// nine ticks, where each comes to rest, what a landing sets off and whom it kills, the boulder's
// choice of way, and a restart in the middle of a fall.
#include "engine/audio.h"
#include "game/effects/boulder.h"
#include "game/effects/falling_block.h"
#include "game/effects/falling_explosive.h"
#include "game/ui/interface.h"
#include "game/ui/tool_uses.h"
#include "game/world/sound_slots.h"
#include "tests/game/effects/scenario_fixture.h"

namespace {

class Falls : public ScenarioTest {};

TEST_F(Falls, EachFallTakesItsTicksPerCellAndComesToRest) {
    PlayAll({
        // Started in tick 1, first moved in tick 2: eight ticks moving and one still, per cell.
        {"loose block",
         {"L.", "..", "..", "##"},
         {{1, {"..", "+.", "..", "##"}},
          {9, {"..", "+.", "..", "##"}},
          {10, {"..", "..", "+.", "##"}},
          {18, {"..", "..", "+.", "##"}},
          {19, {"..", "..", "L.", "##"}},
          {60, {"..", "..", "L.", "##"}}}},
        // Its first update comes at its start, and the next cell begins in the tick of the arrival.
        {"falling explosive",
         {"F.", "..", "..", "##"},
         {{1, {"..", "+.", "..", "##"}},
          {8, {"..", "+.", "..", "##"}},
          {9, {"..", "..", "+.", "##"}},
          {16, {"..", "..", "+.", "##"}},
          {17, {"..", "..", "F.", "##"}},
          {37, {"..", "..", "F.", "##"}},
          // Landed on solid ground: the explosion centred on it takes it and the ground below.
          {38, {"..", "..", "..", ".#"}}}},
        {"boulder",
         {"O.", "..", "..", "##"},
         {{1, {"..", "+.", "..", "##"}},
          {9, {"..", "+.", "..", "##"}},
          {10, {"..", "..", "+.", "##"}},
          {18, {"..", "..", "+.", "##"}},
          {19, {"..", "..", "O.", "##"}},
          {60, {"..", "..", "O.", "##"}}}},
        {"falling explosive over an exit stays an explosive",
         {"F", ".", "E", "#"},
         {{9, {".", "F", "E", "#"}}, {60, {".", "F", "E", "#"}}}},
        {"falling explosive into the bottom row stays an explosive",
         {"F", "."},
         {{9, {".", "F"}}, {60, {".", "F"}}}},
        // Nothing moves in the bottom row, and a block, a boulder or a falling explosive waits over a
        // soldier.
        {"at rest", {"L#O#F", "S.S.S", "#####", "LOF##"}, {{60, {"L#O#F", ".....", "#####", "LOF##"}}}},
    });
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(Falls, BoulderRollsLeftBeforeRightAndThenFalls) {
    PlayAll({
        // The physics finds the right side open first; the boulder itself takes the left.
        {"both sides open",
         {".O.", ".#.", "###"},
         {{1, {"+..", ".#.", "###"}}, {10, {"...", "+#.", "###"}}, {19, {"...", "O#.", "###"}}}},
        {"right side open", {".O.", "##.", "###"}, {{1, {"..+", "##.", "###"}}, {19, {"...", "##O", "###"}}}},
        {"left side open", {".O.", ".##", "###"}, {{1, {"+..", ".##", "###"}}, {19, {"...", "O##", "###"}}}},
        {"last column", {".O", ".#", "##"}, {{19, {"..", "O#", "##"}}}},
        {"first column", {"O.", "#.", "##"}, {{19, {"..", "#O", "##"}}}},
        {"flat ground", {".O.", "###"}, {{30, {".O.", "###"}}}},
    });
}

TEST_F(Falls, LandingsSetOffExplosivesAndKillTheSoldierUnderThem) {
    PlayAll({
        // A block landing on an explosive or a falling explosive: an explosion centred on it,
        // whose plus takes the block too, 22 updates later.
        {"block on explosive",
         {".L.", "...", "#X#", "###"},
         {{10, {"...", ".L.", "#X#", "###"}},
          {30, {"...", ".L.", "#X#", "###"}},
          {31, {"...", "...", "...", "#.#"}}}},
        {"block on falling explosive",
         {".L.", "...", "#F#", "###"},
         {{30, {"...", ".L.", "#F#", "###"}}, {31, {"...", "...", "...", "#.#"}}}},
        // On a large explosive: a blast over the 3 x 3 square, 26 updates later.
        {"block on large explosive",
         {".L.", "...", "#B#", "###"},
         {{34, {"...", ".L.", "#B#", "###"}}, {35, {"...", "...", "...", "..."}}}},
        {"block on soft ground", {".L.", "...", "#=#", "###"}, {{60, {"...", ".L.", "#=#", "###"}}}},
        {"boulder on falling explosive",
         {".O.", "...", "#F#", "###"},
         {{30, {"...", ".O.", "#F#", "###"}}, {31, {"...", "...", "...", "#.#"}}}},
        {"boulder on explosive", {".O.", "...", "#X#", "###"}, {{60, {"...", ".O.", "#X#", "###"}}}},
        // A falling explosive landing on a soldier explodes over him; he is inside its plus.
        {"falling explosive onto a soldier",
         {"F#S#S", ".####", "S####", "#####"},
         {{9, {".#.#.", "F####", ".####", "#####"}},
          {29, {".#.#.", "F####", ".####", "#####"}},
          {30, {".#.#.", "..###", ".####", "#####"}, {2}}}},
        // The block kills the soldier under it at once; the dying soldier no longer holds it up.
        {"block onto a soldier",
         {"L#S#S", ".####", "S####", "#####"},
         {{9, {".#.#.", "+####", ".####", "#####"}},
          {10, {".#.#.", ".####", "+####", "#####"}, {2}},
          {19, {".#.#.", ".####", "L####", "#####"}, {2}}}},
        {"boulder falling onto a soldier",
         {"O#S#S", ".####", ".####", "S####", "#####"},
         {{18, {".#.#.", ".####", "+####", ".####", "#####"}},
          {19, {".#.#.", ".####", ".####", "+####", "#####"}, {2}},
          {28, {".#.#.", ".####", ".####", "O####", "#####"}, {2}}}},
        // Rolls overlook soldiers: the boulder rolls off the ledge onto a soldier's head.
        {"boulder rolling onto a soldier",
         {".O#.S", "S#S##", "#####"},
         {{9, {"+.#..", ".#.##", "#####"}},
          {10, {"..#..", "+#.##", "#####"}, {1}},
          {19, {"..#..", "O#.##", "#####"}, {1}}}},
    });
}

TEST_F(Falls, TheBottomRowAndThePassOrderStartWhatCanMove) {
    PlayAll({
        // Pass 3 goes from the bottom up: each cleared cell frees the block above it.
        {"column of blocks",
         {"L", "L", "L", ".", "#"},
         {{1, {".", "+", "+", "+", "#"}}, {9, {".", "+", "+", "+", "#"}}, {10, {".", "L", "L", "L", "#"}}}},
        // Pass 1 goes from the top down: the upper explosive waits for the lower one's fall and its
        // explosion; the debris then left does not hold it.
        {"stacked falling explosives",
         {"F", "F", ".", "#"},
         {{1, {"F", ".", "+", "#"}},
          {9, {"F", ".", "F", "#"}},
          {29, {"F", ".", "F", "#"}},
          {30, {".", "+", ".", "."}},
          {53, {".", ".", ".", "+"}},
          {54, {".", ".", ".", "F"}}}},
        // Falls and rolls come before loose blocks: a block on a boulder starts with it.
        {"block on a falling boulder",
         {"L", "O", ".", "#"},
         {{1, {".", "+", "+", "#"}}, {10, {".", "L", "O", "#"}}}},
    });
}

// The landing sounds come once, with the last arrival of a fall of four cells.
TEST_F(Falls, LandingSoundsPlayOnlyOnTheLastArrival) {
    world->LoadSounds();
    if (!world->Sounds[SND_BALL]->GetBuffer(0))
        GTEST_SKIP() << "the build has no sound files";
    ASSERT_TRUE(Load({"O.L", "...", "...", "...", "...", "###"}));
    for (int tick = 1; tick < 37; ++tick) {
        Tick();
        ASSERT_FALSE(IsSoundPlaying(SND_BALL)) << tick;
        ASSERT_FALSE(IsSoundPlaying(SND_CLIMB1)) << tick;
    }
    Tick();
    EXPECT_TRUE(IsSoundPlaying(SND_BALL));
    EXPECT_TRUE(IsSoundPlaying(SND_CLIMB1));
    EXPECT_EQ(Picture()[4], "O.L");
}

// A boulder does not fall onto a soldier standing under it; it falls once the soldier has gone.
TEST_F(Falls, BoulderWaitsForTheSoldierUnderIt) {
    ASSERT_TRUE(Load({"O#S#S", "S....", "#####"}));
    Tick(30);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"O#.#.", ".....", "#####"}));
    EXPECT_TRUE(world->Effects.empty());
    PlaceSoldier(2, 1, 3);
    Tick(10);
    EXPECT_EQ(Picture(), (std::vector<std::string>{".#.#.", "O....", "#####"}));
    EXPECT_TRUE(Killed().empty());
}

// The fall test counts soldiers and the roll tests do not: a boulder over a soldier rolls aside
// through its open side, and one beside a soldier rolls into his cell.
TEST_F(Falls, ABoulderRollsPastSoldiersButNeverFallsOntoOne) {
    PlayAll({
        {"over a soldier, the left side open",
         {".O#", ".S#", "###"},
         {{1, {"+.#", "..#", "###"}}, {10, {"..#", "+.#", "###"}}, {19, {"..#", "O.#", "###"}}}},
        // The soldier digs away the ground beside the boulder and stands in the air, still digging.
        {"beside a soldier digging down",
         {"SO", "=#", ".#", "##"},
         {{1, {"+.", ".#", ".#", "##"}}, {10, {"..", "+#", ".#", "##"}}},
         [this] {
             g_interface.AddAxes(1);
             ASSERT_TRUE(Dig(*world->Soldiers[0], {1, 0, 0, 1}));
         }},
    });
}

// With two soldiers in the cell under a landing only the first in squad order is told to die.
TEST_F(Falls, OnlyTheFirstSoldierUnderALandingDies) {
    ASSERT_TRUE(Load({"L#S#S", ".####", "S####", "#####"}));
    PlaceSoldier(0, 2, 0);
    Tick(10);
    EXPECT_EQ(Killed(), (std::set<int>{0}));
}

// A corpse or a dying soldier earlier in squad order shields nobody: the search for a victim
// counts only the soldiers in play.
TEST_F(Falls, VictimsAreSoldiersInPlay) {
    ASSERT_TRUE(Load({"L#O#S#S", ".#.####", "S#S####", "#######"}));
    PlaceSoldier(0, 2, 0);
    world->Soldiers[0]->SetAction(SOLDIER_DEAD, 0, 0);
    PlaceSoldier(1, 2, 2);
    world->Soldiers[1]->SetAction(SOLDIER_DYING, 1, 0);
    Tick(9);
    EXPECT_EQ(world->Soldiers[2]->GetState(), SOLDIER_IDLE_RIGHT);
    Tick(1);
    EXPECT_EQ(world->Soldiers[2]->GetState(), SOLDIER_DYING); // under the block
    EXPECT_EQ(world->Soldiers[3]->GetState(), SOLDIER_DYING); // under the boulder
}

// A falling explosive coming down onto an exit where a soldier lies dead stays an explosive: the
// corpse sets nothing off, and the exit stands.
TEST_F(Falls, ACorpseSetsOffNoFallingExplosive) {
    ASSERT_TRUE(Load({"F.S.S", "..#.#", "E..S.", "#####"}));
    PlaceSoldier(0, 2, 0);
    world->Soldiers[0]->SetAction(SOLDIER_DEAD, 0, 0);
    Tick(60);
    EXPECT_EQ(Picture(), (std::vector<std::string>{".....", "F.#.#", "E....", "#####"}));
    EXPECT_TRUE(world->Effects.empty());
}

// A soldier that has left stays, unseen, in its exit; a falling explosive coming down onto that exit
// stays an explosive there: the exit stands, the soldier stays out and alive, the play goes on.
TEST_F(Falls, ASoldierThatHasLeftSetsOffNoFallingExplosive) {
    ASSERT_TRUE(Load({".F....", "......", "......", "......", "......", "......", "SE.S.S", "######"}));
    world->Soldiers[0]->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    Tick(38);
    // Out before the explosive, falling one cell per eight ticks, comes down over the exit in tick 41.
    ASSERT_TRUE(world->Soldiers[0]->HasExited());
    ASSERT_NE(Kind(5, 1), CELL_FALLING_EXPLOSIVE);
    Tick(33);
    EXPECT_EQ(Picture()[5], ".F....");
    EXPECT_EQ(Kind(6, 1), CELL_EXIT);
    EXPECT_EQ(world->Soldiers[0]->GetState(), SOLDIER_OUT);
    EXPECT_TRUE(world->Effects.empty());
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
}

// A restart in the middle of a fall and a roll destroys both effects before the level's cells are
// read again; the new level then plays from its start (run under the sanitizers for stale pointers).
TEST_F(Falls, ARestartDuringAFallPlaysTheLevelFromItsStart) {
    ASSERT_TRUE(Load({".O.L", ".#..", "####"}));
    Tick(5);
    ASSERT_EQ(EffectsOf<CBoulder>().size(), 1u);
    ASSERT_EQ(EffectsOf<CFallingBlock>().size(), 1u);
    ASSERT_TRUE(world->LoadLevel(text));
    EXPECT_TRUE(world->Effects.empty());
    EXPECT_EQ(Picture(), (std::vector<std::string>{".O.L", ".#..", "####"}));
    Tick(19);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"....", "O#.L", "####"}));
    EXPECT_TRUE(world->Effects.empty());
}

} // namespace
