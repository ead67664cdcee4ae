// bench_memory: the memory the game keeps while it plays on the offscreen window, for a number of
// ticks: a solution replayed again and again (the level started afresh each time, as a restart
// does), or the soak's random clicks on a level of the store. After a first stretch of play
// (pictures, sounds and the driver are warm by then: the first round of the solution, the first
// 1000 ticks of the soak) and at the end, the resident set and the heap in use: what grows between
// the two grows with play.
//   bench_memory [--ticks N] SOLUTION NUMBER | SOLUTION FILE LINE      (default 10000 ticks)
//   bench_memory [--ticks N] --soak NUMBER
#include "bench/common/measure.h"
#include "game/world/world.h"
#include "tools/replay/level_args.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"
#include "tools/soak/soak.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
struct Memory {
    long residentKb = 0;
    long heapKb = 0; // the bytes handed out by malloc and not yet freed
};

Memory Measure() {
    const struct mallinfo2 info = mallinfo2();
    return Memory{bench::ResidentKb(), static_cast<long>(info.uordblks / 1024)};
}

constexpr long kSoakWarmUp = 1000;

void PrintGrowth(const char* what, long first, long last, long ticks) {
    std::printf("%-22s %10ld %10ld %+10ld %+9.2f%% %+10.1f\n", what, first, last, last - first,
                100.0 * (last - first) / first, 1e4 * (last - first) / ticks);
}
// The solution's rounds until the ticks are run; the memory after the first and the last, and the
// ticks run in all and after the first round. False with the reason.
bool ReplayRounds(ReplaySession& session, const std::vector<std::string>& args, long ticks, Memory& first,
                  long& run, long& measured, std::string& what, std::string& error) {
    std::vector<SolutionCommand> commands;
    if (!ReadSolutionFile(args[0], commands, error))
        return false;
    const std::vector<std::string> level(args.begin() + 1, args.end());
    int rounds = 0;
    long firstTicks = 0;
    while (run < ticks) {
        if (!StartNamedLevel(session, level, error))
            return false;
        const SolutionResult result = PlaySolution(session, args[0], commands);
        if (!result.error.empty()) {
            error = result.error;
            return false;
        }
        session.Settle();
        run += session.GetTicks();
        if (++rounds == 1) {
            first = Measure();
            firstTicks = run;
        }
    }
    measured = run - firstTicks;
    what = std::to_string(rounds) + " rounds of " + args[0] + " on level " + level[0] +
           (level.size() > 1 ? " line " + level[1] : "");
    return true;
}
} // namespace

int main(int argc, char** argv) {
    long ticks = 10000;
    bool soak = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ticks" && i + 1 < argc)
            ticks = std::atol(argv[++i]);
        else if (arg == "--soak")
            soak = true;
        else
            rest.push_back(arg);
    }
    const bool usable = soak ? rest.size() == 1 && ReadCount(rest[0]) > 0 && ticks > kSoakWarmUp
                             : rest.size() >= 2 && rest.size() <= 3 && ticks > 0;
    if (!usable) {
        std::fprintf(stderr,
                     "usage: bench_memory [--ticks N] SOLUTION NUMBER | SOLUTION FILE LINE\n"
                     "       bench_memory [--ticks N] --soak NUMBER      (N over %ld)\n",
                     kSoakWarmUp);
        return 2;
    }
    OwnHome home;
    if (!home.Made() || !ReplaySession::Open(ReplaySession::Options())) {
        std::fprintf(stderr, "bench_memory: the headless game could not be set up\n");
        return 1;
    }
    g_world->LoadSounds();
    ReplaySession session;
    Memory first;
    long run = 0;
    long measured = 0;
    std::string what;
    std::string error;
    if (soak) {
        const int level = ReadCount(rest[0]);
        SoakOptions options;
        options.ticks = static_cast<int>(kSoakWarmUp);
        SoakFigures figures = SoakLevel(session, level, options);
        first = Measure();
        // The same seed: the first stretch is played again, then the rest.
        options.ticks = static_cast<int>(ticks);
        figures = SoakLevel(session, level, options);
        error = figures.finding;
        run = figures.ticks;
        measured = run - kSoakWarmUp;
        what = "the soak on level " + rest[0] + " (" + std::to_string(figures.clicks) + " clicks, " +
               std::to_string(figures.restarts) + " restarts)";
    } else if (!ReplayRounds(session, rest, ticks, first, run, measured, what, error)) {
        run = -1;
    }
    if (run < 0 || !error.empty()) {
        std::fprintf(stderr, "bench_memory: %s\n", error.c_str());
        ReplaySession::Close();
        return 1;
    }
    const Memory last = Measure();
    std::printf("memory over %ld ticks of play: %s\n", run, what.c_str());
    std::printf("%-22s %10s %10s %10s %10s %10s\n", "KB", "warm", "last", "growth", "of warm",
                "per 10k ticks");
    PrintGrowth("resident set", first.residentKb, last.residentKb, measured);
    PrintGrowth("heap in use", first.heapKb, last.heapKb, measured);
    ReplaySession::Close();
    return 0;
}
