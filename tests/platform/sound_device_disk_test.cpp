// The whole path once through SDL's disk audio driver: a sample and a music stream played by the
// sound object, and the file the driver wrote read back for the sound at its expected level.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tests/support/audio_test_sounds.h"
#include "tests/support/temp_folder.h"

namespace {
// Sends the output to a file for the life of the object; the device opens with the first KAudio.
class DiskOutput {
public:
    DiskOutput() : file(folder.File("output.raw")) {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        saved = previous ? previous : "dummy";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        KAudio::SetMasterVolumes(100, 100);
    }
    ~DiskOutput() { ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); }

    // Interleaved stereo as written; read once every KAudio is gone and the device is closed.
    std::vector<int16_t> Written() const {
        const std::string bytes = TempFolder::Read(file);
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
        return samples;
    }

    TempFolder folder;
    const std::string file;

private:
    std::string saved;
};

struct Heard {
    int leftPeak = 0, rightPeak = 0;
    size_t loudFrames = 0;
};

Heard Listen(const std::vector<int16_t>& samples, int loud) {
    Heard heard;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        heard.leftPeak = std::max(heard.leftPeak, std::abs(int(samples[i])));
        heard.rightPeak = std::max(heard.rightPeak, std::abs(int(samples[i + 1])));
        heard.loudFrames += std::abs(int(samples[i])) >= loud;
    }
    return heard;
}

void WaitWhilePlaying(const KAudio& audio, int milliseconds) {
    for (int waited = 0; audio.IsPlaying() && waited < milliseconds; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
} // namespace

TEST(SoundDeviceDisk, SampleReachesTheOutputAtItsLevel) {
    DiskOutput output;
    {
        const std::string path =
            output.folder.Write("tone.wav", WaveFile(PcmBytes(Sine(22050, 1, 44100, 441, 10000)), 1, 44100));
        KAudio audio;
        ASSERT_TRUE(KAudio::HasDevice());
        ASSERT_TRUE(audio.LoadSample(path.c_str(), 100, false, 1));
        audio.PlaySample();
        WaitWhilePlaying(audio, 5000);
        EXPECT_FALSE(audio.IsPlaying());
    }
    const Heard heard = Listen(output.Written(), 4000);
    // Full volume is -0.12 dB: 10000 becomes 9863, on both sides of a centred mono sound.
    EXPECT_NEAR(heard.leftPeak, 9863, 15);
    EXPECT_NEAR(heard.rightPeak, 9863, 15);
    // Half a second of a 441 Hz sine spends about 72 % of its frames above 40 % of its peak.
    EXPECT_NEAR(double(heard.loudFrames), 0.74 * 22050, 0.05 * 22050);
}

TEST(SoundDeviceDisk, StreamReachesTheOutputAtItsLevel) {
    DiskOutput output;
    {
        const std::string path =
            output.folder.Write("music.ogg", OggFile(Sine(44100, 2, 44100, 441, 10000), 2, 44100));
        KAudio audio;
        ASSERT_TRUE(audio.LoadStream(path.c_str()));
        audio.SetVolume(50);
        audio.PlayStream(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_TRUE(audio.IsPlaying());
    }
    const Heard heard = Listen(output.Written(), 1500);
    // Volume 50 is -8.31 dB: a gain of 0.384.
    const double expected = 10000 * std::pow(10.0, -831 / 2000.0);
    EXPECT_NEAR(heard.leftPeak, expected, 0.03 * expected);
    EXPECT_NEAR(heard.rightPeak, expected, 0.03 * expected);
    EXPECT_GT(heard.loudFrames, 44100u / 5) << "the refills keep the music going";
}
