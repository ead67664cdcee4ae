// A picture file decoded into RGBA bytes (R, G, B, A per pixel, row 0 = the top row), whatever
// byte order and orientation the file and the decoder used. Decoding is done by SDL2_image.
#pragma once

#include <memory>
#include <string>

namespace platform {

enum class ImageType { Tga, Jpeg, Bmp, Png, Pcx, Tiff };

class ImageFile {
public:
    // Opens and decodes the file at once; a file that cannot be opened or decoded gives an empty
    // picture (0 x 0, no pixels).
    ImageFile(const std::string& path, ImageType type);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // The pixel at (x, y) from the top-left corner: 4 bytes R, G, B, A. Opaque formats give A = 255.
    const unsigned char* GetPixel(int x, int y) const {
        return pixels.get() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }

private:
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char[]> pixels;
};

} // namespace platform
