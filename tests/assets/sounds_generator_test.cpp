// The sound generator of the build (qv_soundgen, beside the tests): the same source always gives
// the same file, and a faulty source fails with the line named and leaves no file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "tests/assets/sounds_probe.h"
#include "tests/support/temp_folder.h"

// Runs the sound generator as a child process and judges it by its exit status, its error text and
// the files it leaves. One test renders a single source into two folders, compares the bytes and
// loads the result through the engine; the other feeds in faulty sources and looks for the message
// and for absent output. Both work in a temporary folder, where one error file is reused from run
// to run.
extern char** environ;

namespace {
// Runs the generator on a source, stderr into a file; returns its exit status, -1 when it
// could not be started.
int RunGenerator(const std::string& source, const std::string& output, const std::string& errors) {
    // Without this variable the program cannot be located, and the -1 fails the callers' checks,
    // which expect 0 or 1.
    const char* build = std::getenv("QV_DATA_DIR");
    if (!build)
        return -1;
    const std::string program = std::string(build) + "/qv_soundgen";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // O_TRUNC empties the file on each run, so a message found there comes from the latest run and
    // not from an earlier case.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The array holds pointers into the three strings, which stay alive until the spawn has
    // returned, and must end with a null pointer.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(source.c_str()),
                               const_cast<char*>(output.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child ended by a signal also gives -1, so a crash cannot pass for the orderly failure
    // status 1.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

constexpr const char* kTick = "length 0.1\nseed 5\nlayer noise decay 0.05 sustain 0 bandpass 2000 1\n"
                              "layer sine freq 300 glide 150 0.05 decay 0.08 sustain 0\n";

TEST(SoundGenerator, RendersTheSameBytesFromTheSameSource) {
    TempFolder folder;
    const std::string source = folder.Write("tick.sfx", kTick);
    // This run must come before the folders are made: it checks that the generator reports a
    // missing folder instead of creating it.
    ASSERT_EQ(RunGenerator(source, folder.File("a/tick.ogg"), folder.File("err")), 1)
        << "a missing output folder is an error";
    ::mkdir(folder.File("a").c_str(), 0755);
    ::mkdir(folder.File("b").c_str(), 0755);
    ASSERT_EQ(RunGenerator(source, folder.File("a/tick.ogg"), folder.File("err")), 0);
    ASSERT_EQ(RunGenerator(source, folder.File("b/tick.ogg"), folder.File("err")), 0);
    const std::string first = TempFolder::Read(folder.File("a/tick.ogg"));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, TempFolder::Read(folder.File("b/tick.ogg")));

    SoundProbe probe;
    ASSERT_TRUE(probe.LoadSample(folder.File("a/tick.ogg").c_str(), 100, false, 1));
    // The source asks for 0.1 s, which at 44100 frames a second is exactly 4410 frames, so
    // encoding and loading may neither add nor drop any.
    EXPECT_EQ(probe.SamplePcm().Frames(), 4410u);
}

TEST(SoundGenerator, RejectsFaultySourcesNamingTheLineAndWritingNothing) {
    struct FaultCase {
        const char* name;
        const char* text;
        const char* message;
    };
    // Each message pins the line, counted from 1. In the bar case the notes stand on the sixth
    // line, and three notes of length 4 make the 12 that the message reports.
    const FaultCase cases[] = {
        {"instrument.tune",
         "voice v lead\n", // no instrument of that name yet
         ":1:"},
        {"bar.tune",
         "instrument lead\nlayer square decay 0.2 sustain 0\nend\nvoice v lead\n"
         "melody m\nc4:4 d4:4 e4:4 |\nend\nsection A\nv m\nend\nsong A\n",
         ":6: bar 1 holds 12"},
        {"wave.sfx", "length 0.1\nlayer buzz decay 0.1\n", ":2: unknown wave"},
        {"number.sfx", "length 0.1x\nlayer sine decay 0.1\n", ":1:"},
    };
    TempFolder folder;
    for (const FaultCase& c : cases) {
        const std::string output = folder.File(std::string(c.name) + ".ogg");
        EXPECT_EQ(RunGenerator(folder.Write(c.name, c.text), output, folder.File("err")), 1) << c.name;
        EXPECT_NE(TempFolder::Read(folder.File("err")).find(c.message), std::string::npos)
            << c.name << ": " << TempFolder::Read(folder.File("err"));
        EXPECT_FALSE(Exists(output)) << c.name;
        // The name with .part is checked as well, so a half-written file under that name also
        // counts as output left behind.
        EXPECT_FALSE(Exists(output + ".part")) << c.name;
    }
}
} // namespace
