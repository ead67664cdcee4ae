// Writing and reading back the flat-coloured test sheets.
#include "tests/support/test_sheets.h"

#include <cstdio>
#include <sys/stat.h>

#include "engine/system.h"
#include "game/world/world.h"
#include "tests/support/image_file_writer.h"

// Turns a sheet number and a cell number into a colour, paints sheets with those colours and
// compares pixels read back against them. Writing and checking both go through CellColour, so the
// two cannot drift apart. Red carries the cell, green the sheet and blue the half.
SheetColour CellColour(int sheet, int cell, bool rightHalf) {
    // Cell 83 gives red 253; cell 84 would give 256, which wraps to 0. Sheet 8 gives green 244.
    return {static_cast<unsigned char>(4 + cell * 3), static_cast<unsigned char>(20 + sheet * 28),
            static_cast<unsigned char>(rightHalf && sheet != TS_PLAIN ? 90 : 220)};
}

ScreenPixel CellPixel(int sheet, int cell, bool rightHalf) {
    const SheetColour c = CellColour(sheet, cell, rightHalf);
    return {c.r, c.g, c.b, 255};
}

::testing::AssertionResult IsCell(const ScreenPixel& pixel, int sheet, int cell, bool rightHalf) {
    // The comparison includes alpha, so a cell blended to anything but 255 does not match even if
    // its colour does.
    if (pixel == CellPixel(sheet, cell, rightHalf))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ") is not the "
           << (rightHalf ? "right" : "left") << " half of cell " << cell << " of sheet " << sheet;
}

::testing::AssertionResult IsCell(const ScreenPixel& pixel, int sheet, int cell) {
    if (pixel == CellPixel(sheet, cell, false) || pixel == CellPixel(sheet, cell, true))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", "
                                         << int(pixel.b) << ") is not cell " << cell << " of sheet " << sheet;
}

std::string WriteSheet(const std::string& name, int sheet, int columns, int rows, int cellWidth,
                       int cellHeight) {
    TestPicture picture;
    picture.width = cellWidth * columns;
    picture.height = cellHeight * rows;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Cells are numbered row by row. With 5 columns of 50 x 50, pixel (120, 60) lies in
            // cell 1 * 5 + 2 = 7, and 120 % 50 = 20 is below 25, so it gets the left half's
            // colour.
            const int cell = (y / cellHeight) * columns + x / cellWidth;
            const SheetColour c = CellColour(sheet, cell, x % cellWidth >= cellWidth / 2);
            picture.pixels.push_back({c.r, c.g, c.b, 255});
        }
    }
    const std::string bytes = TgaFile(picture, 32, true);
    const std::string relative = "testsheets/" + name;
    ::mkdir(KSystem::MakePath("testsheets"), 0755);
    if (std::FILE* file = std::fopen(KSystem::MakePath(relative.c_str()), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return relative;
}

void LoadTestSheets(CWorld& world) {
    // The position in this list becomes the sheet number in the colours, so the order must match
    // TestSheet. The largest sheet has 64 cells, within the range of distinct reds.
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
        const std::string name = "sheet" + std::to_string(i) + ".tga";
        s.grid->LoadPictureGridFile(WriteSheet(name, i, s.columns, s.rows, s.cellWidth, s.cellHeight));
        s.grid->SetCellSize(s.cellWidth, s.cellHeight);
    }
    // This comes after the loop, when all eight grids have their pictures and cell sizes.
    world.BuildPictureTable();
}
