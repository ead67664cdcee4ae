// Decoding picture files into RGBA, top row first, through the platform layer (no window needed).
// The JPEG fixture is encoded with SDL2_image itself, since a JPEG is not written by hand.
#include "platform/image_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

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
    // After the signature and the header chunk, an ancillary chunk that claims 4128 bytes of the
    // few left: the decoder reads past the end and must stop, not loop on what it read before.
    const std::string pastTheEnd = png.substr(0, 33) +
                                   std::string("\0\0\x10\x20"
                                               "cHRM",
                                               8) +
                                   png.substr(33);
    const Case cases[] = {
        {"truncated.png", png.substr(0, png.size() / 2), ImageType::Png},
        {"chunk_past_the_end.png", pastTheEnd, ImageType::Png},
        {"garbage.tga", std::string(7, '\x55'), ImageType::Tga},
        {"empty.bmp", "", ImageType::Bmp},
        {"empty.tga", "", ImageType::Tga}, // no signature to refuse it: the decoder reads at once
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

void Put(std::string& bytes, size_t at, std::uint32_t value, int count, bool bigEndian) {
    for (int i = 0; i < count; ++i)
        bytes[at + static_cast<size_t>(i)] =
            static_cast<char>(value >> (8 * (bigEndian ? count - 1 - i : i)));
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A small file of each type whose header claims a picture far wider than any texture.
std::vector<std::pair<std::string, ImageType>> FilesClaimingHugePictures(const std::string& jpegPath) {
    const TestPicture small = PatternPicture(5, 3);
    std::string bmp = BmpFile(small);
    Put(bmp, 18, 0x10000005, 4, false); // 268 million x 3: 3.2 GB to hold
    std::string tga = TgaFile(small, 32, true);
    Put(tga, 12, 65535, 2, false);
    Put(tga, 14, 4000, 2, false);
    std::string pcx = PcxFile(small);
    Put(pcx, 8, 29999, 2, false);
    Put(pcx, 10, 9999, 2, false);
    std::string png = PngFile(small);
    Put(png, 16, 100000, 4, true);
    Put(png, 20, 2000, 4, true);
    Put(png, 29, Crc32(png.substr(12, 17)), 4, true);
    std::string tiff = TiffFile(small);
    const size_t directory = static_cast<unsigned char>(tiff[4]) | static_cast<unsigned char>(tiff[5]) << 8;
    for (size_t entry = directory + 2; entry + 12 <= tiff.size(); entry += 12) {
        const unsigned tag =
            static_cast<unsigned char>(tiff[entry]) | static_cast<unsigned char>(tiff[entry + 1]) << 8;
        if (tag == 256 || tag == 257)
            Put(tiff, entry + 8, tag == 256 ? 100000 : 2000, 4, false);
    }
    // A directory that names the length twice: the decoder takes the first, 7939 x 65531, and the
    // later 3 hid it from the size check (found by the picture fuzzer: 4 GB).
    std::string twoLengths = TiffFile(small);
    Put(twoLengths, 18, 7939, 4, false);  // the width, the directory's first entry
    Put(twoLengths, 30, 65531, 4, false); // the length, its second
    Put(twoLengths, 130, 257, 2, false);  // its last entry becomes a second length
    Put(twoLengths, 132, 4, 2, false);
    Put(twoLengths, 134, 1, 4, false);
    Put(twoLengths, 138, 3, 4, false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(IMG_SaveJPG(surface, jpegPath.c_str(), 90), 0);
    SDL_FreeSurface(surface);
    std::string jpeg = TempFolder::Read(jpegPath);
    const size_t frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    Put(jpeg, frame + 5, 3000, 2, true);
    Put(jpeg, frame + 7, 65500, 2, true);
    // The decoder skips stray bytes before a segment's marker; the frame is still found.
    std::string strayBytes = jpeg;
    strayBytes.insert(frame, "\x10\x10\xFF\x00\x10", 5);
    return {{bmp, ImageType::Bmp},         {tga, ImageType::Tga},        {pcx, ImageType::Pcx},
            {png, ImageType::Png},         {tiff, ImageType::Tiff},      {jpeg, ImageType::Jpeg},
            {strayBytes, ImageType::Jpeg}, {twoLengths, ImageType::Tiff}};
}

} // namespace

// The PNG decoder believes a chunk's length: a chunk that claimed a gigabyte in a file of 180 bytes
// had it read and checksum a gigabyte of nothing first (twenty seconds and more). A PNG whose
// chunks run past its end is refused before it is decoded, even where only its end chunk is short.
TEST(ImageFile, PngWhoseChunksRunPastItsEndIsRefused) {
    const TempFolder folder;
    const std::string whole = PngFile(PatternPicture(4, 4));
    ASSERT_EQ(ImageFile(folder.Write("whole.png", whole), ImageType::Png).GetWidth(), 4);
    std::string longData = whole;
    Put(longData, whole.find("IDAT") - 4, 0x7FFFFFF0, 4, true);
    std::string longEnd = whole;
    Put(longEnd, whole.find("IEND") - 4, 1000, 4, true);
    for (const std::string& png : {longData, longEnd})
        EXPECT_EQ(ImageFile(folder.Write("long_chunk.png", png), ImageType::Png).GetWidth(), 0);
}

// Seventy-eight bytes of TGA claiming 8224 x 8224 pixels: a picture no file of that size can hold,
// which took a gigabyte and seconds to decode into nothing. Real files, packed as tight as they
// come, still load.
TEST(ImageFile, HeaderClaimingMorePixelsThanTheFileCouldHoldIsRefused) {
    const TempFolder folder;
    std::string tga = TgaFile(PatternPicture(5, 3), 32, true);
    Put(tga, 12, 8224, 2, false);
    Put(tga, 14, 8224, 2, false);
    EXPECT_EQ(ImageFile(folder.Write("claims.tga", tga), ImageType::Tga).GetWidth(), 0);
    // PCX corners are signed: a top corner of -31169 made a 129-byte file claim 11788 x 53224
    // pixels, and its decoding took 3 GB.
    std::string pcx = PcxFile(PatternPicture(5, 3));
    Put(pcx, 6, 0x863f, 2, false);
    Put(pcx, 8, 11787, 2, false);
    Put(pcx, 10, 22054, 2, false);
    const long before = PeakKilobytes();
    EXPECT_EQ(ImageFile(folder.Write("claims.pcx", pcx), ImageType::Pcx).GetWidth(), 0);
    EXPECT_LT(PeakKilobytes() - before, 256 * 1024) << "kilobytes taken";
    // A one-colour 2000 x 2000 PNG is a few kilobytes: far more pixels than bytes, and genuine.
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 2000, 2000, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(plain, nullptr);
    SDL_FillRect(plain, nullptr, SDL_MapRGBA(plain->format, 10, 20, 30, 255));
    const std::string packed = folder.File("packed.png");
    ASSERT_EQ(IMG_SavePNG(plain, packed.c_str()), 0);
    SDL_FreeSurface(plain);
    EXPECT_EQ(ImageFile(packed, ImageType::Png).GetWidth(), 2000);
}

// The decoders make room for the whole picture from the header before they find the file short:
// such a picture is refused unread instead of taking gigabytes.
TEST(ImageFile, HeaderClaimingAPictureWiderThanAnyTextureIsRefusedUnread) {
    const TempFolder folder;
    int n = 0;
    for (const auto& [bytes, type] : FilesClaimingHugePictures(folder.File("source.jpg"))) {
        SCOPED_TRACE(n);
        const long before = PeakKilobytes();
        const ImageFile image(folder.Write("huge" + std::to_string(n++), bytes), type);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_LT(PeakKilobytes() - before, 256 * 1024) << "kilobytes taken";
    }
}
