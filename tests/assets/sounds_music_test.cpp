// The four music tracks, loaded as streams and read through the engine's own decoder: their
// length, rate and level, and the loop seam as the engine's refills play it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/assets/sounds_probe.h"

namespace {
constexpr const char* kTracks[] = {"quorvant.ogg", "quorvant_level1.ogg", "quorvant_level2.ogg",
                                   "quorvant_level3.ogg"};

// The stream plays in halves of 16384 bytes, 4096 stereo frames.
constexpr size_t kHalfFrames = 4096;

class MusicTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicTrack, StreamsAsALoopOfOneToTwoMinutesPeakingNearMinusSixDecibels) {
    SoundProbe probe;
    ASSERT_TRUE(probe.LoadStream(SoundPath(GetParam()).c_str()));
    const DecodedSound sound = probe.StreamPcm();
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 44100u);
    EXPECT_EQ(sound.bits, 16);
    EXPECT_GE(sound.Seconds(), 60.0);
    EXPECT_LE(sound.Seconds(), 120.0);

    const std::vector<float> mono = sound.Mono();
    EXPECT_EQ(ClippedSamples(sound), 0u);
    EXPECT_GT(PeakDb(mono), -10.0);
    EXPECT_LT(PeakDb(mono), -4.0);
    EXPECT_GT(RmsDb(mono), -30.0);
}

TEST_P(MusicTrack, ComesRoundThroughTheEngineWithOneSilentFrameAndNoClick) {
    SoundProbe probe;
    ASSERT_TRUE(probe.LoadStream(SoundPath(GetParam()).c_str()));
    const DecodedSound sound = probe.StreamPcm();
    ASSERT_GT(sound.Frames(), kHalfFrames);
    // The refills play the track, then the rest of the half that ends it stays silent, then the
    // track again. Its length, one frame short of whole halves, leaves a single silent frame.
    const size_t halves = sound.Frames() / kHalfFrames + 3;
    const std::vector<int16_t> played = probe.LoopedRefills(halves);
    ASSERT_EQ(played.size(), halves * kHalfFrames * 2);
    const size_t end = sound.samples.size();
    EXPECT_TRUE(std::equal(sound.samples.begin(), sound.samples.end(), played.begin()));
    EXPECT_EQ(played[end], 0);
    EXPECT_EQ(played[end + 1], 0);
    EXPECT_TRUE(
        std::equal(sound.samples.begin(), sound.samples.begin() + kHalfFrames * 2, played.begin() + end + 2))
        << "the track starts again right after the one silent frame";

    // The last 2 ms have died away and the first frame starts from near silence (the opening
    // downbeat rises from there), so the silent frame between them cannot click.
    const size_t edge = sound.rate / 500;
    int largest = 0;
    for (size_t i = 0; i < edge * 2; ++i)
        largest = std::max(largest, std::abs(static_cast<int>(sound.samples[end - 1 - i])));
    EXPECT_LT(largest, 330) << "the end reaches above -40 dBFS";
    EXPECT_LT(std::abs(sound.samples[0]), 330);
    EXPECT_LT(std::abs(sound.samples[1]), 330);
    // The end is not simply cut off: the last beat dies away rather than sounding to the seam.
    const std::vector<float> mono = sound.Mono();
    EXPECT_LT(RangeRmsDb(mono, mono.size() - sound.rate / 20, mono.size()), RmsDb(mono) - 15.0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, MusicTrack, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(MusicTracks, AreFourDifferentTunes) {
    std::vector<std::vector<float>> openings;
    for (const char* track : kTracks) {
        SoundProbe probe;
        ASSERT_TRUE(probe.LoadStream(SoundPath(track).c_str())) << track;
        std::vector<float> mono = probe.StreamPcm().Mono();
        mono.resize(std::min<size_t>(mono.size(), 20 * 44100));
        openings.push_back(mono);
    }
    for (size_t a = 0; a < openings.size(); ++a)
        for (size_t b = a + 1; b < openings.size(); ++b)
            EXPECT_LT(std::fabs(Correlation(openings[a], openings[b])), 0.3)
                << kTracks[a] << " and " << kTracks[b];
}
} // namespace
