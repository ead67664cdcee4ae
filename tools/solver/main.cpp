// solver: the level designers' search for the shortest win of a level, over the squad's moves at
// settled states, on the real game. It prints the win as a solution file (its comment lines say the
// rest) and replays it from the start, as the replay tool would, before it calls it a win.
#include "tools/replay/level_args.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/search.h"

#include "game/world/world.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: solver NUMBER [OPTIONS]        a level of the store, counted from 1\n"
                 "       solver FILE LINE [OPTIONS]     a line of a level file, counted from 1\n"
                 "Searches breadth first for the shortest win: every offer of the HUD at each settled\n"
                 "state is a move (a tool with its target is one), restart and the menu are not. The\n"
                 "win goes to stdout as a solution file for the replay tool; progress goes to stderr.\n"
                 "  --seconds S   stop after S seconds (default 300)\n"
                 "  --states N    stop after N different states (default 1000000)\n"
                 "  --jobs J      moves played side by side (default 8)\n"
                 "  --alive N     state processes kept at once (default 4000; under 1 MB each)\n"
                 "  --out FILE    write the solution to FILE too\n"
                 "  --quiet       no progress lines\n"
                 "  --draw        draw every frame in the search too (about ten times slower)\n"
                 "The win is then played by the replay tool, which draws every frame as the game does.\n"
                 "Exits 0 with a win that replays, 1 when none was found, 2 on bad arguments, 3 when\n"
                 "the search could not run or its win did not replay. The game's \"No sound\" line is\n"
                 "expected: each state is a forked copy of the game, which must open no sound device.\n"
                 "Example: solver 5 --seconds 60 > /tmp/05.txt && replay 5 /tmp/05.txt\n");
}

// Reads the options out of the arguments; false on a bad one.
bool ReadOptions(std::vector<std::string>& args, SearchBudget& budget, std::string& out, bool& draw) {
    for (size_t i = 0; i < args.size();) {
        const std::string& word = args[i];
        if (word == "--quiet" || word == "--draw") {
            (word == "--quiet" ? budget.progress : draw) = word == "--draw";
            args.erase(args.begin() + i);
            continue;
        }
        if (word.rfind("--", 0) != 0) {
            ++i;
            continue;
        }
        if (i + 1 == args.size())
            return false;
        const std::string& value = args[i + 1];
        const int count = ReadCount(value);
        if (word == "--seconds" && count > 0)
            budget.seconds = count;
        else if (word == "--states" && count > 0)
            budget.states = count;
        else if (word == "--jobs" && count > 0)
            budget.jobs = count;
        else if (word == "--alive" && count > 0)
            budget.alive = count;
        else if (word == "--out")
            out = value;
        else
            return false;
        args.erase(args.begin() + i, args.begin() + i + 2);
    }
    return args.size() == 1 || args.size() == 2;
}

// A fork copies one thread, so the game must run on one: the rasteriser without its threads, no
// sound device (the game plays silent without one), and a window on no display server, whose
// connection the copies would share. Mesa's shader cache writes from a thread of its own. Unless
// asked to draw, the driver draws nothing: the game never reads its pixels, and the replay tool
// checks the win with every frame drawn.
void PrepareTheGame(bool draw) {
    ::setenv("LP_NUM_THREADS", "0", 1);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The driver that draws nothing would hand the drawing to a thread of its own.
    ::setenv("GALLIUM_THREAD", "0", 1);
    if (draw)
        ::unsetenv("GALLIUM_NOOP");
    else
        ::setenv("GALLIUM_NOOP", "true", 1);
}

// "Level 5, "Build"" or "levels.txt line 2, "Dug In"".
std::string Header(const std::vector<std::string>& args) {
    const std::string& name = g_world->LevelNames[g_world->LevelIndex];
    const std::string level = args.size() == 1 ? "Level " + args[0] : args[0] + " line " + args[1];
    return "# " + level + ", \"" + name + "\": ";
}

std::string Searched(const SearchResult& result, const SearchBudget& budget) {
    char line[200];
    std::snprintf(line, sizeof line, "# %d states, %d moves played, %.1f s with %d jobs", result.states,
                  result.moves, result.seconds, budget.jobs);
    std::string text = line;
    if (result.replayed > 0)
        text += ", " + std::to_string(result.replayed) + " states played again";
    if (result.unplayable > 0)
        text += ", " + std::to_string(result.unplayable) + " moves the replay cannot click";
    if (result.faults > 0)
        text += ", " + std::to_string(result.faults) + " moves lost with their process";
    return text + ".\n";
}

int Report(const std::vector<std::string>& args, const SearchResult& result, const SearchBudget& budget,
           const std::string& out) {
    const std::string header = Header(args);
    if (!result.won) {
        std::string text = header;
        if (result.exhausted)
            text += "no win: every state the moves reach was searched.\n";
        else if (result.interrupted)
            text += "interrupted, no win " + std::to_string(result.depth) + " moves deep or less.\n";
        else
            text += "no win within the budget, searched " + std::to_string(result.depth) + " moves deep.\n";
        std::printf("%s%s", text.c_str(), Searched(result, budget).c_str());
        return 1;
    }
    std::string commands;
    for (const std::string& command : result.solution)
        commands += command + "\n";
    std::string replayed;
    const bool won = ReplayWithTool(args, commands, replayed);
    std::string text = header + "the shortest win, " + std::to_string(result.solution.size()) + " moves, " +
                       std::to_string(result.ticks) + " ticks.\n" + Searched(result, budget);
    text += won ? "# Replayed from the start by the replay tool: " + replayed + ".\n"
                : "# But the replay tool, from the start, says: " + replayed + "\n";
    text += commands;
    std::printf("%s", text.c_str());
    if (!out.empty()) {
        std::ofstream file(out, std::ios::binary);
        file << text;
        if (!file) {
            std::fprintf(stderr, "solver: could not write %s\n", out.c_str());
            return 3;
        }
    }
    return won ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SearchBudget budget;
    std::string out;
    bool draw = false;
    if (!ReadOptions(args, budget, out, draw)) {
        Usage();
        return 2;
    }
    PrepareTheGame(draw);
    OwnHome home;
    if (!home.Made()) {
        std::fprintf(stderr, "solver: no temporary folder for the progress file\n");
        return 3;
    }
    if (!ReplaySession::Open(ReplaySession::Options())) {
        std::fprintf(stderr, "solver: no window with an OpenGL context\n");
        return 3;
    }
    int status = 3;
    ReplaySession session;
    std::string error;
    if (!StartNamedLevel(session, args, error)) {
        std::fprintf(stderr, "solver: %s\n", error.c_str());
    } else {
        // The level fades in before the first click, as in the replay.
        session.Settle();
        const SearchResult result = SearchShortestWin(session, budget);
        if (!result.error.empty())
            std::fprintf(stderr, "solver: %s\n", result.error.c_str());
        else
            status = Report(args, result, budget, out);
    }
    ReplaySession::Close();
    return status;
}
