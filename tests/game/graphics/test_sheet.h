// Small picture sheets that drawing tests write for themselves: uncompressed 32-bit TGA files, top row
// first, each cell one flat colour so that a pixel read back names the cell it came from.
#pragma once

#include <array>
#include <string>

// The colour of cell n in a sheet written by WriteCellSheet: distinct for every n below 256.
std::array<unsigned char, 3> CellColour(int n);

// Writes a TGA of columns x rows cells of cellWidth x cellHeight pixels into the program folder and
// returns the name to load it by (relative to the program folder).
std::string WriteCellSheet(const std::string& name, int columns, int rows, int cellWidth, int cellHeight);
