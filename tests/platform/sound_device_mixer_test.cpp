// The software mixer judged by its output: known buffers rendered and the samples checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/mixer.h"
#include "platform/thread_event.h"

using namespace platform;

namespace {
// Runs the software mixer without a sound device: a test fills buffers through lock and unlock,
// starts them, and renders a chosen number of frames into memory. Time advances only through those
// render calls, so cursor positions, status flags and notifications can be predicted to the frame.
// The output is interleaved 16-bit stereo whatever the source has, with frame i's left sample at 2
// * i and its right one at 2 * i + 1. The last test covers the thread event that the notifications
// signal.
constexpr uint32_t kRate = 44100;
constexpr uint32_t kControls = SOUND_BUFFER_CTRL_VOLUME | SOUND_BUFFER_CTRL_PAN | SOUND_BUFFER_CTRL_FREQUENCY;

// Makes a buffer exactly as large as the samples, two bytes each over all channels, and copies
// them in under a lock. If the mixer refuses the description the copy is skipped and the caller
// gets null. Stereo samples are given interleaved, so four of them make two frames.
std::unique_ptr<SoundBuffer> MakeBuffer(Mixer& mixer, const std::vector<int16_t>& samples, int channels,
                                        uint32_t rate = kRate, uint32_t flags = kControls) {
    SoundBufferDesc desc;
    desc.flags = flags;
    desc.bytes = static_cast<uint32_t>(samples.size() * 2);
    desc.format = Pcm16Format(static_cast<uint16_t>(channels), rate);
    std::unique_ptr<SoundBuffer> buffer = mixer.CreateBuffer(desc);
    if (buffer) {
        unsigned char* bytes = buffer->LockAll();
        std::memcpy(bytes, samples.data(), desc.bytes);
        buffer->Unlock();
    }
    return buffer;
}

std::vector<int16_t> Render(Mixer& mixer, uint32_t frames) {
    // Starting from 12345 rather than 0 keeps samples that the mixer did not write from passing
    // for silence.
    std::vector<int16_t> out(size_t(frames) * 2, 12345);
    mixer.Render(out.data(), frames);
    return out;
}
} // namespace

TEST(SoundMixer, SilentWithoutPlayingBuffers) {
    Mixer mixer(kRate);
    // The buffer is full of 1000s but never started, so the zeros show that existing is not enough
    // to be heard.
    std::unique_ptr<SoundBuffer> idle = MakeBuffer(mixer, std::vector<int16_t>(64, 1000), 1);
    for (int16_t s : Render(mixer, 32))
        EXPECT_EQ(s, 0);
}

TEST(SoundMixer, MonoBufferAtFullVolumeReachesBothSidesUnchanged) {
    Mixer mixer(kRate);
    // Both ends of the 16-bit range are included, where a gain slightly off 1 would show most.
    const std::vector<int16_t> samples = {0, 100, -200, 3000, -32768, 32767};
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, samples, 1);
    buffer->Play(false);
    // Eight frames are asked of a six-frame buffer; out[12] is the left side of frame 6, the first
    // one past the end.
    const std::vector<int16_t> out = Render(mixer, 8);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(out[2 * i], samples[i]) << i;
        EXPECT_EQ(out[2 * i + 1], samples[i]) << i;
    }
    // Played once: past its end the buffer is silent and no longer playing.
    EXPECT_EQ(out[12], 0);
    // Starting from 99 proves that GetStatus itself wrote the 0.
    uint32_t status = 99;
    ASSERT_TRUE(buffer->GetStatus(&status));
    EXPECT_EQ(status, 0u);
}

