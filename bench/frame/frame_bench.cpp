// bench_frame: the game's own work per frame — CGame::Update plus the drawing calls of
// CGame::Render — without the swap (where the rasteriser does its work) and without the pacing
// wait. A solution is played through the replay session on the offscreen window, every tick timed
// on the main thread's CPU clock and its GL draws and texture binds counted; the level is then
// played idle. Each figure is the fastest of the runs for that tick (the game is the same every
// run), so a loaded machine costs repetitions, not accuracy.
//   bench_frame [--runs R] [--idle-ticks K] [--trace] SOLUTION NUMBER
//   bench_frame [--runs R] [--idle-ticks K] [--trace] SOLUTION FILE LINE
// NUMBER is a level of the store; FILE LINE a line of a level file. "Busy" frames are those that
// begin with a rocket, a chain blast, a falling block and a boulder all under way. Under callgrind
// (bench/frame/instructions.sh) only the measured Update and drawing of the busy frames, then of
// the idle frames, are collected, into two dumps.
#include "bench/common/measure.h"
#include "bench/frame/gl_calls.h"
#include "engine/display.h"
#include "engine/gl.h"
#include "game/app/game.h"
#include "game/effects/boulder.h"
#include "game/effects/falling_block.h"
#include "game/effects/rocket.h"
#include "game/effects/tile_blast.h"
#include "game/world/world.h"
#include "tools/replay/level_args.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/solution.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr double kFrameUs = 20000; // one tick at 50 a second
constexpr double kGoalUs = 400;    // the game's own work per frame, at most 2 % of it

struct Sample {
    double updateUs = 0;
    double drawUs = 0;
    double swapUs = 0; // wall time of the present, where llvmpipe rasterises (and paced, the wait)
    double turnUs = 0; // wall time of the whole turn
    long draws = 0;
    long binds = 0;
    int rockets = 0;
    int blasts = 0;
    int falls = 0;
    int boulders = 0;
    int listed = 0; // finished effects stay listed until the last one ends

    double WorkUs() const { return updateUs + drawUs; }
    int Alive() const { return rockets + blasts + falls + boulders; }
    bool Busy() const { return rockets > 0 && blasts > 0 && falls > 0 && boulders > 0; }
};

// What is under way at the start of a tick.
void CountEffects(Sample& sample) {
    for (const auto& owned : g_world->Effects) {
        const CEffect* effect = owned.get();
        ++sample.listed;
        if (effect->IsFinished())
            continue;
        if (dynamic_cast<const CRocket*>(effect))
            ++sample.rockets;
        else if (dynamic_cast<const CTileBlast*>(effect))
            ++sample.blasts;
        else if (dynamic_cast<const CFallingBlock*>(effect))
            ++sample.falls;
        else if (dynamic_cast<const CBoulder*>(effect))
            ++sample.boulders;
    }
}

enum Collect { COLLECT_NONE, COLLECT_BUSY, COLLECT_ALL };

// The replay session whose turns are timed: CGame::Render is its drawing and its present, taken
// apart here so that only the drawing is counted.
class TimedSession : public ReplaySession {
public:
    std::vector<Sample> samples;
    Collect collect = COLLECT_NONE;

protected:
    void Turn() override {
        Sample sample;
        CountEffects(sample);
        const bool collected = collect == COLLECT_ALL || (collect == COLLECT_BUSY && sample.Busy());
        const GlCallCounts before = GetGlCallCounts();
        const std::int64_t start = bench::WallNs();
        if (collected)
            CALLGRIND_TOGGLE_COLLECT;
        const std::int64_t t0 = bench::ThreadCpuNs();
        g_game.Update();
        const std::int64_t t1 = bench::ThreadCpuNs();
        g_game.DrawFrame();
        const std::int64_t t2 = bench::ThreadCpuNs();
        if (collected)
            CALLGRIND_TOGGLE_COLLECT;
        const GlCallCounts after = GetGlCallCounts();
        const std::int64_t w0 = bench::WallNs();
        KDisplay::FlipBackBuffer(true, true);
        glFinish();
        const std::int64_t w1 = bench::WallNs();
        sample.updateUs = (t1 - t0) / 1e3;
        sample.drawUs = (t2 - t1) / 1e3;
        sample.swapUs = (w1 - w0) / 1e3;
        sample.turnUs = (w1 - start) / 1e3;
        sample.draws = after.draws - before.draws;
        sample.binds = after.binds - before.binds;
        samples.push_back(sample);
    }
};

struct Options {
    int runs = 5;
    int idleTicks = 250;
    bool trace = false;
    std::string solution;
    std::vector<std::string> level;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--idle-ticks" && i + 1 < argc)
            options.idleTicks = std::atoi(argv[++i]);
        else if (arg == "--trace")
            options.trace = true;
        else
            rest.push_back(arg);
    }
    if (rest.size() < 2 || rest.size() > 3 || options.runs < 1 || options.idleTicks < 1)
        return false;
    options.solution = rest[0];
    options.level.assign(rest.begin() + 1, rest.end());
    return true;
}

