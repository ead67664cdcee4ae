// The two settings files around the start-up dialog: read before it, written back after it
// whatever ended it ("Play" makes them 1 and 0), and skipped without a word where the "data"
// folder is missing or read-only.
#include "game/app/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system.h"
#include "game/app/game_state.h"
#include "game/app/start_dialog.h"
#include "tests/game/app/start_dialog_events.h"
#include "tests/support/permission_bits.h"
#include "tests/support/temp_folder.h"

namespace {
using Bytes = std::optional<std::string>; // no value: no file

// The tests work on the real files in the program's "data" folder, so each one starts by keeping
// their bytes and ends by putting them back.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = KSystem::MakePath("data");
        fullScreenFile = data + "/fullscreen.stt";
        gamepadFile = data + "/gamepad.stt";
        // Kept before a test writes anything; no value means the file was not there, and TearDown
        // then deletes whatever a test left in its place.
        keptFullScreen = Read(fullScreenFile);
        keptGamepad = Read(gamepadFile);
        // As the program starts.
        ResetGameState();
    }
    // The order matters: a test may have removed the folder or made it read-only, so it must exist
    // and be writable before the files are put back. Where the folder is still there, mkdir just
    // fails and its result is ignored.
    void TearDown() override {
        ::chmod(data.c_str(), 0755);
        ::mkdir(data.c_str(), 0755);
        ::chmod(fullScreenFile.c_str(), 0644);
        ::chmod(gamepadFile.c_str(), 0644);
        Write(fullScreenFile, keptFullScreen);
        Write(gamepadFile, keptGamepad);
        ResetGameState();
    }
    static Bytes Read(const std::string& path) {
        struct stat info;
        // The stat tells a missing file (no value) from an empty one (""). It works for a folder's
        // path too.
        if (::stat(path.c_str(), &info) != 0)
            return std::nullopt;
        return TempFolder::Read(path);
    }
    static void Write(const std::string& path, const Bytes& bytes) {
        ::unlink(path.c_str());
        // The old file is already unlinked here, so no value means "delete", and otherwise a new
        // file is made whose mode owes nothing to the old one's.
        if (!bytes)
            return;
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(bytes->data(), 1, bytes->size(), file);
        std::fclose(file);
    }
    // Runs the dialog and presses one of its two closing buttons with the keyboard.
    static bool RunAndPress(bool play) {
        // Must come before the keys are pushed, since its constructor empties the queue. The focus
        // starts on "Play", so Return alone presses it and one Tab first leads to "Quit".
        EventQueue queue;
        if (!play)
            PushKeyStroke(SDL_SCANCODE_TAB);
        PushKeyStroke(SDL_SCANCODE_RETURN);
        return RunStartDialog();
    }

    std::string data, fullScreenFile, gamepadFile;
    Bytes keptFullScreen, keptGamepad;
};
} // namespace

// The files as the build lays them beside the program.
TEST_F(SettingsTest, AFirstRunFindsFullScreenOneAndGamepadZero) {
    EXPECT_EQ(Read(fullScreenFile), std::string(1, '\1'));
    EXPECT_EQ(Read(gamepadFile), std::string(1, '\0'));
}

TEST_F(SettingsTest, ReadBeforeTheDialogAndWrittenBackAfterIt) {
    struct Case {
        const char* what;
        Bytes fullScreen, gamepad;
        bool play;
        std::string fullScreenAfter, gamepadAfter;
    };
    // The explicit length keeps the zero byte; "\0" alone would give an empty string.
    const std::string one("\x01", 1), zero("\0", 1);
    const Case cases[] = {
        {"a first run, Play", std::nullopt, std::nullopt, true, one, zero},
        {"a first run, Quit writes the start values", std::nullopt, std::nullopt, false, one, zero},
        {"7 and 5, Quit writes back what was read", "\x07", "\x05", false, "\x07", "\x05"},
        {"7 and 5, Play makes them 1 and 0", "\x07", "\x05", true, one, zero},
        {"empty files keep the start values", "", "", false, one, zero},
        {"a longer file gives its first byte and is cut to it", "\x07\x09", std::nullopt, false, "\x07",
         zero},
    };
    for (const Case& c : cases) {
        // A missing or empty file leaves these as they are, so values from the case before would
        // otherwise carry over.
        g_fullScreenSetting = 1;
        g_gamepadSetting = 0;
        Write(fullScreenFile, c.fullScreen);
        Write(gamepadFile, c.gamepad);
        EXPECT_EQ(RunAndPress(c.play), c.play) << c.what;
        EXPECT_EQ(Read(fullScreenFile), c.fullScreenAfter) << c.what;
        EXPECT_EQ(Read(gamepadFile), c.gamepadAfter) << c.what;
    }
}

TEST_F(SettingsTest, WithoutADataFolderNothingIsReadOrWritten) {
    Write(fullScreenFile, std::nullopt);
    Write(gamepadFile, std::nullopt);
    // rmdir takes only an empty folder, which is why both files go first.
    ASSERT_EQ(::rmdir(data.c_str()), 0);
    EXPECT_TRUE(RunAndPress(true));
    EXPECT_FALSE(RunAndPress(false));
    EXPECT_EQ(Read(data), std::nullopt);
}

TEST_F(SettingsTest, AReadOnlyFolderIsReadButNeitherWrittenNorFilled) {
    Write(fullScreenFile, std::string("\x07"));
    Write(gamepadFile, std::nullopt);
    ::chmod(fullScreenFile.c_str(), 0444);
    ::chmod(data.c_str(), 0555);
    PermissionBitsHold hold;
    const std::string probe = data + "/probe";
    // The mode bits do not bind every user, root for one. If the probe can be made, the test would
    // prove nothing and is skipped; TearDown still runs.
    if (FILE* made = std::fopen(probe.c_str(), "wb")) {
        std::fclose(made);
        ::unlink(probe.c_str());
        GTEST_SKIP() << "this machine lets the test write into a read-only folder";
    }
    EXPECT_FALSE(RunAndPress(false));
    // 7 and not the start value 1: the read-only file was read.
    EXPECT_EQ(g_fullScreenSetting, 7);
    EXPECT_TRUE(RunAndPress(true));
    EXPECT_EQ(g_fullScreenSetting, 1);
    // "Play" set 1 in memory only; the file still holds 7 and the missing one was not created.
    EXPECT_EQ(Read(fullScreenFile), std::string("\x07"));
    EXPECT_EQ(Read(gamepadFile), std::nullopt);
}