TEST(SoundMixer, VolumeAndPanScaleEachSide) {
    struct Case {
        // Both are in hundredths of a decibel, and the gain is 10 to the power of value / 2000:
        // -600 gives 0.501. Pan lowers only the side the sound moves away from, so in the last row
        // the left side keeps 0.501 and the right gets 0.501 * 0.501 = 0.251.
        int32_t volume, pan;
        double left, right;
    };
    const Case cases[] = {
        {0, 0, 1.0, 1.0},           {-600, 0, 0.501, 0.501}, // -6 dB
        {-2000, 0, 0.1, 0.1},                                // -20 dB
        {-10000, 0, 0.0, 0.0},                               // the floor is silence
        {0, -10000, 1.0, 0.0},                               // hard left
        {0, 10000, 0.0, 1.0},                                // hard right
        {0, 2000, 0.1, 1.0},                                 // right of centre: the left side loses 20 dB
        {-600, -600, 0.501, 0.251},                          // both at once multiply
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, {10000, 10000, 10000, 10000}, 2);
        ASSERT_TRUE(buffer->SetVolume(c.volume));
        ASSERT_TRUE(buffer->SetPan(c.pan));
        buffer->Play(true);
        const std::vector<int16_t> out = Render(mixer, 4);
        // The margin covers the rounded gains in the table: -600 really gives about 5011.9, where
        // the table's 0.501 gives 5010.
        EXPECT_NEAR(out[0], 10000 * c.left, 2.0) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[1], 10000 * c.right, 2.0) << c.volume << " " << c.pan;
    }
}

TEST(SoundMixer, OutOfRangeControlsAreRefusedAndChangeNothing) {
    Mixer mixer(kRate);
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, {1, 2}, 1);
    // Volume runs from -10000 to 0, so 1 and -10001 each miss it by one step. After the refusals
    // the getters must still return what the buffer started with.
    EXPECT_FALSE(buffer->SetVolume(1));
    EXPECT_FALSE(buffer->SetVolume(-10001));
    EXPECT_FALSE(buffer->SetPan(10001));
    EXPECT_FALSE(buffer->SetFrequency(50));
    EXPECT_EQ(buffer->GetVolume(), 0);
    EXPECT_EQ(buffer->GetPan(), 0);
    EXPECT_EQ(buffer->GetFrequency(), kRate);
    std::unique_ptr<SoundBuffer> plain = MakeBuffer(mixer, {1, 2}, 1, kRate, 0);
    EXPECT_FALSE(plain->SetVolume(-100)) << "no volume control asked for";
}

TEST(SoundMixer, SumsBuffersAndClipsTheResult) {
    Mixer mixer(kRate);
    std::unique_ptr<SoundBuffer> a = MakeBuffer(mixer, {30000, -30000, 1000}, 1);
    std::unique_ptr<SoundBuffer> b = MakeBuffer(mixer, {30000, -30000, 2000}, 1);
    a->Play(false);
    b->Play(false);
    const std::vector<int16_t> out = Render(mixer, 3);
    // 30000 + 30000 is held at the limit; wrapping round in 16 bits would give -5536. The third
    // frame stays within range and must be the plain sum.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[4], 3000);
}

TEST(SoundMixer, ConvertsTheBufferRateByInterpolating) {
    Mixer mixer(kRate);
    // At half the output rate every input frame lasts two output frames, the second halfway.
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, {0, 1000, 3000, 3000}, 1, kRate / 2);
    buffer->Play(false);
    const std::vector<int16_t> out = Render(mixer, 6);
    // The six output frames read input positions 0, 0.5, 1, 1.5, 2 and 2.5. Position 1.5 lies
    // between 1000 and 3000 and gives 2000. Stopping at 2.5 keeps the end of the buffer out of the
    // result.
    const int16_t expected[] = {0, 500, 1000, 2000, 3000, 3000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[2 * i], expected[i]) << i;

    // The frequency control plays the same buffer twice as fast.
    ASSERT_TRUE(buffer->SetFrequency(kRate));
    // The slow run left the cursor further on. From the start again, output frames 1 and 2 fall
    // exactly on input frames 1 and 2.
    buffer->SetCurrentPosition(0);
    buffer->Play(false);
    const std::vector<int16_t> fast = Render(mixer, 4);
    EXPECT_EQ(fast[2], 1000);
    EXPECT_EQ(fast[4], 3000);
}

TEST(SoundMixer, LoopingWrapsAndPlayPositionCounts) {
    Mixer mixer(kRate);
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, {1, 2, 3}, 1);
    ASSERT_TRUE(buffer->SetCurrentPosition(2)); // the second frame, in bytes
    buffer->Play(true);
    uint32_t status = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, SOUND_STATUS_PLAYING | SOUND_STATUS_LOOPING);
    const std::vector<int16_t> out = Render(mixer, 7);
    // Playing starts at frame 1 of three and wraps twice. Seven frames later the cursor is at
    // frame (1 + 7) mod 3 = 2, which is byte 4.
    const int16_t expected[] = {2, 3, 1, 2, 3, 1, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(out[2 * i], expected[i]) << i;
    EXPECT_EQ(buffer->GetCurrentPosition(), 4u);
    buffer->Stop();
    EXPECT_EQ(Render(mixer, 1)[0], 0);
    EXPECT_EQ(buffer->GetCurrentPosition(), 4u) << "a stop keeps the position";
}

