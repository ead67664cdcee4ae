// Pictures of what the game draws, read back from the back buffer before it is presented: for the
// level viewer and the replay tool.
#pragma once

#include <vector>

struct LevelPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // rows from the top
};

// A black picture of the size, fully opaque once filled.
LevelPicture NewPicture(int width, int height);
// Copies the field drawn so far into the picture with its top-left corner at (left, top); what falls
// outside the picture is left out.
void ReadField(LevelPicture& picture, int left, int top);
