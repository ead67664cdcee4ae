// The 36 built-in level texts against the level table: names, sizes, squads, ammunition, hints,
// the fields in their order, and level 1 exactly as given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/glyph_tables.h"
#include "game/world/builtin_levels.h"
#include "game/world/level_store.h"
#include "game/world/level_text.h"

namespace {
// Expected values of one built-in level. A row has no index of its own: its place in kTable is the
// level's index, which is the level number less one.
struct LevelRow {
    const char* name;
    int columns, rows, soldiers, axes, bullets, rockets, blocks;
    const char* info; // null: a hint of the given length
    // Read only when info is null. Rows that spell out their hint leave it 0.
    int infoLength;
};

// Rows stand in the order of BuiltinLevelTexts(), because the test below pairs row i with text i.
// A row added or moved in the middle also shifts the indices that the tests name directly: 2, 9,
// 11, 28, 33 and 34. The table must have at least kBuiltinLevelCount rows, as the loop runs to
// that count.
constexpr LevelRow kTable[] = {
    {"Kinetics", 14, 11, 1, 0, 0, 0, 0, "Learn how to walk, climb, and jump", 0},
    {"Load Out", 14, 11, 1, 0, 0, 0, 0, "Learn how to dig and shoot", 0},
    {"Chain Reaction", 14, 11, 1, 0, 1, 0, 0, "Set off a Chain Reaction!", 0},
    {"Cake Walk", 14, 11, 1, 0, 0, 0, 0, "Piece of cake just choose your target carefully", 0},
    {"Build", 14, 11, 1, 0, 0, 0, 0, "Build and dig the paths to get around", 0},
    {"Teamwork", 14, 11, 3, 0, 0, 0, 0, "Sacrifice, 2 soldiers must escape to complete the mission!", 0},
    {"Rolling Stone", 14, 11, 2, 0, 0, 0, 0, "Get out of the way use your shots wisely", 0},
    {"Road Ahead", 30, 12, 1, 0, 1, 0, 0,
     "Use the arrow keys to look around the level and be sure to plan ahead!", 0},
    {"Trap Floor", 35, 15, 1, 0, 1, 0, 0, " Beware of Floor! Seek help from above.", 0},
    {"Soft Landings", 20, 25, 2, 0, 0, 0, 2, "Work together to survive the drops!", 0},
    {"Top Corner", 20, 15, 1, 1, 1, 1, 1, "Make your way to the top corner exit", 0},
    {"Hunt and Peck", 20, 15, 2, 0, 3, 0, 0,
     "Be sure to plan ahead!  Think about what needs to be done and consider the consequences of your "
     "actions "
     "(positive and negative).",
     0},
    {"Workaround", 37, 18, 2, 0, 0, 0, 0, "Everything comes to him who waits. ", 0},
    {"Ladders", 30, 15, 4, 0, 0, 0, 0,
     "Remember Chutes and Ladders? This isn't that, soldier. Good luck, anyway.", 0},
    {"Tumble and Fall", 20, 15, 2, 0, 0, 0, 0,
     "Troops, it's time to rock 'n roll so keep alert and stay out of trouble.", 0},
    {"Rollerboulder", 14, 28, 1, 0, 0, 0, 1, "Watch the boulders!", 0},
    {"Jack in the Box", 30, 28, 3, 0, 0, 0, 0,
     "At least 2 of your have to make it out alive, and that's a fact, Jack!", 0},
    {"Two Chambers", 30, 15, 2, 0, 0, 0, 0, "Connect the two chambers and escape.", 0},
    {"Bridge of Peril", 30, 15, 2, 0, 2, 0, 0, " Create a bridge to safety.", 0},
    {"Build Up", 20, 25, 2, 0, 0, 0, 0, "If you build it, escape will come.", 0},
    {"Push and Drop", 20, 15, 1, 0, 0, 0, 0,
     "Careful with this one, private.  Falling too far will ruin your whole day.", 0},
    {"High Roller", 25, 18, 3, 0, 0, 0, 0,
     "Don't gamble with your lives. If you take shortcuts, a big rock will fall on your head.", 0},
    {"Avalanche", 15, 35, 2, 0, 4, 0, 0,
     "Don't consider it retreating, instead, think of it as advancing in another direction.", 0},
    {"One Wrong Move", 28, 21, 2, 0, 2, 0, 0, nullptr, 77},
    {"Dogpile", 27, 21, 4, 0, 0, 0, 0, "Avoid getting dog tired and simply focus on an army of one.", 0},
    {"River of Gold", 30, 15, 1, 0, 0, 0, 0, nullptr, 73},
    {"One at a Time", 20, 15, 2, 0, 0, 0, 3,
     "Take it easy, keep it simple and you'll have a successful mission.", 0},
    {"Breather", 25, 25, 4, 0, 0, 0, 0, "I'm afraid this is going to be extremely painless.", 0},
    {"Jam Packed", 20, 15, 2, 0, 0, 0, 2, "Consider it a chain of tools...", 0},
    {"Two Towers", 20, 35, 4, 0, 0, 0, 0, "Sometimes 3 IS a crowd.", 0},
    {"Abracadabra", 24, 19, 3, 0, 0, 0, 0, "Smarts, not magic, will get you out of this predicament.", 0},
    {"Sacrifice", 30, 15, 4, 0, 0, 0, 0, "Everybody hurts...sometimes.", 0},
    {"Spike Me", 20, 15, 2, 0, 0, 0, 0,
     "Have you ever sat on a cactus? Then, I advise that you avoid the spikes.", 0},
    {"Careful Release", 40, 15, 2, 0, 0, 0, 0,
     "If things fall from the sky, just remember, Get out of the way!", 0},
    {"Tunnels", 50, 20, 3, 0, 0, 0, 0, "Forget your claustrophobia; do you want to survive, or what?", 0},
    {"Rescue Pyramid", 30, 30, 4, 1, 4, 0, 0, "Rescue the troops from their deadly pyramid prison cells.", 0},
};

// Gives the raw value between "&key=" and the next "&", without help from the parser under test.
// The leading "&" keeps a key from matching inside a longer one, but it also means that the first
// field of a text, width, cannot be found this way. An absent field gives "<missing>" and a
// present but empty one gives "", so the two can be told apart.
std::string Field(const std::string& text, const std::string& key) {
    const std::string tag = "&" + key + "=";
    const size_t at = text.find(tag);
    if (at == std::string::npos)
        return "<missing>";
    const size_t from = at + tag.size();
    // For the last field find gives npos. The count is then still far larger than the text, and
    // substr stops at the end.
    return text.substr(from, text.find('&', from) - from);
}
} // namespace

