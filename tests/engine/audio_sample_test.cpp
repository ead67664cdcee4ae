// Samples: loading WAVE and Ogg Vorbis files (and refusing broken ones), copies in rotation,
// playing state, and an object without a device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/sound_buffer.h"
#include "tests/support/audio_test_sounds.h"
#include "tests/support/temp_folder.h"

namespace {
class AudioSample : public ::testing::Test {
protected:
    void SetUp() override { KAudio::SetMasterVolumes(100, 100); }

    std::string Tone(const char* name, uint32_t frames = 4410) {
        return folder.Write(name, WaveFile(PcmBytes(Sine(frames, 1, 44100, 440, 8000)), 1, 44100));
    }

    bool Playing(const KAudio& audio, int copy) {
        uint32_t status = 0;
        return audio.GetBuffer(copy)->GetStatus(&status) && (status & platform::SOUND_STATUS_PLAYING);
    }

    TempFolder folder;
};

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}
} // namespace

TEST_F(AudioSample, CopiesAreLimitedToOneToNine) {
    const std::string path = Tone("tone.wav");
    const std::pair<int16_t, int16_t> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {9, 9}, {12, 9}};
    for (const auto& [asked, made] : cases) {
        KAudio audio;
        ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, asked));
        EXPECT_EQ(audio.GetCopies(), made) << asked;
        for (int copy = 0; copy < KAudio::MAX_COPIES; ++copy)
            EXPECT_EQ(audio.GetBuffer(copy) != nullptr, copy < made) << asked << " copy " << copy;
    }
}

TEST_F(AudioSample, PlaysTakeTheCopiesInTurn) {
    const std::string path = Tone("tone.wav", 44100);
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 3));
    const int expected[] = {1, 2, 0, 1};
    for (int copy : expected) {
        audio.PlaySample();
        EXPECT_EQ(audio.GetLastCopy(), copy);
        EXPECT_TRUE(Playing(audio, copy));
    }

    // With 2 copies the third quick play restarts copy 1: at most two plays overlap.
    KAudio two;
    ASSERT_TRUE(two.LoadSample(path.c_str(), 80, false, 2));
    two.PlaySample();
    two.PlaySample();
    ASSERT_TRUE(WaitUntil([&two] { return two.GetBuffer(1)->GetCurrentPosition() > 0; }, 2000));
    two.PlaySample();
    EXPECT_EQ(two.GetLastCopy(), 1);
    const uint32_t restarted = two.GetBuffer(1)->GetCurrentPosition();
    const uint32_t earlier = two.GetBuffer(0)->GetCurrentPosition();
    EXPECT_LE(restarted, earlier) << "copy 1 started again after copy 0";
    EXPECT_TRUE(Playing(two, 0));
    EXPECT_TRUE(Playing(two, 1));
}

TEST_F(AudioSample, IsPlayingOnlyWhileACopySounds) {
    // A tenth of a second: the dummy output pulls in real time, so the play ends by itself.
    const std::string path = Tone("short.wav", 4410);
    KAudio audio;
    EXPECT_FALSE(audio.IsPlaying()) << "nothing loaded";
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 2));
    EXPECT_FALSE(audio.IsPlaying()) << "loaded, not played";
    audio.PlaySample();
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(WaitUntil([&audio] { return !audio.IsPlaying(); }, 3000));

    audio.PlaySample();
    audio.Stop();
    EXPECT_FALSE(audio.IsPlaying());

    KAudio looping;
    ASSERT_TRUE(looping.LoadSample(path.c_str(), 80, true, 1));
    looping.PlaySample();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(looping.IsPlaying()) << "a looping sample goes on past its end";
    looping.Stop();
}

TEST_F(AudioSample, WaveDataIsWhatTheBuffersHold) {
    const std::string pcm = PcmBytes({100, -100, 200, -200, 300, -300});
    const std::string path = folder.Write("stereo.wav", WaveFile(pcm, 2, 22050));
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 1));
    const platform::SoundBuffer* buffer = audio.GetBuffer(0);
    EXPECT_EQ(buffer->GetSize(), pcm.size());
    EXPECT_EQ(buffer->GetFormat().channels, 2);
    EXPECT_EQ(buffer->GetFormat().samplesPerSec, 22050u);
}

TEST_F(AudioSample, OversizedDataIsCutToTheBytesPresent) {
    const std::string pcm = PcmBytes({1, 2, 3, 4, 5, 6, 7, 8});
    const std::string body = "WAVE" + Chunk("fmt ", FormatBody(1, 44100, 16)) + Chunk("data", 1000000, pcm);
    const std::string path = folder.Write("long.wav", Chunk("RIFF", body));
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 2));
    EXPECT_EQ(audio.GetBuffer(0)->GetSize(), pcm.size());
    EXPECT_EQ(audio.GetBuffer(1)->GetSize(), pcm.size());
}

