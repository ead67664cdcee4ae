// Picture files written byte by byte for the tests: small TGA, BMP, PNG, TIFF and PCX files of
// given pixels, so that no binary fixture is shipped and every byte of a fixture is known.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct TestPixel {
    std::uint8_t r, g, b, a;
    bool operator==(const TestPixel& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};

inline void PrintTo(const TestPixel& p, std::ostream* os) {
    *os << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

// Pixels are given row by row, the top row first.
struct TestPicture {
    int width = 0;
    int height = 0;
    std::vector<TestPixel> pixels;
    const TestPixel& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// A picture of w x h pixels, each a colour made from its position, with a few alpha levels.
TestPicture PatternPicture(int width, int height);
// A picture of one colour.
TestPicture PlainPicture(int width, int height, TestPixel colour);

// bitsPerPixel 24 (alpha dropped) or 32; topOrigin sets the origin flag of the descriptor byte.
std::string TgaFile(const TestPicture& picture, int bitsPerPixel, bool topOrigin);
// Uncompressed 24-bit BMP, rows bottom-up as usual (alpha dropped).
std::string BmpFile(const TestPicture& picture);
// 8-bit RGBA PNG with stored (uncompressed) deflate blocks.
std::string PngFile(const TestPicture& picture);
// The checksum of a PNG chunk (over its type and data).
std::uint32_t Crc32(const std::string& bytes);
// Uncompressed RGBA TIFF with unassociated alpha.
std::string TiffFile(const TestPicture& picture);
// Run-length encoded 24-bit PCX, three colour planes (alpha dropped).
std::string PcxFile(const TestPicture& picture);
