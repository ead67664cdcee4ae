// One picture held as one OpenGL texture, and the 2D view every drawing call works in.
// Leans on platform/ for decoding picture files and on OpenGL for everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class ImageFile;
}

class KGraphic {
public:
    KGraphic();
    ~KGraphic();
    // A picture owns its texture name; a copy would delete the same texture a second time.
    KGraphic(const KGraphic&) = delete;
    KGraphic& operator=(const KGraphic&) = delete;

    // Loading (pictures into textures).
    void SetColorKey(bool on, unsigned char red, unsigned char green, unsigned char blue);
    // The caller owns the result. It is null for a null path or a file name with none of the known
    // extensions.
    static std::unique_ptr<platform::ImageFile> ReadImageFile(const char* path);
    // Set the colour key before this call: it is applied while the pixels are copied, so a later
    // change affects only the next load. An OpenGL context must be current.
    bool LoadPicture(const char* path, bool sizedFormat, bool withAlpha);
    void FreePicture();
    float GetWidth() const { return pictureWidth; }
    float GetHeight() const { return pictureHeight; }

    // What a loaded texture is: tests and the drawing calls read these.
    unsigned int GetTextureName() const { return textureName; }
    unsigned int GetTextureTarget() const { return textureTarget; }
    // The texture can be larger than the picture: 100 x 60 pixels lie in a 128 x 128 texture when
    // rectangle textures are not available.
    float GetTextureWidth() const { return textureWidth; }
    float GetTextureHeight() const { return textureHeight; }

    static void SetScreenSize(short width, short height, short depth);
    static short GetScreenWidth() { return screenWidth; }
    static short GetScreenHeight() { return screenHeight; }
    static void SetClearColor(float r, float g, float b, float a);

    // The 2D view and drawing.
    static void SetView(float x, float y, float angle, float zoom, bool clear);
    static void ResetView();
    void Blit(float sx1, float sy1, float sx2, float sy2, short dx, short dy, bool flipX = false,
              bool flipY = false);
    // KBitmapFont passes its inclusive last pixel plus 1 as (sx2, sy2), so the second source
    // corner lies just past the rectangle.
    void BlitAlpha(float sx1, float sy1, float sx2, float sy2, short dx, short dy, bool flipX = false,
                   bool flipY = false);
    void BlitRotoZoom(float sx1, float sy1, float sx2, float sy2, short dx, short dy, float angle, float zoom,
                      bool flipX = false, bool flipY = false);
    void BlitEffects(float sx1, float sy1, float sx2, float sy2, short dx, short dy, float angle, float zoom,
                     float alpha, bool flipX = false, bool flipY = false);
    static void FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    static void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    void SetBlendMode(bool standard);
    static void SetTextureFilter(bool linear);

private:
    // Zero would not do as the mark for "none", since it is OpenGL's own name for the default
    // texture.
    static constexpr unsigned int kNoTexture = 0xFFFFFFFFu;

    static short FlipY(short y);
    void BindTexture();
    void DrawQuad(float sx1, float sy1, float sx2, float sy2, short x, short y, bool flipX, bool flipY) const;

    unsigned int textureName = 0;
    // Holds the RGBA texels, four bytes each, only while LoadPicture builds and uploads them; it
    // is null between loads.
    std::unique_ptr<unsigned char[]> uploadBuffer;
    unsigned short blendSource = 0;
    unsigned short blendDestination = 0;
    float textureWidth = 0;
    float textureHeight = 0;
    unsigned int textureTarget = 0;
    bool colorKeyOn = false;
    unsigned char keyRed = 0, keyGreen = 0, keyBlue = 0;
    // Above 0 exactly while this object owns a texture; the destructor relies on it through
    // FreePicture.
    float pictureWidth = 0;
    float pictureHeight = 0;

    // One screen size serves all pictures, so a dialog window and the game window each set it anew
    // when they open.
    static short screenWidth;
    static short screenHeight;
    static short colorDepth;
    static bool linearFilter;
    // Static because the binding belongs to the OpenGL context and not to one picture; code that
    // binds a texture must keep it in step.
    static unsigned int boundTexture;
};
