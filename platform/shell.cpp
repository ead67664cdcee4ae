// Shell open through the desktop's opener, xdg-open, started directly with the URL as its one
// argument (no shell between) and its output kept off the game's terminal. Its exit status says
// whether anything could show the file.
#include "platform/shell.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {
// How long the opener has to say that nothing can show the file. It says so within a tenth of a
// second; one that is still running after this is showing the page (a browser it waits for).
constexpr auto kVerdictTime = std::chrono::milliseconds(1500);
constexpr auto kPollStep = std::chrono::milliseconds(10);

// Starts the opener on the URL with its standard streams on /dev/null; -1 when it cannot start (no
// xdg-open on the PATH).
pid_t StartOpener(const std::string& url) {
    posix_spawn_file_actions_t streams;
    if (posix_spawn_file_actions_init(&streams) != 0)
        return -1;
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, 1, 2);
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program, &streams, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&streams);
    return failed == 0 ? pid : -1;
}

// True once the opener has ended well or is still at work when the verdict time is up; a still
// running opener is left to end on its own, and reaped then.
bool OpenerSucceeds(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kVerdictTime;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return false;
        std::this_thread::sleep_for(kPollStep);
    }
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}
} // namespace

// Makes a path absolute, encodes it as a file URL and passes that to SDL. The encoding works on
// bytes, so a UTF-8 letter of two bytes becomes two escapes.
std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator: a space becomes %20.
            // The byte is unsigned, so it never needs more than two digits.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

bool OpenWithShell(const char* file) {
    if (!file || !*file)
        return false;
    std::string path = file;
    if (path[0] != '/') {
        char folder[PATH_MAX];
        if (!::getcwd(folder, sizeof folder))
            return false;
        path = std::string(folder) + "/" + path;
    }
    const pid_t opener = StartOpener(FileUrl(path));
    return opener > 0 && OpenerSucceeds(opener);
}
} // namespace platform
