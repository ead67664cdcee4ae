// Decoding picture files into RGBA, top row first, through the platform layer (no window needed).
// The JPEG fixture is encoded with SDL2_image itself, since a JPEG is not written by hand.
#include "platform/image_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/support/image_file_writer.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::ImageFile;
using platform::ImageType;

TestPixel PixelOf(const ImageFile& image, int x, int y) {
    const unsigned char* p = image.GetPixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

struct DecodeCase {
    const char* name;
    ImageType type;
    std::string (*write)(const TestPicture&);
    bool keepsAlpha;
};

const DecodeCase kDecodeCases[] = {
    {"top.tga", ImageType::Tga, [](const TestPicture& p) { return TgaFile(p, 32, true); }, true},
    {"bottom.tga", ImageType::Tga, [](const TestPicture& p) { return TgaFile(p, 32, false); }, true},
    {"top24.tga", ImageType::Tga, [](const TestPicture& p) { return TgaFile(p, 24, true); }, false},
    {"bottom24.tga", ImageType::Tga, [](const TestPicture& p) { return TgaFile(p, 24, false); }, false},
    {"a.bmp", ImageType::Bmp, BmpFile, false},
    {"a.png", ImageType::Png, PngFile, true},
    {"a.pcx", ImageType::Pcx, PcxFile, false},
};

TEST(ImageFile, DecodesEachTypeToRgbaWithTheTopRowFirst) {
    const TempFolder folder;
    const TestPicture picture = PatternPicture(5, 3); // odd width: rows padded in BMP and PCX
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        const ImageFile image(folder.Write(c.name, c.write(picture)), c.type);
        ASSERT_EQ(image.GetWidth(), 5);
        ASSERT_EQ(image.GetHeight(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                TestPixel expected = picture.At(x, y);
                if (!c.keepsAlpha)
                    expected.a = 255;
                EXPECT_EQ(PixelOf(image, x, y), expected) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(ImageFile, TiffColourComesBackUnpremultiplied) {
    const TempFolder folder;
    const TestPicture picture{3, 1, {{255, 0, 0, 128}, {10, 200, 100, 64}, {1, 2, 3, 255}}};
    const ImageFile image(folder.Write("a.tif", TiffFile(picture)), ImageType::Tiff);
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 1);
    for (int x = 0; x < 3; ++x) {
        const TestPixel got = PixelOf(image, x, 0);
        const TestPixel& want = picture.At(x, 0);
        EXPECT_EQ(got.a, want.a);
        // Premultiplying to 8 bits loses a little; a missing un-premultiply loses half or more.
        EXPECT_NEAR(got.r, want.r, 3) << x;
        EXPECT_NEAR(got.g, want.g, 3) << x;
        EXPECT_NEAR(got.b, want.b, 3) << x;
    }
}

TEST(ImageFile, DecodesJpeg) {
    const TempFolder folder;
    const std::string path = folder.File("a.jpg");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0);
    SDL_FreeSurface(surface);

    const ImageFile image(path, ImageType::Jpeg);
    ASSERT_EQ(image.GetWidth(), 16);
    ASSERT_EQ(image.GetHeight(), 8);
    const TestPixel p = PixelOf(image, 7, 3);
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 40, 6);
    EXPECT_NEAR(p.b, 90, 6);
    EXPECT_EQ(p.a, 255);
}

TEST(ImageFile, UnreadableFilesGiveAnEmptyPicture) {
    const TempFolder folder;
    const std::string png = PngFile(PatternPicture(4, 4));
    struct Case {
        const char* name;
        std::string bytes;
        ImageType type;
    };
    const Case cases[] = {
        {"truncated.png", png.substr(0, png.size() / 2), ImageType::Png},
        {"garbage.tga", std::string(7, '\x55'), ImageType::Tga},
        {"empty.bmp", "", ImageType::Bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageFile image(folder.Write(c.name, c.bytes), c.type);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_EQ(image.GetHeight(), 0);
    }
    const ImageFile missing(folder.File("missing.png"), ImageType::Png);
    EXPECT_EQ(missing.GetWidth(), 0);
}

} // namespace
