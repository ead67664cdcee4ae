// Writers of tiny picture files in the layouts the decoders expect; see image_file_writer.h.
// Only what the tests need: uncompressed data, no options.
#include "tests/support/image_file_writer.h"

#include <algorithm>

namespace {

// Builds each picture file in memory as one string of bytes and returns it. The put helpers append
// numbers in a fixed byte order, so the result does not depend on the machine: low byte first for
// TGA, BMP, TIFF and PCX, high byte first for PNG. Sizes and offsets in the headers are computed
// from width and height, so a picture's pixel list must hold exactly width times height entries.
void Put8(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
}
void Put16LE(std::string& out, unsigned value) {
    Put8(out, value);
    Put8(out, value >> 8);
}
void Put32LE(std::string& out, std::uint32_t value) {
    Put16LE(out, value & 0xFFFF);
    Put16LE(out, value >> 16);
}
void Put32BE(std::string& out, std::uint32_t value) {
    Put8(out, value >> 24);
    Put8(out, value >> 16);
    Put8(out, value >> 8);
    Put8(out, value);
}

// The size counts the data alone, while the checksum also covers the four type letters: the empty
// IEND has size 0 but a checksum over four bytes.
void PngChunk(std::string& out, const char* type, const std::string& data) {
    Put32BE(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    Put32BE(out, Crc32(typed));
}

} // namespace

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

TestPicture PatternPicture(int width, int height) {
    TestPicture picture{width, height, {}};
    constexpr std::uint8_t kAlphas[] = {255, 0, 128, 255, 64};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits: x = 7 gives red 290, stored as 34. Pixel (1, 2)
            // becomes 50, 120, 170 with the alpha at index 5 % 5 = 0, which is 255.
            picture.pixels.push_back(
                {static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(50 * y + 20),
                 static_cast<std::uint8_t>(200 - 10 * (x + y)), kAlphas[(x + 2 * y) % 5]});
        }
    }
    return picture;
}

TestPicture PlainPicture(int width, int height, TestPixel colour) {
    return TestPicture{width, height, std::vector<TestPixel>(static_cast<size_t>(width * height), colour)};
}

std::string TgaFile(const TestPicture& picture, int bitsPerPixel, bool topOrigin) {
    std::string out;
    Put8(out, 0); // no image id
    Put8(out, 0); // no colour map
    Put8(out, 2); // uncompressed true colour
    out.append(5, '\0');
    Put16LE(out, 0);
    Put16LE(out, 0);
    Put16LE(out, static_cast<unsigned>(picture.width));
    Put16LE(out, static_cast<unsigned>(picture.height));
    Put8(out, static_cast<unsigned>(bitsPerPixel));
    // Bit 5 says that the top row comes first, and the low four bits count the alpha bits, so a
    // 32-bit top-first file gets 0x28. The row loop below must follow the same flag, or the
    // picture loads upside down.
    Put8(out, (topOrigin ? 0x20u : 0u) | (bitsPerPixel == 32 ? 8u : 0u));
    for (int row = 0; row < picture.height; ++row) {
        const int y = topOrigin ? row : picture.height - 1 - row;
        for (int x = 0; x < picture.width; ++x) {
            const TestPixel& p = picture.At(x, y);
            Put8(out, p.b);
            Put8(out, p.g);
            Put8(out, p.r);
            if (bitsPerPixel == 32)
                Put8(out, p.a);
        }
    }
    return out;
}

std::string BmpFile(const TestPicture& picture) {
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16, width 4
    // needs 12 and gets no padding.
    const unsigned rowBytes = (static_cast<unsigned>(picture.width) * 3 + 3) & ~3u;
    const unsigned dataBytes = rowBytes * static_cast<unsigned>(picture.height);
    std::string out = "BM";
    Put32LE(out, 54 + dataBytes);
    Put32LE(out, 0);
    Put32LE(out, 54);
    Put32LE(out, 40);
    Put32LE(out, static_cast<std::uint32_t>(picture.width));
    Put32LE(out, static_cast<std::uint32_t>(picture.height));
    Put16LE(out, 1);
    Put16LE(out, 24);
    Put32LE(out, 0);
    Put32LE(out, dataBytes);
    Put32LE(out, 2835);
    Put32LE(out, 2835);
    Put32LE(out, 0);
    Put32LE(out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const TestPixel& p = picture.At(x, y);
            Put8(out, p.b);
            Put8(out, p.g);
            Put8(out, p.r);
        }
        out.append(rowBytes - static_cast<unsigned>(picture.width) * 3, '\0');
    }
    return out;
}

