// The font pictures: each glyph of the engine's glyph tables rasterised with FreeType from a free
// font file and placed inside its table rectangle, written as 32-bit TGA with alpha.
#pragma once

#include <string>
#include <vector>

#include "tools/art/art.h"

struct KFontGlyph;

// One font picture: the straight RGBA pixels, top row first.
struct FontPicture {
    std::string file;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool BuildFonts(Art& art, std::vector<FontPicture>* pictures);
bool WriteTga(const std::string& path, const FontPicture& picture);
