// What each map value of a level text makes, played and drawn: small levels with the value in them,
// the player's orders given through the game's own tool uses, and the cells drawn over sheets whose
// every cell has a colour of its own.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/ui/tool_uses.h"
#include "tests/game/effects/scenario_fixture.h"
#include "tests/support/test_sheets.h"

namespace {

// Rows of '.' empty, '#' hard ground, '=' soft ground and 'S' a soldier; '?' is the value tested.
std::string LevelWith(const std::vector<std::string>& rows, int value) {
    std::string map;
    for (const std::string& row : rows)
        for (char c : row) {
            const int v = c == '?' ? value : c == '#' ? 1 : c == '=' ? 2 : c == 'S' ? 5000 : 0;
            map += (map.empty() ? "" : ",") + std::to_string(v);
        }
    return "width=" + std::to_string(rows[0].size()) + "&height=" + std::to_string(rows.size()) +
           "&map=" + map + "&axes=1&bullets=1&rockets=0&blocks=0&pushes=0&kamikazes=0&info=x";
}

class MapValues : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        LoadTestSheets(*world);
    }
};

// Orders for the level's first soldier.
void DigDown(CSoldier& soldier) {
    ASSERT_TRUE(Dig(soldier, {soldier.GetRow() + 1, soldier.GetColumn(), 0, 1}));
}
void ShootTwoRight(CSoldier& soldier) {
    ASSERT_TRUE(Shoot(soldier, {soldier.GetRow(), soldier.GetColumn() + 2, 2, 0}));
}
void WalkOneRight(CSoldier& soldier) {
    soldier.SetAction(SOLDIER_WALK_RIGHT, 1, 0);
}

TEST_F(MapValues, EachPlaysAsItsCell) {
    struct Cell {
        int row, col;
    };
    const struct {
        const char* what;
        std::vector<int> values;
        std::vector<std::string> rows;
        std::function<void(CSoldier&)> order;
        int ticks;
        std::vector<std::string> after;         // the grid then, soldiers not drawn; empty: not asked
        Cell soldier;                           // where the first soldier stands then; row -1: not asked
        std::array<int, 4> ammo = {1, 1, 0, 0}; // axes, bullets, rockets, blocks
        int mode = MODE_PLAYING;
    } cases[] = {
        // Anything the table does not list is an empty cell: the soldier falls through it.
        {"empty", {0, 6, -1, 3502, 5002}, {"S", "?", "#"}, nullptr, 40, {".", ".", "#"}, {1, 0}},
        {"carries a soldier",
         {1, 2, 3, 4, 5, 7, 8, 9, 10, 2500, 2501, 2502, 2503, 2504, 2505},
         {"S", "?", "#"},
         nullptr,
         40,
         {},
         {0, 0}},
        // Spikes kill at once: the level is lost and starts afresh, fading in.
        {"spikes kill",
         {2506},
         {"S", "?", "#"},
         nullptr,
         1,
         {".", "^", "#"},
         {0, 0},
         {1, 1, 0, 0},
         MODE_FADE_IN},
        {"stops a walk", {1, 2, 3, 4, 5, 7, 8, 9, 10, 2506}, {"S?", "##"}, WalkOneRight, 20, {}, {0, 0}},
        {"lets a walk in", {0, 2501}, {"S?", "##"}, WalkOneRight, 20, {}, {0, 1}},
        {"an exit takes the soldier out",
         {2500},
         {"S?", "##"},
         WalkOneRight,
         40,
         {".E", "##"},
         {-1, -1},
         {1, 1, 0, 0},
         MODE_MISSION_COMPLETE},
        // A pick-up is collected by the walk and leaves a platform.
        {"an axe", {2502}, {"S?", "##"}, WalkOneRight, 80, {".P", "##"}, {0, 1}, {2, 1, 0, 0}},
        {"a bullet", {2503}, {"S?", "##"}, WalkOneRight, 80, {".P", "##"}, {0, 1}, {1, 2, 0, 0}},
        {"a rocket", {2504}, {"S?", "##"}, WalkOneRight, 80, {".P", "##"}, {0, 1}, {1, 1, 1, 0}},
        {"a block", {2505}, {"S?", "##"}, WalkOneRight, 80, {".P", "##"}, {0, 1}, {1, 1, 0, 1}},
        // Under the dug cell an empty one over the floor: the soldier falls once the cell has gone.
        {"hard ground outlasts a dig", {1}, {"S", "?", ".", "#"}, DigDown, 100, {".", "#", ".", "#"}, {0, 0}},
        {"soft ground goes with one dig",
         {2},
         {"S", "?", ".", "#"},
         DigDown,
         100,
         {".", ".", ".", "#"},
         {2, 0},
         {0, 1, 0, 0}},
        {"goes with one shot",
         {5, 9, 2501},
         {"S.?", "###"},
         ShootTwoRight,
         60,
         {"...", "###"},
         {0, 0},
         {1, 0, 0, 0}},
        // Nothing spent, nothing destroyed.
        {"no target",
         {10, 2500, 2502, 2503, 2504, 2505, 2506},
         {"S.?", "###"},
         ShootTwoRight,
         60,
         {},
         {0, 0}},
        {"a chain explosive sets off the chain",
         {3},
         {"S.??", "####"},
         ShootTwoRight,
         100,
         {"....", "####"},
         {0, 0},
         {1, 0, 0, 0}},
        {"an explosive takes its plus",
         {4, 7},
         {"S.?=", "#==="},
         ShootTwoRight,
         60,
         {"....", "#=.="},
         {0, 0},
         {1, 0, 0, 0}},
        {"a large explosive takes its square",
         {8},
         {"S.?=", "#==="},
         ShootTwoRight,
         60,
         {"....", "#..."},
         {0, 0},
         {1, 0, 0, 0}},
        // Each stays on a ledge and falls over a gap; a boulder rolls off the ledge too.
        {"loose blocks fall", {5, 10}, {"?.?", "#..", "###"}, nullptr, 40, {"L..", "#.L", "###"}, {-1, -1}},
        {"boulders fall and roll", {9}, {"?.?", "#..", "###"}, nullptr, 40, {"...", "#OO", "###"}, {-1, -1}},
        {"a falling explosive goes off where it lands",
         {7},
         {"?", ".", "#"},
         nullptr,
         40,
         {".", ".", "."},
         {-1, -1}},
    };
    for (const auto& c : cases) {
        for (int value : c.values) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(value));
            g_game.Mode = MODE_PLAYING;
            ASSERT_TRUE(world->LoadLevel(LevelWith(c.rows, value)));
            if (c.order)
                c.order(*world->Soldiers.at(0));
            Tick(c.ticks);
            if (!c.after.empty()) {
                EXPECT_EQ(Picture(), c.after);
            }
            EXPECT_TRUE(Killed().empty());
            EXPECT_EQ(g_game.Mode, c.mode);
            if (c.soldier.row >= 0) {
                EXPECT_EQ(world->Soldiers.at(0)->GetRow(), c.soldier.row);
                EXPECT_EQ(world->Soldiers.at(0)->GetColumn(), c.soldier.col);
            }
            const std::array<int, 4> ammo = {g_interface.Axes, g_interface.Bullets, g_interface.Rockets,
                                             g_interface.Blocks};
            EXPECT_EQ(ammo, c.ammo);
        }
    }
}

