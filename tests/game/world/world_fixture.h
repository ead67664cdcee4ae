// A real world for tests, set up by the game's headless set-up without a window; FillTable gives it
// a tile-picture table whose sheets hold no picture, so levels load and cells draw nothing.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/headless.h"
#include "game/cells/cell.h"
#include "game/cells/tile_table.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

// The world as the entry function makes it, without a window and without pictures, and its end.
inline CWorld* MakeTestWorld() {
    HeadlessOptions options;
    options.window = false;
    options.pictures = HEADLESS_NO_PICTURES;
    SetUpHeadless(options);
    return g_world.get();
}

inline void DestroyTestWorld() {
    ShutDownHeadless();
}

// A level text of the given rows ("." empty, "#" hard ground, "E" exit, "S" soldier, "*" selected
// soldier, "L" loose block, "^" spikes, "P" platform, "O" boulder, "a" axe pick-up, "=" soft ground,
// "C" chain explosive, "X" explosive, "F" falling explosive, "B" large explosive, "b" bullet, "r" rocket
// and "k" block pick-ups), rows of one length; any container of rows (C strings or strings).
template <class Rows> std::string LevelOfRows(const Rows& rows) {
    std::string map;
    int columns = 0;
    for (const auto& row : rows) {
        const std::string text = row;
        columns = static_cast<int>(text.size());
        for (char c : text) {
            const char* value = c == '#'   ? "1"
                                : c == 'E' ? "2500"
                                : c == 'S' ? "5000"
                                : c == '*' ? "5001"
                                : c == 'L' ? "5"
                                : c == '^' ? "2506"
                                : c == 'P' ? "2501"
                                : c == 'O' ? "9"
                                : c == 'a' ? "2502"
                                : c == '=' ? "2"
                                : c == 'C' ? "3"
                                : c == 'X' ? "4"
                                : c == 'F' ? "7"
                                : c == 'B' ? "8"
                                : c == 'b' ? "2503"
                                : c == 'r' ? "2504"
                                : c == 'k' ? "2505"
                                           : "0";
            map += (map.empty() ? "" : ",") + std::string(value);
        }
    }
    return "width=" + std::to_string(columns) + "&height=" + std::to_string(rows.size()) + "&map=" + map +
           "&axes=0&bullets=0&rockets=0&blocks=0&pushes=0&kamikazes=0&info=x";
}

inline std::string LevelOf(std::initializer_list<const char*> rows) {
    return LevelOfRows(rows);
}

inline std::string LevelOf(const std::vector<std::string>& rows) {
    return LevelOfRows(rows);
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { world = MakeTestWorld(); }

    void TearDown() override {
        DestroyTestWorld();
        world = nullptr;
    }

    // The table as LoadPictures builds it, over sheets that were never loaded.
    void FillTable() { world->BuildPictureTable(); }

    bool Load(std::initializer_list<const char*> rows) { return world->LoadLevel(LevelOf(rows)); }

    CCell* At(int row, int col) const { return world->Cells.at(row).at(col).get(); }

    // Entry i of the tile-picture table, and the entry a picture is (-1: none).
    CTile* Entry(int i) const { return &world->PictureTable.at(i); }
    int EntryOf(const CTile* tile) const {
        for (size_t i = 0; i < world->PictureTable.size(); ++i)
            if (&world->PictureTable[i] == tile)
                return static_cast<int>(i);
        return -1;
    }

    // Which cell objects the grid holds, row by row.
    std::vector<std::vector<const CCell*>> CellPointers() const {
        std::vector<std::vector<const CCell*>> rows;
        for (const auto& row : world->Cells) {
            rows.emplace_back();
            for (const auto& cell : row)
                rows.back().push_back(cell.get());
        }
        return rows;
    }

    CWorld* world = nullptr;
};
