// Blits read back from the screen: placement and vertex rules, flips, the rotated and zoomed
// copies about their centre, blending and global alpha, tinting, and empty pictures.
#include <vector>

#include "engine/gl.h"
#include "engine/graphic.h"
#include "tests/engine/graphic_fixture.h"

namespace {

constexpr TestPixel kBlack{0, 0, 0, 255};
constexpr TestPixel kWhite{255, 255, 255, 255};

// Each texel tells where it came from: red = 8 x column, green = 8 x row.
TestPicture Gradient(int width, int height) {
    TestPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(
                {static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * y), 200, 255});
    return picture;
}

// Quadrants of a 32 x 32 picture: red, green (top); blue, white (bottom).
TestPicture Quadrants() {
    TestPicture picture{32, 32, {}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.pixels.push_back(y < 16 ? (x < 16 ? TestPixel{255, 0, 0, 255} : TestPixel{0, 255, 0, 255})
                                            : (x < 16 ? TestPixel{0, 0, 255, 255} : kWhite));
    return picture;
}

GLfloat CurrentColour(int channel) {
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[channel];
}

using GraphicBlitTest = GraphicTest;

TEST_F(GraphicBlitTest, BlitPutsEachTexelInPlaceWithEitherFlip) {
    struct Flip {
        bool x, y;
    };
    struct Size {
        int width, height;
        bool rectangles;
    };
    // A 2D texture the picture's size, a rectangle texture, and a 2D texture larger than the picture.
    for (const Size size : {Size{32, 32, true}, Size{24, 16, true}, Size{24, 16, false}}) {
        const TestPicture picture = Gradient(size.width, size.height);
        const auto graphic = Load(picture, size.rectangles);
        for (const Flip flip : {Flip{false, false}, Flip{true, false}, Flip{false, true}, Flip{true, true}}) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << " flipX " << flip.x << " flipY " << flip.y);
            ClearScreen();
            graphic->Blit(0, 0, static_cast<float>(size.width), static_cast<float>(size.height), 10, 20,
                          flip.x, flip.y);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const int u = flip.x ? size.width - 1 - x : x;
                    const int v = flip.y ? size.height - 1 - y : y;
                    ASSERT_EQ(ReadPixel(10 + x, 20 + y), picture.At(u, v)) << "at " << x << "," << y;
                }
            }
            EXPECT_EQ(ReadPixel(9, 20), kBlack);
            EXPECT_EQ(ReadPixel(10 + size.width, 20), kBlack);
            EXPECT_EQ(ReadPixel(10, 19), kBlack);
            EXPECT_EQ(ReadPixel(10, 20 + size.height), kBlack);
        }
    }
}

TEST_F(GraphicBlitTest, SourceRectangleSelectsTexels) {
    const TestPicture picture = Gradient(32, 32);
    const auto graphic = Load(picture);
    graphic->Blit(4, 8, 12, 10, 100, 50);
    EXPECT_EQ(ReadPixel(100, 50), picture.At(4, 8));
    EXPECT_EQ(ReadPixel(107, 51), picture.At(11, 9));
    EXPECT_EQ(ReadPixel(108, 50), kBlack);
    EXPECT_EQ(ReadPixel(100, 52), kBlack);

    // sx2 < sx1: the quad reaches left of its corner.
    ClearScreen();
    graphic->Blit(8, 0, 3, 2, 200, 50);
    EXPECT_EQ(ReadPixel(200 - 5, 50), picture.At(3, 0));
    EXPECT_EQ(ReadPixel(200 - 1, 51), picture.At(7, 1));
    EXPECT_EQ(ReadPixel(200 - 6, 50), kBlack);
    EXPECT_EQ(ReadPixel(200, 50), kBlack);
}

