// Running the replay tool: the solution in a temporary file, the environment without the settings
// that let the search fork and skip drawing, the tool's first line read back.
#include "tools/solver/replay_check.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Plays a found win in a separate process and judges it by that process's exit code and first
// output line. ReplayWithTool finds the program, writes the commands to a temporary file, then
// builds argument and environment strings that must outlive the spawn call. It reads the child's
// output to the end before waiting for it, and removes the file once the child is done. On failure
// the caller's line carries the reason instead of the tool's words.
extern char** environ;

namespace {

// The replay program in this program's own folder.
std::string ReplayPath() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    std::string self(path, static_cast<size_t>(length));
    // The slash is kept: /opt/bin/solver gives /opt/bin/replay.
    return self.substr(0, self.rfind('/') + 1) + "replay";
}

// The search's own settings go; the replay draws and plays as the game does.
std::vector<std::string> ReplayEnvironment() {
    // The "=" ends each prefix, so a variable whose name is merely longer is kept.
    static const char* const kDropped[] = {
        "GALLIUM_NOOP=", "GALLIUM_THREAD=", "LP_NUM_THREADS=", "SDL_AUDIODRIVER="};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        bool dropped = false;
        for (const char* prefix : kDropped)
            dropped = dropped || std::strncmp(*entry, prefix, std::strlen(prefix)) == 0;
        if (!dropped)
            variables.push_back(*entry);
    }
    // Added after the inherited entry is dropped, so the child sees just one value.
    variables.push_back("SDL_AUDIODRIVER=dummy");
    return variables;
}

// The pointers borrow from the strings, which must stay alive and unchanged while they are used.
// The null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool WriteFile(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR)
            return false;
        if (n > 0)
            done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool ReplayWithTool(const std::vector<std::string>& levelArgs, const std::string& solution,
                    std::string& line) {
    const std::string replay = ReplayPath();
    if (replay.empty() || ::access(replay.c_str(), X_OK) != 0) {
        line = "no replay program beside the solver";
        return false;
    }
    const char* home = std::getenv("HOME");
    // mkstemp overwrites the X's in place, so afterwards this string is the real file name.
    std::string file = std::string(home ? home : "/tmp") + "/solver-win-XXXXXX";
    const int fd = ::mkstemp(file.data());
    if (fd < 0 || !WriteFile(fd, solution)) {
        if (fd >= 0)
            ::close(fd);
        line = "the win could not be written for the replay";
        return false;
    }
    ::close(fd);

    std::vector<std::string> args = {replay};
    args.insert(args.end(), levelArgs.begin(), levelArgs.end());
    args.push_back(file);
    std::vector<std::string> environment = ReplayEnvironment();
    int ends[2];
    if (::pipe(ends) != 0) {
        ::unlink(file.c_str());
        line = "no pipe for the replay";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, replay.c_str(), &actions, nullptr, Pointers(args).data(),
                                      Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string output;
    char buffer[4096];
    // The read ends at 0 only when no write end is open, hence the parent closes its own first.
    // Waiting before reading could hang: a child blocked on a full pipe never exits.
    for (ssize_t n; spawned == 0 && (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno != EINTR)
            break;
        if (n > 0)
            output.append(buffer, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    if (spawned == 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    ::unlink(file.c_str());
    if (spawned != 0) {
        line = "the replay could not be started";
        return false;
    }
    // Without a newline, find gives npos and the whole output is taken.
    line = output.substr(0, output.find('\n'));
    // Both signs must agree: a line starting "won in " with exit code 1, or code 0 with no output,
    // is no win.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && line.rfind("won in ", 0) == 0;
}
