// Reading the shipped pictures the way the game does: through KGraphic::LoadPicture from the
// program folder, then back out of the texture, so a test sees what the game would draw.
#pragma once

#include <string>
#include <vector>

struct Texels {
    bool loaded = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba; // width × height, top row first

    unsigned char Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// name is relative to the program folder with the game's separators, e.g. "images\\tiles1.png".
// Needs the GL context of GlFixture.
Texels LoadThroughEngine(const std::string& name);

// Counts of the pixels of a rectangle by alpha.
struct Coverage {
    int opaque = 0, clear = 0, partial = 0;
};
Coverage CoverageOf(const Texels& t, int x, int y, int w, int h);