// Compares each text twice: the raw fields through Field, and the numbers through ParseLevelText.
// Both are needed, since parsing turns an empty count into 0 and pads or cuts a map, which would
// hide a mistake in the text.
TEST(BuiltinLevels, MatchTheLevelTable) {
    const auto& texts = BuiltinLevelTexts();
    // Must be an ASSERT: with fewer texts the loop would index past the end of the list.
    ASSERT_EQ(texts.size(), static_cast<size_t>(kBuiltinLevelCount));
    for (int i = 0; i < kBuiltinLevelCount; ++i) {
        const LevelRow& row = kTable[i];
        const std::string& text = texts[i];
        SCOPED_TRACE(row.name);
        // With a start position of 0, rfind can match only at index 0, so this asks whether the
        // text begins with "width=".
        EXPECT_EQ(text.rfind("width=", 0), 0u);
        EXPECT_EQ(LevelNameOf(text, i), row.name);
        EXPECT_EQ(Field(text, "name"), row.name);
        // The map must hold exactly width x height values: no padding may hide a short built-in map.
        const std::string map = Field(text, "map");
        // There is one value more than there are commas. A 14 x 11 map has 154 values and so 153
        // commas.
        EXPECT_EQ(std::count(map.begin(), map.end(), ',') + 1, row.columns * row.rows);
        const LevelData level = ParseLevelText(text);
        EXPECT_EQ(level.columns, row.columns);
        EXPECT_EQ(level.rows, row.rows);
        // Both 5000 and 5001 place a soldier, so the squad is the sum of the two. 5001 marks the
        // one that is selected at the start.
        EXPECT_EQ(std::count(level.map.begin(), level.map.end(), 5000) +
                      std::count(level.map.begin(), level.map.end(), 5001),
                  row.soldiers);
        // Tunnels, index 34, is the one level that names its start soldier.
        EXPECT_EQ(std::count(level.map.begin(), level.map.end(), 5001), i == 34 ? 1 : 0);
        // 2500 is the exit. Jam Packed, index 28, has two of them.
        EXPECT_EQ(std::count(level.map.begin(), level.map.end(), 2500), i == 28 ? 2 : 1);
        EXPECT_EQ(level.axes, row.axes);
        EXPECT_EQ(level.bullets, row.bullets);
        EXPECT_EQ(level.rockets, row.rockets);
        EXPECT_EQ(level.blocks, row.blocks);
        // The hint is taken raw, before it is cut into lines, so the leading space of " Beware of
        // Floor! Seek help from above." has to match too.
        const std::string info = Field(text, "info");
        if (row.info)
            EXPECT_EQ(info, row.info);
        else
            EXPECT_EQ(info.size(), static_cast<size_t>(row.infoLength));
        // Soft Landings, Hunt and Peck, Jam Packed and Careful Release carry a 2 in this field.
        const bool pushes = i == 9 || i == 11 || i == 28 || i == 33;
        // Level 3 leaves its unused counts empty; they read as 0.
        for (const char* empty : {"axes", "rockets", "blocks"})
            if (i == 2)
                EXPECT_EQ(Field(text, empty), "") << empty;
        // Compared as strings, so that the empty field of level 3 does not pass for the "0" of
        // other levels.
        EXPECT_EQ(Field(text, "pushes"), i == 2 ? "" : pushes ? "2" : "0");
        EXPECT_EQ(Field(text, "kamikazes"), i == 2 ? "" : "0");
        // Level 3 has no moves field at all, which is why "<missing>" is expected here and not "".
        EXPECT_EQ(Field(text, "moves"), i == 2 ? "<missing>" : "-1");
    }
}

