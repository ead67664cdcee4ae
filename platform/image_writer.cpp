// PNG writing through SDL2_image: the pixels are wrapped in a surface of the matching byte order and
// handed to IMG_SavePNG.
#include "platform/image_writer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool SaveRgbaPng(const char* path, int width, int height, const unsigned char* rgba) {
    if (!path || !rgba || width <= 0 || height <= 0) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace platform
