// The tool uses and the push through real clicks: what each does to the cell, the count and the
// soldier, that nothing is spent that the player does not have, that a push acts only on a block
// that can still slide and a block is placed only in an empty cell nobody has taken.
#include "tests/game/ui/play_fixture.h"

#include "game/effects/block_build.h"
#include "game/effects/rocket.h"
#include "game/effects/sliding_block.h"

namespace {

// The soldier at (9, 5) between hard ground on the left and soft ground on the right.
const std::initializer_list<const char*> kBetween = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "....#*=......E", "##############",
};

// The soldier at (9, 5) with room on both sides; a gap under the cell to its right.
const std::initializer_list<const char*> kRoom = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", ".....*.......E", "######.#######",
};

class ToolUsesTest : public PlayTest {
protected:
    template <class T> int CountEffects() const {
        int n = 0;
        for (const auto& effect : world->Effects)
            n += dynamic_cast<T*>(effect.get()) != nullptr;
        return n;
    }

    int Count(int tool) const {
        switch (tool) {
        case TOOL_GUN:
            return g_interface.Bullets;
        case TOOL_PICKAXE:
            return g_interface.Axes;
        case TOOL_ROCKET:
            return g_interface.Rockets;
        default:
            return g_interface.Blocks;
        }
    }

    // Loads the level with n of every ammunition and takes the tool in hand.
    void LoadWithTool(std::initializer_list<const char*> rows, int tool, int n) {
        Load(WithAmmo(LevelOf(rows), n, n, n, n));
        g_interface.ToolMode = tool;
        g_interface.UpdateHud();
    }
};

TEST_F(ToolUsesTest, GunAndPickaxeDestroyWhatGivesWayToOneHitAndSpendOnlyThen) {
    struct Case {
        int tool;
        int target;
        int action;
        int dx;
        int kindAfter;
        int spent;
    };
    const Case cases[] = {
        {TOOL_GUN, HUD_GUN_TARGET, SOLDIER_SHOOT, 1, CELL_EMPTY, 1}, // soft ground
        {TOOL_GUN, HUD_GUN_TARGET, SOLDIER_SHOOT, -1, CELL_HARD, 0}, // hard ground stays
        {TOOL_PICKAXE, HUD_PICKAXE_TARGET, SOLDIER_DIG, 1, CELL_EMPTY, 1},
        {TOOL_PICKAXE, HUD_PICKAXE_TARGET, SOLDIER_DIG, -1, CELL_HARD, 0},
    };
    for (const Case& c : cases) {
        LoadWithTool(kBetween, c.tool, 2);
        ClickMarker(c.target, c.dx, 0);
        EXPECT_EQ(Kind(9, 5 + c.dx), c.kindAfter) << c.tool << " " << c.dx;
        EXPECT_EQ(Count(c.tool), 2 - c.spent) << c.tool << " " << c.dx;
        EXPECT_EQ(Soldier().GetState(), c.action);
        EXPECT_EQ(Soldier().GetDx(), c.dx);
        EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
    }
}

TEST_F(ToolUsesTest, AToolTakenUpAimsAtOnceWithoutWaitingForTheNextTick) {
    LoadWithTool(kBetween, TOOL_MOVE, 2);
    // The gun button, then at once the soft ground beside the soldier: its target is there already.
    QueueClick(*Marker(HUD_SHOOT));
    session.Press(6 * 32 + 16 - g_game.CameraX, 9 * 32 + 16 - g_game.CameraY);
    session.Release(6 * 32 + 16 - g_game.CameraX, 9 * 32 + 16 - g_game.CameraY);
    session.Deliver();
    EXPECT_EQ(Kind(9, 6), CELL_EMPTY);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_SHOOT);
}

TEST_F(ToolUsesTest, ARocketFliesFromTheSoldiersCellAtASolidTarget) {
    LoadWithTool(kBetween, TOOL_ROCKET, 2);
    QueueClick(*Marker(HUD_ROCKET_TARGET, 1, 0));
    session.Deliver();
    ASSERT_EQ(CountEffects<CRocket>(), 1);
    const CRocket& rocket = *dynamic_cast<CRocket*>(world->Effects.back().get());
    EXPECT_EQ(rocket.GetDirection(), DIR_RIGHT);
    EXPECT_EQ(rocket.GetBox().GetLeft(), 5 * 32);
    EXPECT_EQ(rocket.GetBox().GetTop(), 9 * 32);
    EXPECT_EQ(g_interface.Rockets, 1);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_ROCKET);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
}

