// Reading level texts: the splitter, numbers, fields, info lines, and what bad texts give.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/world/builtin_levels.h"
#include "game/world/level_text.h"
#include "game/world/split_string.h"

namespace {
// Starts from a new list for each call, because SplitString adds to the list it is given.
std::vector<std::string> Split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> out;
    SplitString(out, text, delimiters);
    return out;
}

std::vector<std::string> Lines(const std::string& info) {
    std::vector<std::string> lines;
    CutInfoLines(info, lines);
    return lines;
}
} // namespace

TEST(SplitString, KeepsEmptyPiecesAndAppends) {
    // An empty text is one empty piece, not none, so a split never leaves the list without a new
    // entry here.
    EXPECT_EQ(Split("", ","), std::vector<std::string>{""});
    // Empty pieces have to stay, also after a final delimiter. Fields and map values are found by
    // position, and a dropped piece would shift all that follow.
    EXPECT_EQ(Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    // Every character of the second argument is a delimiter by itself; "&=" is not searched for as
    // a pair.
    EXPECT_EQ(Split("a=b&c", "&="), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> out{"kept"};
    SplitString(out, "x", ",");
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "x"}));
}

// Leading blanks are skipped, one sign is taken, and reading stops at the first character that is
// not a digit, so "- 5" gives 0 because of the blank after the sign. A number too large for an int
// becomes INT_MAX or INT_MIN, where atoi promises no result.
TEST(ReadNumber, ReadsLikeAtoiAndClampsOverflow) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"14", 14},
        {"  \t-3", -3},
        {"+7x", 7},
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"- 5", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

TEST(FieldValue, MissingFieldsAndFieldsWithoutEqualsAreEmpty) {
    const std::vector<std::string> fields = Split("width=3&nokey&info=a=b&x=", "&");
    EXPECT_EQ(FieldValue(fields, 0), "3");
    EXPECT_EQ(FieldValue(fields, 1), "");
    EXPECT_EQ(FieldValue(fields, 2), "a"); // an info value is cut at its "="
    EXPECT_EQ(FieldValue(fields, 3), "");
    // An index past the last field gives an empty value, so short texts need no check of their
    // own.
    EXPECT_EQ(FieldValue(fields, 9), "");
}

// Up to 45 characters stay on one line. Longer hints are cut behind a space, which stays at the
// end of its line, so the pieces joined give the hint again. 45 is not a limit for lines cut at a
// space: "to be done and consider the consequences of your " has 49 characters. Only a run without
// spaces is cut at exactly 45.
TEST(CutInfoLines, FollowsTheCuttingRules) {
    const struct {
        std::string info;
        std::vector<std::string> lines;
    } cases[] = {
        {"Learn how to walk, climb, and jump", {"Learn how to walk, climb, and jump"}},
        {"", {""}},
        {"Piece of cake just choose your target carefully",
         {"Piece of cake just choose your target ", "carefully"}},
        {"Be sure to plan ahead!  Think about what needs to be done and consider the consequences of your "
         "actions (positive and negative).",
         {"Be sure to plan ahead!  Think about what needs ",
          "to be done and consider the consequences of your ", "actions (positive and negative)."}},
        // Exactly 45 characters with a space: one line.
        {std::string(20, 'a') + " " + std::string(24, 'b'),
         {std::string(20, 'a') + " " + std::string(24, 'b')}},
        // 46 characters whose only space is at index 10.
        {std::string(10, 'a') + " " + std::string(35, 'b'),
         {std::string(10, 'a') + " ", std::string(35, 'b')}},
        // A long run without spaces is cut hard at 45 characters.
        {std::string(100, 'x'), {std::string(45, 'x'), std::string(45, 'x'), std::string(10, 'x')}},
        {"ab " + std::string(60, 'x'), {"ab ", std::string(45, 'x'), std::string(15, 'x')}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.info), c.lines) << c.info;
}

// The keys are single letters to show that they play no part. The hint is read from the tenth
// field, here "j", after the two fields "h" and "i".
TEST(ParseLevelText, ReadsTheFieldsByPosition) {
    const std::string text = "a=3&b=2&c=1,2,3,4,5,6&d=1&e=2&f=3&g=4&h=0&i=0&j=Go there&k=-1&l=Name";
    const LevelData level = ParseLevelText(text);
    EXPECT_EQ(level.columns, 3);
    EXPECT_EQ(level.rows, 2);
    EXPECT_EQ(level.map, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(level.axes, 1);
    EXPECT_EQ(level.bullets, 2);
    EXPECT_EQ(level.rockets, 3);
    EXPECT_EQ(level.blocks, 4);
    EXPECT_EQ(level.infoLines, std::vector<std::string>{"Go there"});
}

// Sizes are brought into 1 to 255 and the map is then fitted to them, so map always has columns *
// rows values. A width without "=" reads as 0 and is raised to 1; 99999999999 first becomes
// INT_MAX and then 255. Map values have no such limit and may stay INT_MAX.
TEST(ParseLevelText, BadTextsGiveAFullGridWithinLimits) {
    const struct {
        std::string text;
        int columns, rows;
        std::vector<int> map;
    } cases[] = {
        {"", 1, 1, {0}},
        {"width=0&height=-4&map=7", 1, 1, {7}},
        {"width=2&height=2&map=1", 2, 2, {1, 0, 0, 0}},                        // short map padded
        {"width=2&height=1&map=1,2,3,4,5", 2, 1, {1, 2}},                      // long map cut
        {"width=99999999999&height=1&map=", 255, 1, std::vector<int>(255, 0)}, // overflow clamped
        {"width&height&map", 1, 1, {0}},                                       // no "=" anywhere
        {"width=1&height=1&map=99999999999999", 1, 1, {INT_MAX}},
    };
    for (const auto& c : cases) {
        const LevelData level = ParseLevelText(c.text);
        EXPECT_EQ(level.columns, c.columns) << c.text;
        EXPECT_EQ(level.rows, c.rows) << c.text;
        EXPECT_EQ(level.map, c.map) << c.text;
        // None of these texts has an info field, and each still gives one line, an empty one.
        EXPECT_EQ(level.infoLines.size(), 1u) << c.text;
    }
}

// The bullet count follows an empty axes field. Reading it as 1 shows that the empty field keeps
// its place and does not pull the later ones forward.
TEST(ParseLevelText, ChainReactionReadsEmptyCountsAsZero) {
    const LevelData level = ParseLevelText(BuiltinLevelTexts()[2]);
    EXPECT_EQ(level.axes, 0);
    EXPECT_EQ(level.bullets, 1);
    EXPECT_EQ(level.rockets, 0);
    EXPECT_EQ(level.blocks, 0);
}
