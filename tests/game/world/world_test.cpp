// The world's level store and progress as the program builds them: the built-in and extra levels,
// their names, and the progress file read, created and raised by the step to the next level.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "game/world/builtin_levels.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/temp_folder.h"

namespace {
std::string ProgramFile(const std::string& name) {
    return KSystem::MakePath(name.c_str());
}

std::string ProgressPath() {
    return std::string(KSystem::GetDocumentsFolder()) + "/qvlevel.raw";
}

// Gives the value as the progress file stores it, four bytes with the lowest first: 20 becomes 14
// 00 00 00 in hex, and -3 becomes FD FF FF FF.
std::string Bytes(int value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned>(value) >> (8 * i));
    return bytes;
}

// A failed ASSERT leaves only this helper, not the calling test. Opening with "wb" empties an
// existing file in place, so its inode stays the same.
void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Tells whether the path still leads to the same file, which equal contents could not show. A
// missing file counts as 0, so creating one also reads as a change.
ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Each test sets up its files first, then builds the world.
class StoreTest : public WorldTest {
protected:
    // Hides the base set-up, so world stays null until the test calls Build. Leftover files are
    // removed first, since the world reads both while it is built.
    void SetUp() override {
        KSystem::Init();
        std::remove(ProgramFile("levels.qv").c_str());
        std::remove(ProgressPath().c_str());
    }
    // The base version is named outright; a plain SetUp call would run the override above and
    // delete the files the test has just written.
    void Build() { WorldTest::SetUp(); }
    void TearDown() override {
        // The world may be null here, either because the test stopped before Build or because it
        // already tore the world down itself.
        if (world)
            WorldTest::TearDown();
        std::remove(ProgramFile("levels.qv").c_str());
        std::remove(ProgressPath().c_str());
    }
};
} // namespace

TEST_F(StoreTest, BuiltInLevelsAloneWithoutTheExtraFile) {
    Build();
    ASSERT_EQ(world->LevelTexts.size(), 36u);
    ASSERT_EQ(world->LevelNames.size(), 36u);
    EXPECT_EQ(world->LevelNames[0], "Kinetics");
    EXPECT_EQ(world->LevelNames[34], "Tunnels");
    EXPECT_EQ(world->LevelNames[35], "Rescue Pyramid");
    // No level is chosen yet; -1 lets the first NextLevel step to index 0.
    EXPECT_EQ(world->LevelIndex, -1);
    EXPECT_EQ(world->MusicId, -1);
    EXPECT_EQ(world->Music, nullptr);
    EXPECT_TRUE(world->Cells.empty());
    EXPECT_TRUE(world->Sounds.empty());
    EXPECT_TRUE(world->PictureTable.empty());
}

TEST_F(StoreTest, ExtraLevelsFollowWithTheirNames) {
    // Of these four lines only the first two become levels, 36 + 2 = 38; the blank line and the
    // one without level fields add none. The carriage returns are dropped from the stored text.
    WriteFile(ProgramFile("levels.qv"),
              "width=2&height=1&map=5000,2500\r\nwidth=1&name=Extra\r\n\r\nlost\r\n");
    Build();
    ASSERT_EQ(world->LevelTexts.size(), 38u);
    EXPECT_EQ(world->LevelTexts[36], "width=2&height=1&map=5000,2500");
    // A level without a name is called by its position counted from one, so index 36 gives 37.
    EXPECT_EQ(world->LevelNames[36], "Level 37");
    EXPECT_EQ(world->LevelNames[37], "Extra");
}

