// Decodes picture files with SDL2_image and converts every surface to one RGBA byte order, top
// row first. SDL2_image already reads a TGA's origin flag; TIFF alpha comes back premultiplied.
#include "platform/image_file.h"
#include "platform/image_header.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace platform {
namespace {

// The decoder of the type the name gives, and no other: the library's own choice by content would
// also take a dozen formats the engine does not read.
SDL_Surface* Decode(SDL_RWops* file, ImageType type) {
    switch (type) {
    case ImageType::Tga:
        return IMG_LoadTGA_RW(file);
    case ImageType::Jpeg:
        return IMG_LoadJPG_RW(file);
    case ImageType::Bmp:
        return IMG_LoadBMP_RW(file);
    case ImageType::Png:
        return IMG_LoadPNG_RW(file);
    case ImageType::Pcx:
        return IMG_LoadPCX_RW(file);
    case ImageType::Tiff:
        return IMG_LoadTIF_RW(file);
    }
    return nullptr;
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

// The whole file in memory behind a reader of our own. A read past the end fills what it could
// not read with zeros: the PNG reader does not look at how much a read gave, and on a chunk that
// claims more bytes than the file holds it would otherwise go on meeting the bytes of its last
// read for ever (a picture cut short hung the game); zeros make an invalid chunk, and it stops.
struct FileBytes {
    std::vector<unsigned char> bytes;
    size_t cursor = 0;
};

size_t ReadZeroPadded(SDL_RWops* context, void* destination, size_t size, size_t count) {
    FileBytes& file = *static_cast<FileBytes*>(context->hidden.unknown.data1);
    // A request larger than memory can hold is no read any caller can have room for.
    if (size == 0 || count == 0 || count > SIZE_MAX / size)
        return 0;
    const size_t wanted = size * count;
    const size_t taken = std::min(wanted, file.bytes.size() - file.cursor);
    if (taken > 0)
        std::memcpy(destination, file.bytes.data() + file.cursor, taken);
    std::memset(static_cast<unsigned char*>(destination) + taken, 0, wanted - taken);
    file.cursor += taken;
    return taken / size;
}

Sint64 SeekInBytes(SDL_RWops* context, Sint64 offset, int whence) {
    FileBytes& file = *static_cast<FileBytes*>(context->hidden.unknown.data1);
    const Sint64 size = static_cast<Sint64>(file.bytes.size());
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = static_cast<Sint64>(file.cursor);
    else if (whence == RW_SEEK_END)
        base = size;
    else if (whence != RW_SEEK_SET)
        return SDL_SetError("unknown seek origin");
    if (offset < -base || offset > size - base)
        return SDL_SetError("seek outside the file");
    file.cursor = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(file.cursor);
}

Sint64 SizeOfBytes(SDL_RWops* context) {
    return static_cast<Sint64>(static_cast<FileBytes*>(context->hidden.unknown.data1)->bytes.size());
}

size_t RefuseWrite(SDL_RWops*, const void*, size_t, size_t) {
    return 0;
}

int CloseBytes(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

// The reader over the bytes, or null; the bytes must outlive it.
SDL_RWops* OpenBytes(FileBytes& file) {
    SDL_RWops* context = SDL_AllocRW();
    if (!context)
        return nullptr;
    context->size = SizeOfBytes;
    context->seek = SeekInBytes;
    context->read = ReadZeroPadded;
    context->write = RefuseWrite;
    context->close = CloseBytes;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = &file;
    return context;
}

bool ReadWholeFile(const std::string& path, FileBytes& file) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        return false;
    unsigned char chunk[65536];
    size_t n;
    bool ok = true;
    try {
        while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
            file.bytes.insert(file.bytes.end(), chunk, chunk + n);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    return ok;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

ImageFile::ImageFile(const std::string& path, ImageType type) {
    FileBytes bytes;
    if (!ReadWholeFile(path, bytes) || bytes.bytes.empty())
        return;
    int64_t claimedWidth = 0, claimedHeight = 0;
    if (ClaimedPictureSize(bytes.bytes.data(), bytes.bytes.size(), type, claimedWidth, claimedHeight) &&
        (claimedWidth > kMaxPictureSide || claimedHeight > kMaxPictureSide ||
         claimedWidth * claimedHeight > static_cast<int64_t>(bytes.bytes.size()) * MaxPixelsPerByte(type)))
        return;
    if (type == ImageType::Png && !PngChunksInsideFile(bytes.bytes.data(), bytes.bytes.size()))
        return;
    SDL_RWops* file = OpenBytes(bytes);
    if (!file)
        return;
    const Surface decoded(Decode(file, type));
    SDL_RWclose(file);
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
