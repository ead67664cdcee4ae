// Decodes picture files with SDL2_image and converts every surface to one RGBA byte order, top
// row first. SDL2_image already reads a TGA's origin flag; TIFF alpha comes back premultiplied.
#include "platform/image_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <new>

namespace platform {
namespace {

const char* TypeName(ImageType type) {
    switch (type) {
    case ImageType::Tga:
        return "TGA";
    case ImageType::Jpeg:
        return "JPG";
    case ImageType::Bmp:
        return "BMP";
    case ImageType::Png:
        return "PNG";
    case ImageType::Pcx:
        return "PCX";
    case ImageType::Tiff:
        return "TIF";
    }
    return "";
}

// The TIFF reader multiplies colour by alpha; the texels want the colour as it was drawn.
void Unpremultiply(unsigned char* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        const unsigned alpha = p[3];
        if (alpha == 0 || alpha == 255)
            continue;
        for (int c = 0; c < 3; ++c) {
            const unsigned value = (p[c] * 255u + alpha / 2) / alpha;
            p[c] = static_cast<unsigned char>(value > 255 ? 255 : value);
        }
    }
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

ImageFile::ImageFile(const std::string& path, ImageType type) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return;
    const Surface decoded(IMG_LoadTyped_RW(file, 1, TypeName(type)));
    if (!decoded || decoded->w <= 0 || decoded->h <= 0)
        return;
    // RGBA32 is R, G, B, A in memory on either byte order; a colour key of the file becomes alpha.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0)
        return;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    const size_t count = static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h);
    pixels.reset(new (std::nothrow) unsigned char[count * 4]);
    if (pixels) {
        const auto* source = static_cast<const unsigned char*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(pixels.get() + static_cast<size_t>(y) * rowBytes,
                        source + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), rowBytes);
        if (type == ImageType::Tiff)
            Unpremultiply(pixels.get(), count);
        width = rgba->w;
        height = rgba->h;
    }
    SDL_UnlockSurface(rgba.get());
}

} // namespace platform
