// The extra-level file, the progress file and level names, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/world/level_store.h"
#include "tests/support/temp_folder.h"

namespace {
// Puts one text in the list ahead of the read and removes it afterwards, so the cases also show
// that the reader appends behind what the list already holds.
std::vector<std::string> ReadLevels(const std::string& contents) {
    TempFolder folder;
    std::vector<std::string> texts{"builtin"};
    ReadExtraLevelFile(folder.Write("levels.qv", contents), texts);
    texts.erase(texts.begin());
    return texts;
}

// Lays the value out low byte first: 5 gives 05 00 00 00. The cast to unsigned keeps the shift
// well defined for negative values, so -3 gives FD FF FF FF.
std::string Bytes(int value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned>(value) >> (8 * i));
    return bytes;
}
} // namespace

TEST(ExtraLevelFile, ReadsLinesUpToTheFirstEmptyOne) {
    // Long enough to pass the limit of 2999 characters per line. A longer line is cut there and
    // also ends the reading: neither its rest nor "next" is added. The CR of a Windows line end
    // does not count towards the limit.
    const std::string longLine(5000, 'q');
    const struct {
        const char* what;
        std::string contents;
        std::vector<std::string> texts;
    } cases[] = {
        {"unix line ends", "a=1&name=A\nb=2\n", {"a=1&name=A", "b=2"}},
        {"windows line ends", "a=1&name=A\r\nb=2\r\n", {"a=1&name=A", "b=2"}},
        {"empty third line", "one\ntwo\n\nthree\nfour\n", {"one", "two"}},
        {"empty windows line", "one\r\n\r\nthree\r\n", {"one"}},
        {"no final line feed", "one\ntwo", {"one", "two"}},
        {"empty file", "", {}},
        {"starts empty", "\nlater\n", {}},
        {"5000 characters", longLine + "\nnext\n", {longLine.substr(0, 2999)}},
        {"2999 characters", longLine.substr(0, 2999) + "\nnext", {longLine.substr(0, 2999), "next"}},
        {"2999 and CRLF", longLine.substr(0, 2999) + "\r\nnext", {longLine.substr(0, 2999), "next"}},
        {"3000 characters", longLine.substr(0, 3000) + "\nnext", {longLine.substr(0, 2999)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLevels(c.contents), c.texts) << c.what;
}

TEST(ExtraLevelFile, MissingFileAddsNothing) {
    TempFolder folder;
    std::vector<std::string> texts;
    ReadExtraLevelFile(folder.File("levels.qv"), texts);
    EXPECT_TRUE(texts.empty());
}

TEST(ProgressFile, ReadsFourLittleEndianBytes) {
    TempFolder folder;
    const std::string path = folder.File("qvlevel.raw");
    EXPECT_EQ(ReadProgressFile(path), 0); // missing
    folder.Write("qvlevel.raw", Bytes(5));
    EXPECT_EQ(ReadProgressFile(path), 5);
    folder.Write("qvlevel.raw", Bytes(-3));
    EXPECT_EQ(ReadProgressFile(path), -3);
    // Only the first four bytes count; what follows them is ignored.
    folder.Write("qvlevel.raw", Bytes(0x01020304) + "extra");
    EXPECT_EQ(ReadProgressFile(path), 0x01020304);
    // The length is given because the literal contains zero bytes, and without it the string would
    // end at the first. Three bytes read as 0 and not as 5, so a short file counts as no progress.
    folder.Write("qvlevel.raw", std::string("\x05\x00\x00", 3));
    EXPECT_EQ(ReadProgressFile(path), 0); // short
}

TEST(ProgressFile, WriteReplacesTheFileWhole) {
    TempFolder folder;
    const std::string path = folder.Write("qvlevel.raw", Bytes(5));
    EXPECT_TRUE(WriteProgressFile(path, 6));
    EXPECT_EQ(TempFolder::Read(path), Bytes(6));
    struct stat info;
    // A result other than 0 means that stat found nothing under that name.
    EXPECT_NE(::stat((path + ".tmp").c_str(), &info), 0) << "no temporary file is left behind";
}

TEST(ProgressFile, FailedWriteKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Write("qvlevel.raw", Bytes(5));
    // A folder in the way of the temporary file makes the write fail before the old file is touched.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    EXPECT_FALSE(WriteProgressFile(path, 9));
    EXPECT_EQ(TempFolder::Read(path), Bytes(5));
    // The folder "missing" does not exist. The write reports failure and does not create it.
    EXPECT_FALSE(WriteProgressFile(folder.File("missing/qvlevel.raw"), 1));
}

// The name has to be the last field: with "&moves=-1" behind it the result is "-1". A name at the
// very start of the text is not taken either. Without a name the index, counted from 0, gives the
// number, so 36 becomes "Level 37".
TEST(LevelNames, NameFieldOrNumber) {
    const struct {
        std::string text;
        int index;
        std::string name;
    } cases[] = {
        {"width=1&name=Kinetics", 0, "Kinetics"},
        {"width=1&height=1", 36, "Level 37"},
        {"&name=Starts", 36, "Level 37"},
        {"width=1&name=Named&moves=-1", 40, "-1"},
        {"", 99, "Level 100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelNameOf(c.text, c.index), c.name) << c.text;
}
