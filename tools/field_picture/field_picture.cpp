// Reading the drawn field back from the back buffer into a picture.
#include "tools/field_picture/field_picture.h"

#include "engine/gl.h"
#include "game/common/field.h"

#include <cstring>

// Makes a zeroed picture, alpha included, and copies the field from the OpenGL back buffer into
// it, so pixels that no read has covered stay transparent. Reads at different offsets can build up
// one picture; where they overlap, the last one wins.
LevelPicture NewPicture(int width, int height) {
    LevelPicture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return picture;
}

// The framebuffer's rows come bottom first and carry no alpha.
void ReadField(LevelPicture& picture, int left, int top) {
    std::vector<unsigned char> field(static_cast<size_t>(kFieldWidth) * kFieldHeight * 4);
    glReadBuffer(GL_BACK);
    // Rows must follow each other without padding, as the row offsets below assume; the setting
    // stays in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kFieldWidth, kFieldHeight, GL_RGBA, GL_UNSIGNED_BYTE, field.data());
    for (int y = 0; y < kFieldHeight; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= picture.height) {
            continue;
        }
        // Flips the rows: y = 0 takes the last row read, kFieldHeight - 1.
        const unsigned char* row = &field[static_cast<size_t>(kFieldHeight - 1 - y) * kFieldWidth * 4];
        for (int x = 0; x < kFieldWidth; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= picture.width) {
                continue;
            }
            unsigned char* out = &picture.rgba[(static_cast<size_t>(ty) * picture.width + tx) * 4];
            std::memcpy(out, row + x * 4, 3);
            out[3] = 255;
        }
    }
}
