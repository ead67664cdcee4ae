// The three font pictures against the engine's glyph tables: every visible glyph's rectangle holds
// white ink, no ink lies outside the rectangles, and the space rectangles are transparent. Loading
// through the engine also proves the rows come out top row first.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/glyph_tables.h"
#include "tests/assets/pictures_texels.h"
#include "tests/support/gl_fixture.h"

namespace {
class FontPictures : public GlFixture {};

struct FontCase {
    const char* name;
    const KFontGlyph* table;
};
const FontCase kFonts[] = {
    {"images\\standard8pt.tga", kGlyphTable8pt},
    {"images\\standard8pt2.tga", kGlyphTable8pt},
    {"images\\standard16pt.tga", kGlyphTable16pt},
};
} // namespace

TEST_F(FontPictures, InkLiesInsideTheGlyphRectanglesAndSpacesAreClear) {
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.name);
        const Texels t = LoadThroughEngine(f.name);
        ASSERT_TRUE(t.loaded);
        std::vector<bool> inside(static_cast<size_t>(t.width) * t.height, false);
        for (const KFontGlyph* g = f.table; g->character; ++g) {
            // The small table's space runs from x2 to x1: its copy reaches left of the pen.
            const int x1 = std::min(g->x1, g->x2), x2 = std::max(g->x1, g->x2);
            ASSERT_LT(x2, t.width);
            ASSERT_LT(g->y2, t.height);
            int ink = 0, grey = 0;
            for (int y = g->y1; y <= g->y2; ++y)
                for (int x = x1; x <= x2; ++x) {
                    inside[static_cast<size_t>(y) * t.width + x] = true;
                    const unsigned char* p = t.At(x, y);
                    if (p[3]) {
                        ++ink;
                        grey += p[0] != 255 || p[1] != 255 || p[2] != 255;
                    }
                }
            if (g->character == ' ')
                EXPECT_EQ(ink, 0) << "the space rectangle holds ink";
            else
                EXPECT_GT(ink, 0) << "glyph '" << g->character << "' (" << int(g->character) << ") is empty";
            // The game tints text by the current colour: glyphs must be white.
            EXPECT_EQ(grey, 0) << "glyph '" << g->character << "' is not white";
        }
        int stray = 0;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                stray += t.Alpha(x, y) && !inside[static_cast<size_t>(y) * t.width + x];
        EXPECT_EQ(stray, 0) << "pixels of ink outside every glyph rectangle";
    }
}
