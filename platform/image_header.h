// The size a picture file's header claims, read before the file is decoded: the decoder makes
// room for the whole picture from the header alone, so a few bytes of garbage that claim a
// picture of thousands of millions of pixels would take gigabytes before the file is found short.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/image_file.h"

namespace platform {

// The largest side of a picture the engine takes: no texture it makes can be larger (OpenGL
// drivers stop at 16384 or 32768 texels a side, Mesa's at 16384).
constexpr int64_t kMaxPictureSide = 16384;

// The width and height in the header of a file of that type. False when the file has no such
// header, which its decoder then refuses as well.
bool ClaimedPictureSize(const unsigned char* bytes, size_t size, ImageType type, int64_t& width,
                        int64_t& height);

} // namespace platform
