// Paths from /proc/self/exe and the XDG user-dirs file (lines of the form
// XDG_DOCUMENTS_DIR="$HOME/Documents", or an absolute path in the quotes).
#include "platform/paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
// Finds the program's own file and the user's documents folder, reporting failure as an empty
// string. For the documents folder, the user-dirs file is asked first, a default under the home
// folder comes next, and the chosen path is then created if needed.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The documents folder the user-dirs file names; empty when it names none.
std::string FromUserDirs(const std::string& home) {
    std::string config = Environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one.
    if (config.empty() || config[0] != '/')
        config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    std::string line;
    std::string found;
    while (std::getline(file, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        const size_t open = start + key.size();
        const size_t close = line.find('"', open);
        if (close == std::string::npos)
            continue;
        std::string value = line.substr(open, close - open);
        // The character after $HOME is checked so that a longer name such as $HOMEPAGE is not
        // expanded. With home /home/user, "$HOME/Docs" becomes "/home/user/Docs".
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/')
            found = value; // the last valid line wins, as xdg-user-dirs reads it
    }
    // Stops at one character so that the root folder stays "/".
    while (found.size() > 1 && found.back() == '/')
        found.pop_back();
    return found;
}

bool MakeFolders(const std::string& path) {
    // Makes each parent before its child: "/a/b" gives "/a" and then "/a/b". Starting at 1 skips
    // the leading slash, which would give an empty name.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/')
            continue;
        const std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also reported for a plain file of that name, so the final path is checked to be a
    // folder.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

std::string ExecutablePath() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink cuts a long path short without an error and adds no terminator, so a full buffer is
    // treated as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return "";
    return std::string(buffer, static_cast<size_t>(length));
}

std::string DocumentsFolder() {
    const std::string home = Environment("HOME");
    if (home.empty() || home[0] != '/')
        return "";
    std::string folder = FromUserDirs(home);
    if (folder.empty())
        folder = home + "/Documents";
    return MakeFolders(folder) ? folder : "";
}
} // namespace platform
