// Two bodies never meet in one cell: a soldier never ends inside another soldier or inside a block,
// boulder or explosive, however quickly the player's clicks follow one another. Each case is played
// through the replay as a player clicks, and the squad is looked at after every tick.
#include "tests/game/ui/play_fixture.h"
#include "tools/replay/solution.h"
#include "tools/soak/soak.h"

namespace {

using OneCellEachTest = PlayTest;

struct Case {
    const char* name;
    int level; // a built-in level, or 0 for the text
    std::string text;
    const char* solution;
    int refused; // the line of a command the game no longer offers at that moment, or 0
};

TEST_F(OneCellEachTest, NoSoldierEndsInACellWithAnotherSoldierOrABody) {
    const std::string twoOnAFloor =
        LevelOf({".........", ".........", ".........", ".S.S.....", "#########"});
    const std::string twoApart = LevelOf({".........", ".........", ".........", ".S..S....", "#########"});
    // Soldier 2 climbs onto the step that soldier 1 walks along.
    const std::string step = LevelOf({".........", ".........", "....S....", ".S#####..", "#########"});
    // Soldier 1 steps off the ledge and falls three rows down column 4, past soldier 2's side.
    const std::string shaft = LevelOf({".........", ".........", "...S.....", "...#.....", ".........",
                                       "...S.....", "#########", "#########"});
    const std::string shaftBlock = LevelOf({".........", ".........", "...S.....", "...#.....", ".........",
                                            "..SL.....", "#########", "#########"});
    // Soldier 1 pushes the block into the shaft of column 3, or shoots away what holds the
    // explosive over it, while soldier 2 steps into the shaft's foot.
    const std::string dropBlock =
        LevelOf({".........", ".SL......", "###......", ".........", "....S....", "#########"});
    const std::string dropExplosive =
        LevelOf({".........", "...F.....", "..S=.....", "###......", ".........", "....S....", "#########"});
    const Case cases[] = {
        {"two soldiers walk into one cell", 0, twoOnAFloor,
         "select 1\nwalk +1 nowait\nselect 2 nowait\nwalk -1 nowait\n", 4},
        {"a walk meets a cell another soldier has begun to enter", 0, twoApart,
         "select 2\nwalk -2 nowait\nselect 1 nowait\nwalk +1 nowait\n", 0},
        {"a jump meets a cell another soldier walks into", 0, twoApart,
         "select 2\njump left nowait\nselect 1 nowait\nwalk +1 nowait\n", 0},
        {"a walk meets the cell another soldier climbs onto", 0, step,
         "select 1\nwalk -2 nowait\nselect 2 nowait\nclimb right nowait\n", 0},
        {"a block built under a falling soldier", 0, WithAmmo(shaft, 0, 0, 0, 1),
         "select 1\nwalk +1 nowait\nwait 11\nselect 2 nowait\nblock 1 0 nowait\n", 5},
        {"a block pushed under a falling soldier", 0, shaftBlock,
         "select 1\nwalk +1 nowait\nwait 11\nselect 2 nowait\npush right nowait\n", 5},
        {"a boulder starts into the cell a soldier enters", 15, "",
         "select 2\nwalk -1\nselect 1\nwalk -1 nowait\nwait 46\nselect 2 nowait\nwalk +1 nowait\n", 0},
        {"a loose block starts into the cell a soldier enters", 0, dropBlock,
         "select 1\npush right nowait\nwait 24\nselect 2 nowait\nwalk -1 nowait\n", 0},
        {"a falling explosive starts into the cell a soldier enters", 0, WithAmmo(dropExplosive, 0, 1, 0, 0),
         "select 1\nshoot 1 0 nowait\nwait 20\nselect 2 nowait\nwalk -1 nowait\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SolutionCommand> commands;
        std::string error;
        ASSERT_TRUE(ParseSolution("t.txt", c.solution, commands, error)) << error;
        ASSERT_TRUE(c.level ? session.StartLevel(c.level) : session.StartLevelText(c.text));
        std::string fault;
        session.SetFrameHook([&](int tick) {
            if (fault.empty() && !SquadFault().empty())
                fault = "tick " + std::to_string(tick) + ": " + SquadFault();
        });
        const SolutionResult result = PlaySolution(session, "t.txt", commands);
        if (c.refused) {
            const std::string line = "t.txt:" + std::to_string(c.refused) + ": ";
            EXPECT_TRUE(result.error.rfind(line, 0) == 0 &&
                        result.error.find("not offered") != std::string::npos)
                << "refused: " << result.error;
        } else {
            EXPECT_EQ(result.error, "");
        }
        session.Settle();
        session.SetFrameHook(nullptr);
        EXPECT_EQ(fault, "");
        EXPECT_EQ(session.GetOutcome(), OUTCOME_UNFINISHED);
        for (size_t i = 0; i < g_world->Soldiers.size(); ++i) {
            const CSoldier& soldier = *g_world->Soldiers[i];
            EXPECT_TRUE(soldier.GetState() == SOLDIER_IDLE_RIGHT || soldier.GetState() == SOLDIER_IDLE_LEFT)
                << "soldier " << i + 1 << " in state " << soldier.GetState() << " at (" << soldier.GetRow()
                << ", " << soldier.GetColumn() << ")";
        }
    }
}

} // namespace