TEST_F(AudioSample, BrokenWaveFilesFailToLoad) {
    const std::string pcm = PcmBytes(Sine(64, 1, 44100, 440, 8000));
    const std::string fmt = Chunk("fmt ", FormatBody(1, 44100, 16));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"data before fmt", Chunk("RIFF", "WAVE" + Chunk("data", pcm) + fmt)},
        {"three bytes", "RIF"},
        {"no data chunk", Chunk("RIFF", "WAVE" + fmt)},
        {"empty data", Chunk("RIFF", "WAVE" + fmt + Chunk("data", ""))},
        {"fmt shorter than a format record",
         Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatBody(1, 44100, 16).substr(0, 14)) + Chunk("data", pcm))},
        {"fmt cut by the end of the file", Chunk("RIFF", "WAVE") + "fmt " + std::string("\x10\0\0\0\1\0", 6)},
        {"data tag without its size", Chunk("RIFF", "WAVE" + fmt) + "data\x10"},
        {"no channels", Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatBody(0, 44100, 16)) + Chunk("data", pcm))},
        {"24 bits", Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatBody(1, 44100, 24)) + Chunk("data", pcm))},
        {"rate 0", Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatBody(1, 0, 16)) + Chunk("data", pcm))},
        {"empty file", ""},
    };
    KAudio audio;
    for (const Case& c : cases) {
        const std::string path = folder.Write("broken.wav", c.bytes);
        EXPECT_FALSE(audio.LoadSample(path.c_str(), 80, false, 2)) << c.what;
        EXPECT_EQ(audio.GetBuffer(0), nullptr) << c.what;
        audio.PlaySample();
        EXPECT_FALSE(audio.IsPlaying()) << c.what;
    }
    EXPECT_FALSE(audio.LoadSample(folder.File("missing.wav").c_str(), 80, false, 1));
    // A failed load after a good one leaves nothing of the old sample behind.
    ASSERT_TRUE(audio.LoadSample(Tone("good.wav").c_str(), 80, false, 1));
    EXPECT_FALSE(audio.LoadSample(folder.File("missing.wav").c_str(), 80, false, 1));
    EXPECT_EQ(audio.GetBuffer(0), nullptr);
}

TEST_F(AudioSample, EightBitWaveFilesLoadAndPlay) {
    const std::string pcm(2205, '\x80');
    const std::string path = folder.Write("eight.wav", WaveFile(pcm, 1, 22050, 8));
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(path.c_str(), 80, false, 1));
    ASSERT_NE(audio.GetBuffer(0), nullptr);
    EXPECT_EQ(audio.GetBuffer(0)->GetFormat().bitsPerSample, 8);
    EXPECT_EQ(audio.GetBuffer(0)->GetSize(), pcm.size());
    audio.PlaySample();
    EXPECT_TRUE(audio.IsPlaying());
}

TEST_F(AudioSample, OggSamplesDecodeWhole) {
    const uint32_t frames = 11025;
    const std::string ogg = OggFile(Sine(frames, 2, 44100, 440, 12000), 2, 44100);
    ASSERT_FALSE(ogg.empty());
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(folder.Write("tone.ogg", ogg).c_str(), 80, false, 2));
    EXPECT_EQ(audio.GetBuffer(0)->GetSize(), frames * 4);
    EXPECT_EQ(audio.GetBuffer(1)->GetSize(), frames * 4);
    EXPECT_EQ(audio.GetBuffer(0)->GetFormat().channels, 2);
}

// A chained file goes on while its links keep the first one's channels and rate; a link of
// another format ends the sample, which holds whole frames of its one format.
TEST_F(AudioSample, ChainedOggTakesTheLinksOfTheFirstFormat) {
    const std::string first = OggFile(Sine(4410, 1, 22050, 440, 12000), 1, 22050, 1);
    const std::string same = OggFile(Sine(2205, 1, 22050, 660, 12000), 1, 22050, 2);
    const std::string other = OggFile(Sine(2205, 2, 44100, 660, 12000), 2, 44100, 3);
    KAudio audio;
    ASSERT_TRUE(audio.LoadSample(folder.Write("same.ogg", first + same).c_str(), 80, false, 1));
    EXPECT_EQ(audio.GetBuffer(0)->GetSize(), (4410 + 2205) * 2u);
    ASSERT_TRUE(audio.LoadSample(folder.Write("other.ogg", first + other + same).c_str(), 80, false, 1));
    EXPECT_EQ(audio.GetBuffer(0)->GetSize(), 4410 * 2u);
    EXPECT_EQ(audio.GetBuffer(0)->GetFormat().channels, 1);
}

