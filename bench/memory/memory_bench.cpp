// bench_memory: the memory the game keeps while it plays — a solution replayed again and again on
// the offscreen window (the level started afresh each time, as a restart does) until the ticks are
// run. After the first round (pictures, sounds and the driver are warm by then) and after the last,
// the resident set and the heap in use: what grows between the two grows with play.
//   bench_memory [--ticks N] SOLUTION NUMBER | SOLUTION FILE LINE      (default 10000 ticks)
#include "bench/common/measure.h"
#include "game/world/world.h"
#include "tools/replay/level_args.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"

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

void PrintGrowth(const char* what, long first, long last, long ticks) {
    std::printf("%-22s %10ld %10ld %+10ld %+9.2f%% %+10.1f\n", what, first, last, last - first,
                100.0 * (last - first) / first, 1e4 * (last - first) / ticks);
}
} // namespace

int main(int argc, char** argv) {
    long ticks = 10000;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--ticks" && i + 1 < argc)
            ticks = std::atol(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    if (rest.size() < 2 || rest.size() > 3 || ticks < 1) {
        std::fprintf(stderr, "usage: bench_memory [--ticks N] SOLUTION NUMBER | SOLUTION FILE LINE\n");
        return 2;
    }
    const std::vector<std::string> level(rest.begin() + 1, rest.end());
    std::vector<SolutionCommand> commands;
    std::string error;
    if (!ReadSolutionFile(rest[0], commands, error)) {
        std::fprintf(stderr, "bench_memory: %s\n", error.c_str());
        return 1;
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
    int rounds = 0;
    long firstTicks = 0;
    while (run < ticks) {
        if (!StartNamedLevel(session, level, error)) {
            std::fprintf(stderr, "bench_memory: %s\n", error.c_str());
            ReplaySession::Close();
            return 1;
        }
        const SolutionResult result = PlaySolution(session, rest[0], commands);
        if (!result.error.empty()) {
            std::fprintf(stderr, "bench_memory: %s\n", result.error.c_str());
            ReplaySession::Close();
            return 1;
        }
        session.Settle();
        run += session.GetTicks();
        if (++rounds == 1) {
            first = Measure();
            firstTicks = run;
        }
    }
    const Memory last = Measure();
    std::printf("memory over %ld ticks of play: %d rounds of %s on level %s%s%s\n", run, rounds,
                rest[0].c_str(), level[0].c_str(), level.size() > 1 ? " line " : "",
                level.size() > 1 ? level[1].c_str() : "");
    std::printf("%-22s %10s %10s %10s %10s %10s\n", "KB", "round 1", "last", "growth", "of round 1",
                "per 10k ticks");
    PrintGrowth("resident set", first.residentKb, last.residentKb, run - firstTicks);
    PrintGrowth("heap in use", first.heapKb, last.heapKb, run - firstTicks);
    ReplaySession::Close();
    return 0;
}
