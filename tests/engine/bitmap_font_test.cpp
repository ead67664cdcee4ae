// Fonts measured and drawn through a real window, with a font picture whose every pixel tells
// its own position (red = x, green = y), so each drawn glyph shows which rectangle it came from.
#include "engine/bitmap_font.h"

#include "engine/gl.h"
#include "engine/glyph_tables.h"
#include "tests/engine/graphic_fixture.h"

namespace {

constexpr TestPixel kBlack{0, 0, 0, 255};

TestPixel FontPixel(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255, 255};
}

class BitmapFontTest : public GraphicTest {
protected:
    void SetUp() override {
        GraphicTest::SetUp();
        TestPicture picture{256, 256, {}};
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                picture.pixels.push_back(FontPixel(x, y));
        fontPath = WritePicture("font.tga", picture);
    }
    std::string fontPath;
};

TEST_F(BitmapFontTest, WidthSumsAdvanceAndSpacingOfKnownCharacters) {
    const KBitmapFont small(fontPath.c_str(), kGlyphTable8pt);
    const KBitmapFont large(fontPath.c_str(), kGlyphTable16pt);
    const KBitmapFont unloaded(folder.File("missing.tga").c_str(), kGlyphTable8pt);
    struct Case {
        const KBitmapFont& font;
        const char* text;
        int spacing;
        int width;
    };
    const Case cases[] = {
        {small, "walk", 0, 8 + 5 + 2 + 5},
        {small, "walk", 2, 20 + 4 * 2},
        {small, "w:a~l\"k", 0, 20}, // unknown characters count nothing
        {small, ":;~", 0, 0},
        {small, "", 0, -1},
        {small, nullptr, 0, -1},
        {large, "walk", 0, 16 + 10 + 4 + 10},
        {large, "\xA9 (", 1, 16 + 3 + 8 + 3},
        {unloaded, "walk", 0, 20}, // measuring needs only the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(c.font.GetStringWidth(c.text, c.spacing), c.width);
    }
}

TEST_F(BitmapFontTest, FindGlyphTakesTheFirstRecord) {
    const KBitmapFont small(fontPath.c_str(), kGlyphTable8pt);
    const KBitmapFont large(fontPath.c_str(), kGlyphTable16pt);
    const KBitmapFont noTable(fontPath.c_str(), nullptr);
    EXPECT_EQ(small.FindGlyph('('), 2);
    EXPECT_EQ(small.FindGlyph(')'), 3);
    EXPECT_EQ(large.FindGlyph('('), 2);
    EXPECT_EQ(large.FindGlyph('~'), -1);
    EXPECT_EQ(large.FindGlyph(0), -1);
    EXPECT_EQ(noTable.FindGlyph('('), -1);
    EXPECT_EQ(noTable.GetStringWidth("(", 0), -1);

    // Drawn, "(" copies its first rectangle: (207, 3)-(214, 23) large, (104, 1)-(107, 11) small.
    large.DrawString("(", 10, 10, 0);
    small.DrawString("(", 40, 10, 0);
    EXPECT_EQ(ReadPixel(10, 10), FontPixel(207, 3));
    EXPECT_EQ(ReadPixel(17, 30), FontPixel(214, 23));
    EXPECT_EQ(ReadPixel(18, 10), kBlack);
    EXPECT_EQ(ReadPixel(10, 31), kBlack);
    EXPECT_EQ(ReadPixel(40, 10), FontPixel(104, 1));
    EXPECT_EQ(ReadPixel(43, 20), FontPixel(107, 11));
    EXPECT_EQ(ReadPixel(44, 10), kBlack);
}

TEST_F(BitmapFontTest, DrawStringAdvancesThePenAndEndsWhite) {
    const KBitmapFont small(fontPath.c_str(), kGlyphTable8pt);
    // "A" is (12, 24)-(17, 34), advance 6; the space extends 5 pixels left of the pen, advance 4;
    // the colon is unknown and does not move the pen.
    small.DrawString("A: A", 100, 50, 2);
    EXPECT_EQ(ReadPixel(100, 50), FontPixel(12, 24));
    EXPECT_EQ(ReadPixel(102, 60), FontPixel(14, 34));
    // The space at pen 108: its copy of (90, 70)-(85, 81) covers 103 to 107, partly over the "A".
    EXPECT_EQ(ReadPixel(103, 50), FontPixel(85, 70));
    EXPECT_EQ(ReadPixel(106, 50), FontPixel(88, 70));
    EXPECT_EQ(ReadPixel(107, 50), FontPixel(89, 70));
    EXPECT_EQ(ReadPixel(108, 50), kBlack);
    EXPECT_EQ(ReadPixel(114, 50), FontPixel(12, 24)); // second "A" at 108 + 4 + 2
    EXPECT_EQ(ReadPixel(120, 50), kBlack);

    // The text takes the colour set before it; afterwards the colour is opaque white.
    ClearScreen();
    glColor4f(0, 1, 0, 1);
    small.DrawString("A", 100, 50, 0);
    EXPECT_EQ(ReadPixel(100, 50), (TestPixel{0, 24, 0, 255}));
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[3], 1.0f);

    // A font without its picture draws nothing.
    ClearScreen();
    const KBitmapFont unloaded(folder.File("missing.tga").c_str(), kGlyphTable8pt);
    unloaded.DrawString("A", 100, 50, 0);
    EXPECT_EQ(ReadPixel(100, 50), kBlack);
}

TEST_F(BitmapFontTest, CentredTextStartsHalfTheRoomIn) {
    const KBitmapFont large(fontPath.c_str(), kGlyphTable16pt);
    // "I" is (73, 71)-(76, 91), advance 4; the spacing widens the measured text.
    struct Case {
        int left, right, spacing;
        int x; // expected left edge
    };
    const Case cases[] = {
        {0, 480, 97, 189}, // width 101: 379 / 2 cut to 189
        {0, 480, 0, 238},
        {300, 200, 1, 248}, // (200 - 300 - 5) / 2 = -52.5, cut toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right << " spacing " << c.spacing);
        ClearScreen();
        large.DrawStringCentered("I", c.left, c.right, 100, c.spacing);
        EXPECT_EQ(ReadPixel(c.x - 1, 100), kBlack);
        EXPECT_EQ(ReadPixel(c.x, 100), FontPixel(73, 71));
        EXPECT_EQ(ReadPixel(c.x + 3, 100), FontPixel(76, 71));
        EXPECT_EQ(ReadPixel(c.x + 4, 100), kBlack);
    }

    // Nothing to centre: an empty text, or one with no known character.
    ClearScreen();
    glColor4f(0, 1, 0, 1);
    large.DrawStringCentered("", 0, 480, 100, 0);
    large.DrawStringCentered(":~", 0, 480, 100, 0);
    large.DrawStringCentered(nullptr, 0, 480, 100, 0);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 0.0f); // nothing was drawn, so nothing reset the colour
}

} // namespace
