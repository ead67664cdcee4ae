// The progress file under faults: a save killed at every point of its work, a documents folder
// that is full or read-only. The old progress or the new is always there, whole, and the game goes
// on when its save fails.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <string>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/world/level_store.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/permission_bits.h"
#include "tests/support/temp_folder.h"

namespace {
constexpr int kOld = 7, kNew = 8, kLater = 9;

std::string Bytes(int value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned>(value) >> (8 * i));
    return bytes;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Saves the new progress in a child process that this one traces, and kills the child with
// SIGKILL as it is about to begin system call number killAt (counted from 0), or lets it run to
// its end when it makes fewer. Between two system calls nothing the file system holds changes, so
// the points before each call are every distinct point at which a kill can land. Returns the
// number of calls the child began; -1 when it cannot be traced.
int SaveKilledAt(const std::string& path, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        ::_exit(WriteProgressFile(path, kNew) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return -1;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int calls = 0;
    int pass = 0; // a signal that stopped the child, handed on when it resumes
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, pass) != 0)
            return -1;
        pass = 0;
        if (::waitpid(child, &status, 0) != child)
            return -1;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return calls;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        if (calls == killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return calls;
        }
        ++calls;
    }
}
} // namespace

TEST(ProgressFileUnderFaults, AKilledSaveLeavesTheOldProgressOrTheNewNeverATornFile) {
    const TempFolder folder;
    const std::string path = folder.File("qvlevel.raw");
    const std::string temporary = path + ".tmp";
    ASSERT_TRUE(WriteProgressFile(path, kOld));
    const int whole = SaveKilledAt(path, 1 << 30);
    ASSERT_GT(whole, 0) << "the save could not be traced";
    ASSERT_EQ(TempFolder::Read(path), Bytes(kNew));

    std::mt19937 random(13);
    std::set<int> outcomes;
    std::set<int> points;
    for (int run = 0; run < 120; ++run) {
        ASSERT_TRUE(WriteProgressFile(path, kOld));
        const int killAt = static_cast<int>(random() % static_cast<unsigned>(whole + 1));
        points.insert(killAt);
        SaveKilledAt(path, killAt);
        SCOPED_TRACE("killed before system call " + std::to_string(killAt) + " of " + std::to_string(whole));
        // The reader at start, as the next run of the game meets the file.
        const std::string bytes = TempFolder::Read(path);
        ASSERT_TRUE(bytes == Bytes(kOld) || bytes == Bytes(kNew))
            << "torn or empty: " << bytes.size() << " bytes";
        const int progress = ReadProgressFile(path);
        outcomes.insert(progress);
        // A temporary file left by the kill does not stand in the way of the next save.
        ASSERT_TRUE(WriteProgressFile(path, kLater));
        EXPECT_EQ(ReadProgressFile(path), kLater);
        EXPECT_FALSE(Exists(temporary));
    }
    EXPECT_EQ(outcomes, (std::set<int>{kOld, kNew})) << "kills landed both before and after the save took";
    EXPECT_EQ(points.size(), static_cast<size_t>(whole + 1)) << "every point of the save was hit";
}

TEST(ProgressFileUnderFaults, AFullOrReadOnlyFolderFailsTheSaveAndKeepsTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.File("qvlevel.raw");
    ASSERT_TRUE(WriteProgressFile(path, kOld));

    // A full disk: every write to the new file fails, as on a file system without a free block.
    ASSERT_EQ(::symlink("/dev/full", (path + ".tmp").c_str()), 0);
    EXPECT_FALSE(WriteProgressFile(path, kNew));
    EXPECT_EQ(TempFolder::Read(path), Bytes(kOld));
    EXPECT_FALSE(Exists(path + ".tmp"));

    // A read-only folder: the new file cannot even be made.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    {
        const PermissionBitsHold permissionBits;
        EXPECT_FALSE(WriteProgressFile(path, kNew));
        EXPECT_EQ(ReadProgressFile(path), kOld);
    }
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(TempFolder::Read(path), Bytes(kOld));
    EXPECT_FALSE(Exists(path + ".tmp"));
}

// The game goes on when the save fails: the level is reached, the progress rises for this run,
// and the file keeps what it held for the next.
TEST_F(WorldTest, NextLevelGoesOnWhenTheProgressCannotBeSaved) {
    const std::string documents = KSystem::GetDocumentsFolder();
    const std::string path = documents + "/qvlevel.raw";
    ASSERT_TRUE(WriteProgressFile(path, 3));
    DestroyTestWorld();
    world = MakeTestWorld();
    FillTable();
    ASSERT_EQ(world->Progress, 3);
    world->LevelIndex = 3;
    ASSERT_EQ(::chmod(documents.c_str(), 0555), 0);
    {
        const PermissionBitsHold permissionBits;
        testing::internal::CaptureStderr();
        world->NextLevel();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("progress"), std::string::npos) << said;
    }
    ::chmod(documents.c_str(), 0755);
    EXPECT_EQ(world->LevelIndex, 4);
    EXPECT_EQ(world->Progress, 4);
    EXPECT_EQ(world->Columns, 14);
    EXPECT_EQ(ReadProgressFile(path), 3);
}
