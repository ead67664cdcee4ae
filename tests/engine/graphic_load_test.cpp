// Loading pictures into textures: target and size, texel layout, the colour key, the extension
// rule, and loads that fail (missing, too large for the context, out of memory).
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include "engine/display.h"
#include "engine/gl.h"
#include "engine/graphic.h"
#include "tests/engine/graphic_fixture.h"

namespace {

// The texels of the bound texture of a freshly loaded picture, row 0 first.
std::vector<TestPixel> ReadTexels(const KGraphic& graphic) {
    // Sized by the texture, not the picture, because glGetTexImage writes the whole level: a 5 x 3
    // picture in an 8 x 8 texture needs 64 texels.
    std::vector<TestPixel> texels(
        static_cast<size_t>(graphic.GetTextureWidth() * graphic.GetTextureHeight()));
    glBindTexture(graphic.GetTextureTarget(), graphic.GetTextureName());
    // Rows then follow one another without padding, so texel (x, y) sits at index y * width + x.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(graphic.GetTextureTarget(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

// One row of the table: the picture's size, whether rectangle textures may be used, and the target
// and texture size that must result.
struct TargetCase {
    int width, height;
    bool rectangles;
    GLenum target;
    int textureWidth, textureHeight;
};

using GraphicLoadTest = GraphicTest;

// With rectangle textures, a square picture with power-of-two sides from 4 up still takes a 2D
// texture, and the rest of the table gets a rectangle of exactly its own size. Without them the
// texture is a square whose side is the first power of two, at least 4, that holds the longer
// side: 100 x 60 gives 128, 5 x 3 gives 8 and 1 x 1 gives 4.
TEST_F(GraphicLoadTest, TextureTargetAndSizeFollowThePicture) {
    const TargetCase cases[] = {
        {64, 64, true, GL_TEXTURE_2D, 64, 64},        {64, 32, true, GL_TEXTURE_RECTANGLE_EXT, 64, 32},
        {2, 2, true, GL_TEXTURE_RECTANGLE_EXT, 2, 2}, {4, 4, true, GL_TEXTURE_2D, 4, 4},
        {1, 1, true, GL_TEXTURE_RECTANGLE_EXT, 1, 1}, {1, 1, false, GL_TEXTURE_2D, 4, 4},
        {100, 60, false, GL_TEXTURE_2D, 128, 128},    {5, 3, false, GL_TEXTURE_2D, 8, 8},
    };
    // Load falls back to 2D without a word where the driver has no rectangle textures, and the
    // rectangle rows would then fail for a misleading reason.
    ASSERT_TRUE(KDisplay::HasTextureRectangle());
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.rectangles ? " rect" : " 2d"));
        const TestPicture picture = PatternPicture(c.width, c.height);
        const auto graphic = Load(picture, c.rectangles);
        EXPECT_EQ(graphic->GetWidth(), c.width);
        EXPECT_EQ(graphic->GetHeight(), c.height);
        EXPECT_EQ(graphic->GetTextureTarget(), c.target);
        // These two stop the test on a mismatch, because the loop below indexes the texels by the
        // expected size.
        ASSERT_EQ(graphic->GetTextureWidth(), c.textureWidth);
        ASSERT_EQ(graphic->GetTextureHeight(), c.textureHeight);

        // A successful load leaves its own target on, the other off, and its texture bound.
        const GLenum other = c.target == GL_TEXTURE_2D ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D;
        EXPECT_TRUE(glIsEnabled(c.target));
        EXPECT_FALSE(glIsEnabled(other));
        GLint bound = 0, alignment = 0;
        // The binding is queried under a different constant from the target itself, so it has to
        // be chosen again here.
        glGetIntegerv(c.target == GL_TEXTURE_2D ? GL_TEXTURE_BINDING_2D : GL_TEXTURE_BINDING_RECTANGLE_ARB,
                      &bound);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(static_cast<unsigned>(bound), graphic->GetTextureName());
        EXPECT_EQ(alignment, 1);

        // The picture lies in the top-left corner, top row first; every other texel is clear.
        const std::vector<TestPixel> texels = ReadTexels(*graphic);
        for (int y = 0; y < c.textureHeight; ++y) {
            for (int x = 0; x < c.textureWidth; ++x) {
                // For 5 x 3 in 8 x 8, texels (5, 0) and (0, 3) are the first ones outside the
                // picture and must be zero in all four channels, or stretched drawing could pick
                // up stray colour at the edge.
                const TestPixel want = x < c.width && y < c.height ? picture.At(x, y) : TestPixel{0, 0, 0, 0};
                ASSERT_EQ(texels[static_cast<size_t>(y * c.textureWidth + x)], want)
                    << "texel " << x << "," << y;
            }
        }
    }
}