// The idle level: started afresh, its panel closed, everything at rest, a soldier selected.
bool StartIdle(TimedSession& session, const std::vector<std::string>& level) {
    std::string error;
    if (!StartNamedLevel(session, level, error))
        return false;
    session.Settle();
    session.ClosePanel();
    session.Settle();
    session.samples.clear();
    return true;
}

// The idle level with the game's pacing at 50 frames a second: what each 20 ms turn is spent on.
bool PlayPaced(const Options& options, std::vector<Sample>& samples) {
    TimedSession session;
    if (!StartIdle(session, options.level))
        return false;
    KDisplay::SetMaxFrameRate(50);
    session.Wait(100);
    KDisplay::SetMaxFrameRate(0);
    samples.swap(session.samples);
    return true;
}

// One run: the solution, then the idle level. The samples of the solution's ticks and of the idle
// ticks, and the state the game ended in.
struct Run {
    std::vector<Sample> played;
    std::vector<Sample> idle;
    std::uint64_t hash = 0;
    SolutionResult result;
};

bool PlayRun(const Options& options, const std::vector<SolutionCommand>& commands, bool instrumented,
             Run& run) {
    TimedSession session;
    std::string error;
    if (!StartNamedLevel(session, options.level, error)) {
        std::fprintf(stderr, "bench_frame: %s\n", error.c_str());
        return false;
    }
    if (instrumented) {
        CALLGRIND_START_INSTRUMENTATION;
        session.collect = COLLECT_BUSY;
    }
    run.result = PlaySolution(session, options.solution, commands);
    session.Settle();
    run.hash = session.StateHash();
    run.played.swap(session.samples);
    if (instrumented) {
        CALLGRIND_DUMP_STATS_AT("busy");
        session.collect = COLLECT_NONE;
    }
    if (!StartIdle(session, options.level))
        return false;
    if (instrumented)
        session.collect = COLLECT_ALL;
    session.Wait(options.idleTicks);
    if (instrumented) {
        CALLGRIND_DUMP_STATS_AT("idle");
        session.collect = COLLECT_NONE;
    }
    run.idle.swap(session.samples);
    return true;
}

// Per tick, the fastest of the runs.
std::vector<Sample> Fastest(const std::vector<Run>& runs, std::vector<Sample> Run::*part) {
    std::vector<Sample> best = runs[0].*part;
    for (const Run& run : runs) {
        const std::vector<Sample>& samples = run.*part;
        for (size_t i = 0; i < best.size() && i < samples.size(); ++i) {
            best[i].updateUs = std::min(best[i].updateUs, samples[i].updateUs);
            best[i].drawUs = std::min(best[i].drawUs, samples[i].drawUs);
            best[i].swapUs = std::min(best[i].swapUs, samples[i].swapUs);
        }
    }
    return best;
}

void PrintRow(const char* what, const std::vector<Sample>& frames) {
    if (frames.empty()) {
        std::printf("%-28s %6d   (none)\n", what, 0);
        return;
    }
    std::vector<double> update, draw, work, draws, binds, alive, listed;
    for (const Sample& s : frames) {
        update.push_back(s.updateUs);
        draw.push_back(s.drawUs);
        work.push_back(s.WorkUs());
        draws.push_back(s.draws);
        binds.push_back(s.binds);
        alive.push_back(s.Alive());
        listed.push_back(s.listed);
    }
    const double medianWork = bench::Median(work);
    const double maxWork = bench::Max(work);
    std::printf("%-28s %6zu %6.0f %6.0f %6.0f %6.0f %6.0f %6.0f %7.2f%% %7.2f%% %5.0f%% %5.0f%% %6.0f %6.0f "
                "%5.0f %5.0f\n",
                what, frames.size(), bench::Median(update), bench::Max(update), bench::Median(draw),
                bench::Max(draw), medianWork, maxWork, 100 * medianWork / kFrameUs, 100 * maxWork / kFrameUs,
                100 * medianWork / kGoalUs, 100 * maxWork / kGoalUs, bench::Median(draws),
                bench::Median(binds), bench::Median(alive), bench::Median(listed));
}

void PrintTrace(const std::vector<Sample>& samples) {
    std::printf("tick rockets blasts falls boulders listed update_us draw_us swap_us draws binds\n");
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        std::printf("%4zu %7d %6d %5d %8d %6d %9.1f %7.1f %7.1f %5ld %5ld%s\n", i, s.rockets, s.blasts,
                    s.falls, s.boulders, s.listed, s.updateUs, s.drawUs, s.swapUs, s.draws, s.binds,
                    s.Busy() ? " busy" : "");
    }
}

// Mesa's no-op driver takes the GL calls and draws nothing.
bool NoRasteriser() {
    const char* noop = std::getenv("GALLIUM_NOOP");
    return noop && *noop && std::strcmp(noop, "0") != 0 && std::strcmp(noop, "false") != 0;
}

