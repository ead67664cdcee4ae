// Pictures through the engine's loader and back out of their textures.
#include "tests/assets/pictures_texels.h"

#include <algorithm>

#include "engine/gl.h"
#include "engine/graphic.h"
#include "engine/system.h"

// Loads a picture through the engine, reads its whole texture back from GL and keeps just the
// picture's own rows, giving tightly packed RGBA that the alpha count can then sort by rectangle.
// A failed load returns early with no pixels.
Texels LoadThroughEngine(const std::string& name) {
    KSystem::Init();
    const std::string path = KSystem::MakePath(name.c_str());
    KGraphic picture;
    Texels t;
    t.loaded = picture.LoadPicture(path.c_str(), true, true);
    if (!t.loaded)
        return t;
    t.width = static_cast<int>(picture.GetWidth());
    t.height = static_cast<int>(picture.GetHeight());
    const int tw = static_cast<int>(picture.GetTextureWidth()),
              th = static_cast<int>(picture.GetTextureHeight());
    // Sized from the texture, not the picture, because glGetTexImage writes the full level however
    // little of it the picture fills.
    std::vector<unsigned char> texture(static_cast<size_t>(tw) * th * 4);
    glBindTexture(picture.GetTextureTarget(), picture.GetTextureName());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(picture.GetTextureTarget(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.data());
    // The picture lies in the top-left corner of its texture, its top row first.
    t.rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
    // The two strides differ when the texture is wider: for a picture 100 wide in a texture 128
    // wide, row 2 is read from byte 1024 and written at byte 800.
    for (int y = 0; y < t.height; ++y)
        std::copy_n(&texture[static_cast<size_t>(y) * tw * 4], static_cast<size_t>(t.width) * 4,
                    &t.rgba[static_cast<size_t>(y) * t.width * 4]);
    return t;
}

Coverage CoverageOf(const Texels& t, int x, int y, int w, int h) {
    Coverage c;
    // The rectangle must lie inside the picture, as nothing here clamps it. The three counts add
    // up to w * h.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const unsigned char a = t.Alpha(xx, yy);
            if (a == 255)
                ++c.opaque;
            else if (a == 0)
                ++c.clear;
            else
                ++c.partial;
        }
    return c;
}