// A 6 x 3 picture suits both targets: it fits a rectangle as it is and needs a larger square in
// 2D.
TEST_F(GraphicLoadTest, NewTexturesTakeTheFilterFlagAndClampAtTheEdges) {
    for (const bool linear : {true, false}) {
        for (const bool rectangles : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (linear ? "linear" : "nearest") << (rectangles ? " rect" : " 2d"));
            // The flag is shared by all graphics and has to be set before the load that is to use
            // it. SetUp returns it to nearest for the next test.
            KGraphic::SetTextureFilter(linear);
            const auto graphic = Load(PatternPicture(6, 3), rectangles);
            const GLenum target = graphic->GetTextureTarget();
            GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
            glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &minFilter);
            glGetTexParameteriv(target, GL_TEXTURE_MAG_FILTER, &magFilter);
            glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &wrapS);
            glGetTexParameteriv(target, GL_TEXTURE_WRAP_T, &wrapT);
            const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
            EXPECT_EQ(minFilter, filter);
            EXPECT_EQ(magFilter, filter);
            EXPECT_EQ(wrapS, GL_CLAMP);
            EXPECT_EQ(wrapT, GL_CLAMP);
        }
    }
}

// The key compares red, green and blue but not the file's alpha: the third texel matches at alpha
// 90 and is cleared, while the second misses by one step of blue and stays opaque.
TEST_F(GraphicLoadTest, ColourKeyClearsAlphaOfExactMatchesOnly) {
    const TestPicture picture{
        4, 1, {{255, 0, 255, 255}, {255, 0, 254, 255}, {255, 0, 255, 90}, {1, 2, 3, 90}}};
    const std::string path = WritePicture("keyed.tga", picture);
    struct Case {
        bool keyOn;
        std::uint8_t alphas[4];
    };
    for (const Case& c : {Case{true, {0, 255, 0, 90}}, Case{false, {255, 255, 90, 90}}}) {
        SCOPED_TRACE(c.keyOn ? "key on" : "key off");
        KGraphic graphic;
        // The key is set ahead of the load, since the cleared alpha is expected in the uploaded
        // texels.
        graphic.SetColorKey(c.keyOn, 255, 0, 255);
        ASSERT_TRUE(graphic.LoadPicture(path.c_str(), true, true));
        const std::vector<TestPixel> texels = ReadTexels(graphic);
        for (int x = 0; x < 4; ++x) {
            TestPixel want = picture.At(x, 0);
            // A match changes alpha alone; the keyed texel keeps its colour 255, 0, 255.
            want.a = c.alphas[x];
            EXPECT_EQ(texels[static_cast<size_t>(x)], want) << x;
        }
    }
}

