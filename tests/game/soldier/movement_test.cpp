// The soldier's movement tick by tick: how long each action takes and where it ends, the paths of
// walk, climb, jump and fall, the searches for the row to fall to, the sounds, the facing at the
// edges, the lowest row, and moves that end where the path has closed or the grid ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/game/soldier/squad_fixture.h"

using Movement = SquadTest;

namespace {
struct Cell {
    int row, col;
    bool operator==(const Cell& other) const { return row == other.row && col == other.col; }
};
void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.col << ")";
}
Cell CellOf(const CSoldier& soldier) {
    return {soldier.GetRow(), soldier.GetColumn()};
}
} // namespace

TEST_F(Movement, EachActionTakesItsTicksAndEndsStandingOnItsCell) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx, dy;
        int ticks; // until the soldier stands again
        int state;
        Cell end;
    } cases[] = {
        {"walk of one cell", {"S...", "####"}, SOLDIER_WALK_RIGHT, 1, 0, 12, SOLDIER_IDLE_RIGHT, {0, 1}},
        {"walk of three cells", {"S....", "#####"}, SOLDIER_WALK_RIGHT, 3, 0, 36, SOLDIER_IDLE_RIGHT, {0, 3}},
        {"walk to the left", {"...S", "####"}, SOLDIER_WALK_LEFT, -2, 0, 24, SOLDIER_IDLE_LEFT, {0, 1}},
        {"climb to the right",
         {"....", "S#..", "####"},
         SOLDIER_CLIMB_RIGHT,
         1,
         -1,
         21,
         SOLDIER_IDLE_RIGHT,
         {0, 1}},
        {"climb to the left",
         {"....", ".#S.", "####"},
         SOLDIER_CLIMB_LEFT,
         -1,
         -1,
         21,
         SOLDIER_IDLE_LEFT,
         {0, 1}},
        {"jump over a gap", {"S...", "#.##"}, SOLDIER_JUMP_RIGHT, 2, 0, 14, SOLDIER_IDLE_RIGHT, {0, 2}},
        {"jump to the left", {"...S", "##.#"}, SOLDIER_JUMP_LEFT, -2, 0, 14, SOLDIER_IDLE_LEFT, {0, 1}},
        {"jump of three cells", {"S....", "#..##"}, SOLDIER_JUMP_RIGHT, 3, 0, 19, SOLDIER_IDLE_RIGHT, {0, 3}},
        {"push to the right", {"S...", "####"}, SOLDIER_PUSH_RIGHT, 1, 0, 12, SOLDIER_IDLE_RIGHT, {0, 1}},
        {"push to the left", {"...S", "####"}, SOLDIER_PUSH_LEFT, -1, 0, 12, SOLDIER_IDLE_LEFT, {0, 2}},
        {"landing", {".S..", "####"}, SOLDIER_LAND_LEFT, 0, 0, 12, SOLDIER_IDLE_LEFT, {0, 1}},
        // A walk into the rightmost column ends facing away from the edge in its last tick.
        {"walk to the last column",
         {"S...", "####"},
         SOLDIER_WALK_RIGHT,
         3,
         0,
         36,
         SOLDIER_IDLE_LEFT,
         {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, c.dy);
        EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), c.ticks);
        EXPECT_EQ(soldier->GetState(), c.state);
        EXPECT_EQ(CellOf(*soldier), c.end);
        // Standing on the grid: 9 pixels left of the cell and 13 above it.
        EXPECT_EQ(soldier->GetX(), 32 * c.end.col - 9);
        EXPECT_EQ(soldier->GetY(), 32 * c.end.row - 13);
    }
}

