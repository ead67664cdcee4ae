// Picture sheets written by the tests: every cell one flat colour of its own, its left half a
// little brighter than its right, so a test reads back which cell was drawn and whether mirrored.
#pragma once

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/system.h"
#include "game/world/world.h"
#include "tests/support/gl_fixture.h"

struct SheetColour {
    unsigned char r, g, b;
};

// Sheet ids for the colours; the world's sheets in their member order.
enum TestSheet {
    TS_SOLDIER1,
    TS_SOLDIER2,
    TS_SOLDIER3,
    TS_TILES1,
    TS_TILES2,
    TS_EXPLODE,
    TS_PICKUPS1,
    TS_PICKUPS2
};

inline SheetColour CellColour(int sheet, int cell, bool rightHalf) {
    return {static_cast<unsigned char>(4 + cell * 3), static_cast<unsigned char>(20 + sheet * 28),
            static_cast<unsigned char>(rightHalf ? 90 : 220)};
}

inline ::testing::AssertionResult IsCell(const ScreenPixel& pixel, int sheet, int cell,
                                         bool rightHalf = false) {
    const SheetColour c = CellColour(sheet, cell, rightHalf);
    if (pixel.r == c.r && pixel.g == c.g && pixel.b == c.b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", "
                                         << int(pixel.b) << ") is not cell " << cell << " of sheet " << sheet;
}

// An uncompressed 32-bit TGA, rows from the top, in the program folder.
inline std::string WriteSheet(int sheet, int cellWidth, int cellHeight, int columns, int rows) {
    const int width = cellWidth * columns;
    const int height = cellHeight * rows;
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28; // 8 alpha bits, first row at the top
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int cell = (y / cellHeight) * columns + x / cellWidth;
            const SheetColour c = CellColour(sheet, cell, x % cellWidth >= cellWidth / 2);
            bytes += static_cast<char>(c.b);
            bytes += static_cast<char>(c.g);
            bytes += static_cast<char>(c.r);
            bytes += static_cast<char>(0xFF);
        }
    }
    const std::string name = "testsheets/sheet" + std::to_string(sheet) + ".tga";
    ::mkdir(KSystem::MakePath("testsheets"), 0755);
    if (std::FILE* file = std::fopen(KSystem::MakePath(name.c_str()), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return name;
}

// Loads the world's eight sheets from test sheets of the game's cell sizes, then builds the table.
inline void LoadTestSheets(CWorld& world) {
    const struct {
        CPictureGrid* grid;
        int cellWidth, cellHeight, columns, rows;
    } sheets[] = {
        {&world.SoldierGrid1, 50, 50, 5, 5}, {&world.SoldierGrid2, 50, 50, 5, 5},
        {&world.SoldierGrid3, 50, 50, 5, 5}, {&world.TileGrid1, 32, 32, 8, 8},
        {&world.TileGrid2, 32, 32, 8, 5},    {&world.ExplodeGrid, 96, 96, 4, 4},
        {&world.PickupGrid1, 32, 64, 8, 5},  {&world.PickupGrid2, 32, 64, 8, 1},
    };
    for (int i = 0; i < 8; ++i) {
        const auto& s = sheets[i];
        s.grid->LoadPictureGridFile(WriteSheet(i, s.cellWidth, s.cellHeight, s.columns, s.rows));
        s.grid->SetCellSize(s.cellWidth, s.cellHeight);
    }
    world.BuildPictureTable();
}
