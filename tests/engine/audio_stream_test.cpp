// Music streams: the ring refilled half by half, looping by a wrap to the start, the end of a track
// without looping, the streaming thread's life, and the music master reaching a playing stream.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/sound_buffer.h"
#include "tests/support/audio_test_sounds.h"
#include "tests/support/temp_folder.h"

namespace {
using Clock = std::chrono::steady_clock;

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class AudioStream : public ::testing::Test {
protected:
    void SetUp() override { KAudio::SetMasterVolumes(100, 100); }
    void TearDown() override { KAudio::SetMasterVolumes(100, 100); }

    // A stereo 44100 Hz track of the given frames, loud enough that no run of silence hides in it.
    std::string Track(const char* name, uint32_t frames) {
        return folder.Write(name, OggFile(Sine(frames, 2, 44100, 441, 12000), 2, 44100));
    }

    TempFolder folder;
};
} // namespace

TEST_F(AudioStream, LoadingLeavesASilentRingAndNoThread) {
    ProbeAudio audio;
    const int before = ThreadCount();
    ASSERT_TRUE(audio.LoadStream(Track("music.ogg", 44100).c_str()));
    const platform::SoundBuffer* ring = audio.GetBuffer(0);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetSize(), KAudio::STREAM_BUFFER_BYTES);
    EXPECT_EQ(audio.GetBuffer(1), nullptr);
    const std::vector<unsigned char> contents = audio.Contents(0, KAudio::STREAM_BUFFER_BYTES);
    EXPECT_TRUE(AllZero(contents.data(), contents.size()));
    EXPECT_EQ(audio.DecoderFrame(), 0);
    EXPECT_FALSE(audio.ThreadExists());
    EXPECT_TRUE(ThreadCountSettlesAt(before)) << ThreadCount();
    EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(AudioStream, FailedLoadsReturnFalse) {
    // Without a screen the message box is written to the error output, where the test reads it.
    const char* message = "error could not detect ogg file";
    KAudio audio;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.LoadStream(folder.File("missing.ogg").c_str()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find(message), std::string::npos)
        << "a missing file says nothing";
    for (const char* name : {"notes.ogg", "empty.ogg"}) {
        const std::string path = folder.Write(name, name[0] == 'n' ? "these are not sounds" : "");
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(audio.LoadStream(path.c_str())) << name;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(message), std::string::npos) << name;
    }
    EXPECT_EQ(audio.GetBuffer(0), nullptr);
    audio.PlayStream(true);
    EXPECT_FALSE(audio.IsPlaying());
}

// Driven by hand, without the thread, so every byte of the ring can be checked.
TEST_F(AudioStream, LoopingTrackWrapsWithTheRestOfItsHalfSilent) {
    // 4410 stereo frames are 17640 bytes: one full half and 1256 bytes of the next.
    const uint32_t trackBytes = 4410 * 4;
    const uint32_t tail = trackBytes - KAudio::STREAM_HALF_BYTES;
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(Track("loop.ogg", 4410).c_str()));
    audio.SetLoop(true);
    audio.ClearStopRequest();

    audio.FillStreamHalf(0);
    const std::vector<unsigned char> first = audio.Contents(0, KAudio::STREAM_HALF_BYTES);
    EXPECT_GT(Peak(first.data() + first.size() - 1024, 1024), 6000) << "a full half of music";

    audio.FillStreamHalf(1);
    const std::vector<unsigned char> second =
        audio.Contents(KAudio::STREAM_HALF_BYTES, KAudio::STREAM_HALF_BYTES);
    EXPECT_GT(Peak(second.data() + tail - 256, 256), 6000) << "the track's end";
    EXPECT_TRUE(AllZero(second.data() + tail, KAudio::STREAM_HALF_BYTES - tail)) << "silence after the wrap";
    EXPECT_FALSE(audio.Finished());
    EXPECT_EQ(audio.DecoderFrame(), 0) << "the decoder is back at the start";

    audio.FillStreamHalf(0);
    EXPECT_EQ(audio.Contents(0, KAudio::STREAM_HALF_BYTES), first) << "the track again from its beginning";
}

// A chained track whose next link is of another format ends where that link begins: nothing of it
// reaches the ring, which was made for the first link's format.
TEST_F(AudioStream, ChainedTrackEndsAtALinkOfAnotherFormat) {
    const uint32_t tail = 4410 * 4 - KAudio::STREAM_HALF_BYTES;
    const std::string chained = OggFile(Sine(4410, 2, 44100, 441, 12000), 2, 44100, 1) +
                                OggFile(Sine(8820, 1, 22050, 441, 12000), 1, 22050, 2);
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(folder.Write("chained.ogg", chained).c_str()));
    audio.SetLoop(true);
    audio.ClearStopRequest();
    audio.FillStreamHalf(0);
    audio.FillStreamHalf(1);
    const std::vector<unsigned char> second =
        audio.Contents(KAudio::STREAM_HALF_BYTES, KAudio::STREAM_HALF_BYTES);
    EXPECT_GT(Peak(second.data() + tail - 256, 256), 6000) << "the first link's end";
    EXPECT_TRUE(AllZero(second.data() + tail, KAudio::STREAM_HALF_BYTES - tail)) << "none of the second link";
    EXPECT_EQ(audio.DecoderFrame(), 0) << "looping: back at the start";
}

