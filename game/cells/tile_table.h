// The 132-entry tile-picture table: every cell, animated cell and cell-sized effect names its
// pictures by index here. Each entry is one cell of one of the world's picture sheets.
#pragma once

#include <array>

class CTile;

enum TileSheet { SHEET_TILES1, SHEET_TILES2, SHEET_EXPLODE, SHEET_PICKUPS1, SHEET_PICKUPS2 };

struct TilePictureEntry {
    TileSheet sheet;
    int cell;
};

constexpr int kTilePictureCount = 132;

namespace detail {
struct TileRun {
    int first; // table index of the run's first entry
    int count;
    TileSheet sheet;
    int firstCell;
};

// The table written as runs of consecutive cells; the order of entries is fixed by the game's data.
constexpr TileRun kTileRuns[] = {
    {0, 1, SHEET_TILES1, 0},      {1, 3, SHEET_TILES1, 5},      {4, 4, SHEET_TILES1, 1},
    {8, 3, SHEET_TILES1, 5},      {11, 1, SHEET_TILES1, 8},     {12, 19, SHEET_TILES1, 8},
    {31, 8, SHEET_EXPLODE, 0},    {39, 12, SHEET_TILES1, 27},   {51, 2, SHEET_EXPLODE, 8},
    {53, 5, SHEET_TILES2, 5},     {58, 9, SHEET_TILES1, 39},    {67, 14, SHEET_PICKUPS1, 0},
    {81, 15, SHEET_TILES1, 48},   {96, 1, SHEET_PICKUPS1, 32},  {97, 8, SHEET_PICKUPS2, 0},
    {105, 7, SHEET_PICKUPS1, 22}, {112, 1, SHEET_PICKUPS1, 39}, {113, 1, SHEET_PICKUPS1, 30},
    {114, 9, SHEET_PICKUPS1, 14}, {123, 6, SHEET_EXPLODE, 10},  {129, 3, SHEET_TILES2, 10},
};

constexpr std::array<TilePictureEntry, kTilePictureCount> BuildTileTable() {
    std::array<TilePictureEntry, kTilePictureCount> table{};
    for (const TileRun& run : kTileRuns)
        for (int i = 0; i < run.count; ++i)
            table[run.first + i] = {run.sheet, run.firstCell + i};
    return table;
}
} // namespace detail

constexpr std::array<TilePictureEntry, kTilePictureCount> kTilePictureTable = detail::BuildTileTable();

// Entry index of the world's table, or null when the table has no such entry (not loaded yet).
CTile* TablePicture(int index);
