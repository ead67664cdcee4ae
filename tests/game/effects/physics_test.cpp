// The cell physics' pause: what holds it and what does not; and random small levels, with blocks
// pushed and placed anywhere, edges included, that must settle with the grid whole and nothing left
// reserved (run under the sanitizers for reads and writes outside the grid).
#include <random>

#include "game/common/field.h"
#include "game/effects/block_build.h"
#include "game/effects/sliding_block.h"
#include "tests/game/effects/scenario_fixture.h"

namespace {

class Physics : public ScenarioTest {
protected:
    // A slide and a build started by hand, wherever asked: also where the game's push and placing
    // refuse them (towards or beside the grid's edge, into a taken cell), so that the effects are
    // seen to stay inside the grid whatever their start.
    void StartSlide(int row, int col, int direction) {
        auto block = std::make_unique<CSlidingBlock>(direction);
        block->SetPicture(GetCell(row, col)->GetPicture());
        block->SetPosition(col * g_tileWidth, row * g_tileHeight);
        world->AddEffect(std::move(block));
        world->ClearCell(row, col);
        SetCellReserved(row, col, true);
    }
    void StartBuild(int row, int col) {
        auto build = std::make_unique<CBlockBuild>();
        build->SetPosition(col * g_tileWidth, row * g_tileHeight);
        world->AddEffect(std::move(build));
    }
};

// An effect of a given type that finishes after a number of updates.
class TimedEffect : public CEffect {
public:
    TimedEffect(int effectType, int life) : life(life) { type = effectType; }
    void Draw() override {}
    void Update() override { finished = ++updates >= life; }

private:
    int life;
    int updates = 0;
};

TEST_F(Physics, OnlyAnUnfinishedBlockingEffectHoldsIt) {
    const struct {
        const char* name;
        int type;
        int life;
        int startTick; // the tick in which the block over the gap leaves its cell
    } cases[] = {
        {"blocking", EFFECT_BLOCKING, 5, 5},
        {"background", EFFECT_BACKGROUND, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load({"L", ".", "#"}));
        world->AddEffect(std::make_unique<TimedEffect>(c.type, c.life));
        Tick(c.startTick - 1);
        EXPECT_EQ(Kind(0, 0), CELL_LOOSE);
        Tick(1);
        EXPECT_EQ(Kind(0, 0), CELL_EMPTY);
    }
    // A finished blocking effect kept in the list by unfinished debris holds nothing.
    ASSERT_TRUE(Load({"L", ".", "#"}));
    world->AddEffect(std::make_unique<TimedEffect>(EFFECT_BLOCKING, 1));
    world->AddEffect(std::make_unique<TimedEffect>(EFFECT_BACKGROUND, 50));
    Tick(1);
    EXPECT_EQ(Kind(0, 0), CELL_EMPTY);
}

// Levels of any size and mix: the physics and the effects touch only cells of the grid, every
// reservation ends with its effect, and the level comes to rest.
TEST_F(Physics, RandomLevelsSettleInsideTheirGrid) {
    std::mt19937 random(20261222);
    const char kinds[] = ".......##LLOOFXBEPC=";
    for (int level = 0; level < 300; ++level) {
        const int rows = 1 + static_cast<int>(random() % 7);
        const int columns = 1 + static_cast<int>(random() % 7);
        std::vector<std::string> map(rows, std::string(columns, '.'));
        for (std::string& line : map)
            for (char& cell : line)
                cell = kinds[random() % (sizeof(kinds) - 1)];
        SCOPED_TRACE(testing::PrintToString(map));
        ASSERT_TRUE(world->LoadLevel(LevelOfRows(map)));
        int idle = 0;
        for (int tick = 0; tick < 4000 && idle < 100; ++tick) {
            // Now and then a block pushed or placed, the edges and just beyond them included.
            if (random() % 40 == 0) {
                const int row = static_cast<int>(random() % (rows + 2)) - 1;
                const int col = static_cast<int>(random() % (columns + 2)) - 1;
                if (Kind(row, col) == CELL_LOOSE && random() % 2 == 0)
                    StartSlide(row, col, random() % 2 == 0 ? SLIDE_LEFT : SLIDE_RIGHT);
                else if (Kind(row, col) == CELL_EMPTY || Kind(row, col) == -1)
                    StartBuild(row, col);
            }
            Tick();
            idle = world->Effects.empty() ? idle + 1 : 0;
            ASSERT_EQ(static_cast<int>(world->Cells.size()), rows);
            for (const auto& line : world->Cells)
                ASSERT_EQ(static_cast<int>(line.size()), columns);
        }
        ASSERT_TRUE(world->Effects.empty()) << "level " << level << " never came to rest";
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < columns; ++col)
                ASSERT_FALSE(IsCellReserved(row, col)) << "level " << level << " at " << row << ", " << col;
    }
}

} // namespace
