// Every sound effect the game plays, loaded through the engine's sample loader: its rate, length
// and level, where its energy lies and how it ends, and the shapes the game relies on (footsteps
// that start on their transient, a rocket whoosh that can restart seamlessly, a large blast deeper
// and longer than the small one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/assets/sounds_probe.h"

namespace {
struct EffectCase {
    const char* file;
    double minSeconds, maxSeconds;
    // Laptop speakers give little below 200 Hz: this much of the energy lies between 300 Hz and
    // 5 kHz, or the sound vanishes there. The blasts may keep more of theirs in the deep thump.
    double minMidShare = 0.25;
};

// Footsteps restart on consecutive ticks and the pickaxe four times a dig: they must be short.
constexpr EffectCase kEffects[] = {
    {"wood03.ogg", 0.02, 0.06},      {"wood04.ogg", 0.02, 0.06},    {"wood15.ogg", 0.02, 0.06},
    {"wood16.ogg", 0.02, 0.06},      {"concrete1.ogg", 0.02, 0.06}, {"concrete2.ogg", 0.02, 0.06},
    {"concrete3.ogg", 0.02, 0.06},   {"concrete4.ogg", 0.02, 0.06}, {"jump1.ogg", 0.08, 0.5},
    {"jump2.ogg", 0.08, 0.5},        {"climb1.ogg", 0.08, 0.5},     {"gun.ogg", 0.15, 0.8},
    {"axechop.ogg", 0.03, 0.08},     {"rocket.ogg", 0.3, 1.0},      {"explode1.ogg", 0.8, 1.5, 0.1},
    {"explode2.ogg", 0.4, 1.2, 0.1}, {"break.ogg", 0.1, 0.6},       {"ball.ogg", 0.2, 0.8},
    {"ammo.ogg", 0.1, 0.6},          {"click.ogg", 0.01, 0.15},
};

// Names the case in test output instead of its bytes.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.file;
}

DecodedSound LoadEffect(const std::string& file) {
    SoundProbe probe;
    EXPECT_TRUE(probe.LoadSample(SoundPath(file).c_str(), 100, false, 1)) << file;
    return probe.SamplePcm();
}

class EffectFile : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectFile, LoadsThroughTheEngineAtFullRateWithItsLengthAndHeadroom) {
    const EffectCase& c = GetParam();
    const DecodedSound sound = LoadEffect(c.file);
    EXPECT_EQ(sound.rate, 44100u);
    EXPECT_EQ(sound.bits, 16);
    EXPECT_TRUE(sound.channels == 1 || sound.channels == 2) << sound.channels;
    EXPECT_GE(sound.Seconds(), c.minSeconds);
    EXPECT_LE(sound.Seconds(), c.maxSeconds);
    const std::vector<float> mono = sound.Mono();
    EXPECT_EQ(ClippedSamples(sound), 0u);
    EXPECT_LT(PeakDb(mono), -0.5);
    EXPECT_GT(PeakDb(mono), -8.0);
    EXPECT_GT(LoudestRmsDb(mono, sound.rate), -30.0);
}

TEST_P(EffectFile, IsHeardOnSmallSpeakersAndEndsWhereItFallsSilent) {
    const EffectCase& c = GetParam();
    const DecodedSound sound = LoadEffect(c.file);
    const std::vector<float> mono = sound.Mono();
    EXPECT_GE(BandShare(mono, sound.rate, 300.0, 5000.0), c.minMidShare);
    // Effects restart often: no long stretch of near-silence that keeps a buffer busy unheard.
    EXPECT_LE(QuietEnd(mono, sound.rate, 40.0), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectFile, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(EffectLevels, SitWithinAFewDecibelsOfEachOther) {
    std::vector<double> levels;
    for (const EffectCase& c : kEffects) {
        const DecodedSound sound = LoadEffect(c.file);
        levels.push_back(LoudestRmsDb(sound.Mono(), sound.rate));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], median, 6.0) << kEffects[i].file;
}

TEST(FootstepSounds, StartOnTheirTransientAndDifferWithinEachSet) {
    const char* const sets[2][4] = {{"wood03.ogg", "wood04.ogg", "wood15.ogg", "wood16.ogg"},
                                    {"concrete1.ogg", "concrete2.ogg", "concrete3.ogg", "concrete4.ogg"}};
    for (const auto& set : sets) {
        std::vector<std::vector<float>> steps;
        for (const char* file : set) {
            const DecodedSound sound = LoadEffect(file);
            steps.push_back(sound.Mono());
            EXPECT_LT(PeakIndex(steps.back()), sound.rate / 100) << file << ": peak after 10 ms";
            EXPECT_GT(EnergyShareBefore(steps.back(), sound.rate / 40), 0.75) << file;
        }
        for (size_t a = 0; a < steps.size(); ++a)
            for (size_t b = a + 1; b < steps.size(); ++b)
                EXPECT_LT(std::fabs(Correlation(steps[a], steps[b])), 0.9) << set[a] << " and " << set[b];
    }
}

TEST(ExplosionSounds, TheLargeBlastIsDeeperAndLonger) {
    const DecodedSound large = LoadEffect("explode1.ogg"), small = LoadEffect("explode2.ogg");
    EXPECT_GT(large.Seconds(), small.Seconds() + 0.2);
    const std::vector<float> largeMono = large.Mono(), smallMono = small.Mono();
    EXPECT_GT(LowShare(largeMono, large.rate), LowShare(smallMono, small.rate));
    // Both strike at once: the loudest moment lies in the first tenth of a second.
    EXPECT_LT(PeakIndex(largeMono), large.rate / 10);
    EXPECT_LT(PeakIndex(smallMono), small.rate / 10);
}

TEST(RocketSound, HoldsASteadyLevelSoRestartsRunOn) {
    const DecodedSound sound = LoadEffect("rocket.ogg");
    const std::vector<float> mono = sound.Mono();
    // The flight replays it whenever it ends: both ends fade to nothing, so a restart cannot
    // click, and the level between them stays even, so the replays sound like one whoosh.
    EXPECT_LT(std::fabs(mono.front()), 0.01f);
    EXPECT_LT(std::fabs(mono.back()), 0.01f);
    const size_t window = sound.rate / 20, margin = sound.rate / 100;
    const double body = RangeRmsDb(mono, margin, mono.size() - margin);
    for (size_t begin = margin; begin + window + margin <= mono.size(); begin += window)
        EXPECT_NEAR(RangeRmsDb(mono, begin, begin + window), body, 3.0) << "window at " << begin;
}
} // namespace
