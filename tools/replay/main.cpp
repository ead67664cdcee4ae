// replay: plays a solution through the game's own window-message handler on the offscreen driver
// and prints one line; exits 0 only for a win.
//   replay NUMBER SOLUTION [PICTURES]               a level of the store, counted from 1
//   replay FILE LINE SOLUTION [PICTURES]            a line of a level file, counted from 1
//     --picture OUT.png            the field once the solution has been played
//     --picture-at TICK OUT.png    the field as tick TICK drew it, the play going on (repeatable)
//   replay --verify DIR                             every NN.txt in DIR against level NN, as a table;
//                                                   a built-in level without one fails
// The player's progress file is never touched: the replay keeps a home folder of its own.
#include "tools/field_picture/field_picture.h"
#include "tools/replay/level_args.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"

#include "game/app/game.h"
#include "game/common/field.h"
#include "game/world/builtin_levels.h"
#include "game/world/world.h"
#include "platform/image_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: replay NUMBER SOLUTION [--picture OUT.png] [--picture-at TICK OUT.png]...\n"
                 "       replay FILE LINE SOLUTION [--picture OUT.png] [--picture-at TICK OUT.png]...\n"
                 "       replay --verify DIR\n");
}

// The field as the back buffer holds it now.
bool SaveField(const std::string& path) {
    LevelPicture picture = NewPicture(kFieldWidth, kFieldHeight);
    ReadField(picture, 0, 0);
    return platform::SaveRgbaPng(path.c_str(), picture.width, picture.height, picture.rgba.data());
}

bool SavePicture(const std::string& path) {
    g_game.DrawFrame();
    return SaveField(path);
}

// Pictures taken in passing, each at the end of its tick's drawing.
struct TickPicture {
    int tick = 0;
    std::string path;
    bool taken = false;
};

void TakePicturesAt(ReplaySession& session, std::vector<TickPicture>& pictures) {
    if (pictures.empty())
        return;
    session.SetFrameHook([&pictures](int tick) {
        for (TickPicture& picture : pictures)
            if (picture.tick == tick && !picture.taken) {
                picture.taken = SaveField(picture.path);
                if (!picture.taken)
                    std::fprintf(stderr, "replay: could not write %s\n", picture.path.c_str());
            }
    });
}

// False when a picture was not taken: its tick never came, or it could not be written.
bool AllTaken(const std::vector<TickPicture>& pictures) {
    bool all = true;
    for (const TickPicture& picture : pictures) {
        if (!picture.taken && picture.tick > 0)
            std::fprintf(stderr, "replay: no picture at tick %d: the play ended before it\n", picture.tick);
        all = all && picture.taken;
    }
    return all;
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

// Every NN.txt of the folder against level NN; a built-in level without one is a failure.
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
    std::vector<bool> solved(kBuiltinLevelCount + 1, false);
    for (const fs::path& file : files) {
        const int number = ReadCount(file.stem().string());
        if (number >= 1 && number <= kBuiltinLevelCount)
            solved[number] = true;
    }
    for (int number = 1; number <= kBuiltinLevelCount; ++number) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "%02d", number);
        if (!solved[number])
            files.push_back(fs::path(folder) / (std::string(stem) + ".missing"));
    }
    std::sort(files.begin(), files.end());
    bool allWon = !files.empty();
    std::printf("%-7s %-28s %-9s %s\n", "level", "name", "commands", "result");
    for (const fs::path& file : files) {
        const int number = ReadCount(file.stem().string());
        ReplaySession session;
        if (number < 1 || !session.StartLevel(number)) {
            std::printf("%-7s %-28s %-9s %s\n", file.stem().c_str(), "-", "-", "no such level");
            allWon = false;
            continue;
        }
        const std::string& name = g_world->LevelNames[number - 1];
        if (file.extension() == ".missing") {
            std::printf("%-7s %-28s %-9s %s\n", file.stem().c_str(), name.c_str(), "-", "no solution");
            allWon = false;
            continue;
        }
        std::vector<SolutionCommand> commands;
        SolutionResult result;
        if (ReadSolutionFile(file.string(), commands, result.error))
            result = PlaySolution(session, file.string(), commands);
        std::printf("%-7s %-28s %-9zu %s\n", file.stem().c_str(), name.c_str(), commands.size(),
                    DescribeResult(result).c_str());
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
    std::vector<TickPicture> pictures;
    for (size_t i = 0; i < args.size();) {
        if (args[i] == "--picture" && i + 1 < args.size()) {
            picture = args[i + 1];
            args.erase(args.begin() + i, args.begin() + i + 2);
        } else if (args[i] == "--picture-at" && i + 2 < args.size()) {
            const int tick = ReadCount(args[i + 1]);
            if (tick < 1) {
                Usage();
                return 2;
            }
            pictures.push_back({tick, args[i + 2]});
            args.erase(args.begin() + i, args.begin() + i + 3);
        } else {
            ++i;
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
    std::string error;
    if (verify) {
        status = Verify(args[1]);
    } else if (!StartNamedLevel(session, std::vector<std::string>(args.begin(), args.end() - 1), error)) {
        std::fprintf(stderr, "replay: %s\n", error.c_str());
    } else {
        TakePicturesAt(session, pictures);
        status = PlayOne(session, args.back(), picture);
        if (!AllTaken(pictures))
            status = 1;
    }
    ReplaySession::Close();
    return status;
}