TEST_F(AudioSample, OggAnywhereInThePathChoosesTheOggReader) {
    const std::string ogg = OggFile(Sine(4410, 1, 22050, 440, 12000), 1, 22050);
    const std::string wave = WaveFile(PcmBytes(Sine(64, 1, 44100, 440, 8000)), 1, 44100);
    KAudio audio;
    EXPECT_TRUE(audio.LoadSample(folder.Write("tone.ogg.wav", ogg).c_str(), 80, false, 1));
    EXPECT_FALSE(audio.LoadSample(folder.Write("wave.ogg.wav", wave).c_str(), 80, false, 1))
        << "a WAVE file under such a name goes to the Ogg reader and fails";
    EXPECT_TRUE(audio.LoadSample(folder.Write("tone.OGG", wave).c_str(), 80, false, 1)) << "the case counts";
    EXPECT_FALSE(audio.LoadSample(folder.Write("text.ogg", "not a sound at all").c_str(), 80, false, 1));
    EXPECT_FALSE(audio.LoadSample(folder.Write("cut.ogg", ogg.substr(0, 40)).c_str(), 80, false, 1));
}

// The count pass promised more than the decode pass finds (the file changed between the two).
TEST_F(AudioSample, OggDecodeShorterThanItsCountKeepsOnlyWhatItDecoded) {
    const std::string path = folder.Write("tone.ogg", OggFile(Sine(4410, 1, 44100, 440, 12000), 1, 44100));
    OggVorbis_File decoder;
    ASSERT_EQ(ov_fopen(path.c_str(), &decoder), 0);
    ProbeAudio audio;
    ASSERT_TRUE(audio.DecodeOggSample(&decoder, 4 * 4410));
    ov_clear(&decoder);
    EXPECT_EQ(audio.PcmSize(), 2u * 4410);
    EXPECT_EQ(audio.File().size, 2u * 4410);
    EXPECT_EQ(audio.File().bytes.size(), 2u * 4410);
}

namespace {
// Objects made while the audio driver is one that does not exist find no device; Restore names the
// test's own driver again. Each test runs in its own process under ctest.
class AudioNoDevice : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        saved = previous ? previous : "dummy";
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        tone = folder.Write("tone.wav", WaveFile(PcmBytes(Sine(22050, 1, 44100, 440, 8000)), 1, 44100));
    }
    void TearDown() override { Restore(); }
    void Restore() { ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); }

    TempFolder folder;
    std::string tone;
    std::string saved;
};
} // namespace

// Objects made while no output opens fail quietly, the next one tries again, and the failed ones do
// not close the device that a later one opened.
TEST_F(AudioNoDevice, LoadsFailPlaysDoNothingAndALaterObjectOpensTheDevice) {
    auto silent = std::make_unique<KAudio>();
    {
        KAudio audio;
        EXPECT_FALSE(KAudio::HasDevice());
        EXPECT_FALSE(audio.LoadSample(tone.c_str(), 80, false, 2));
        audio.PlaySample();
        audio.SetVolume(50);
        audio.SetPan(20);
        audio.Stop();
        EXPECT_FALSE(audio.IsPlaying());
        EXPECT_FALSE(audio.LoadStream(folder.File("missing.ogg").c_str()));
        audio.PlayStream(true);
        audio.StopStream();
        EXPECT_FALSE(audio.IsPlaying());
    }
    Restore();
    KAudio again;
    EXPECT_TRUE(KAudio::HasDevice());
    ASSERT_TRUE(again.LoadSample(tone.c_str(), 80, false, 1));
    silent.reset();
    EXPECT_TRUE(KAudio::HasDevice());
    again.PlaySample();
    EXPECT_TRUE(again.IsPlaying());
}

// An object made while no output opened may still load once a later object has opened the device:
// its buffers must keep the device alive after the object that opened it is gone (it used to free
// the mixer under them, and the buffers' release wrote into freed memory).
TEST_F(AudioNoDevice, BuffersOfAnObjectMadeWithoutADeviceKeepTheLaterDeviceAlive) {
    KAudio late;
    ASSERT_FALSE(KAudio::HasDevice());
    Restore();
    auto opener = std::make_unique<KAudio>();
    ASSERT_TRUE(KAudio::HasDevice());
    ASSERT_TRUE(late.LoadSample(tone.c_str(), 80, false, 2));
    opener.reset();
    EXPECT_TRUE(KAudio::HasDevice());
    late.PlaySample();
    EXPECT_TRUE(late.IsPlaying());
}
