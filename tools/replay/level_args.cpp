// Level arguments and the tools' own home folder.
#include "tools/replay/level_args.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Expects a number of at least 1. A file that cannot be opened fails at the first read, just like
// one with too few lines.
bool ReadLine(const std::string& file, int number, std::string& line) {
    std::ifstream in(file, std::ios::binary);
    for (int i = 1; i <= number; ++i)
        if (!std::getline(in, line))
            return false;
    // The file is read as binary, so lines ending in CR LF keep their CR until here.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

int ReadCount(const std::string& text) {
    // Six digits at most keeps the value within 999999, so atoi cannot overflow. Signs and blanks
    // are refused; "007" reads as 7.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int n = std::atoi(text.c_str());
    // Zero in any spelling, such as "000", ends here as -1.
    return n > 0 ? n : -1;
}

bool StartNamedLevel(ReplaySession& session, const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 1) {
        if (session.StartLevel(ReadCount(args[0])))
            return true;
        error = "there is no level " + args[0];
        return false;
    }
    // Any argument count but two gives -1, which stops the test below before args[0] is read, so
    // an empty list is fine.
    const int number = args.size() == 2 ? ReadCount(args[1]) : -1;
    std::string text;
    if (number < 1 || !ReadLine(args[0], number, text) || text.empty()) {
        error = args.size() == 2 ? args[0] + " has no line " + args[1] : "a level is NUMBER or FILE LINE";
        return false;
    }
    if (session.StartLevelText(text))
        return true;
    error = args[0] + " line " + args[1] + " cannot be loaded";
    return false;
}

OwnHome::OwnHome() {
    // Under TMPDIR when set: a tool killed by a signal leaves its folder where the caller cleans up.
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qv-replay-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path. On failure folder
    // stays empty, Made() is false and the environment is unchanged.
    if (::mkdtemp(pattern.data())) {
        folder = pattern;
        ::setenv("HOME", folder.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
    }
}

// The error code form keeps a failed removal from throwing out of the destructor.
OwnHome::~OwnHome() {
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ignored);
}
