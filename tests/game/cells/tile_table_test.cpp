// The 132-entry tile-picture table against the runs of the game's data: the first and last entry
// of every run, the odd single entries, and the sheet each one is cut from.
#include <gtest/gtest.h>

#include "game/cells/tile_table.h"

TEST(TilePictureTable, MatchesTheRuns) {
    const struct {
        int index;
        TileSheet sheet;
        int cell;
    } cases[] = {
        {0, SHEET_TILES1, 0},      {1, SHEET_TILES1, 5},      {3, SHEET_TILES1, 7},
        {4, SHEET_TILES1, 1},      {7, SHEET_TILES1, 4},      {8, SHEET_TILES1, 5},
        {10, SHEET_TILES1, 7},     {11, SHEET_TILES1, 8},     {12, SHEET_TILES1, 8},
        {30, SHEET_TILES1, 26},    {31, SHEET_EXPLODE, 0},    {38, SHEET_EXPLODE, 7},
        {39, SHEET_TILES1, 27},    {50, SHEET_TILES1, 38},    {51, SHEET_EXPLODE, 8},
        {52, SHEET_EXPLODE, 9},    {53, SHEET_TILES2, 5},     {57, SHEET_TILES2, 9},
        {58, SHEET_TILES1, 39},    {66, SHEET_TILES1, 47},    {67, SHEET_PICKUPS1, 0},
        {80, SHEET_PICKUPS1, 13},  {81, SHEET_TILES1, 48},    {95, SHEET_TILES1, 62},
        {96, SHEET_PICKUPS1, 32},  {97, SHEET_PICKUPS2, 0},   {104, SHEET_PICKUPS2, 7},
        {105, SHEET_PICKUPS1, 22}, {111, SHEET_PICKUPS1, 28}, {112, SHEET_PICKUPS1, 39},
        {113, SHEET_PICKUPS1, 30}, {114, SHEET_PICKUPS1, 14}, {122, SHEET_PICKUPS1, 22},
        {123, SHEET_EXPLODE, 10},  {128, SHEET_EXPLODE, 15},  {129, SHEET_TILES2, 10},
        {131, SHEET_TILES2, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kTilePictureTable[c.index].sheet, c.sheet) << c.index;
        EXPECT_EQ(kTilePictureTable[c.index].cell, c.cell) << c.index;
    }
    // Inside a run the cells count up one by one.
    for (int i = 13; i <= 30; ++i)
        EXPECT_EQ(kTilePictureTable[i].cell, kTilePictureTable[i - 1].cell + 1) << i;
    for (int i = 82; i <= 95; ++i)
        EXPECT_EQ(kTilePictureTable[i].cell, kTilePictureTable[i - 1].cell + 1) << i;
}