TEST_F(Movement, PathsTickByTick) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx, dy;
        std::vector<int> moveX, moveY; // pixels moved on each tick
    } cases[] = {
        // Eleven steps of 3, then a tick on which the soldier is snapped back onto the next cell.
        {"walk",
         {"S...", "####"},
         SOLDIER_WALK_RIGHT,
         2,
         0,
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1},
         std::vector<int>(24, 0)},
        {"walk to the left",
         {"..S.", "####"},
         SOLDIER_WALK_LEFT,
         -1,
         0,
         {-3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, 1},
         std::vector<int>(12, 0)},
        // A wind-up of four ticks, four steps of 8, a still tick at the cell boundary, four more; up
        // two pixels on each of the tick counts 5 to 7, put back by the snap.
        {"jump",
         {"S...", "#.##"},
         SOLDIER_JUMP_RIGHT,
         2,
         0,
         {0, 0, 0, 0, 8, 8, 8, 8, 0, 8, 8, 8, 8, 0},
         {0, 0, 0, 0, 0, -2, -2, -2, 0, 0, 0, 0, 0, 6}},
        // Six across and four up at once, thirteen ticks still, six ticks up, five of them also
        // across, and the snap onto the cell one row up and one column over.
        {"climb",
         {".....", ".S#..", "#####"},
         SOLDIER_CLIMB_RIGHT,
         1,
         -1,
         {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 11},
         {-4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4, -4, -4, -4, -4, -4, -4}},
        // Truncation toward zero: seven pixels at once and four a step to the left.
        {"climb to the left",
         {"....", ".#S.", "####"},
         SOLDIER_CLIMB_LEFT,
         -1,
         -1,
         {-7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4, -4, -4, -4, -4, -5},
         {-4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4, -4, -4, -4, -4, -4, -4}},
        // Four steps of 8 a row and a still tick between rows; the fall ends on the landing.
        {"fall of two rows",
         {"S..", "...", "...", "###"},
         SOLDIER_FALL_RIGHT,
         0,
         2,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {8, 8, 8, 8, 0, 8, 8, 8, 8, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, c.dy);
        std::vector<int> moveX, moveY;
        for (size_t i = 0; i < c.moveX.size(); ++i) {
            const int x = soldier->GetX();
            const int y = soldier->GetY();
            Tick();
            moveX.push_back(soldier->GetX() - x);
            moveY.push_back(soldier->GetY() - y);
        }
        EXPECT_EQ(moveX, c.moveX);
        EXPECT_EQ(moveY, c.moveY);
    }
}

TEST_F(Movement, FallsLandUnhurtUpToThreeRowsAndKillFromFour) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx;
        int fallRows;
        int fallStart; // the tick on which the fall starts
        bool dies;
    } cases[] = {
        // A standing soldier without a floor starts falling on the next tick.
        {"idle over one row", {"S.", "..", "##"}, -1, 0, 1, 1, false},
        {"idle over three rows", {"S.", "..", "..", "..", "##"}, -1, 0, 3, 1, false},
        {"idle over four rows", {"S.", "..", "..", "..", "..", "##"}, -1, 0, 4, 1, true},
        // Two empty cells and a floor in the third row below the walk's last cell: a fall of two.
        {"off the end of a walk", {"S..", "#..", "...", "###"}, SOLDIER_WALK_RIGHT, 1, 2, 12, false},
        {"off the end of a jump",
         {"S...", "#...", "....", "....", "....", "####"},
         SOLDIER_JUMP_RIGHT,
         2,
         4,
         14,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        if (c.action >= 0)
            soldier->SetAction(c.action, c.dx, 0);
        const int fall = TicksUntil([&] { return soldier->GetState() == SOLDIER_FALL_RIGHT; });
        EXPECT_EQ(fall, c.fallStart);
        EXPECT_EQ(soldier->GetDy(), c.fallRows);
        // Five ticks a row: four of 8 pixels and one at the row's end.
        const int fallTicks = TicksUntil([&] { return soldier->GetState() != SOLDIER_FALL_RIGHT; });
        EXPECT_EQ(fallTicks, 5 * c.fallRows);
        EXPECT_EQ(soldier->GetState(), c.dies ? SOLDIER_DYING : SOLDIER_LAND_RIGHT);
        EXPECT_EQ(soldier->GetRow(), static_cast<int>(c.rows.size()) - 2);
        if (c.dies) {
            EXPECT_EQ(TicksUntil([&] { return soldier->GetState() == SOLDIER_DEAD; }), 21);
        } else {
            EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), 12);
            EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
        }
    }
}