const char* DriverName() {
    return NoRasteriser() ? "noop (GALLIUM_NOOP: no rasteriser at all)" : "llvmpipe";
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_frame [--runs R] [--idle-ticks K] [--trace] SOLUTION NUMBER\n"
                             "       bench_frame [--runs R] [--idle-ticks K] [--trace] SOLUTION FILE LINE\n");
        return 2;
    }
    std::vector<SolutionCommand> commands;
    std::string error;
    if (!ReadSolutionFile(options.solution, commands, error)) {
        std::fprintf(stderr, "bench_frame: %s\n", error.c_str());
        return 1;
    }
    OwnHome home;
    if (!home.Made() || !ReplaySession::Open(ReplaySession::Options())) {
        std::fprintf(stderr, "bench_frame: the headless game could not be set up\n");
        return 1;
    }
    // The sounds play as in the game (on the silent driver): starting one is part of a tick's work.
    g_world->LoadSounds();
    const bool instrumented = RUNNING_ON_VALGRIND;
    const int runs = instrumented ? 1 : options.runs;
    std::vector<Run> played(runs);
    for (Run& run : played) {
        if (!PlayRun(options, commands, instrumented, run)) {
            std::fprintf(stderr, "bench_frame: the level cannot be played\n");
            ReplaySession::Close();
            return 1;
        }
    }
    const bool same = std::all_of(played.begin(), played.end(), [&](const Run& run) {
        return run.hash == played[0].hash && run.played.size() == played[0].played.size();
    });
    const std::vector<Sample> solution = Fastest(played, &Run::played);
    const std::vector<Sample> idle = Fastest(played, &Run::idle);
    if (options.trace)
        PrintTrace(solution);

    std::vector<Sample> busy;
    size_t peak = 0;
    for (size_t i = 0; i < solution.size(); ++i) {
        if (solution[i].Busy())
            busy.push_back(solution[i]);
        if (solution[i].Alive() > solution[peak].Alive())
            peak = i;
    }
    std::printf(
        "the game's own work per frame: CGame::Update + the drawing of CGame::Render, main thread CPU,\n"
        "without the swap (the rasteriser) and the pacing; GL driver: %s\n",
        DriverName());
    std::printf("level %s%s%s (%d x %d), solution %s: %s; %d run(s)%s\n", options.level[0].c_str(),
                options.level.size() > 1 ? " line " : "",
                options.level.size() > 1 ? options.level[1].c_str() : "", g_world->Columns, g_world->Rows,
                options.solution.c_str(), DescribeResult(played[0].result).c_str(), runs,
                same ? ", the same game every run" : ", the runs DIFFER");
    if (!played[0].result.error.empty())
        std::printf("solution stopped: %s\n", played[0].result.error.c_str());
    std::printf("%-28s %6s %13s %13s %13s %16s %12s %13s %11s\n", "", "frames", "update us", "draw us",
                "work us", "work / 20 ms", "work / goal", "GL per frame", "effects");
    std::printf("%-28s %6s %6s %6s %6s %6s %6s %6s %8s %8s %6s %6s %6s %6s %5s %5s\n", "", "", "med", "max",
                "med", "max", "med", "max", "med", "max", "med", "max", "draws", "binds", "alive", "list");
    PrintRow("busy: all four under way", busy);
    PrintRow("peak: most effects alive", {solution[peak]});
    PrintRow("the whole solution", solution);
    PrintRow("idle: the level at rest", idle);
    std::vector<double> swaps, busyWork;
    for (const Sample& s : idle)
        swaps.push_back(s.swapUs);
    for (const Sample& s : busy)
        busyWork.push_back(s.WorkUs());
    const double swap = bench::Median(swaps);
    std::printf(
        "not counted: the swap (llvmpipe rasterises the frame there), median %.0f us = %.1f%% of a frame "
        "at rest\n",
        swap, 100 * swap / kFrameUs);
    std::vector<Sample> paced;
    if (!instrumented && PlayPaced(options, paced)) {
        std::vector<double> turn, work, wait;
        for (const Sample& s : paced) {
            turn.push_back(s.turnUs);
            work.push_back(s.WorkUs());
            wait.push_back(std::max(0.0, s.swapUs - swap));
        }
        const double period = bench::Median(turn);
        std::printf(
            "paced at 50 a second, at rest: a turn takes %.0f us; the game's work %.1f%% of it, the swap "
            "%.1f%%, the pacing's busy wait %.1f%% (by design: it keeps the core busy)\n",
            period, 100 * bench::Median(work) / period, 100 * swap / period,
            100 * bench::Median(wait) / period);
    }
    std::printf("busy frames: %zu, idle frames: %zu\n", busy.size(), idle.size());
    if (busyWork.empty())
        std::printf(
            "the goal (at most %.1f ms on the busy frames) is not measured: no frame had all four under "
            "way\n",
            kGoalUs / 1000);
    else if (NoRasteriser())
        std::printf("the goal (at most %.1f ms on the busy frames) is %s\n", kGoalUs / 1000,
                    bench::Max(busyWork) <= kGoalUs ? "met" : "MISSED");
    else
        std::printf(
            "with llvmpipe's vertex and triangle set-up on this thread the busy frames take at most %.0f us; "
            "the goal counts the game without the rasteriser (GALLIUM_NOOP=1)\n",
            bench::Max(busyWork));
    ReplaySession::Close();
    return same ? 0 : 1;
}
