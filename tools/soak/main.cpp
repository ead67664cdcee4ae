// soak: random legal clicks on the built-in levels, each for a number of ticks from a seed of its
// own, with the grid, the squad and the effect list checked after every tick; one line a level,
// and the exit status 1 when any rule broke (or, in the sanitizer build, the run stops at the
// first report).
//   soak [--ticks N] [--stuck N] [--seed N] [LEVEL | FIRST-LAST ...]      every built-in level by default
// The player's progress file is never touched: the soak keeps a home folder of its own.
#include <cstdio>
#include <string>
#include <vector>

#include "game/world/builtin_levels.h"
#include "game/world/world.h"
#include "tools/replay/level_args.h"
#include "tools/soak/soak.h"

namespace {
void Usage() {
    std::fprintf(stderr, "usage: soak [--ticks N] [--stuck N] [--seed N] [LEVEL | FIRST-LAST ...]\n");
}

// "7" or "3-9" into levels; false when it names none of the built-in ones.
bool AddLevels(const std::string& word, std::vector<int>& levels) {
    const size_t dash = word.find('-');
    const int first = ReadCount(word.substr(0, dash));
    const int last = dash == std::string::npos ? first : ReadCount(word.substr(dash + 1));
    if (first < 1 || last < first || last > kBuiltinLevelCount)
        return false;
    for (int level = first; level <= last; ++level)
        levels.push_back(level);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        int* number = arg == "--ticks" ? &options.ticks : arg == "--stuck" ? &options.stuckTicks : nullptr;
        if ((number || arg == "--seed") && i + 1 < argc) {
            const int value = ReadCount(argv[++i]);
            if (value < 0) {
                Usage();
                return 2;
            }
            if (number)
                *number = value;
            else
                options.seed = static_cast<std::uint32_t>(value);
        } else if (!AddLevels(arg, levels)) {
            Usage();
            return 2;
        }
    }
    if (levels.empty())
        AddLevels("1-" + std::to_string(kBuiltinLevelCount), levels);

    OwnHome home;
    if (!home.Made()) {
        std::fprintf(stderr, "soak: no home folder of its own could be made\n");
        return 1;
    }
    ReplaySession::Options sessionOptions;
    if (!ReplaySession::Open(sessionOptions)) {
        std::fprintf(stderr, "soak: the offscreen window could not be opened\n");
        return 1;
    }
    ReplaySession session;
    int broken = 0;
    long long ticks = 0;
    double seconds = 0;
    for (const int level : levels) {
        const SoakFigures f = SoakLevel(session, level, options);
        ticks += f.ticks;
        seconds += f.seconds;
        std::printf(
            "level %2d %-18s %6d ticks %5d clicks %3d restarts %3d won %3d lost  effects stood %5d ticks"
            "  %6.1f s%s%s\n",
            level, g_world->LevelNames[static_cast<size_t>(level - 1)].c_str(), f.ticks, f.clicks, f.restarts,
            f.wins, f.failures, f.longestEffects, f.seconds,
            f.finding.empty() ? "" : "  FOUND: ", f.finding.c_str());
        std::fflush(stdout);
        broken += !f.finding.empty();
    }
    std::printf("%zu levels, %lld ticks in %.1f s (seed %u): %d with a finding\n", levels.size(), ticks,
                seconds, options.seed, broken);
    ReplaySession::Close();
    return broken ? 1 : 0;
}