TEST_F(Movement, ABusySoldierWaitsForItsActionToEndBeforeItFalls) {
    Load({"S...", "####"});
    const auto soldier = Soldier();
    soldier->SetAction(SOLDIER_SHOOT, 1, 0);
    Tick(3);
    world->ClearCell(1, 0);
    Tick(18);
    EXPECT_EQ(soldier->GetState(), SOLDIER_SHOOT);
    Tick(); // the 22nd tick: the tool action ends, and the idle checks of the same tick find no floor
    EXPECT_EQ(soldier->GetState(), SOLDIER_FALL_RIGHT);
}

TEST_F(Movement, TheLowestRowCarriesASoldier) {
    Load({"S.", ".."});
    const auto soldier = Soldier();
    // Above an empty cell of the lowest row: one row down, and it stands there.
    EXPECT_EQ(TicksUntil([&] { return soldier->GetState() == SOLDIER_LAND_RIGHT; }), 6);
    Tick(12);
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
    EXPECT_EQ(CellOf(*soldier), (Cell{1, 0}));
    Tick(20);
    EXPECT_FALSE(soldier->IsBusy());
    EXPECT_EQ(soldier->GetY(), 32 - 13);

    // A walk off into a shaft with no floor falls to the row above the lowest, three rows and
    // unhurt, and then one more into the lowest row, where it stands.
    Load({"S..", "#..", "...", "...", "..."});
    const auto walker = Soldier();
    walker->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    EXPECT_EQ(TicksUntil([&] { return walker->GetState() == SOLDIER_FALL_RIGHT; }), 12);
    EXPECT_EQ(walker->GetDy(), 3);
    Tick(100);
    EXPECT_EQ(walker->GetState(), SOLDIER_IDLE_RIGHT);
    EXPECT_EQ(CellOf(*walker), (Cell{4, 1}));
}

TEST_F(Movement, AFallThatSinksBelowTheLowestRowLoadsTheLevelAgain) {
    Load({"S.", "..", ".."});
    const auto first = Soldier();
    // No search starts such a fall; only a fall longer than the grid reaches the line.
    first->SetAction(SOLDIER_FALL_RIGHT, 0, 5);
    const int reload = TicksUntil([&] { return Soldier() != first; });
    // Row 1 is left after 10 ticks; two more steps of 8 pass y = 64.
    EXPECT_EQ(reload, 12);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(CellOf(*Soldier()), (Cell{0, 0}));
    EXPECT_EQ(Soldier()->GetState(), SOLDIER_IDLE_RIGHT);
}

TEST_F(Movement, StandingSoldiersTurnAwayFromTheLevelsEdges) {
    Load({"...S", "####"});
    const auto soldier = Soldier();
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
    Tick();
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_LEFT);
    Tick();
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_LEFT);
    // At column 0 it turns right in the tick its walk ends there, and stays so.
    soldier->SetAction(SOLDIER_WALK_LEFT, -3, 0);
    EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), 36);
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
    Tick();
    EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
}

