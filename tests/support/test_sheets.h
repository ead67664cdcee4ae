// Picture sheets written by the tests: every cell one flat colour of its own, so that a pixel read
// back names the sheet and the cell it came from. On the world's sheets the left half of a cell is a
// little brighter than its right, so a pixel also tells whether the cell was drawn mirrored; a plain
// sheet (TS_PLAIN) is one colour a cell. The one writer of test sheets, for every folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/gl_fixture.h"

class CWorld;

// Sheet ids for the colours: the world's sheets in their member order, then one for sheets that
// stand for no sheet of the world.
enum TestSheet {
    TS_SOLDIER1,
    TS_SOLDIER2,
    TS_SOLDIER3,
    TS_TILES1,
    TS_TILES2,
    TS_EXPLODE,
    TS_PICKUPS1,
    TS_PICKUPS2,
    TS_PLAIN,
};

struct SheetColour {
    unsigned char r, g, b;
};

// Distinct for every sheet and every cell below 84; the red channel alone names the cell. A plain
// sheet has no halves: rightHalf changes nothing there.
SheetColour CellColour(int sheet, int cell, bool rightHalf = false);
// The pixel a cell shows where it is drawn opaque.
ScreenPixel CellPixel(int sheet, int cell, bool rightHalf = false);
// Whether a pixel shows the cell: the given half, or either half.
::testing::AssertionResult IsCell(const ScreenPixel& pixel, int sheet, int cell, bool rightHalf);
::testing::AssertionResult IsCell(const ScreenPixel& pixel, int sheet, int cell);

// Writes an uncompressed 32-bit TGA of columns x rows cells into the program folder's
// "testsheets" and returns the name to load it by.
std::string WriteSheet(const std::string& name, int sheet, int columns, int rows, int cellWidth,
                       int cellHeight);

// Loads the world's eight sheets from test sheets of the game's cell sizes, then builds the table.
void LoadTestSheets(CWorld& world);
