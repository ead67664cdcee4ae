// What a picture file's header claims, read before the file is decoded. The decoders believe
// their headers: a few bytes of garbage that claim a picture of thousands of millions of pixels
// would take gigabytes before the file is found short.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/image_file.h"

namespace platform {

// The largest side of a picture the engine takes: no texture it makes can be larger (OpenGL
// drivers stop at 16384 or 32768 texels a side, Mesa's at 16384).
constexpr int64_t kMaxPictureSide = 16384;

// The most pixels one byte of a file of that type can give, at its best compression (a run of a
// TGA, BMP or PCX; deflate in PNG and TIFF at its most, 1032 bytes a byte, of one-bit pixels; two
// bits of a JPEG for a flat block of 64), with room to spare. A header that claims more pixels than
// the file could hold is garbage: 78 bytes of TGA claiming 8224 x 8224 took a gigabyte and seconds.
int64_t MaxPixelsPerByte(ImageType type);

// The width and height in the header of a file of that type. False when the file has no such
// header, which its decoder then refuses as well.
bool ClaimedPictureSize(const unsigned char* bytes, size_t size, ImageType type, int64_t& width,
                        int64_t& height);

// Whether every chunk of a PNG file, up to its end chunk, lies inside the file. The PNG decoder
// believes a chunk's length: one that claims a gigabyte past the end of a short file has it read
// (and checksum) a gigabyte of nothing before it gives up, tens of seconds.
bool PngChunksInsideFile(const unsigned char* bytes, size_t size);

} // namespace platform