TEST_F(Movement, EachActionPlaysItsSounds) {
    if (!HasSounds())
        GTEST_SKIP() << "the build has no sound files";
    using Sounds = std::map<int, int>; // tick of the action, from 1 -> slot
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx, dy;
        Sounds sounds;
    } cases[] = {
        {"jump on soft ground",
         {"S...", "=.=="},
         SOLDIER_JUMP_RIGHT,
         2,
         0,
         {{1, SND_JUMP1}, {14, SND_JUMP2}}},
        {"jump on hard ground",
         {"S...", "#.##"},
         SOLDIER_JUMP_RIGHT,
         2,
         0,
         {{1, SND_CONCRETE1}, {14, SND_CONCRETE4}}},
        {"jump from hard onto soft ground",
         {"S...", "#.=#"},
         SOLDIER_JUMP_RIGHT,
         2,
         0,
         {{1, SND_CONCRETE1}, {14, SND_JUMP2}}},
        // The lowest row has no cell below: it sounds as soft ground.
        {"jump in the lowest row", {"S..."}, SOLDIER_JUMP_RIGHT, 2, 0, {{1, SND_JUMP1}, {14, SND_JUMP2}}},
        {"landing on soft ground", {"S...", "===="}, SOLDIER_LAND_RIGHT, 0, 0, {{3, SND_JUMP2}}},
        {"landing on hard ground", {"S...", "####"}, SOLDIER_LAND_RIGHT, 0, 0, {{3, SND_CONCRETE2}}},
        {"landing in the lowest row", {"S..."}, SOLDIER_LAND_RIGHT, 0, 0, {{3, SND_JUMP2}}},
        {"climb onto soft ground", {"....", "S=..", "####"}, SOLDIER_CLIMB_RIGHT, 1, -1, {{21, SND_CLIMB1}}},
        {"climb onto hard ground",
         {"....", "S#..", "####"},
         SOLDIER_CLIMB_RIGHT,
         1,
         -1,
         {{21, SND_CONCRETE4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, c.dy);
        Sounds heard;
        for (int tick = 1; tick < 100 && soldier->IsBusy(); ++tick)
            for (int slot : SoundsOfTick())
                heard[tick] = slot;
        EXPECT_EQ(heard, c.sounds);
    }
}

TEST_F(Movement, FootstepsFollowTheDrawnWalkAnimation) {
    if (!HasSounds())
        GTEST_SKIP() << "the build has no sound files";
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx;
        int first, count; // the footstep slots
        std::vector<int> ticks;
    } cases[] = {
        // The walk shows each frame for three drawn ticks: frame 0 on ticks 1-3, frame 5 on 16-18.
        {"on soft ground", {"S...", "===="}, SOLDIER_WALK_RIGHT, 2, SND_WOOD03, 4, {1, 2, 3, 16, 17, 18}},
        {"on hard ground", {"S...", "####"}, SOLDIER_WALK_RIGHT, 2, SND_CONCRETE1, 4, {1, 2, 3, 16, 17, 18}},
        {"in the lowest row", {"S..."}, SOLDIER_WALK_RIGHT, 2, SND_CONCRETE1, 4, {1, 2, 3, 16, 17, 18}},
        // A push draws no walk: the frame stays 0, and every tick has its footstep.
        {"pushing",
         {"S...", "===="},
         SOLDIER_PUSH_RIGHT,
         1,
         SND_WOOD03,
         4,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, 0);
        std::vector<int> ticks;
        std::set<int> slots;
        for (int tick = 1; soldier->IsBusy(); ++tick) {
            for (int slot : SoundsOfTick()) {
                EXPECT_GE(slot, c.first);
                EXPECT_LT(slot, c.first + c.count);
                slots.insert(slot);
                ticks.push_back(tick);
            }
        }
        EXPECT_EQ(ticks, c.ticks);
        // The game's generator picks among the four.
        if (c.ticks.size() >= 12) {
            EXPECT_GT(slots.size(), 1u);
        }
    }
}

TEST_F(Movement, AWalkOrJumpEndsBeforeACellThatClosedOnItsWay) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx;
        int closeAfter; // ticks
        Cell closed;
        bool reserve; // claimed by a moving block rather than filled
        int ticks;    // until it stands or falls
        int state;
        Cell end;
    } cases[] = {
        {"a block built ahead of a walk",
         {"S...", "####"},
         SOLDIER_WALK_RIGHT,
         3,
         5,
         {0, 2},
         false,
         12,
         SOLDIER_IDLE_RIGHT,
         {0, 1}},
        {"a cell claimed ahead of a walk",
         {"S...", "####"},
         SOLDIER_WALK_RIGHT,
         3,
         5,
         {0, 2},
         true,
         12,
         SOLDIER_IDLE_RIGHT,
         {0, 1}},
        {"a block ahead of a walk to the left",
         {"...S", "####"},
         SOLDIER_WALK_LEFT,
         -3,
         14,
         {0, 0},
         false,
         24,
         SOLDIER_IDLE_LEFT,
         {0, 1}},
        {"the first cell closed before the walk began",
         {"S...", "####"},
         SOLDIER_WALK_RIGHT,
         2,
         0,
         {0, 1},
         false,
         1,
         SOLDIER_IDLE_RIGHT,
         {0, 0}},
        // Over the gap the jump ends as at its last cell: it falls.
        {"a block on a jump's landing cell",
         {"S...", "#.##", "####"},
         SOLDIER_JUMP_RIGHT,
         2,
         2,
         {0, 2},
         false,
         9,
         SOLDIER_FALL_RIGHT,
         {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, 0);
        Tick(c.closeAfter);
        if (c.reserve)
            world->ReservedBits[c.closed.row][c.closed.col] = true;
        else
            PutHard(c.closed.row, c.closed.col);
        const int ticks = TicksUntil([&] { return !soldier->IsBusy() || soldier->GetState() == c.state; });
        EXPECT_EQ(c.closeAfter + ticks, c.ticks);
        EXPECT_EQ(soldier->GetState(), c.state);
        EXPECT_EQ(CellOf(*soldier), c.end);
    }
    // The jump's fall lands below the gap.
    EXPECT_EQ(TicksUntil([&] { return Soldier()->GetState() == SOLDIER_LAND_RIGHT; }), 5);
    EXPECT_EQ(CellOf(*Soldier()), (Cell{1, 1}));
}

