// Untextured fills and lines, and the 2D view they are drawn in, read back from the screen.
#include "engine/gl.h"
#include "engine/graphic.h"
#include "tests/engine/graphic_fixture.h"

namespace {

constexpr TestPixel kBlack{0, 0, 0, 255};

GLfloat CurrentColour(int channel) {
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[channel];
}

using GraphicShapesTest = GraphicTest;

TEST_F(GraphicShapesTest, FillRectCoversItsCornersAndBlendsBelowFullAlpha) {
    KGraphic::FillRect(10, 20, 50, 60, 1, 0, 0, 1);
    EXPECT_EQ(ReadPixel(10, 20), (TestPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(49, 59), (TestPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(50, 30), kBlack);
    EXPECT_EQ(ReadPixel(30, 60), kBlack);
    EXPECT_EQ(ReadPixel(9, 30), kBlack);
    EXPECT_EQ(ReadPixel(30, 19), kBlack);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(CurrentColour(1), 1.0f);

    // Vertices are cut toward zero after the flip: rows 41 to 80 (415 - 40.7 = 374.3 -> 374), columns
    // 30 to 69. Half alpha mixes with what is there.
    KGraphic::FillRect(30.9f, 40.7f, 70.2f, 80.5f, 0, 0, 1, 0.5f);
    EXPECT_TRUE(NearPixel(ReadPixel(30, 41), {128, 0, 128, 255}, 1));
    EXPECT_EQ(ReadPixel(30, 40), (TestPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(29, 45), (TestPixel{255, 0, 0, 255}));
    EXPECT_TRUE(NearPixel(ReadPixel(69, 80), {0, 0, 128, 255}, 1));
    EXPECT_EQ(ReadPixel(70, 70), kBlack);
    EXPECT_EQ(ReadPixel(60, 81), kBlack);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(CurrentColour(0), 1.0f);
}

TEST_F(GraphicShapesTest, DrawLineGoesThereAndBack) {
    // y 100.5 lies on the centres of screen row 100.
    KGraphic::DrawLine(10, 100.5f, 60, 100.5f, 1, 1, 1, 1);
    EXPECT_EQ(ReadPixel(30, 100), (TestPixel{255, 255, 255, 255}));
    EXPECT_EQ(ReadPixel(30, 99), kBlack);
    EXPECT_EQ(ReadPixel(30, 101), kBlack);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(CurrentColour(3), 1.0f);

    // Half alpha, drawn twice over the same pixels: 1 - 0.5 x 0.5 of the colour.
    KGraphic::DrawLine(10, 200.5f, 60, 200.5f, 1, 1, 1, 0.5f);
    EXPECT_TRUE(NearPixel(ReadPixel(30, 200), {191, 191, 191, 255}, 2));
    EXPECT_EQ(CurrentColour(0), 1.0f);
}

TEST_F(GraphicShapesTest, ViewClearsTurnsAndShifts) {
    KGraphic::SetClearColor(0, 0, 1, 1);
    KGraphic::SetView(0, 0, 0, 1, true);
    EXPECT_EQ(ReadPixel(0, 0), (TestPixel{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(479, 414), (TestPixel{0, 0, 255, 255}));
    KGraphic::SetClearColor(0, 0, 0, 1);

    struct Case {
        float x, y, angle, zoom;
        int probeX, probeY; // where the pixel filled at (200, 150) lands
    };
    const Case cases[] = {
        {0, 0, 0, 1, 200, 150},   {10, 5, 0, 1, 210, 145}, // a positive y moves the drawing up the screen
        {0, 0, 180, 1, 279, 265},                          // turned about the centre (240, 207)
        {0, 0, 0, 2, 160, 93},                             // zoomed about the centre: two pixels wide
        {0, 0, 0, 2, 161, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " angle " << c.angle << " zoom " << c.zoom);
        KGraphic::SetView(c.x, c.y, c.angle, c.zoom, true);
        KGraphic::FillRect(200, 150, 201, 151, 1, 1, 1, 1);
        EXPECT_EQ(ReadPixel(c.probeX, c.probeY), (TestPixel{255, 255, 255, 255}));
        if (c.probeX != 200) {
            EXPECT_EQ(ReadPixel(200, 150), kBlack);
        }
    }
    KGraphic::ResetView();
}

} // namespace
