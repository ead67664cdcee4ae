// The decibel tables and how volume, pan and the master volumes reach a sample's buffers.
#include <gtest/gtest.h>

#include "platform/sound_buffer.h"
#include "tests/support/audio_test_sounds.h"
#include "tests/support/temp_folder.h"

namespace {
// Follows a level from 0 to 100 until it becomes the hundredths of a decibel held by a sound
// buffer. One test reads the tables directly; the others load a generated tone and read its
// buffers back. The master volumes are static and outlive a test, so SetUp and TearDown both
// return them to 100.
class AudioVolume : public ::testing::Test {
protected:
    void SetUp() override {
        KAudio::SetMasterVolumes(100, 100);
        path = folder.Write("tone.wav", WaveFile(PcmBytes(Sine(4410, 1, 44100, 440, 8000)), 1, 44100));
    }
    void TearDown() override { KAudio::SetMasterVolumes(100, 100); }

    int32_t BufferVolume(const KAudio& audio, int copy = 0) { return audio.GetBuffer(copy)->GetVolume(); }

    TempFolder folder;
    std::string path;
};
} // namespace

TEST_F(AudioVolume, TablesHoldHundredthsOfADecibel) {
    KAudio audio;
    // The fall is logarithmic: 100 to 10 costs 2761 and 10 to 1 another 2762. Level 0 has no
    // logarithm and holds the floor, -10000.
    const std::pair<int, int32_t> volume[] = {{100, 0},    {99, -12},  {92, -100}, {50, -831},
                                              {10, -2761}, {1, -5523}, {0, -10000}};
    for (const auto& [level, value] : volume)
        EXPECT_EQ(KAudio::VolumeTableEntry(level), value) << "volume " << level;
    // Entry 100 is the centre, and the sides mirror each other with the sign turned: 50 holds
    // -1505, 150 holds 1505.
    const std::pair<int, int32_t> pan[] = {{100, 0},    {99, -21},   {50, -1505},  {10, -5000},
                                           {2, -8496},  {1, -10000}, {0, -10000},  {101, 21},
                                           {150, 1505}, {190, 5000}, {199, 10000}, {200, 10000}};
    for (const auto& [index, value] : pan)
        EXPECT_EQ(KAudio::PanTableEntry(index), value) << "pan entry " << index;
}

// The entry used is volume x master / 100, with 100 itself lowered to 99: volume 100 under master
// 50 gives -831, under master 100 it gives -12. GetVolume reports the clamped volume without the
// master.
TEST_F(AudioVolume, VolumeIsClampedAndFullVolumeIsOneStepDown) {
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 2));
    struct Case {
        int32_t sampleMaster, volume, stored, buffer;
    };
    const Case cases[] = {
        {100, 150, 100, -12},  {100, 100, 100, -12}, {50, 100, 100, -831},
        {0, 100, 100, -10000}, {100, -5, 0, -10000}, {100, 80, 80, -267},
    };
    for (const Case& c : cases) {
        KAudio::SetMasterVolumes(-1, c.sampleMaster);
        audio.SetVolume(c.volume);
        EXPECT_EQ(audio.GetVolume(), c.stored) << c.sampleMaster << " " << c.volume;
        EXPECT_EQ(BufferVolume(audio, 0), c.buffer) << c.sampleMaster << " " << c.volume;
        EXPECT_EQ(BufferVolume(audio, 1), c.buffer) << "every copy";
    }
}

TEST_F(AudioVolume, PanIsClampedToTheTable) {
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 1));
    EXPECT_EQ(audio.GetBuffer(0)->GetPan(), 0) << "a load centres the pan";
    // A pan is looked up at entry pan + 100: -50 reads entry 50, and 400 stops at entry 200.
    const std::pair<int32_t, int32_t> cases[] = {
        {-150, -10000}, {0, 0}, {99, 10000}, {-50, -1505}, {400, 10000}};
    for (const auto& [pan, value] : cases) {
        audio.SetPan(pan);
        EXPECT_EQ(audio.GetBuffer(0)->GetPan(), value) << pan;
    }
}

TEST_F(AudioVolume, NegativeMastersLeaveTheirMasterAlone) {
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 100, false, 1));
    audio.PlaySample();
    KAudio::SetMasterVolumes(-1, 0);
    EXPECT_EQ(KAudio::GetMusicMaster(), 100);
    EXPECT_EQ(KAudio::GetSampleMaster(), 0);
    EXPECT_EQ(BufferVolume(audio), -12) << "a sound already playing keeps its volume";
    audio.PlaySample();
    EXPECT_EQ(BufferVolume(audio), -10000) << "the next play takes the new master";

    KAudio::SetMasterVolumes(30, -7);
    EXPECT_EQ(KAudio::GetMusicMaster(), 30);
    EXPECT_EQ(KAudio::GetSampleMaster(), 0);
    // No limit is applied to a master; the level is limited when it is used.
    KAudio::SetMasterVolumes(-1, 250);
    audio.SetVolume(100);
    EXPECT_EQ(BufferVolume(audio), -12);
    // In 32 bits, 100 x 2147483647 would come out as -100 instead of a level above the limit.
    KAudio::SetMasterVolumes(-1, 2147483647);
    audio.SetVolume(100);
    EXPECT_EQ(BufferVolume(audio), -12);
}