// Turns each soldier's map index back into a row and a column. The map is stored row by row, so
// with 50 columns index 903 is row 903 / 50 = 18 and column 903 % 50 = 3.
TEST(BuiltinLevels, TunnelsPlacesItsSquadAsTheLevelListSays) {
    const LevelData level = ParseLevelText(BuiltinLevelTexts()[34]);
    std::vector<std::pair<int, int>> soldiers;
    for (size_t i = 0; i < level.map.size(); ++i)
        if (level.map[i] == 5000 || level.map[i] == 5001)
            soldiers.emplace_back(static_cast<int>(i) / level.columns, static_cast<int>(i) % level.columns);
    // Pairs are (row, column) in map order, top row first and left to right within a row. The
    // start soldier is therefore the second of the three.
    EXPECT_EQ(soldiers, (std::vector<std::pair<int, int>>{{3, 28}, {18, 3}, {18, 5}}));
    EXPECT_EQ(level.map[18 * 50 + 3], 5001);
    // Careful Release holds a 6, a value that makes an empty cell.
    const LevelData release = ParseLevelText(BuiltinLevelTexts()[33]);
    // Guards the text itself: the 6 has to stay in the map although it builds the same empty cell
    // as a 0.
    EXPECT_NE(std::find(release.map.begin(), release.map.end(), 6), release.map.end());
}

