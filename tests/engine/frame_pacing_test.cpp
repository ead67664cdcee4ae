// Frame pacing: the rule on given clock values, including the clock wrapping past 2^32, and the
// real presents of the game window, which leave no drawing behind in the driver.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/scoped_environment.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (GCC ships the runtime without its interface headers).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// A clock that moves one millisecond per reading from where the test puts it.
std::uint32_t fakeNow = 0;
int fakeReadings = 0;
std::uint32_t FakeClock() {
    ++fakeReadings;
    return fakeNow++;
}

// The threads of this process that the rasterizer runs ("llvmpipe-0", "llvmpipe-1", ...).
int RasterizerThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.rfind("llvmpipe-", 0) == 0;
    }
    return count;
}

// The bytes in use on the heap. AddressSanitizer's allocator replaces the C library's, which then
// counts nothing.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
} // namespace

TEST(FramePacing, WaitsOnlyWhileLessThanThePeriodHasPassed) {
    struct Case {
        std::uint32_t t0, last;
        int period;
        bool mustWait;
    };
    constexpr Case kCases[] = {
        {1000, 990, 20, true},               // drawing took 10 ms
        {1000, 980, 20, true},               // exactly the period: the wait ends at once
        {1000, 979, 20, false},              // drawing was slow: no wait
        {1000, 999, 0, false},               // no cap
        {5, 0xFFFFFFF0u, 20, false},         // 21 ms across the wrap
        {4, 0xFFFFFFF8u, 20, true},          // 12 ms across the wrap
        {0xFFFFFFFFu, 0xFFFFFFF0u, 20, true} // just before the wrap
    };
    for (const Case& c : kCases)
        EXPECT_EQ(KDisplay::MustWait(c.t0, c.last, c.period), c.mustWait) << c.t0 << " after " << c.last;
    EXPECT_FALSE(KDisplay::WaitIsOver(11, 0xFFFFFFF8u, 20));
    EXPECT_TRUE(KDisplay::WaitIsOver(12, 0xFFFFFFF8u, 20));
}

TEST(FramePacing, PaceFrameSpinsToThePeriodAcrossTheWrapAndNotAfterSlowDrawing) {
    // 10 ms after a present just before the wrap: the wait ends 20 ms after it, past 2^32.
    fakeNow = 0xFFFFFFFCu;
    fakeReadings = 0;
    EXPECT_EQ(KDisplay::PaceFrame(0xFFFFFFFCu, 0xFFFFFFF2u, 20, FakeClock), 7u);
    EXPECT_GT(fakeReadings, 1);

    // 30 ms after the last present: only the reading of the new present time.
    fakeNow = 5030;
    fakeReadings = 0;
    EXPECT_EQ(KDisplay::PaceFrame(5030, 5000, 20, FakeClock), 5030u);
    EXPECT_EQ(fakeReadings, 1);
}

TEST(FramePacing, MaxFrameRateSetsThePeriodInWholeMilliseconds) {
    struct Case {
        int framesPerSecond, period;
    };
    constexpr Case kCases[] = {{50, 20}, {60, 16}, {1000, 1}, {2000, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : kCases) {
        KDisplay::SetMaxFrameRate(c.framesPerSecond);
        EXPECT_EQ(KDisplay::GetFramePeriod(), c.period) << c.framesPerSecond;
    }
}

TEST(FramePacing, ClockCountsMillisecondsWithoutOverflowingTheCounter) {
    struct Case {
        std::uint64_t counter, frequency;
        std::uint32_t milliseconds;
    };
    constexpr Case kCases[] = {
        {0, 1000000000ull, 0},
        {1999999, 1000000ull, 1999},
        // A nanosecond counter after 231 days: counter x 1000 would pass 2^64 and wrap.
        {20000000000000000ull, 1000000000ull, 2820130816u},
        // 2^32 + 5 ms wrap to 5.
        {((1ull << 32) + 5) * 10000000ull / 1000, 10000000ull, 5},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(KSystem::CounterToMilliseconds(c.counter, c.frequency), c.milliseconds) << c.counter;
}

// The window's rasterizer works in the presenting thread: its own threads would hold presented
// frames in a queue while they lag behind, megabytes of them on a loaded machine, so that the heap
// would tell how busy the machine was rather than what the driver keeps across presents.
class FramePacingWindow : public GlFixture {
protected:
    void SetUp() override {
        ScopedEnvironment environment;
        environment.Set("LP_NUM_THREADS", "0"); // read by the driver as the window's context is made
        GlFixture::SetUp();
    }
};

TEST_F(FramePacingWindow, PresentsLieAtLeastTwentyMillisecondsApartAtACapOfFifty) {
    KDisplay::SetMaxFrameRate(50);
    std::vector<std::uint32_t> presents;
    for (int i = 0; i < 12; ++i) {
        KDisplay::FlipBackBuffer(true, true);
        presents.push_back(KDisplay::GetLastPresentTime());
    }
    for (size_t i = 1; i < presents.size(); ++i)
        EXPECT_GE(presents[i] - presents[i - 1], 20u) << "present " << i;
    // The recorded time is read after the wait: it is never ahead of the clock.
    EXPECT_LE(KDisplay::GetLastPresentTime() - presents.front(),
              KSystem::GetMilliseconds() - presents.front());
}

// On the offscreen driver the swap shows nothing and flushes nothing: without its own flush every
// frame's drawing stayed queued in the driver, 130 KB a frame here. With the drawing rasterized at
// each present, nothing may stay.
TEST_F(FramePacingWindow, DrawingDoesNotPileUpAcrossPresents) {
    ASSERT_EQ(RasterizerThreads(), 0) << "the rasterizer's own threads would queue frames in the heap";
    KDisplay::SetMaxFrameRate(0);
    const auto drawFrames = [](int count) {
        for (int frame = 0; frame < count; ++frame) {
            for (int i = 0; i < 100; ++i) {
                const float x = i % 40 * 12.0f;
                const float y = i / 40 * 12.0f;
                KGraphic::FillRect(x, y, x + 10, y + 10, 1, 1, 1, 1);
            }
            KDisplay::FlipBackBuffer(true, true);
        }
    };
    drawFrames(50);
    const size_t before = HeapInUse();
    drawFrames(150);
    EXPECT_LT(HeapInUse(), before + 1024 * 1024)
        << "bytes in use before: " << before << ", after: " << HeapInUse();
}
