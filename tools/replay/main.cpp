// replay: plays a solution through the game's own window-message handler on the offscreen driver
// and prints one line; exits 0 only for a win.
//   replay NUMBER SOLUTION [--picture OUT.png]      a level of the store, counted from 1
//   replay FILE LINE SOLUTION [--picture OUT.png]   a line of a level file, counted from 1
//   replay --verify DIR                             every NN.txt in DIR against level NN, as a table
// The player's progress file is never touched: the replay keeps a home folder of its own.
#include "tools/field_picture/field_picture.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"

#include "game/app/game.h"
#include "game/world/world.h"
#include "platform/image_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Usage() {
    std::fprintf(stderr, "usage: replay NUMBER SOLUTION [--picture OUT.png]\n"
                         "       replay FILE LINE SOLUTION [--picture OUT.png]\n"
                         "       replay --verify DIR\n");
}

// A whole positive number, or -1.
int ReadCount(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int n = std::atoi(text.c_str());
    return n > 0 ? n : -1;
}

bool ReadLine(const std::string& file, int number, std::string& line) {
    std::ifstream in(file, std::ios::binary);
    for (int i = 1; i <= number; ++i)
        if (!std::getline(in, line))
            return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// A home folder of the replay's own, so that the world's progress file lands there; removed at exit.
class OwnHome {
public:
    OwnHome() {
        char pattern[] = "/tmp/qv-replay-XXXXXX";
        if (::mkdtemp(pattern)) {
            folder = pattern;
            ::setenv("HOME", folder.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
        }
    }
    ~OwnHome() {
        std::error_code ignored;
        if (!folder.empty())
            fs::remove_all(folder, ignored);
    }
    bool Made() const { return !folder.empty(); }

private:
    std::string folder;
};

bool SavePicture(const std::string& path) {
    g_game.DrawFrame();
    LevelPicture picture = NewPicture(kFieldWidth, kFieldHeight);
    ReadField(picture, 0, 0);
    return platform::SaveRgbaPng(path.c_str(), picture.width, picture.height, picture.rgba.data());
}

// Plays one solution file on a started level; prints the error, if any, to stderr.
SolutionResult Play(ReplaySession& session, const std::string& path) {
    std::vector<SolutionCommand> commands;
    SolutionResult result;
    if (!ReadSolutionFile(path, commands, result.error))
        return result;
    return PlaySolution(session, path, commands);
}

// The level is started already.
int PlayOne(ReplaySession& session, const std::string& solution, const std::string& picture) {
    const SolutionResult result = Play(session, solution);
    if (!result.error.empty())
        std::fprintf(stderr, "%s\n", result.error.c_str());
    std::printf("%s\n", DescribeResult(result).c_str());
    if (!picture.empty() && !SavePicture(picture)) {
        std::fprintf(stderr, "replay: could not write %s\n", picture.c_str());
        return 1;
    }
    return result.outcome == OUTCOME_WON && result.error.empty() ? 0 : 1;
}

int Verify(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator(folder, failed))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    if (failed) {
        std::fprintf(stderr, "replay: %s cannot be read\n", folder.c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    bool allWon = !files.empty();
    std::printf("%-7s %-28s %s\n", "level", "name", "result");
    for (const fs::path& file : files) {
        const int number = ReadCount(file.stem().string());
        ReplaySession session;
        if (number < 1 || !session.StartLevel(number)) {
            std::printf("%-7s %-28s %s\n", file.stem().c_str(), "-", "no such level");
            allWon = false;
            continue;
        }
        const SolutionResult result = Play(session, file.string());
        const std::string& name = g_world->LevelNames[number - 1];
        std::printf("%-7s %-28s %s\n", file.stem().c_str(), name.c_str(), DescribeResult(result).c_str());
        if (!result.error.empty())
            std::printf("        %s\n", result.error.c_str());
        allWon = allWon && result.outcome == OUTCOME_WON && result.error.empty();
    }
    return allWon ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string picture;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--picture") {
            picture = args[i + 1];
            args.erase(args.begin() + i, args.begin() + i + 2);
            break;
        }
    }
    const bool verify = args.size() == 2 && args[0] == "--verify";
    if (!verify && args.size() != 2 && args.size() != 3) {
        Usage();
        return 2;
    }

    OwnHome home;
    if (!home.Made()) {
        std::fprintf(stderr, "replay: no temporary folder for the progress file\n");
        return 1;
    }
    if (!ReplaySession::Open(ReplaySession::Options())) {
        std::fprintf(stderr, "replay: no window with an OpenGL context\n");
        return 1;
    }
    int status = 1;
    ReplaySession session;
    if (verify) {
        status = Verify(args[1]);
    } else if (args.size() == 2) {
        if (!session.StartLevel(ReadCount(args[0])))
            std::fprintf(stderr, "replay: there is no level %s\n", args[0].c_str());
        else
            status = PlayOne(session, args[1], picture);
    } else {
        const int number = ReadCount(args[1]);
        std::string text;
        if (number < 1 || !ReadLine(args[0], number, text) || text.empty())
            std::fprintf(stderr, "replay: %s has no line %s\n", args[0].c_str(), args[1].c_str());
        else if (!session.StartLevelText(text))
            std::fprintf(stderr, "replay: %s line %s cannot be loaded\n", args[0].c_str(), args[1].c_str());
        else
            status = PlayOne(session, args[2], picture);
    }
    ReplaySession::Close();
    return status;
}