TEST(SoundMixer, LocksOnlyInsideTheBufferAndOneAtATime) {
    Mixer mixer(kRate);
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, std::vector<int16_t>(8, 0), 1);
    // The buffer has 16 bytes. Offset 16 is already past the last one, 8 + 9 = 17 runs over the
    // end instead of wrapping, and an empty range is refused; 8 + 8 just fits.
    EXPECT_EQ(buffer->Lock(16, 1), nullptr);
    EXPECT_EQ(buffer->Lock(8, 9), nullptr);
    EXPECT_EQ(buffer->Lock(0, 0), nullptr);
    unsigned char* bytes = buffer->Lock(8, 8);
    ASSERT_NE(bytes, nullptr);
    // Bytes 0 to 3 do not overlap the locked 8 to 15, yet the call fails: the limit is one lock
    // for the whole buffer, not for each range.
    EXPECT_EQ(buffer->Lock(0, 4), nullptr);
    bytes[0] = 0x10; // frame 4 becomes 16
    // What is locked is not heard until it is unlocked.
    buffer->SetCurrentPosition(8);
    buffer->Play(false);
    EXPECT_EQ(Render(mixer, 1)[0], 0);
    EXPECT_TRUE(buffer->Unlock());
    // The first unlock ended the only lock, so a second one has nothing to release and reports
    // false.
    EXPECT_FALSE(buffer->Unlock());
    // Rendering during the lock may have moved the cursor beyond frame 4, so it is set back before
    // listening again.
    buffer->SetCurrentPosition(8);
    buffer->Play(false);
    EXPECT_EQ(Render(mixer, 1)[0], 16);
}

TEST(SoundMixer, EightBitSamplesAreUnsignedAroundTheMiddle) {
    struct Case {
        int channels;
        std::vector<unsigned char> bytes;
        std::vector<int16_t> expected; // interleaved left, right
    };
    // An 8-bit value v becomes (v - 128) * 256: 255 gives 32512, 192 gives 16384 and 0 gives
    // -32768. The mono row lists each result twice, once for each side.
    const Case cases[] = {
        {1, {128, 255, 0, 192}, {0, 0, 32512, 32512, -32768, -32768, 16384, 16384}},
        {2, {0, 255, 128, 64}, {-32768, 32512, 0, -16384}},
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        SoundBufferDesc desc;
        desc.flags = kControls;
        desc.bytes = static_cast<uint32_t>(c.bytes.size());
        desc.format = Pcm16Format(static_cast<uint16_t>(c.channels), kRate);
        // Pcm16Format filled these in for two-byte samples. With 8 bits a frame is one byte per
        // channel, and a block align left at the old size would not match.
        desc.format.bitsPerSample = 8;
        desc.format.blockAlign = static_cast<uint16_t>(c.channels);
        desc.format.avgBytesPerSec = kRate * c.channels;
        std::unique_ptr<SoundBuffer> buffer = mixer.CreateBuffer(desc);
        ASSERT_NE(buffer, nullptr) << c.channels;
        // A new 8-bit buffer holds silence, which is 128, not 0.
        const unsigned char* fresh = buffer->LockAll();
        EXPECT_EQ(fresh[0], 128);
        buffer->Unlock();
        unsigned char* bytes = buffer->LockAll();
        std::memcpy(bytes, c.bytes.data(), c.bytes.size());
        buffer->Unlock();
        buffer->Play(false);
        const std::vector<int16_t> out = Render(mixer, static_cast<uint32_t>(c.expected.size() / 2));
        EXPECT_EQ(out, c.expected) << c.channels << " channels";
    }
}

