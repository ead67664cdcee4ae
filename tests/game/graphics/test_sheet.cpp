// Writing the flat-coloured test sheets.
#include "tests/game/graphics/test_sheet.h"

#include "engine/system.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

// Builds a test sheet in memory as a TGA image and writes it below the program folder. CellColour
// gives each cell its flat colour from its number alone, so a test can work out the expected pixel
// without reading the file. WriteCellSheet numbers the cells row by row from the top left.
std::array<unsigned char, 3> CellColour(int n) {
    return {static_cast<unsigned char>(40 + (n * 37) % 200), static_cast<unsigned char>(30 + (n % 7) * 30),
            static_cast<unsigned char>(n)};
}

std::string WriteCellSheet(const std::string& name, int columns, int rows, int cellWidth, int cellHeight) {
    const int width = columns * cellWidth;
    const int height = rows * cellHeight;
    KSystem::Init();
    const std::string folder = KSystem::MakePath("testsheets");
    ::mkdir(folder.c_str(), 0755);
    const std::string relative = "testsheets/" + name;
    const std::string path = KSystem::MakePath(relative.c_str());

    // The 18 header bytes start as zero, so only the fields that differ are set below.
    std::vector<unsigned char> file(18 + static_cast<size_t>(width) * height * 4);
    file[2] = 2; // uncompressed true colour
    // Sizes are stored low byte first: a width of 400 becomes 0x90, 0x01.
    file[12] = static_cast<unsigned char>(width & 0xFF);
    file[13] = static_cast<unsigned char>(width >> 8);
    file[14] = static_cast<unsigned char>(height & 0xFF);
    file[15] = static_cast<unsigned char>(height >> 8);
    file[16] = 32;
    file[17] = 0x28; // 8 alpha bits, top row first
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto colour = CellColour((y / cellHeight) * columns + x / cellWidth);
            unsigned char* p = &file[18 + (static_cast<size_t>(y) * width + x) * 4];
            p[0] = colour[2]; // blue, green, red, alpha
            p[1] = colour[1];
            p[2] = colour[0];
            p[3] = 255;
        }
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    // If the file cannot be opened, the name is still returned, and the failure shows only when
    // the sheet is loaded.
    if (out) {
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
    return relative;
}