// A field full of the value, drawn once as it was loaded: every cell shows one of the value's
// pictures, chosen at random, and each of them shows somewhere.
TEST_F(MapValues, EachShowsItsPictures) {
    const struct {
        std::vector<int> values;
        int sheet;
        std::set<int> cells;
        bool everyOneShows = true;
    } cases[] = {
        {{1}, TS_TILES1, {8, 9, 10, 11}},
        {{2}, TS_TILES1, {12, 13, 14}},
        {{3}, TS_TILES1, {17, 18, 19}},
        {{4}, TS_TILES1, {24, 25}},
        {{5}, TS_TILES1, {20, 21, 22}},
        {{7}, TS_TILES1, {15, 16}},
        {{8}, TS_TILES1, {26}},
        {{9}, TS_TILES1, {39}},
        {{10}, TS_TILES2, {10, 11, 12}},
        {{2500}, TS_TILES1, {23}},
        {{2501}, TS_TILES1, {27}},
        {{2502}, TS_TILES1, {31}},
        {{2503}, TS_TILES1, {29}},
        {{2504}, TS_TILES1, {40}},
        {{2505}, TS_TILES1, {30}},
        {{2506}, TS_TILES1, {28}},
        // Empty cells: mostly the plain background, now and then one of a few others.
        {{0, 6, -1, 3502}, TS_TILES1, {0, 1, 2, 3, 4, 5, 6, 7}, false},
    };
    const int columns = 14, rows = 11; // the field, from the camera's start at (-16, -16)
    for (const auto& c : cases) {
        for (int value : c.values) {
            SCOPED_TRACE(value);
            ASSERT_TRUE(world->LoadLevel(
                LevelWith(std::vector<std::string>(rows, std::string(columns, '?')), value)));
            ClearField();
            world->Draw(-16, -16);
            std::set<int> shown;
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < columns; ++col) {
                    const ScreenPixel pixel = ReadPixel(32 * col + 24, 32 * row + 32);
                    const int cell = (pixel.r - 4) / 3;
                    ASSERT_TRUE(IsCell(pixel, c.sheet, cell, false)) << "cell (" << row << ", " << col << ")";
                    shown.insert(cell);
                }
            if (c.everyOneShows) {
                EXPECT_EQ(shown, c.cells);
            } else {
                EXPECT_TRUE(std::includes(c.cells.begin(), c.cells.end(), shown.begin(), shown.end()));
                EXPECT_GT(shown.size(), 1u);
            }
        }
    }
}

} // namespace