TEST(SoundMixer, RefusesFormatsItCannotPlay) {
    struct Case {
        const char* what;
        WaveFormat format;
        uint32_t bytes;
    };
    WaveFormat twentyFourBit = Pcm16Format(1, kRate);
    twentyFourBit.bitsPerSample = 24;
    // Three bytes match one 24-bit channel, so the refusal does not come from a wrong frame size.
    twentyFourBit.blockAlign = 3;
    WaveFormat noChannels = Pcm16Format(1, kRate);
    noChannels.channels = 0;
    WaveFormat sixChannels = Pcm16Format(6, kRate);
    WaveFormat zeroRate = Pcm16Format(2, 0);
    WaveFormat notPcm = Pcm16Format(2, kRate);
    notPcm.formatTag = 3;
    WaveFormat badAlign = Pcm16Format(2, kRate);
    // Two channels of 16 bits need 4 bytes a frame.
    badAlign.blockAlign = 2;
    // In the last row the format is fine and the size is the reason: 3 bytes cannot hold one
    // 4-byte stereo frame.
    const Case cases[] = {
        {"24 bits", twentyFourBit, 64},
        {"0 channels", noChannels, 64},
        {"6 channels", sixChannels, 64},
        {"rate 0", zeroRate, 64},
        {"float", notPcm, 64},
        {"block align", badAlign, 64},
        {"no whole frame", Pcm16Format(2, kRate), 3},
    };
    Mixer mixer(kRate);
    for (const Case& c : cases) {
        SoundBufferDesc desc;
        desc.bytes = c.bytes;
        desc.format = c.format;
        EXPECT_EQ(mixer.CreateBuffer(desc), nullptr) << c.what;
    }
}

TEST(SoundMixer, NotificationsSignalWhenTheCursorReachesTheirOffsets) {
    Mixer mixer(kRate);
    std::unique_ptr<SoundBuffer> plain = MakeBuffer(mixer, std::vector<int16_t>(16, 0), 1);
    EXPECT_EQ(plain->QueryNotify(), nullptr) << "only buffers made for notification have one";

    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(mixer, std::vector<int16_t>(16, 0), 1, kRate,
                                                     kControls | SOUND_BUFFER_CTRL_POSITION_NOTIFY);
    std::unique_ptr<SoundNotify> notify = buffer->QueryNotify();
    ASSERT_NE(notify, nullptr);
    // The positions carry plain pointers to these events, so both must stay alive for as long as
    // the buffer can signal them.
    ThreadEvent start, middle;
    EXPECT_FALSE(notify->SetNotificationPositions({{32, &start}})) << "offset past the end";
    // Offsets count bytes: in this 32-byte mono buffer 16 is frame 8, the middle.
    ASSERT_TRUE(notify->SetNotificationPositions({{0, &start}, {16, &middle}}));
    buffer->Play(true);

    Render(mixer, 4); // frames 0-3: the start is reached at once
    EXPECT_TRUE(start.Wait(0));
    EXPECT_FALSE(middle.Wait(0));
    Render(mixer, 5); // frames 4-8: the middle (frame 8)
    // The start's earlier signal was used up by the successful wait above, so a true here would
    // mean it had been signalled again.
    EXPECT_FALSE(start.Wait(0));
    EXPECT_TRUE(middle.Wait(0));
    Render(mixer, 7); // frames 9-15: neither
    EXPECT_FALSE(start.Wait(0));
    EXPECT_FALSE(middle.Wait(0));
    Render(mixer, 1); // wraps to frame 0
    EXPECT_TRUE(start.Wait(0));

    // Once the notification side is released nothing is signalled any more.
    notify.reset();
    // Sixteen frames are one full turn of the loop and pass both offsets.
    Render(mixer, 16);
    EXPECT_FALSE(start.Wait(0));
    EXPECT_FALSE(middle.Wait(0));
}

TEST(ThreadEvent, AutoResetsAndTimesOut) {
    ThreadEvent event;
    EXPECT_FALSE(event.Wait(5));
    event.Set();
    // Signals do not add up: two sets before a wait still release just one.
    event.Set();
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(0)) << "one wait uses the signal up";
    // The thread may set the event before or during the wait; either way the signal is kept until
    // a wait takes it. The 5000 is an upper limit, not a delay.
    std::thread setter([&event] { event.Set(); });
    EXPECT_TRUE(event.Wait(5000));
    setter.join();
}