// A missing, negative or short file counts as progress 0 and is replaced by a file holding 0; a
// valid one is left untouched. The short case holds just two bytes, and its 5 is not taken.
TEST_F(StoreTest, ProgressFileAtConstruction) {
    const struct {
        const char* what;
        bool present;
        std::string contents;
        int progress;
        bool rewritten;
    } cases[] = {
        {"missing", false, "", 0, true},
        {"five", true, Bytes(5), 5, false},
        {"negative", true, Bytes(-3), 0, true},
        {"short", true, std::string("\x05\x00", 2), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(ProgressPath().c_str());
        if (c.present)
            WriteFile(ProgressPath(), c.contents);
        const ino_t before = Inode(ProgressPath());
        Build();
        EXPECT_EQ(world->Progress, c.progress);
        EXPECT_EQ(TempFolder::Read(ProgressPath()), c.rewritten ? Bytes(0) : c.contents);
        EXPECT_EQ(Inode(ProgressPath()) != before, c.rewritten);
        // Each case needs a world of its own. This also sets world to null, so the fixture's
        // TearDown does not shut it down again.
        WorldTest::TearDown();
    }
}

TEST_F(StoreTest, NextLevelRaisesTheProgressOnlyPastIt) {
    WriteFile(ProgressPath(), Bytes(5));
    Build();
    // Loading a level needs the picture table, so it is filled before NextLevel.
    FillTable();
    world->LevelIndex = 2; // level 3 chosen from the list, then finished
    const ino_t before = Inode(ProgressPath());
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 3);
    // Index 3 is not past the stored 5, so neither the value nor the file changes.
    EXPECT_EQ(world->Progress, 5);
    EXPECT_EQ(Inode(ProgressPath()), before);

    world->LevelIndex = 5;
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 6);
    EXPECT_EQ(world->Progress, 6);
    EXPECT_EQ(TempFolder::Read(ProgressPath()), Bytes(6));

    // Another run may have gone further; its value is taken, never lowered.
    WriteFile(ProgressPath(), Bytes(20));
    // The step goes from 6 to 7, but the file now says 20, so 20 becomes the progress while the
    // level still moves by one.
    world->NextLevel();
    EXPECT_EQ(world->Progress, 20);
    EXPECT_EQ(world->LevelIndex, 7);
}

TEST_F(StoreTest, PlayOnAFreshStartLoadsTheFirstLevelUnmarked) {
    Build();
    FillTable();
    // Taken after Build, which has just created the missing file; from here on, reaching index 0
    // must not write it again.
    const ino_t before = Inode(ProgressPath());
    g_game.Mode = MODE_PLAYING;
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 0);
    EXPECT_EQ(world->Progress, 0);
    EXPECT_EQ(Inode(ProgressPath()), before);
    ASSERT_EQ(world->Soldiers.size(), 1u);
    // The interface holds the soldier as selected while the soldier itself carries no mark, so the
    // two states are checked apart.
    EXPECT_FALSE(world->Soldiers[0]->IsSelected());
    EXPECT_EQ(g_interface.SelectedSoldier, world->Soldiers[0]);
    EXPECT_TRUE(g_interface.ShowMissionInfo);
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
    EXPECT_GE(world->MusicId, 1);
    EXPECT_LE(world->MusicId, 3);
}

TEST_F(StoreTest, NextLevelOnTheLastLevelReloadsIt) {
    WriteFile(ProgramFile("levels.qv"), "width=2&height=1&map=0,5000\n");
    Build();
    FillTable();
    // With one extra level the indices run from 0 to 36, so this is the last one.
    world->LevelIndex = 36;
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 36);
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 36);
    // Two columns show that the extra level was really loaded, not just that the index stood
    // still.
    EXPECT_EQ(world->Columns, 2);
    EXPECT_EQ(world->Progress, 36);
}

TEST_F(StoreTest, NextLevelIntoALevelWithoutSoldiers) {
    WriteFile(ProgramFile("levels.qv"), "width=2&height=1&map=0,2500\n");
    // Progress already stands at 36, so the step to index 36 does not raise it.
    WriteFile(ProgressPath(), Bytes(36));
    Build();
    FillTable();
    world->LevelIndex = 35;
    world->NextLevel();
    EXPECT_EQ(world->LevelIndex, 36);
    EXPECT_TRUE(world->Soldiers.empty());
    EXPECT_FALSE(g_interface.SelectedSoldier);
}
