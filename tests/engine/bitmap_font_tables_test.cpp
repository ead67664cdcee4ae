// The two constant glyph tables: a few records read off the font pictures' layout, the totals,
// and the terminator, so that a slip in the data shows.
#include "engine/glyph_tables.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Checks each table in two ways: Sum reduces it to totals, where one mistyped advance or corner
// shifts a sum, and ExpectGlyph pins single records by index, which also fixes their order. Sum
// stops at character 0, so a table without that terminator would be read past its end. Corners are
// inclusive: the large '{' runs from x 179 to 186, 8 pixels, and from y 3 to 23, 21 rows.
struct Totals {
    int records = 0;
    long advances = 0;
    long corners = 0; // x1 + y1 + x2 + y2 over all records
    std::set<unsigned char> characters;
};

Totals Sum(const KFontGlyph* table) {
    Totals totals;
    for (; table->character != 0; ++table) {
        ++totals.records;
        totals.advances += table->advance;
        totals.corners += table->x1 + table->y1 + table->x2 + table->y2;
        totals.characters.insert(table->character);
    }
    return totals;
}

// '!' to '~' is 94 characters; less the six left out, plus the space and 0xA9, that makes 90. A
// table of 92 records therefore holds two repeats, which the set absorbs.
std::set<unsigned char> CoveredCharacters() {
    std::set<unsigned char> characters = {' ', 0xA9};
    for (unsigned char c = '!'; c <= '~'; ++c) {
        if (c != '"' && c != '\'' && c != ':' && c != ';' && c != '`' && c != '~')
            characters.insert(c);
    }
    return characters;
}

void ExpectGlyph(const KFontGlyph& g, unsigned char c, short x1, short y1, short x2, short y2, short advance,
                 short lineHeight) {
    EXPECT_EQ(g.character, c);
    EXPECT_EQ(g.x1, x1);
    EXPECT_EQ(g.y1, y1);
    EXPECT_EQ(g.x2, x2);
    EXPECT_EQ(g.y2, y2);
    EXPECT_EQ(g.advance, advance);
    EXPECT_EQ(g.lineHeight, lineHeight);
}

TEST(GlyphTables, LargeTableHoldsItsRecords) {
    const Totals totals = Sum(kGlyphTable16pt);
    EXPECT_EQ(totals.records, 92);
    EXPECT_EQ(totals.characters, CoveredCharacters());
    EXPECT_EQ(totals.advances, 957);
    EXPECT_EQ(totals.corners, 35905);
    ExpectGlyph(kGlyphTable16pt[0], '{', 179, 3, 186, 23, 8, 21);
    ExpectGlyph(kGlyphTable16pt[18], 0xA9, 5, 25, 20, 45, 16, 21);
    ExpectGlyph(kGlyphTable16pt[24], '@', 27, 25, 42, 45, 16, 21);
    ExpectGlyph(kGlyphTable16pt[79], '\\', 5, 141, 14, 161, 10, 21);
    ExpectGlyph(kGlyphTable16pt[91], ' ', 77, 141, 79, 161, 3, 21);
    EXPECT_EQ(kGlyphTable16pt[92].character, 0);
}

TEST(GlyphTables, SmallTableHoldsItsRecords) {
    const Totals totals = Sum(kGlyphTable8pt);
    EXPECT_EQ(totals.records, 92);
    EXPECT_EQ(totals.characters, CoveredCharacters());
    EXPECT_EQ(totals.advances, 481);
    EXPECT_EQ(totals.corners, 18004);
    ExpectGlyph(kGlyphTable8pt[0], '{', 90, 2, 93, 11, 4, 10);
    ExpectGlyph(kGlyphTable8pt[1], '}', 97, 2, 100, 11, 4, 10);
    ExpectGlyph(kGlyphTable8pt[2], '(', 104, 1, 107, 11, 4, 11);
    // A repeat of '(' from index 2, the same size but elsewhere in the picture.
    ExpectGlyph(kGlyphTable8pt[16], '(', 88, 12, 91, 22, 4, 11);
    // Here x2 lies below x1, so the advance of 4 cannot be worked out from the corners.
    ExpectGlyph(kGlyphTable8pt[91], ' ', 90, 70, 84, 80, 4, 11);
    EXPECT_EQ(kGlyphTable8pt[92].character, 0);
}

} // namespace