namespace {
// The keys of a text's fields in order; a field with a second "=" shows as "<key>=?".
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    // Runs once per field and leaves from inside, after the last field has been added. An empty
    // text thus gives one empty key, not an empty list.
    for (size_t start = 0;;) {
        const size_t end = text.find('&', start);
        const std::string field = text.substr(start, end - start);
        const size_t equals = field.find('=');
        // A field without "=" gives its whole text as the key, since equals is then npos.
        std::string key = field.substr(0, equals);
        // A second "=" would cut the value short when the text is parsed, so the mark makes the
        // comparison with the plain key fail.
        if (equals != std::string::npos && field.find('=', equals + 1) != std::string::npos)
            key += "=?";
        keys.push_back(key);
        if (end == std::string::npos)
            return keys;
        start = end + 1;
    }
}

// Walks the table up to the entry whose character is 0, which ends it. A table without that entry
// would be read past its end, and character 0 itself is never found.
bool InTable(const KFontGlyph* table, unsigned char c) {
    for (; table->character != 0; ++table)
        if (table->character == c)
            return true;
    return false;
}
} // namespace

// The order matters because the parser finds fields by position and not by key: two swapped fields
// would load without an error but with each other's values.
TEST(BuiltinLevels, HoldTheirFieldsInTheOrderOfTheFormat) {
    const std::vector<std::string> order = {"width",  "height", "map",       "axes", "bullets", "rockets",
                                            "blocks", "pushes", "kamikazes", "info", "moves",   "name"};
    std::vector<std::string> withoutMoves = order;
    // Index 10 of the order is "moves". Level 3 lacks it, so its name moves up to that place and
    // is still last.
    withoutMoves.erase(withoutMoves.begin() + 10);
    const auto& texts = BuiltinLevelTexts();
    for (int i = 0; i < kBuiltinLevelCount; ++i)
        EXPECT_EQ(Keys(texts[i]), i == 2 ? withoutMoves : order) << "level " << i + 1;
}

// Adjacent literals join without a gap, so a break may fall inside a number: "250" at the end of
// one line and "0,5000" at the start of the next give 2500,5000. Re-wrapping the text must not add
// a character.
TEST(BuiltinLevels, LevelOneIsTheGivenTextByteForByte) {
    EXPECT_EQ(
        BuiltinLevelTexts()[0],
        "width=14&height=11&map=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
        ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,250"
        "0,5000,0,0,1,0,0,1,1,0,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,2506,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1&axes=0&bullets=0&rockets=0&blocks=0&pushes=0"
        "&kamikazes=0&info=Learn how to walk, climb, and jump&moves=-1&name=Kinetics");
}

// The two hints that we write, levels 24 and 26: their lengths are fixed, a "&" or "=" would break
// the text into other fields, and a character missing from a font would draw as nothing.
TEST(BuiltinLevels, WrittenHintsUseOnlyGlyphsOfTheFonts) {
    // The indices count from 0, so 23 and 25 are levels 24 and 26. The lengths 77 and 73 repeat
    // those in kTable and have to change together with them.
    for (const auto& [index, length] : {std::pair{23, 77u}, std::pair{25, 73u}}) {
        const std::string& text = BuiltinLevelTexts()[index];
        const size_t from = text.find("&info=") + 6;
        // Cut at "&moves=" and not at the next "&". A stray "&" in the hint thus stays in info,
        // where the check below can find it; Field would have ended the hint there.
        const std::string info = text.substr(from, text.find("&moves=") - from);
        SCOPED_TRACE(info);
        EXPECT_EQ(info.size(), length);
        EXPECT_EQ(info.find_first_of("&="), std::string::npos);
        for (const unsigned char c : info) {
            EXPECT_TRUE(InTable(kGlyphTable8pt, c)) << "the 8-point fonts have no '" << c << "'";
            EXPECT_TRUE(InTable(kGlyphTable16pt, c)) << "the 16-point font has no '" << c << "'";
        }
    }
}
