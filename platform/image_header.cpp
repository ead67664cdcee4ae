// Header sizes of the six picture types, each read from fixed places or, for JPEG and TIFF, from
// the first frame header or the first directory. Every read is checked against the file's length.
#include "platform/image_header.h"

#include <cstring>

namespace platform {
namespace {

class Bytes {
public:
    Bytes(const unsigned char* bytes, size_t size) : bytes(bytes), size(size) {}
    bool Has(size_t at, size_t count) const { return at <= size && count <= size - at; }
    uint32_t Little(size_t at, int count) const {
        uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i)
            value = value << 8 | bytes[at + static_cast<size_t>(i)];
        return value;
    }
    uint32_t Big(size_t at, int count) const {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | bytes[at + static_cast<size_t>(i)];
        return value;
    }
    bool Starts(const char* signature, size_t length) const {
        return Has(0, length) && std::memcmp(bytes, signature, length) == 0;
    }
    unsigned char At(size_t at) const { return bytes[at]; }

private:
    const unsigned char* bytes;
    size_t size;
};

bool Png(const Bytes& file, int64_t& w, int64_t& h) {
    if (!file.Has(16, 8))
        return false;
    w = file.Big(16, 4);
    h = file.Big(20, 4);
    return true;
}

bool Bmp(const Bytes& file, int64_t& w, int64_t& h) {
    if (!file.Has(14, 4))
        return false;
    if (file.Little(14, 4) == 12) { // the old core header: 16-bit sizes
        if (!file.Has(18, 4))
            return false;
        w = file.Little(18, 2);
        h = file.Little(20, 2);
        return true;
    }
    if (!file.Has(18, 8))
        return false;
    // Signed: a negative height is a picture stored top row first.
    w = static_cast<int32_t>(file.Little(18, 4));
    h = static_cast<int32_t>(file.Little(22, 4));
    w = w < 0 ? -w : w;
    h = h < 0 ? -h : h;
    return true;
}

// The first start-of-frame segment (baseline, progressive, lossless...: 0xC0 to 0xCF but for the
// table markers 0xC4, 0xC8 and 0xCC). Bytes between segments are skipped up to the next 0xFF, as
// the decoder skips them.
bool Jpeg(const Bytes& file, int64_t& w, int64_t& h) {
    size_t at = 2;
    while (file.Has(at, 4)) {
        if (file.At(at) != 0xFF) {
            ++at;
            continue;
        }
        const unsigned char marker = file.At(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // the end, or the picture data before any frame
            return false;
        const size_t length = file.Big(at + 2, 2);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (!file.Has(at + 5, 4))
                return false;
            h = file.Big(at + 5, 2);
            w = file.Big(at + 7, 2);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// Width (tag 256) and length (tag 257) in the first directory, as a byte, a short or a long. The
// decoder reads the first entry of a tag and ignores any later one, and so does this.
bool Tiff(const Bytes& file, int64_t& w, int64_t& h) {
    const bool little = file.At(0) == 'I';
    auto read = [&](size_t at, int count) { return little ? file.Little(at, count) : file.Big(at, count); };
    if (!file.Has(4, 4))
        return false;
    const size_t directory = read(4, 4);
    if (!file.Has(directory, 2))
        return false;
    const size_t entries = read(directory, 2);
    bool haveWidth = false, haveHeight = false;
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (!file.Has(entry, 12))
            break;
        const uint32_t tag = read(entry, 2), type = read(entry + 2, 2);
        bool& have = tag == 256 ? haveWidth : haveHeight;
        if ((tag != 256 && tag != 257) || have)
            continue;
        have = true;
        // Unsigned and signed bytes, shorts and longs; any other type leaves the size unknown.
        const int bytes = type == 1 || type == 6   ? 1
                          : type == 3 || type == 8 ? 2
                          : type == 4 || type == 9 ? 4
                                                   : 0;
        if (bytes == 0)
            return false;
        (tag == 256 ? w : h) = read(entry + 8, bytes);
    }
    return haveWidth && haveHeight;
}

// The corners are signed, as the decoder reads them: a negative top corner makes a tall picture.
bool Pcx(const Bytes& file, int64_t& w, int64_t& h) {
    if (!file.Has(4, 8))
        return false;
    auto corner = [&](size_t at) { return int64_t(static_cast<int16_t>(file.Little(at, 2))); };
    w = corner(8) - corner(4) + 1;
    h = corner(10) - corner(6) + 1;
    return true;
}

bool Tga(const Bytes& file, int64_t& w, int64_t& h) {
    if (!file.Has(12, 4))
        return false;
    w = file.Little(12, 2);
    h = file.Little(14, 2);
    return true;
}

} // namespace

int64_t MaxPixelsPerByte(ImageType type) {
    return type == ImageType::Png || type == ImageType::Tiff ? 1032 * 8 * 2 : 256 * 2;
}

bool ClaimedPictureSize(const unsigned char* bytes, size_t size, ImageType type, int64_t& width,
                        int64_t& height) {
    const Bytes file(bytes, size);
    switch (type) {
    case ImageType::Png:
        return file.Starts("\x89PNG\r\n\x1a\n", 8) && Png(file, width, height);
    case ImageType::Bmp:
        return file.Starts("BM", 2) && Bmp(file, width, height);
    case ImageType::Jpeg:
        return file.Starts("\xFF\xD8", 2) && Jpeg(file, width, height);
    case ImageType::Tiff:
        return (file.Starts("II*\0", 4) || file.Starts("MM\0*", 4)) && Tiff(file, width, height);
    case ImageType::Pcx:
        return Pcx(file, width, height);
    case ImageType::Tga:
        return Tga(file, width, height);
    }
    return false;
}

bool PngChunksInsideFile(const unsigned char* bytes, size_t size) {
    const Bytes file(bytes, size);
    size_t at = 8; // after the signature
    while (file.Has(at, 8)) {
        const size_t length = file.Big(at, 4);
        // The length, the type, the data and the checksum.
        if (length > 0x7FFFFFFFu || !file.Has(at + 8, length + 4))
            return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    return false;
}

} // namespace platform
