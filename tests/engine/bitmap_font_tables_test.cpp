// The two constant glyph tables: a few records read off the font pictures' layout, the totals,
// and the terminator, so that a slip in the data shows.
#include "engine/glyph_tables.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Sums stand in for a full copy of the table: a slip in one advance or corner shifts its total,
// though slips that cancel out go unseen. The line height is in neither sum, so just the sampled
// records check it.
struct Totals {
    int records = 0;
    long advances = 0;
    long corners = 0; // x1 + y1 + x2 + y2 over all records
    std::set<unsigned char> characters;
};

// The walk ends at the first record whose character is 0, so the table must have one; that record
// is not counted. For example, {'{', 179, 3, 186, 23, 8, 21} adds 8 to the advances and 391 to the
// corners.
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

// Of the 94 characters from '!' to '~' six are left out; with the space and 0xA9 that makes 90.
std::set<unsigned char> CoveredCharacters() {
    std::set<unsigned char> characters = {' ', 0xA9};
    for (unsigned char c = '!'; c <= '~'; ++c) {
        if (c != '"' && c != '\'' && c != ':' && c != ';' && c != '`' && c != '~')
            characters.insert(c);
    }
    return characters;
}

TEST(GlyphTables, HoldTheirRecords) {
    struct Glyph {
        int index;
        KFontGlyph record;
    };
    const struct {
        const char* name;
        const KFontGlyph* table;
        long advances, corners;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {"16 pt",
         kGlyphTable16pt,
         957,
         35905,
         {{0, {'{', 179, 3, 186, 23, 8, 21}},
          {18, {0xA9, 5, 25, 20, 45, 16, 21}},
          {24, {'@', 27, 25, 42, 45, 16, 21}},
          {79, {'\\', 5, 141, 14, 161, 10, 21}},
          {91, {' ', 77, 141, 79, 161, 3, 21}}}},
        {"8 pt",
         kGlyphTable8pt,
         481,
         18004,
         {{0, {'{', 90, 2, 93, 11, 4, 10}},
          {1, {'}', 97, 2, 100, 11, 4, 10}},
          {2, {'(', 104, 1, 107, 11, 4, 11}},
          {16, {'(', 88, 12, 91, 22, 4, 11}},
          {91, {' ', 90, 70, 84, 80, 4, 11}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Totals totals = Sum(c.table);
        // Two more than the 90 distinct characters, as records may repeat one: '(' stands at both
        // 2 and 16 in the 8 pt table.
        EXPECT_EQ(totals.records, 92);
        EXPECT_EQ(totals.characters, CoveredCharacters());
        EXPECT_EQ(totals.advances, c.advances);
        EXPECT_EQ(totals.corners, c.corners);
        for (const Glyph& glyph : c.glyphs) {
            SCOPED_TRACE(glyph.index);
            const KFontGlyph& g = c.table[glyph.index];
            const KFontGlyph& want = glyph.record;
            EXPECT_EQ(g.character, want.character);
            EXPECT_EQ(g.x1, want.x1);
            EXPECT_EQ(g.y1, want.y1);
            EXPECT_EQ(g.x2, want.x2);
            EXPECT_EQ(g.y2, want.y2);
            EXPECT_EQ(g.advance, want.advance);
            EXPECT_EQ(g.lineHeight, want.lineHeight);
        }
        // Index 91 is the last glyph, so the terminator that stops Sum sits at 92.
        EXPECT_EQ(c.table[92].character, 0);
    }
}

} // namespace