TEST_F(AudioStream, TrackWithoutLoopingStopsAndTheThreadGoesOn) {
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(Track("once.ogg", 13230).c_str())); // 0.3 s
    const int before = ThreadCount();
    audio.PlayStream(false);
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(ThreadCountSettlesAt(before + 1)) << ThreadCount();
    ASSERT_TRUE(WaitUntil([&audio] { return !audio.IsPlaying(); }, 5000));
    EXPECT_TRUE(audio.Finished());
    EXPECT_EQ(audio.DecoderFrame(), 0);
    uint32_t status = 1;
    audio.GetBuffer(0)->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    const std::vector<unsigned char> ring = audio.Contents(0, KAudio::STREAM_BUFFER_BYTES);
    EXPECT_TRUE(AllZero(ring.data(), ring.size()));

    // Still there: the thread carries on and still applies the music master.
    EXPECT_TRUE(audio.ThreadExists());
    EXPECT_TRUE(ThreadCountSettlesAt(before + 1)) << ThreadCount();
    KAudio::SetMasterVolumes(0, -1);
    EXPECT_TRUE(WaitUntil([&audio] { return audio.GetBuffer(0)->GetVolume() == -10000; }, 2000));
}

TEST_F(AudioStream, PlayingTwiceEndsTheFirstThreadAndStartsAgainFromTheBeginning) {
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(Track("music.ogg", 88200).c_str()));
    const int before = ThreadCount();
    audio.PlayStream(true);
    ASSERT_TRUE(WaitUntil([&audio] { return audio.DecoderFrame() >= 3 * 4096; }, 3000));
    audio.PlayStream(true);
    EXPECT_TRUE(ThreadCountSettlesAt(before + 1))
        << ThreadCount() << " threads: one streaming thread, not two";
    EXPECT_LE(audio.DecoderFrame(), 2 * 4096) << "the decoder started over";
    EXPECT_LT(audio.GetBuffer(0)->GetCurrentPosition(), KAudio::STREAM_HALF_BYTES);
    EXPECT_TRUE(audio.IsPlaying());
}

TEST_F(AudioStream, StopSilencesAndRewindsAndPlayStartsOver) {
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(Track("music.ogg", 88200).c_str()));
    audio.PlayStream(true);
    ASSERT_TRUE(WaitUntil([&audio] { return audio.DecoderFrame() >= 2 * 4096; }, 3000));
    audio.StopStream();
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_EQ(audio.DecoderFrame(), 0);
    EXPECT_TRUE(audio.ThreadExists());
    // Stopped, the ring gets no notifications, so nothing refills it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::vector<unsigned char> ring = audio.Contents(0, KAudio::STREAM_BUFFER_BYTES);
    EXPECT_TRUE(AllZero(ring.data(), ring.size()));
    EXPECT_EQ(audio.DecoderFrame(), 0);

    audio.PlayStream(true);
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(WaitUntil([&audio] { return audio.DecoderFrame() > 0; }, 2000));
}

TEST_F(AudioStream, MusicMasterReachesAPlayingStream) {
    ProbeAudio audio;
    ASSERT_TRUE(audio.LoadStream(Track("music.ogg", 88200).c_str()));
    audio.PlayStream(true);
    EXPECT_EQ(audio.GetBuffer(0)->GetVolume(), -267) << "volume 80 at master 100";
    KAudio::SetMasterVolumes(0, -1);
    const Clock::time_point start = Clock::now();
    // One turn of the thread's loop is two waits of 50 ms; a generous bound keeps a loaded machine calm.
    ASSERT_TRUE(WaitUntil([&audio] { return audio.GetBuffer(0)->GetVolume() == -10000; }, 1000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    RecordProperty("music_master_ms", static_cast<int>(took));
    KAudio::SetMasterVolumes(100, -1);
    EXPECT_TRUE(WaitUntil([&audio] { return audio.GetBuffer(0)->GetVolume() == -267; }, 1000));
    KAudio::SetMasterVolumes(-1, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(audio.GetBuffer(0)->GetVolume(), -267) << "the sample master is not the stream's";
}

TEST_F(AudioStream, DestroyingAPlayingStreamEndsItsThread) {
    const std::string path = Track("music.ogg", 88200);
    auto audio = std::make_unique<ProbeAudio>();
    KAudio keepDevice; // keeps the sound device, so the thread count below is the stream's alone
    ASSERT_TRUE(audio->LoadStream(path.c_str()));
    const int before = ThreadCount();
    audio->PlayStream(true);
    ASSERT_TRUE(WaitUntil([&audio] { return audio->DecoderFrame() >= 2 * 4096; }, 3000));
    audio.reset();
    EXPECT_TRUE(ThreadCountSettlesAt(before)) << ThreadCount();

    // Reloading a playing stream as a sample ends the thread too.
    KAudio other;
    ASSERT_TRUE(other.LoadStream(path.c_str()));
    other.PlayStream(true);
    EXPECT_TRUE(ThreadCountSettlesAt(before + 1)) << ThreadCount();
    ASSERT_TRUE(other.LoadSample(
        folder.Write("tone.wav", WaveFile(PcmBytes(Sine(441, 1, 44100, 440, 8000)), 1, 44100)).c_str(), 80,
        false, 1));
    EXPECT_TRUE(ThreadCountSettlesAt(before)) << ThreadCount();
}
