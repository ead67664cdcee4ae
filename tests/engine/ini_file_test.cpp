// The INI reader on real files: value lookups, the failures, and the bounded path and 64-bit size.
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/ini_file.h"
#include "tests/support/temp_folder.h"

// Writes INI files to a temporary folder, loads them and checks both what a lookup returns and
// what it leaves in the caller's buffer. A lookup finds the bracketed header, then the first
// "key=" text anywhere after it, and takes what follows up to a CR LF pair or the end of the file.
// That is why a later section or the tail of a longer key can answer. The remaining tests cover
// loads that fail and the limits on path and file size.
TEST(IniFile, ValuesAreFoundByPlainTextSearch) {
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        // The size told to GetValue, terminating zero included: with 5, "Quorvant" comes back as
        // "Quor".
        int outSize;
        bool found;
        std::string value;
    };
    const Case kCases[] = {
        {"a plain value", "[game]\r\nspeed=5\r\nlevel=2\r\n", "game", "level", 16, true, "2"},
        {"an empty value", "[game]\r\nspeed=\r\n", "game", "speed", 16, true, ""},
        {"bare line feeds", "[game]\nspeed=5\nlevel=2", "game", "speed", 16, true, "5\nlevel=2"},
        {"the last value of the file", "[game]\r\nname=Quorvant", "game", "name", 16, true, "Quorvant"},
        {"a long value is cut", "[game]\r\nname=Quorvant\r\n", "game", "name", 5, true, "Quor"},
        {"the key only before the header", "speed=5\r\n[game]\r\n", "game", "speed", 16, false, ""},
        {"the key in a later section", "[game]\r\n[other]\r\nspeed=7\r\n", "game", "speed", 16, true, "7"},
        {"a longer key ending in the key", "[game]\r\nmaxspeed=9\r\nspeed=1\r\n", "game", "speed", 16, true,
         "9"},
        {"case matters", "[Game]\r\nspeed=5\r\n", "game", "speed", 16, false, ""},
        {"blanks are not trimmed", "[game]\r\nspeed = 5\r\n", "game", "speed", 16, false, ""},
        {"no such section", "[game]\r\nspeed=5\r\n", "sound", "speed", 16, false, ""},
    };
    for (const Case& c : kCases) {
        TempFolder folder;
        KIniFile ini;
        ASSERT_TRUE(ini.Load(folder.Write("settings.ini", c.text).c_str())) << c.what;
        char out[32];
        // The real buffer is larger than any outSize in the table and starts full of x, so a write
        // past the stated size shows at out[outSize].
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(ini.GetValue(c.section, c.key, out, c.outSize), c.found) << c.what;
        EXPECT_EQ(std::string(out), c.value) << c.what;
        // Whatever the result, the whole of out up to outSize is zero past the value.
        for (int i = static_cast<int>(c.value.size()); i < c.outSize; ++i)
            EXPECT_EQ(out[i], 0) << c.what << " byte " << i;
        EXPECT_EQ(out[c.outSize], 'x') << c.what;
    }
}

// A size of 1 has room for the terminator alone. It is refused before anything is written, unlike
// a key that is not found, which zeroes the buffer.
TEST(IniFile, ATooSmallBufferIsLeftAlone) {
    TempFolder folder;
    KIniFile ini;
    ASSERT_TRUE(ini.Load(folder.Write("a.ini", "[a]\r\nb=c\r\n").c_str()));
    char out[2] = {'x', 'x'};
    EXPECT_FALSE(ini.GetValue("a", "b", out, 1));
    EXPECT_EQ(out[0], 'x');
}

TEST(IniFile, FailedLoadsLeaveNoText) {
    TempFolder folder;
    KIniFile ini;
    ASSERT_TRUE(ini.Load(folder.Write("first.ini", "[a]\r\nb=c\r\n").c_str()));
    char out[8];
    EXPECT_TRUE(ini.GetValue("a", "b", out, sizeof out));
    struct Case {
        const char* what;
        std::string path;
    };
    const Case kCases[] = {
        {"a missing file", folder.File("missing.ini")},
        {"an empty file", folder.Write("empty.ini", "")},
        {"a folder", folder.Path()},
    };
    for (const Case& c : kCases) {
        // A good file is loaded again before each failure, so the empty state afterwards is the
        // failed load's doing.
        ASSERT_TRUE(ini.Load(folder.File("first.ini").c_str()));
        EXPECT_FALSE(ini.Load(c.path.c_str())) << c.what;
        EXPECT_EQ(ini.GetSize(), 0) << c.what;
        EXPECT_FALSE(ini.GetValue("a", "b", out, sizeof out)) << c.what;
        // The first lookup left "c" in the buffer; a miss has to clear it.
        EXPECT_STREQ(out, "") << c.what;
    }
}

TEST(IniFile, APathLongerThanTheBufferIsKeptCutAndTerminated) {
    TempFolder folder;
    // The file name alone exceeds the path buffer, so the cut happens however short the temporary
    // folder's path is.
    const std::string longPath = folder.Path() + "/" + std::string(380, 'p') + ".ini";
    KIniFile ini;
    EXPECT_FALSE(ini.Load(longPath.c_str()));
    // 259 characters and the terminating zero make 260.
    EXPECT_EQ(ini.GetPath(), longPath.substr(0, 259));
}

TEST(IniFile, AFileTooLongForThe32BitSizeFailsInsteadOfWrapping) {
    TempFolder folder;
    // Sparse: 2^32 + 5 bytes take no room. A 32-bit size would read it as a 5-byte file.
    const std::string path = folder.File("huge.ini");
    const int file = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(file, 0);
    // The length is set without writing data. The ll suffix matters: shifting a 32-bit int by 32
    // is undefined.
    ASSERT_EQ(::ftruncate(file, (1ll << 32) + 5), 0);
    ::close(file);
    KIniFile ini;
    EXPECT_FALSE(ini.Load(path.c_str()));
    EXPECT_EQ(ini.GetSize(), 0);
}