// A fall looks no more at the cells it has counted on, but a roll may still take one: the fall ends
// on it, and it kills only when the rows actually fallen are more than three.
TEST_F(Movement, AFallEndsOnACellThatClosedOnItsWay) {
    const struct {
        const char* what;
        int closeAfter; // ticks
        Cell closed;
        bool reserve; // claimed by a moving boulder rather than filled
        Cell end;
    } cases[] = {
        {"a block in the way of a deadly fall", 3, {2, 0}, false, {1, 0}},
        {"a cell claimed two rows down", 7, {3, 0}, true, {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"S.", "..", "..", "..", "..", "..", "##"});
        const auto soldier = Soldier();
        soldier->SetAction(SOLDIER_FALL_RIGHT, 0, 5);
        Tick(c.closeAfter);
        if (c.reserve)
            world->ReservedBits[c.closed.row][c.closed.col] = true;
        else
            PutHard(c.closed.row, c.closed.col);
        EXPECT_GT(TicksUntil([&] { return soldier->GetState() != SOLDIER_FALL_RIGHT; }), 0);
        EXPECT_EQ(soldier->GetState(), SOLDIER_LAND_RIGHT);
        EXPECT_EQ(CellOf(*soldier), c.end);
    }
}

TEST_F(Movement, AWalkOrJumpNeverLeavesTheGrid) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx;
        int state;
        Cell end;
    } cases[] = {
        // Offsets longer than the row, as markers of another soldier would give; the soldier stops
        // in the edge column, facing away from the edge.
        {"walk past the last column", {"..S.", "####"}, SOLDIER_WALK_RIGHT, 3, SOLDIER_IDLE_LEFT, {0, 3}},
        {"walk from the last column", {"...S", "####"}, SOLDIER_WALK_RIGHT, 1, SOLDIER_IDLE_LEFT, {0, 3}},
        {"walk before column 0", {".S..", "####"}, SOLDIER_WALK_LEFT, -4, SOLDIER_IDLE_RIGHT, {0, 0}},
        {"jump past the last column", {"..S.", "####"}, SOLDIER_JUMP_RIGHT, 2, SOLDIER_IDLE_LEFT, {0, 3}},
        {"jump from column 0 to the left",
         {"S...", "####"},
         SOLDIER_JUMP_LEFT,
         -2,
         SOLDIER_IDLE_RIGHT,
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, 0);
        int lowest = soldier->GetColumn(), highest = lowest;
        for (int tick = 0; tick < 100 && soldier->IsBusy(); ++tick) {
            Tick();
            lowest = std::min(lowest, soldier->GetColumn());
            highest = std::max(highest, soldier->GetColumn());
        }
        EXPECT_EQ(soldier->GetState(), c.state);
        EXPECT_EQ(CellOf(*soldier), c.end);
        EXPECT_GE(lowest, 0);
        EXPECT_LE(highest, 3);
    }
}