TEST_F(ToolUsesTest, ARocketTargetThatIsNoLongerSolidGetsThePoseButNoRocket) {
    LoadWithTool(kBetween, TOOL_ROCKET, 2);
    const CImageBox& target = *Marker(HUD_ROCKET_TARGET, 1, 0);
    world->ClearCell(9, 6);
    QueueClick(target);
    session.Deliver();
    EXPECT_EQ(CountEffects<CRocket>(), 0);
    EXPECT_EQ(g_interface.Rockets, 2);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_ROCKET);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
}

TEST_F(ToolUsesTest, ABlockIsBuiltBesideTheSoldierOrInTheGapBelowTheCellBeside) {
    LoadWithTool(kRoom, TOOL_BLOCK, 2);
    ASSERT_NE(Marker(HUD_BLOCK_TARGET, -1, 0), nullptr);
    ASSERT_NE(Marker(HUD_BLOCK_TARGET, 1, 1), nullptr) << "over the gap the block goes into it";
    ClickMarker(HUD_BLOCK_TARGET, 1, 1);
    EXPECT_EQ(CountEffects<CBlockBuild>(), 1);
    EXPECT_TRUE(IsCellReserved(10, 6));
    EXPECT_EQ(g_interface.Blocks, 1);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
    EXPECT_FALSE(Soldier().IsBusy()) << "the soldier does nothing";
}

TEST_F(ToolUsesTest, NothingIsSpentThatThePlayerDoesNotHave) {
    // A tool mode kept into a level without its ammunition still shows the targets.
    struct Case {
        std::initializer_list<const char*> rows;
        int tool;
        int target;
        int dx;
        int dy;
    };
    const Case cases[] = {
        {kBetween, TOOL_GUN, HUD_GUN_TARGET, 1, 0},
        {kBetween, TOOL_PICKAXE, HUD_PICKAXE_TARGET, 1, 0},
        {kBetween, TOOL_ROCKET, HUD_ROCKET_TARGET, 1, 0},
        {kRoom, TOOL_BLOCK, HUD_BLOCK_TARGET, -1, 0},
    };
    for (const Case& c : cases) {
        LoadWithTool(c.rows, c.tool, 0);
        ClickMarker(c.target, c.dx, c.dy);
        EXPECT_EQ(Count(c.tool), 0) << c.tool;
        EXPECT_EQ(Kind(9, 6), c.tool == TOOL_BLOCK ? CELL_EMPTY : CELL_SOFT) << c.tool;
        EXPECT_TRUE(world->Effects.empty()) << c.tool;
        EXPECT_FALSE(Soldier().IsBusy()) << c.tool;
        EXPECT_EQ(g_interface.ToolMode, c.tool) << "nothing was used";
    }
}

TEST_F(ToolUsesTest, ABusySoldiersHiddenTargetsStillDestroyAndCost) {
    LoadWithTool(kBetween, TOOL_GUN, 2);
    Soldier().SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    QueueClick(*Marker(HUD_GUN_TARGET, 1, 0));
    session.Deliver();
    EXPECT_EQ(Kind(9, 6), CELL_EMPTY);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_WALK_RIGHT) << "the busy soldier refuses the shot";
}

TEST_F(ToolUsesTest, APushSlidesTheBlockOnceAndReservesBothCells) {
    Load({"..............", "..............", "..............", "..............", "..............",
          "..............", "..............", "..............", "..............", ".....*L......E",
          "##############"});
    const CImageBox& push = *Marker(HUD_PUSH_RIGHT);
    // Two releases before the next tick's rebuild.
    QueueClick(push);
    QueueClick(push);
    session.Deliver();
    EXPECT_EQ(CountEffects<CSlidingBlock>(), 1);
    EXPECT_EQ(Kind(9, 6), CELL_EMPTY);
    EXPECT_TRUE(IsCellReserved(9, 6));
    EXPECT_TRUE(IsCellReserved(9, 7));
    EXPECT_EQ(Soldier().GetState(), SOLDIER_PUSH_RIGHT);
    EXPECT_EQ(Soldier().GetDx(), 1);
    EXPECT_FALSE(Has(HUD_PUSH_RIGHT)) << "the markers were rebuilt after the push";
}