std::string PngFile(const TestPicture& picture) {
    std::string raw;
    for (int y = 0; y < picture.height; ++y) {
        Put8(raw, 0); // no filter
        for (int x = 0; x < picture.width; ++x) {
            const TestPixel& p = picture.At(x, y);
            raw += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b),
                    static_cast<char>(p.a)};
        }
    }
    std::string zlib;
    Put8(zlib, 0x78);
    Put8(zlib, 0x01);
    size_t offset = 0;
    // A stored block keeps its length in 16 bits, so longer data is split: 70000 bytes become a
    // block of 65535 and a final one of 4465. The body runs once even for empty data, because the
    // stream needs a final block.
    do {
        const size_t length = std::min<size_t>(raw.size() - offset, 65535);
        Put8(zlib, offset + length == raw.size() ? 1 : 0);
        Put16LE(zlib, static_cast<unsigned>(length));
        Put16LE(zlib, static_cast<unsigned>(~length & 0xFFFF));
        zlib.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    // Adler-32 of the data before wrapping, row filter bytes included. Both sums stay below 65521,
    // so each fits its 16-bit half of the result.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32BE(zlib, (b << 16) | a);

    std::string header;
    Put32BE(header, static_cast<std::uint32_t>(picture.width));
    Put32BE(header, static_cast<std::uint32_t>(picture.height));
    header += {8, 6, 0, 0, 0}; // 8 bits, RGBA, deflate, no filter method, not interlaced
    std::string out = "\x89PNG\r\n\x1a\n";
    PngChunk(out, "IHDR", header);
    PngChunk(out, "IDAT", zlib);
    PngChunk(out, "IEND", "");
    return out;
}

std::string TiffFile(const TestPicture& picture) {
    struct Entry {
        unsigned tag, type;
        std::uint32_t count, value;
    };
    constexpr unsigned kShort = 3, kLong = 4;
    constexpr std::uint32_t kEntries = 11;
    // The bit depths come after the 8-byte header, the entry count, 11 entries of 12 bytes and the
    // link to a next directory: 8 + 2 + 132 + 4 = 146. They take 8 bytes, so the pixels start at
    // 154.
    const std::uint32_t bitsOffset = 8 + 2 + kEntries * 12 + 4;
    const std::uint32_t dataOffset = bitsOffset + 8;
    const auto w = static_cast<std::uint32_t>(picture.width);
    const auto h = static_cast<std::uint32_t>(picture.height);
    // Tags must stay in rising order. Four shorts do not fit the 4-byte value field, so tag 258
    // holds their offset instead of the values.
    const Entry entries[kEntries] = {
        {256, kLong, 1, w},  {257, kLong, 1, h},  {258, kShort, 4, bitsOffset},
        {259, kShort, 1, 1}, {262, kShort, 1, 2}, {273, kLong, 1, dataOffset},
        {277, kShort, 1, 4}, {278, kLong, 1, h},  {279, kLong, 1, w * h * 4},
        {284, kShort, 1, 1}, {338, kShort, 1, 2}, // unassociated alpha
    };
    std::string out = "II";
    Put16LE(out, 42);
    Put32LE(out, 8);
    Put16LE(out, kEntries);
    for (const Entry& entry : entries) {
        Put16LE(out, entry.tag);
        Put16LE(out, entry.type);
        Put32LE(out, entry.count);
        if (entry.type == kShort && entry.count == 1) {
            Put16LE(out, entry.value);
            Put16LE(out, 0);
        } else {
            Put32LE(out, entry.value);
        }
    }
    Put32LE(out, 0);
    for (int i = 0; i < 4; ++i)
        Put16LE(out, 8);
    for (const TestPixel& p : picture.pixels)
        out +=
            {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b), static_cast<char>(p.a)};
    return out;
}

std::string PcxFile(const TestPicture& picture) {
    const unsigned lineBytes = (static_cast<unsigned>(picture.width) + 1) & ~1u;
    std::string out;
    Put8(out, 10); // manufacturer
    Put8(out, 5);  // version
    Put8(out, 1);  // run-length encoded
    Put8(out, 8);  // bits per plane
    Put16LE(out, 0);
    Put16LE(out, 0);
    // The size is given as the last column and row, so a picture needs at least one pixel each
    // way.
    Put16LE(out, static_cast<unsigned>(picture.width - 1));
    Put16LE(out, static_cast<unsigned>(picture.height - 1));
    Put16LE(out, 72);
    Put16LE(out, 72);
    out.append(48, '\0');
    Put8(out, 0);
    Put8(out, 3); // planes R, G, B
    Put16LE(out, lineBytes);
    Put16LE(out, 1);
    // The header is 128 bytes long; 70 are written by now, so 58 zeros follow.
    out.append(128 - out.size(), '\0');
    for (int y = 0; y < picture.height; ++y) {
        for (int plane = 0; plane < 3; ++plane) {
            for (unsigned x = 0; x < lineBytes; ++x) {
                unsigned value = 0;
                if (x < static_cast<unsigned>(picture.width)) {
                    const TestPixel& p = picture.At(static_cast<int>(x), y);
                    value = plane == 0 ? p.r : plane == 1 ? p.g : p.b;
                }
                // A byte with both top bits set is read as a run count: 200 is written as 0xC1
                // 0xC8, while 100 stands alone.
                if (value >= 0xC0)
                    Put8(out, 0xC1); // a run of one, since the byte itself looks like a count
                Put8(out, value);
            }
        }
    }
    return out;
}
