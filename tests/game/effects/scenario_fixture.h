// Tables of small levels played tick by tick: after each listed tick the grid, drawn in the level
// map's letters (with "+" for an empty cell that is reserved), and the squad indices killed are
// compared with what the case expects. Soldiers are not drawn: their cells are empty cells.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/common/field.h"
#include "game/effects/sliding_block.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/ui/tool_uses.h"
#include "game/world/grid.h"
#include "tests/game/effects/effects_fixture.h"

struct Snapshot {
    int tick; // counted from the level's load
    std::vector<std::string> grid;
    std::set<int> killed = {};
};

struct Scenario {
    const char* name;
    std::vector<std::string> level;
    std::vector<Snapshot> snapshots;
    std::function<void()> start = nullptr; // run once the level is loaded, before the first tick
};

class ScenarioTest : public EffectsTest {
protected:
    static char Letter(int kind) {
        switch (kind) {
        case CELL_EMPTY:
            return '.';
        case CELL_HARD:
            return '#';
        case CELL_SOFT:
            return '=';
        case CELL_CHAIN:
            return 'C';
        case CELL_EXPLOSIVE:
            return 'X';
        case CELL_LOOSE:
            return 'L';
        case CELL_FALLING_EXPLOSIVE:
            return 'F';
        case CELL_BIG_EXPLOSIVE:
            return 'B';
        case CELL_BOULDER:
            return 'O';
        case CELL_EXIT:
            return 'E';
        case CELL_PLATFORM:
            return 'P';
        case CELL_SPIKES:
            return '^';
        default:
            return '?';
        }
    }

    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int row = 0; row < world->Rows; ++row) {
            std::string line;
            for (int col = 0; col < world->Columns; ++col) {
                const char letter = Letter(Kind(row, col));
                line += letter == '.' && IsCellReserved(row, col) ? '+' : letter;
            }
            rows.push_back(line);
        }
        return rows;
    }

    // Squad indices of the soldiers dying or dead.
    std::set<int> Killed() const {
        std::set<int> killed;
        for (size_t i = 0; i < world->Soldiers.size(); ++i) {
            const int state = world->Soldiers[i]->GetState();
            if (state == SOLDIER_DYING || state == SOLDIER_DEAD)
                killed.insert(static_cast<int>(i));
        }
        return killed;
    }

    // Puts soldier `index` standing in (row, col).
    void PlaceSoldier(int index, int row, int col) {
        CSoldier& soldier = *world->Soldiers.at(index);
        soldier.SetPosition(col * g_tileWidth, row * g_tileHeight);
        soldier.SnapToGrid();
    }

    // The soldier whose cell is (row, col), or null.
    CSoldier* SoldierAt(int row, int col) const {
        for (const auto& soldier : world->Soldiers)
            if (soldier->GetRow() == row && soldier->GetColumn() == col)
                return soldier.get();
        return nullptr;
    }

    // The game's push of the loose block at (row, col) by the soldier beside it, as a click on a
    // push marker starts it.
    void Push(int row, int col, int direction) {
        const bool left = direction == SLIDE_LEFT;
        CSoldier* pusher = SoldierAt(row, left ? col + 1 : col - 1);
        ASSERT_NE(pusher, nullptr) << "no soldier beside the block at " << row << ", " << col;
        ASSERT_TRUE(::Push(*pusher, left, left ? -1 : 1, row, col));
    }

    // The game's placing of a block at (row, col), as a click on a block target starts it.
    void Build(int row, int col) {
        g_interface.AddBlocks(1);
        const int blocks = g_interface.Blocks;
        ASSERT_TRUE(PlaceBlock({row, col, 0, 0}, col * g_tileWidth, row * g_tileHeight));
        EXPECT_EQ(g_interface.Blocks, blocks - 1) << "no block was placed at " << row << ", " << col;
    }

    void Play(const Scenario& scenario) {
        SCOPED_TRACE(scenario.name);
        text = LevelOfRows(scenario.level);
        ASSERT_TRUE(world->LoadLevel(text));
        if (scenario.start)
            scenario.start();
        int ticks = 0;
        for (const Snapshot& snapshot : scenario.snapshots) {
            Tick(snapshot.tick - ticks);
            ticks = snapshot.tick;
            EXPECT_EQ(Picture(), snapshot.grid) << "after tick " << ticks;
            EXPECT_EQ(Killed(), snapshot.killed) << "after tick " << ticks;
        }
    }

    void PlayAll(const std::vector<Scenario>& scenarios) {
        for (const Scenario& scenario : scenarios)
            Play(scenario);
    }
};
