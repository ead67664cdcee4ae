// Test main: before any test runs, the program moves itself into a temporary program folder with
// a temporary HOME, so that the engine's program folder and documents folder are never the
// user's or the build's. The data folders of the build are linked in beside it. Each test then
// gets a HOME of its own, so that a program run whole gives its tests what ctest's process per
// test gives them: what one test leaves in the documents folder (the progress file) is not where
// the next one starts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace {
const char* kRootVariable = "QV_TEST_ROOT";

std::string SelfPath() {
    char buffer[PATH_MAX] = {};
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool CopyFile(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    FILE* out = in ? std::fopen(to.c_str(), "wb") : nullptr;
    bool ok = in && out;
    char chunk[65536];
    size_t n;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        ok = std::fwrite(chunk, 1, n, out) == n;
    if (in)
        std::fclose(in);
    if (out)
        std::fclose(out);
    return ok;
}

// Returns only when relocation is impossible; then the tests run where they are.
void Relocate(char** argv) {
    std::string self = SelfPath();
    if (self.empty())
        return;
    std::string base = FolderOf(self) + "/testtmp";
    ::mkdir(base.c_str(), 0755);
    std::string pattern = base + "/run.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return;
    const std::string root = pattern;
    const std::string program = root + "/program";
    const std::string home = root + "/home";
    const std::string tmp = root + "/tmp";
    ::mkdir(program.c_str(), 0755);
    ::mkdir(home.c_str(), 0755);
    ::mkdir(tmp.c_str(), 0755);

    std::string name = self.substr(self.rfind('/') + 1);
    std::string moved = program + "/" + name;
    if (::link(self.c_str(), moved.c_str()) != 0 && !CopyFile(self, moved))
        return;
    ::chmod(moved.c_str(), 0755);

    // Read-only data is linked; "data" holds settings that tests may rewrite, so it is copied.
    const char* dataDir = std::getenv("QV_DATA_DIR");
    if (dataDir && *dataDir) {
        for (const char* folder : {"images", "sounds", "help"}) {
            std::string source = std::string(dataDir) + "/" + folder;
            struct stat info;
            if (::stat(source.c_str(), &info) == 0)
                ::symlink(source.c_str(), (program + "/" + folder).c_str());
        }
        std::string data = program + "/data";
        ::mkdir(data.c_str(), 0755);
        for (const char* file : {"fullscreen.stt", "gamepad.stt"})
            CopyFile(std::string(dataDir) + "/data/" + file, data + "/" + file);
    }

    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv(kRootVariable, root.c_str(), 1);
    ::execv(moved.c_str(), argv);
    RemoveTree(root);
}

class HomeForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        home = std::make_unique<TempFolder>();
        environment = std::make_unique<ScopedEnvironment>();
        environment->Set("HOME", home->Path().c_str());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        environment.reset();
        home.reset();
    }

    std::unique_ptr<TempFolder> home;
    std::unique_ptr<ScopedEnvironment> environment;
};

void RemoveRoot() {
    const char* root = std::getenv(kRootVariable);
    if (root && *root && !std::getenv("QV_KEEP_TEST_FILES"))
        RemoveTree(root);
}
} // namespace

int main(int argc, char** argv) {
    if (!std::getenv(kRootVariable))
        Relocate(argv);
    else
        std::atexit(RemoveRoot);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HomeForEachTest);
    return RUN_ALL_TESTS();
}