TEST_F(ToolUsesTest, ABlockGoesOnlyIntoAnEmptyCellThatNobodyHasTaken) {
    // Offered: not on the exit below the cell beside, nor on a cell a falling block has reserved.
    LoadWithTool({"..............", "..............", "..............", "..............", "..............",
                  "..............", "..............", "..............", "..............", ".....*.......E",
                  "####.#E#######"},
                 TOOL_BLOCK, 2);
    SetCellReserved(10, 4, true);
    g_interface.UpdateHud();
    EXPECT_FALSE(Has(HUD_BLOCK_TARGET));

    // Looked at again at the click: a cell taken since the markers were built gets no block.
    LoadWithTool(kRoom, TOOL_BLOCK, 2);
    const CImageBox& target = *Marker(HUD_BLOCK_TARGET, -1, 0);
    SetCellReserved(9, 4, true);
    QueueClick(target);
    session.Deliver();
    EXPECT_EQ(CountEffects<CBlockBuild>(), 0);
    EXPECT_EQ(g_interface.Blocks, 2);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);

    // A build reserves its cell: a second build there is not offered.
    LoadWithTool(kRoom, TOOL_BLOCK, 2);
    ClickMarker(HUD_BLOCK_TARGET, -1, 0);
    ClickMarker(HUD_BLOCK);
    EXPECT_EQ(Marker(HUD_BLOCK_TARGET, -1, 0), nullptr);
    EXPECT_EQ(g_interface.Blocks, 1);
}

// A soldier walking or jumping from one cell into the next looks at the next one only before it
// sets off. A push or a build started while its centre is still on the way would meet it there: the
// soldier would end inside the block. Whenever in the walk the player tries, the block and the
// soldier end in cells of their own.
const std::vector<std::string> kPushIntoWalk = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "...SL..*.....E", "##############",
};
const std::vector<std::string> kBuildIntoWalk = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    ".....S........", ".....#..*....E", "##############",
};

TEST_F(ToolUsesTest, APushOrABuildLeavesTheCellASoldierIsOnItsWayInto) {
    struct Case {
        const char* name;
        const std::vector<std::string>& level;
        int walker, worker; // squad indices
        int move, dx;       // the walker's marker and offset
        int tool, claim;    // the worker's tool (TOOL_MOVE for a push) and its marker with offset
        int claimDx, claimDy;
        int row, col; // the cell both go for
    };
    const Case cases[] = {
        {"a push into a walk", kPushIntoWalk, 1, 0, HUD_WALK_LEFT, -2, TOOL_MOVE, HUD_PUSH_RIGHT, 1, 0, 9, 5},
        {"a build into a walk", kBuildIntoWalk, 1, 0, HUD_WALK_LEFT, -2, TOOL_BLOCK, HUD_BLOCK_TARGET, 1, 1,
         9, 6},
        {"a build into a jump", kBuildIntoWalk, 1, 0, HUD_JUMP_LEFT, -2, TOOL_BLOCK, HUD_BLOCK_TARGET, 1, 1,
         9, 6},
    };
    for (const auto& c : cases) {
        for (int wait = 0; wait < 24; ++wait) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << wait << " ticks on");
            Load(WithAmmo(LevelOf(c.level), 0, 0, 0, 1));
            // The block tool taken up in the round before stays in hand through the load.
            g_interface.ToolMode = TOOL_MOVE;
            g_interface.UpdateHud();
            ASSERT_EQ(g_interface.SelectedIndex, c.walker);
            const CImageBox* move = c.move == HUD_WALK_LEFT ? Marker(c.move, c.dx, 0) : Marker(c.move);
            ASSERT_NE(move, nullptr);
            QueueClick(*move);
            session.Tick();
            const CBox& box = Soldier(c.worker).GetBox();
            session.Press(CentreX(box), box.GetScreenTop() + 12);
            session.Release(CentreX(box), box.GetScreenTop() + 12);
            session.Tick();
            ASSERT_EQ(g_interface.SelectedIndex, c.worker);
            if (c.tool != TOOL_MOVE)
                ClickMarker(HUD_BLOCK);
            session.Wait(wait);
            if (const CImageBox* claim = Marker(c.claim, c.claimDx, c.claimDy)) {
                QueueClick(*claim);
                session.Tick();
            }
            session.Settle();
            const CSoldier& walker = Soldier(c.walker);
            const CCell* under = GetCell(walker.GetRow(), walker.GetColumn());
            ASSERT_NE(under, nullptr);
            EXPECT_EQ(under->GetFlags() & FLAG_STOPS_LEFT, 0)
                << "the walker stands in kind " << under->GetKind() << " at (" << walker.GetRow() << ", "
                << walker.GetColumn() << ")";
            // Whatever was spent stands in the level.
            if (c.tool == TOOL_BLOCK)
                EXPECT_EQ(g_interface.Blocks == 0, Kind(c.row, c.col) == CELL_HARD);
            else
                EXPECT_NE(Kind(c.row, c.col) == CELL_LOOSE, Kind(c.row, c.col - 1) == CELL_LOOSE);
        }
    }
}

} // namespace
