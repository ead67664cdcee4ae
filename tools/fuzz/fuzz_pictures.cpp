// Fuzzes pictures through the engine's picture loading into textures, on the offscreen driver's
// OpenGL context. The input's first byte chooses the file's extension (TGA, JPEG, BMP, PNG, PCX or
// TIFF: bits 0-2), the colour key (bit 3) and, for pictures of up to 2048 a side, whether
// rectangle textures may be used (bit 4); the rest is the file. A loaded picture keeps the decoded size, lies
// in a texture of the size the rules give, holds the decoded pixels (keyed ones clear) with clear texels
// around them, and is drawn whole and, when small, as a sheet of cells and as a font.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/gl.h"
#include "engine/glyph_tables.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/graphics/picture_grid.h"
#include "platform/image_file.h"
#include "tools/fuzz/fuzz_input.h"

namespace {
constexpr const char* kNames[] = {"picture.tga", "picture.jpg", "picture.bmp",
                                  "picture.png", "picture.pcx", "picture.tif"};
constexpr platform::ImageType kTypes[] = {platform::ImageType::Tga, platform::ImageType::Jpeg,
                                          platform::ImageType::Bmp, platform::ImageType::Png,
                                          platform::ImageType::Pcx, platform::ImageType::Tiff};
// Read back only while the texture is small enough to stay fast.
constexpr int64_t kMaxCheckedTexels = 1 << 20;
constexpr float kMaxSheetPixels = 64 * 64;
constexpr int kMaxSquareSide = 2048;

bool contextHasRectangles = false;

void CheckTexture(const KGraphic& picture, const platform::ImageFile& decoded, bool keyed) {
    const int64_t w = decoded.GetWidth(), h = decoded.GetHeight();
    Check(picture.GetWidth() == static_cast<float>(w) && picture.GetHeight() == static_cast<float>(h));
    int64_t d = 4;
    while (d < std::max(w, h))
        d *= 2;
    const bool rectangle = KDisplay::HasTextureRectangle() && !(w == h && w == d);
    Check(picture.GetTextureTarget() == (rectangle ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D));
    const int64_t tw = rectangle ? w : d, th = rectangle ? h : d;
    Check(picture.GetTextureWidth() == static_cast<float>(tw) &&
          picture.GetTextureHeight() == static_cast<float>(th));
    if (tw * th > kMaxCheckedTexels)
        return;
    std::vector<unsigned char> texels(static_cast<size_t>(tw * th * 4));
    glBindTexture(picture.GetTextureTarget(), picture.GetTextureName());
    glGetTexImage(picture.GetTextureTarget(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    for (int64_t y = 0; y < th; ++y) {
        for (int64_t x = 0; x < tw; ++x) {
            const unsigned char* texel = texels.data() + (y * tw + x) * 4;
            if (x >= w || y >= h) {
                Check(texel[0] == 0 && texel[1] == 0 && texel[2] == 0 && texel[3] == 0);
                continue;
            }
            const unsigned char* pixel = decoded.GetPixel(static_cast<int>(x), static_cast<int>(y));
            const bool key = keyed && pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 255;
            Check(std::memcmp(texel, pixel, 3) == 0 && texel[3] == (key ? 0 : pixel[3]));
        }
    }
    // The drawing calls rebind by their own record: leave none that is stale.
    glBindTexture(picture.GetTextureTarget(), 0);
}

void Draw(KGraphic& picture, const std::string& path) {
    const float w = picture.GetWidth(), h = picture.GetHeight();
    picture.Blit(0, 0, w, h, 0, 0);
    picture.BlitAlpha(0, 0, w, h, -8, -8, true, false);
    picture.BlitRotoZoom(0, 0, w, h, 240, 200, 30.0f, 0.5f);
    // The sheet and the font load the file again: only small pictures, so the run stays fast.
    if (w * h > kMaxSheetPixels)
        return;
    CPictureGrid sheet;
    sheet.LoadPictureGridFile(path);
    for (int n = -1; n <= sheet.GetRows() * sheet.GetColumns() && n < 64; ++n)
        sheet.DrawCell(n, 16 * (n % 8), 16 * (n / 8), n % 2 == 1, false);
    KBitmapFont font(path.c_str(), kGlyphTable8pt);
    font.DrawString("Quorvant 0123 !?", 4, 300, 1);
    font.DrawStringCentered("level", 0, 480, 320, 0);
}

// The window closes as the process ends, and with it the driver unloads its modules: what they
// keep for good would then be reported as leaks of unknown modules, which no suppression can name.
// Every library loaded by now stays loaded to the end, so the leak check still finds them.
int KeepLoaded(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && *info->dlpi_name)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KSystem::Init();
    KDisplay::UseOffscreenDriver();
    static KDisplay* display = new KDisplay;
    if (!display->CreateGameWindow(480, 415, -1, true, "fuzz_pictures"))
        std::abort();
    contextHasRectangles = KDisplay::HasTextureRectangle();
    dl_iterate_phdr(KeepLoaded, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const int kind = (data[0] & 7) % 6;
    const bool keyed = data[0] & 8;
    const std::string path = WriteInputFile(kNames[kind], data + 1, size - 1);
    const platform::ImageFile decoded(path, kTypes[kind]);
    // Without rectangle textures a picture takes a square of a power of two: a tall one of 10 000
    // rows takes a gigabyte, as it would on such a card, and more than a run can give.
    const bool small = std::max(decoded.GetWidth(), decoded.GetHeight()) <= kMaxSquareSide;
    KDisplay::SetTextureRectangleForTests(contextHasRectangles && !(small && (data[0] & 16)));
    KGraphic picture;
    picture.SetColorKey(keyed, 255, 0, 255);
    const bool loaded = picture.LoadPicture(path.c_str(), true, true);
    if (!loaded) {
        Check(picture.GetWidth() == 0 && picture.GetHeight() == 0);
    } else {
        CheckTexture(picture, decoded, keyed);
        Draw(picture, path);
    }
    // A failed load into a picture that held one leaves it empty.
    Check(!picture.LoadPicture("missing.png", true, true) && picture.GetWidth() == 0);
    KDisplay::SetTextureRectangleForTests(contextHasRectangles);
    return 0;
}
