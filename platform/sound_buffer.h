// A secondary sound buffer in the shape the engine's sound object was written against: PCM bytes
// with a play cursor, play once or looping, volume and pan in hundredths of a decibel, frequency,
// lock/unlock and position notifications. The mixer (platform/mixer.h) plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Mixer;
class ThreadEvent;
class SoundNotify;

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// The wave format record, field for field as a WAVE file's "fmt " chunk holds it.
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};
constexpr uint32_t WAVE_FORMAT_BYTES = 16;

// The record of 16-bit PCM with the given channels and rate, every derived field filled in.
inline WaveFormat Pcm16Format(uint16_t channels, uint32_t rate) {
    WaveFormat f;
    f.formatTag = WAVE_FORMAT_PCM;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = 16;
    f.blockAlign = static_cast<uint16_t>(channels * 2);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

// The byte that fills a silent buffer: 8-bit PCM is unsigned, centred on 128.
inline unsigned char SilenceByte(const WaveFormat& f) {
    return f.bitsPerSample == 8 ? 0x80 : 0;
}

// Creation flags.
constexpr uint32_t SOUND_BUFFER_LOC_SOFTWARE = 0x8;
constexpr uint32_t SOUND_BUFFER_CTRL_FREQUENCY = 0x20;
constexpr uint32_t SOUND_BUFFER_CTRL_PAN = 0x40;
constexpr uint32_t SOUND_BUFFER_CTRL_VOLUME = 0x80;
constexpr uint32_t SOUND_BUFFER_CTRL_POSITION_NOTIFY = 0x100;
constexpr uint32_t SOUND_BUFFER_GLOBAL_FOCUS = 0x8000;

// Status bits. Every buffer is mixed in software and sounds whatever window is in front, so only
// the first two are ever reported.
constexpr uint32_t SOUND_STATUS_PLAYING = 0x1;
constexpr uint32_t SOUND_STATUS_LOOPING = 0x4;
constexpr uint32_t SOUND_STATUS_LOC_HARDWARE = 0x8;
constexpr uint32_t SOUND_STATUS_LOC_SOFTWARE = 0x10;

constexpr int32_t SOUND_VOLUME_MIN = -10000;
constexpr int32_t SOUND_VOLUME_MAX = 0;
constexpr int32_t SOUND_PAN_LEFT = -10000;
constexpr int32_t SOUND_PAN_RIGHT = 10000;
constexpr uint32_t SOUND_FREQUENCY_ORIGINAL = 0;
constexpr uint32_t SOUND_FREQUENCY_MIN = 100;
constexpr uint32_t SOUND_FREQUENCY_MAX = 200000;

struct SoundBufferDesc {
    uint32_t flags = 0;
    uint32_t bytes = 0;
    WaveFormat format;
};

struct NotifyPosition {
    uint32_t offset = 0;
    ThreadEvent* event = nullptr;
};

class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    bool Play(bool looping);
    bool Stop();
    bool SetCurrentPosition(uint32_t offset);
    uint32_t GetCurrentPosition() const;
    bool GetStatus(uint32_t* status) const;

    bool SetVolume(int32_t hundredthsOfDecibel);
    int32_t GetVolume() const;
    bool SetPan(int32_t hundredthsOfDecibel);
    int32_t GetPan() const;
    // SOUND_FREQUENCY_ORIGINAL returns to the rate of the buffer's format.
    bool SetFrequency(uint32_t samplesPerSec);
    uint32_t GetFrequency() const;

    // A lock hands out a private copy of the range and Unlock writes it back in one step, so the
    // mixer never reads a range while it is half written. One lock at a time; null on failure.
    unsigned char* Lock(uint32_t offset, uint32_t bytes);
    unsigned char* LockAll() { return Lock(0, size); }
    bool Unlock();

    uint32_t GetSize() const { return size; }
    const WaveFormat& GetFormat() const { return format; }

    // Only buffers made with SOUND_BUFFER_CTRL_POSITION_NOTIFY have one; release it before the
    // buffer and before the events it signals.
    std::unique_ptr<SoundNotify> QueryNotify();

private:
    friend class Mixer;
    friend class SoundNotify;
    SoundBuffer(Mixer& owner, const SoundBufferDesc& desc);
    void UpdateGains();
    void MixInto(float* mix, uint32_t frames);
    // Sample i of the data (frame x channels + channel) on the 16-bit scale.
    float SampleAt(uint32_t i) const;
    void SignalCrossed(uint64_t startFrame, uint64_t advanced);

    Mixer& mixer;
    const uint32_t flags;
    const WaveFormat format;
    const uint32_t size;
    const uint32_t frames;

    // Guarded by the mixer's lock.
    std::vector<unsigned char> data;
    uint64_t position = 0; // frames, 32.32 fixed point
    bool playing = false;
    bool looping = false;
    int32_t volume = SOUND_VOLUME_MAX;
    int32_t pan = 0;
    uint32_t frequency;
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    std::vector<NotifyPosition> notifications;
    bool notifyTaken = false;

    // Owned by the locking thread between Lock and Unlock.
    std::vector<unsigned char> lockCopy;
    uint32_t lockOffset = 0;
    bool locked = false;
};

// The position-notification side of a streaming buffer: events the mixer signals when the play
// cursor reaches given offsets.
class SoundNotify {
public:
    ~SoundNotify();
    SoundNotify(const SoundNotify&) = delete;
    SoundNotify& operator=(const SoundNotify&) = delete;

    // Offsets must lie inside the buffer; replaces any earlier set.
    bool SetNotificationPositions(const std::vector<NotifyPosition>& positions);

private:
    friend class SoundBuffer;
    explicit SoundNotify(SoundBuffer& owner) : buffer(owner) {}
    SoundBuffer& buffer;
};

} // namespace platform