TEST_F(GraphicBlitTest, RotoZoomTurnsAndScalesAboutTheCentre) {
    const auto graphic = Load(Quadrants());
    const TestPixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    struct Probe {
        int x, y;
        TestPixel colour;
    };
    struct Case {
        float angle, zoom;
        std::vector<Probe> probes;
    };
    // The copy of (0, 0)-(32, 32) at (100, 100) is centred on (116, 116).
    const Case cases[] = {
        {0, 1, {{101, 101, red}, {130, 101, green}, {101, 130, blue}, {130, 130, kWhite}, {99, 116, kBlack}}},
        // Counter-clockwise on the screen: the top-left quadrant goes to the bottom-left.
        {90,
         1,
         {{101, 101, green}, {130, 101, kWhite}, {101, 130, red}, {130, 130, blue}, {132, 116, kBlack}}},
        {180, 1, {{101, 101, kWhite}, {130, 101, blue}, {101, 130, green}, {130, 130, red}}},
        {0,
         2,
         {{85, 85, red},
          {146, 85, green},
          {85, 146, blue},
          {146, 146, kWhite},
          {83, 116, kBlack},
          {148, 116, kBlack},
          {116, 83, kBlack},
          {116, 148, kBlack}}},
        {0, 0, {{101, 101, kBlack}, {130, 130, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " zoom " << c.zoom);
        ClearScreen();
        graphic->BlitRotoZoom(0, 0, 32, 32, 100, 100, c.angle, c.zoom);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(ReadPixel(probe.x, probe.y), probe.colour) << "at " << probe.x << "," << probe.y;
    }
}

TEST_F(GraphicBlitTest, RotoZoomOfAnOddWidthTruncatesTheHalfTowardZero) {
    const auto graphic = Load(PlainPicture(5, 5, kWhite));
    // Centre 202.5: the quad spans -2 to +3 from it, times 4: screen 194.5 to 214.5.
    graphic->BlitRotoZoom(0, 0, 5, 5, 200, 200, 0, 4);
    EXPECT_EQ(ReadPixel(193, 202), kBlack);
    EXPECT_EQ(ReadPixel(195, 202), kWhite);
    EXPECT_EQ(ReadPixel(213, 202), kWhite);
    EXPECT_EQ(ReadPixel(215, 202), kBlack);
}

TEST_F(GraphicBlitTest, BlendedBlitsUseTexelAlpha) {
    const TestPicture picture{3, 1, {{255, 255, 255, 255}, {255, 255, 255, 0}, {255, 255, 255, 128}}};
    const auto graphic = Load(picture);
    graphic->BlitAlpha(0, 0, 3, 1, 10, 10);
    EXPECT_EQ(ReadPixel(10, 10), kWhite);
    EXPECT_EQ(ReadPixel(11, 10), kBlack);
    EXPECT_TRUE(NearPixel(ReadPixel(12, 10), {128, 128, 128, 255}, 1));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // An opaque blit ignores texel alpha, so a keyed pixel shows in its own colour.
    graphic->Blit(0, 0, 3, 1, 10, 20);
    EXPECT_EQ(ReadPixel(11, 20), kWhite);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GraphicBlitTest, BlitEffectsAppliesGlobalAlphaAndLeavesWhite) {
    const auto graphic = Load(Quadrants());
    const TestPixel red{255, 0, 0, 255};

    // Angle 0 and zoom 1: exactly where a plain blit would draw, tinted by the caller's colour.
    glColor3f(0, 1, 1);
    graphic->BlitEffects(0, 0, 32, 32, 10, 20, 0, 1, 1);
    EXPECT_EQ(ReadPixel(10, 20), kBlack); // red quadrant tinted cyan
    EXPECT_EQ(ReadPixel(41, 51), (TestPixel{0, 255, 255, 255}));
    EXPECT_EQ(ReadPixel(42, 51), kBlack);
    EXPECT_EQ(ReadPixel(41, 52), kBlack);
    EXPECT_EQ(CurrentColour(0), 1.0f);

    // Alpha 0.5 over black: half the colour; the tint is replaced by white.
    ClearScreen();
    glColor3f(0, 1, 1);
    graphic->BlitEffects(0, 0, 32, 32, 10, 20, 0, 1, 0.5f);
    EXPECT_TRUE(NearPixel(ReadPixel(10, 20), {128, 0, 0, 255}, 1));
    EXPECT_TRUE(NearPixel(ReadPixel(41, 51), {128, 128, 128, 255}, 1));
    EXPECT_EQ(CurrentColour(1), 1.0f);
    EXPECT_EQ(CurrentColour(3), 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // Turned and zoomed about the same centre as the rotated blit.
    ClearScreen();
    graphic->BlitEffects(0, 0, 32, 32, 100, 100, 90, 2, 1);
    EXPECT_EQ(ReadPixel(85, 146), red);
    EXPECT_EQ(ReadPixel(83, 146), kBlack);

    // Alpha 0 or zoom 0: nothing drawn and nothing changed.
    ClearScreen();
    glDisable(GL_BLEND);
    glColor3f(0, 1, 0);
    graphic->BlitEffects(0, 0, 32, 32, 10, 20, 0, 1, 0);
    graphic->BlitEffects(0, 0, 32, 32, 10, 20, 0, 0, 1);
    EXPECT_EQ(ReadPixel(41, 51), kBlack);
    EXPECT_EQ(CurrentColour(0), 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GraphicBlitTest, EveryBlitTakesTheCurrentColourAsTint) {
    const auto graphic = Load(PlainPicture(8, 8, kWhite));
    using Draw = void (*)(KGraphic&);
    const Draw draws[] = {
        [](KGraphic& g) { g.Blit(0, 0, 8, 8, 50, 50); },
        [](KGraphic& g) { g.BlitAlpha(0, 0, 8, 8, 50, 50); },
        [](KGraphic& g) { g.BlitRotoZoom(0, 0, 8, 8, 50, 50, 0, 1); },
        [](KGraphic& g) { g.BlitEffects(0, 0, 8, 8, 50, 50, 0, 1, 1); },
    };
    for (const Draw draw : draws) {
        ClearScreen();
        glColor3f(0.0f, 1.0f, 0.0f);
        draw(*graphic);
        EXPECT_EQ(ReadPixel(53, 53), (TestPixel{0, 255, 0, 255}));
    }
}

TEST_F(GraphicBlitTest, PicturesOfBothTargetsDrawInTurn) {
    const auto square = Load(PlainPicture(16, 16, {255, 0, 0, 255})); // 2D texture
    const auto oblong = Load(PlainPicture(16, 8, {0, 0, 255, 255}));  // rectangle texture
    ASSERT_NE(square->GetTextureTarget(), oblong->GetTextureTarget());
    square->Blit(0, 0, 16, 16, 10, 10);
    oblong->Blit(0, 0, 16, 8, 30, 10);
    KGraphic::FillRect(0, 100, 5, 105, 1, 1, 0, 1); // forgets the bound texture and turns texturing off
    square->Blit(0, 0, 16, 16, 50, 10);
    EXPECT_EQ(ReadPixel(15, 15), (TestPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(35, 15), (TestPixel{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(55, 15), (TestPixel{255, 0, 0, 255}));
}

TEST_F(GraphicBlitTest, EmptyPictureDrawsNothing) {
    KGraphic never;
    const auto freed = Load(PlainPicture(8, 8, kWhite));
    freed->FreePicture();
    glEnable(GL_BLEND);
    for (KGraphic* graphic : {&never, freed.get()}) {
        graphic->Blit(0, 0, 8, 8, 10, 10);
        graphic->BlitAlpha(0, 0, 8, 8, 10, 10);
        graphic->BlitRotoZoom(0, 0, 8, 8, 10, 10, 0, 1);
        graphic->BlitEffects(0, 0, 8, 8, 10, 10, 0, 1, 0.5f);
    }
    EXPECT_EQ(ReadPixel(12, 12), kBlack);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(CurrentColour(3), 1.0f);
}

} // namespace
