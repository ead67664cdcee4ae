// bench_level_load: CWorld::LoadLevel for each of the built-in levels, in the order of the store,
// again and again, with the game's own pictures on the offscreen window. Prints per level the
// fastest and the median load and the median as a share of the goal (1 ms), then the totals.
//   bench_level_load [RUNS]          RUNS passes over every level (default 200)
#include "bench/common/measure.h"
#include "game/app/headless.h"
#include "game/world/builtin_levels.h"
#include "game/world/level_store.h"
#include "game/world/world.h"
#include "tools/replay/level_args.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr double kGoalUs = 1000;

// One built-in level's results: us gains one entry per pass, while the size is simply overwritten
// with the same level's size each time.
struct Level {
    std::string name;
    int columns = 0;
    int rows = 0;
    std::vector<double> us;
};
} // namespace

int main(int argc, char** argv) {
    // Text that is not a number becomes 0 here and so ends in the usage message.
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_level_load [RUNS]\n");
        return 2;
    }
    OwnHome home;
    if (!home.Made() || !SetUpHeadless()) {
        std::fprintf(stderr, "bench_level_load: the headless game could not be set up\n");
        return 1;
    }
    const std::vector<std::string>& texts = BuiltinLevelTexts();
    std::vector<Level> levels(texts.size());
    // The passes are the outer loop, so a level's samples are spread over the whole run: a short
    // disturbance of the machine touches a few samples of several levels instead of all those of
    // one.
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::int64_t t0 = bench::WallNs();
            const bool loaded = g_world->LoadLevel(texts[i]);
            // The clock is read before the result is checked or stored, which keeps the
            // bookkeeping, including the growth of the vector, out of the measured time.
            const std::int64_t t1 = bench::WallNs();
            if (!loaded) {
                std::fprintf(stderr, "bench_level_load: level %zu did not load\n", i + 1);
                ShutDownHeadless();
                return 1;
            }
            Level& level = levels[i];
            level.us.push_back((t1 - t0) / 1e3);
            level.columns = g_world->Columns;
            level.rows = g_world->Rows;
        }
    }
    std::printf("CWorld::LoadLevel, %d runs over the %zu built-in levels; goal: under %.0f us a level\n",
                runs, texts.size(), kGoalUs);
    std::printf("%5s  %-28s %7s %6s %9s %9s %8s %12s\n", "level", "name", "size", "cells", "min us",
                "median us", "of goal", "ns a cell");
    double totalMin = 0;
    double totalMedian = 0;
    double worst = 0;
    size_t worstLevel = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        const double min = bench::Min(level.us);
        const double median = bench::Median(level.us);
        const int cells = level.columns * level.rows;
        const std::string size = std::to_string(level.columns) + "x" + std::to_string(level.rows);
        // The name is padded and cut to 28 characters so the columns stay aligned. A median of 500
        // us on 400 cells prints as 50.0% of the goal and 1250.0 ns a cell.
        std::printf("%5zu  %-28.28s %7s %6d %9.1f %9.1f %7.1f%% %12.1f\n", i + 1,
                    LevelNameOf(texts[i], static_cast<int>(i)).c_str(), size.c_str(), cells, min, median,
                    100 * median / kGoalUs, 1e3 * median / cells);
        // The totals add up each level's own minimum and median, which may come from different
        // passes, so they are not the time of any one pass.
        totalMin += min;
        totalMedian += median;
        // On a tie the earlier level stays the slowest. The number kept counts from 1, as in the
        // table.
        if (median > worst) {
            worst = median;
            worstLevel = i + 1;
        }
    }
    std::printf("%5s  %-28s %7s %6s %9.1f %9.1f %7.1f%% of one level's goal\n", "all", "total", "", "",
                totalMin, totalMedian, 100 * totalMedian / kGoalUs);
    // The slowest median decides for all the levels, so a single slow load does not count against
    // the goal, but a median of exactly 1000 us does. The verdict is only printed; the exit status
    // is 0 either way.
    std::printf("slowest: level %zu, median %.1f us = %.1f%% of the goal; every level %s the goal\n",
                worstLevel, worst, 100 * worst / kGoalUs, worst < kGoalUs ? "meets" : "does NOT meet");
    ShutDownHeadless();
    return 0;
}
