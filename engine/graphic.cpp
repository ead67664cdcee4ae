// Loading a picture file into one texture: decoding (platform/), the colour key, the choice of
// texture target and size, and the upload. Also a picture's life: construction and freeing.
#include "engine/graphic.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/display.h"
#include "engine/gl.h"
#include "engine/system.h"
#include "platform/image_file.h"

namespace {

struct Extension {
    const char* text;
    platform::ImageType type;
};

// Searched in this order; the last one found wins, so "a.png.tga" is read as PNG.
constexpr Extension kExtensions[] = {
    {".tga", platform::ImageType::Tga}, {".jpg", platform::ImageType::Jpeg},
    {".bmp", platform::ImageType::Bmp}, {".png", platform::ImageType::Png},
    {".pcx", platform::ImageType::Pcx}, {".tif", platform::ImageType::Tiff},
};

// A format without alpha stores colour only, so the zero alpha written for the colour key is
// dropped at upload: a keyed picture needs withAlpha.
GLenum InternalFormat(bool sizedFormat, bool withAlpha) {
    if (withAlpha)
        return sizedFormat ? GL_RGBA8 : GL_RGBA;
    return sizedFormat ? GL_RGB8 : GL_RGB;
}

// The size starts at 0 and a failed query leaves it there, so LoadPicture then refuses the
// picture.
GLint MaxTextureSize(GLenum target) {
    GLint size = 0;
    glGetIntegerv(
        target == GL_TEXTURE_RECTANGLE_EXT ? GL_MAX_RECTANGLE_TEXTURE_SIZE_EXT : GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// Errors left by earlier calls must not be taken for a failed upload.
void DiscardGLErrors() {
    // The count bounds the loop, since without a current context glGetError may go on reporting
    // errors.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace

KGraphic::KGraphic() {
    if (screenWidth == 0)
        KSystem::ShowMessage("Screen Dimensions not specified, you will not see anything",
                             "KGraphic::SetScreenSize Not Called!");
    SetBlendMode(true);
    textureTarget = GL_TEXTURE_2D;
}

KGraphic::~KGraphic() {
    FreePicture();
}

void KGraphic::SetColorKey(bool on, unsigned char red, unsigned char green, unsigned char blue) {
    colorKeyOn = on;
    keyRed = red;
    keyGreen = green;
    keyBlue = blue;
}

std::unique_ptr<platform::ImageFile> KGraphic::ReadImageFile(const char* path) {
    if (!path)
        return nullptr;
    // Only the file name chooses the type, and only a copy is lower-cased: the file is opened by
    // the path as given, since the file system tells case apart.
    std::string name(path);
    // Folders are cut off at either kind of slash, so "old.png/a.tga" is matched as "a.tga" and
    // not taken for a PNG.
    const size_t separator = name.find_last_of("/\\");
    if (separator != std::string::npos)
        name.erase(0, separator + 1);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    const Extension* found = nullptr;
    for (const Extension& extension : kExtensions) {
        // The text may stand anywhere in the name, not just at its end: "a.tga.bak" is read as
        // TGA.
        if (name.find(extension.text) != std::string::npos)
            found = &extension;
    }
    if (!found)
        return nullptr;
    return std::make_unique<platform::ImageFile>(path, found->type);
}

bool KGraphic::LoadPicture(const char* path, bool sizedFormat, bool withAlpha) {
    // The old picture goes first, so a failed load leaves this object empty, with width and height
    // 0, and not with its former picture.
    FreePicture();
    std::unique_ptr<platform::ImageFile> image = ReadImageFile(path);
    if (!image || image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return false;
    const int64_t w = image->GetWidth();
    const int64_t h = image->GetHeight();

    glLoadIdentity();
    glFlush();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // The smallest power of two, at least 4, that covers the longer side: 100 x 60 gives 4, 8, 16,
    // 32, 64, 128, and so a 128 x 128 square.
    int64_t d = 4;
    while (d < std::max(w, h))
        d *= 2;
    GLenum target = GL_TEXTURE_2D;
    int64_t texWidth = d;
    int64_t texHeight = d;
    // A picture that already is such a square, say 256 x 256, stays an ordinary 2D texture. Others
    // take a rectangle texture of exactly their own size where the driver has them; its
    // coordinates count texels instead of running from 0 to 1.
    if (KDisplay::HasTextureRectangle() && !(w == h && w == d)) {
        target = GL_TEXTURE_RECTANGLE_EXT;
        texWidth = w;
        texHeight = h;
    }
    const int64_t maxSize = MaxTextureSize(target);
    if (texWidth > maxSize || texHeight > maxSize)
        return false;
    textureTarget = target;
    textureWidth = static_cast<float>(texWidth);
    textureHeight = static_cast<float>(texHeight);

    const size_t texels = static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight);
    // The trailing parentheses zero the buffer, so the part of a square that the picture does not
    // cover is transparent black. A failed allocation gives null instead of throwing.
    uploadBuffer.reset(new (std::nothrow) unsigned char[texels * 4]());
    if (!uploadBuffer)
        return false;
    for (int64_t x = 0; x < w; ++x) {
        for (int64_t y = 0; y < h; ++y) {
            const unsigned char* pixel = image->GetPixel(static_cast<int>(x), static_cast<int>(y));
            // Rows are as wide as the texture, not the picture: in a 128-wide texture for a
            // 100-wide picture, pixel (0, 1) starts at byte 512.
            unsigned char* texel = uploadBuffer.get() + (static_cast<size_t>(y * texWidth + x)) * 4;
            texel[0] = pixel[0];
            texel[1] = pixel[1];
            texel[2] = pixel[2];
            texel[3] = pixel[3];
            if (colorKeyOn && pixel[0] == keyRed && pixel[1] == keyGreen && pixel[2] == keyBlue)
                texel[3] = 0;
        }
    }
    image.reset();

    glLoadIdentity();
    glGenTextures(1, &textureName);
    // Both targets are switched off first because an enabled rectangle target takes precedence
    // over the 2D one.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_EXT);
    glEnable(textureTarget);
    glBindTexture(textureTarget, textureName);
    boundTexture = textureName;
    DiscardGLErrors();
    glTexImage2D(textureTarget, 0, static_cast<GLint>(InternalFormat(sizedFormat, withAlpha)),
                 static_cast<GLsizei>(texWidth), static_cast<GLsizei>(texHeight), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, uploadBuffer.get());
    uploadBuffer.reset();
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &textureName);
        // Deleting a bound texture unbinds it, so the record of the binding must go too. The
        // picture's width is still 0 here, which keeps FreePicture from deleting the name again.
        boundTexture = kNoTexture;
        return false;
    }
    SetTextureFilter(linearFilter);
    glTexParameteri(textureTarget, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(textureTarget, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // Set only once the upload has succeeded, as a width above 0 tells FreePicture that there is a
    // texture to delete.
    pictureWidth = static_cast<float>(w);
    pictureHeight = static_cast<float>(h);
    return true;
}

void KGraphic::FreePicture() {
    uploadBuffer.reset();
    // The width is the mark of ownership, not textureName, which keeps its old value after the
    // delete. Clearing it makes a second call harmless.
    if (pictureWidth > 0) {
        glDeleteTextures(1, &textureName);
        pictureWidth = 0;
        pictureHeight = 0;
    }
}
