// What every generator of the art tool shares: the palette, the source and output folders, and
// the finished sheets (kept for the help page and the contact sheet).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tools/art/canvas.h"

struct Art {
    Palette palette;
    std::string assets;                                   // assets/art of the source tree
    std::string output;                                   // the build root: the program folder
    std::map<std::string, std::unique_ptr<Sheet>> sheets; // by file name, e.g. "images/tiles1.png"
    std::string error;

    Sheet& Add(const std::string& file, int cellWidth, int cellHeight, int columns, int rows);
    const Sheet* Find(const std::string& file) const;
    bool WriteAll();
};