// Both byte strings hold the same 3 x 2 picture, so a difference in the result can come from the
// name alone.
TEST_F(GraphicLoadTest, TypeComesFromTheFileNameOnly) {
    const std::string tga = TgaFile(PatternPicture(3, 2), 32, true);
    const std::string png = PngFile(PatternPicture(3, 2));
    struct Case {
        const char* name;
        // A reference to one of the two strings above, which must outlive the table.
        const std::string& bytes;
        bool loads;
    };
    const Case cases[] = {
        {"plain.tga", tga, true},
        {"shots.png/sprite.tga", tga, true}, // a folder's name does not choose the type
        {"Mixed/Sprite.TGA", tga, true},     // opened as written: the file system tells case apart
        {"both.png.tga", png, true},         // ".png" comes after ".tga" in the search order...
        {"both2.png.tga", tga, false},       // ...so a TGA behind that name is read as PNG
        {"sprite.tga.d/noextension", tga, false},
        {"noextension", tga, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Write(c.name, c.bytes);
        // A writable, terminated copy of the path: if the load altered its argument while looking
        // for the extension, the last check of the loop would show it.
        std::vector<char> text(path.begin(), path.end());
        text.push_back('\0');
        KGraphic graphic;
        EXPECT_EQ(graphic.LoadPicture(text.data(), true, true), c.loads);
        EXPECT_EQ(graphic.GetWidth(), c.loads ? 3 : 0);
        EXPECT_STREQ(text.data(), path.c_str()); // the caller's text is left alone
    }
}

TEST_F(GraphicLoadTest, FailedSecondLoadLeavesThePictureEmpty) {
    const std::string good = WritePicture("good.tga", PlainPicture(8, 8, {255, 255, 255, 255}));
    KGraphic graphic;
    ASSERT_TRUE(graphic.LoadPicture(good.c_str(), true, true));
    // The name is kept now because the graphic gives it up in the next load, and it is checked to
    // be a live texture so that the later negative check proves a deletion.
    const unsigned first = graphic.GetTextureName();
    ASSERT_TRUE(glIsTexture(first));

    EXPECT_FALSE(graphic.LoadPicture(folder.File("missing.png").c_str(), true, true));
    EXPECT_EQ(graphic.GetWidth(), 0);
    EXPECT_EQ(graphic.GetHeight(), 0);
    EXPECT_FALSE(glIsTexture(first));
    // Pixel (12, 12) lies inside this 8 x 8 blit at (10, 10) and would turn white if the old
    // picture were still drawn.
    graphic.Blit(0, 0, 8, 8, 10, 10);
    EXPECT_EQ(ReadPixel(12, 12), (TestPixel{0, 0, 0, 255}));
}

TEST_F(GraphicLoadTest, PictureLargerThanTheContextAllowsFailsCleanly) {
    GLint max2d = 0, maxRectangle = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max2d);
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE_EXT, &maxRectangle);
    ASSERT_GT(max2d, 0);
    // Widths on both sides of the context's limits, with the result expected for each.
    struct Case {
        int width;
        bool rectangles;
        bool loads;
    };
    // Without rectangle textures 40000 pixels would need a 65536-square texture: its byte count
    // does not fit in 32 bits.
    const Case cases[] = {
        {maxRectangle, true, true},
        {maxRectangle + 1, true, false},
        {max2d + 1, false, false},
        {40000, false, false},
    };
    // For the last row, 65536 x 65536 x 4 bytes is 2^34, whose low 32 bits are all zero: a 32-bit
    // product would ask for an empty buffer instead of failing.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.rectangles ? " rect" : " 2d"));
        const std::string path = WritePicture("wide.tga", PlainPicture(c.width, 1, {9, 9, 9, 255}));
        // Switched by hand, because Load expects success. TearDown restores the driver's answer.
        UseRectangleTextures(c.rectangles);
        KGraphic graphic;
        EXPECT_EQ(graphic.LoadPicture(path.c_str(), true, true), c.loads);
        EXPECT_EQ(graphic.GetWidth(), c.loads ? c.width : 0);
        // A refused size must leave no GL error behind, or a later check would blame the wrong
        // call.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature. The second test sits on
// its own nested line because a preprocessor without __has_feature cannot parse the call.
#define QV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ADDRESS_SANITIZER 1
#endif
#endif

// Caps the process's address space just above its present use, so that the large upload buffer
// cannot be had, then lifts the cap and loads again with the same object.
TEST_F(GraphicLoadTest, UploadBufferThatCannotBeAllocatedFailsTheLoad) {
#ifdef QV_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's allocator aborts instead of failing an allocation";
#else
    GLint max2d = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max2d);
    // The context must accept this texture size, or the load would fail for its size and not for
    // lack of memory.
    ASSERT_GE(max2d, 4096);
    // 4096 x 1 without rectangle textures needs a 4096-square texture: 64 MiB of upload buffer.
    const std::string path = WritePicture("wide.tga", PlainPicture(4096, 1, {9, 9, 9, 255}));
    UseRectangleTextures(false);

    long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    ASSERT_NE(statm, nullptr);
    // The first number in statm is the total virtual size in pages, the same quantity that
    // RLIMIT_AS limits.
    ASSERT_EQ(std::fscanf(statm, "%ld", &pages), 1);
    std::fclose(statm);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    // 24 MiB of headroom lets small allocations succeed but not the 64 MiB buffer: at 500 MiB in
    // use the cap is 524. The soft limit alone is lowered, since an ordinary process cannot raise
    // a lowered hard limit again.
    tight.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (24u << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    KGraphic graphic;
    const bool loaded = graphic.LoadPicture(path.c_str(), true, true);
    // The limit goes back before anything is checked, because reporting a failure allocates memory
    // too.
    setrlimit(RLIMIT_AS, &saved);

    EXPECT_FALSE(loaded);
    EXPECT_EQ(graphic.GetWidth(), 0);
    // With the memory back, the same picture loads.
    EXPECT_TRUE(graphic.LoadPicture(path.c_str(), true, true));
#endif
}

} // namespace
