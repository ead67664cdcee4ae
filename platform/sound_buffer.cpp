// Secondary sound buffers: every call takes the mixer's lock, so the audio thread always sees a
// buffer whole; the mixing of one buffer's frames lives here beside its state.
#include "platform/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/mixer.h"
#include "platform/thread_event.h"

namespace platform {

namespace {
// Holds the samples and play state of a sound buffer, and adds its output to the mixer's sum. The
// play position is a 64-bit fixed-point number, with the frame index in the upper 32 bits and the
// fraction of a frame in the lower 32, so rate conversion is a plain addition per output frame.
// Control calls change this state under the mixer's mutex, and MixInto runs while Render already
// holds that mutex, so it must not lock again. After mixing, the distance covered decides which
// notification events are set.
constexpr uint64_t FRACTION_ONE = uint64_t(1) << 32;

// Converts hundredths of a decibel to an amplitude factor: -2000 is -20 dB and gives 10^-1 = 0.1.
// The minimum gives exactly zero rather than a very small factor.
float DecibelGain(int32_t hundredths) {
    if (hundredths <= SOUND_VOLUME_MIN)
        return 0.0f;
    return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}
} // namespace

// A trailing partial frame is not counted in frames. The division relies on CreateBuffer having
// refused a zero block size.
SoundBuffer::SoundBuffer(Mixer& owner, const SoundBufferDesc& desc)
    : mixer(owner), flags(desc.flags), format(desc.format), size(desc.bytes),
      frames(desc.bytes / desc.format.blockAlign), data(desc.bytes, SilenceByte(desc.format)),
      frequency(desc.format.samplesPerSec) {}

SoundBuffer::~SoundBuffer() {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    mixer.buffers.erase(std::remove(mixer.buffers.begin(), mixer.buffers.end(), this), mixer.buffers.end());
}

bool SoundBuffer::Play(bool loop) {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // The position is left alone, so playing after Stop resumes where the sound left off.
    playing = true;
    looping = loop;
    return true;
}

bool SoundBuffer::Stop() {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    playing = false;
    return true;
}

bool SoundBuffer::SetCurrentPosition(uint32_t offset) {
    if (offset >= size)
        return false;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    position = uint64_t(offset / format.blockAlign) << 32;
    return true;
}

uint32_t SoundBuffer::GetCurrentPosition() const {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // The fraction is dropped, so the result falls on the start of a frame.
    return static_cast<uint32_t>(position >> 32) * format.blockAlign;
}

bool SoundBuffer::GetStatus(uint32_t* status) const {
    if (!status)
        return false;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    *status = (playing ? SOUND_STATUS_PLAYING : 0) | (playing && looping ? SOUND_STATUS_LOOPING : 0);
    return true;
}

bool SoundBuffer::SetVolume(int32_t hundredths) {
    if (!(flags & SOUND_BUFFER_CTRL_VOLUME) || hundredths < SOUND_VOLUME_MIN || hundredths > SOUND_VOLUME_MAX)
        return false;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    volume = hundredths;
    // Mixing reads only the stored gains, so each change of volume or pan must recompute them.
    UpdateGains();
    return true;
}

int32_t SoundBuffer::GetVolume() const {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    return volume;
}

bool SoundBuffer::SetPan(int32_t hundredths) {
    if (!(flags & SOUND_BUFFER_CTRL_PAN) || hundredths < SOUND_PAN_LEFT || hundredths > SOUND_PAN_RIGHT)
        return false;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    pan = hundredths;
    UpdateGains();
    return true;
}

int32_t SoundBuffer::GetPan() const {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    return pan;
}

bool SoundBuffer::SetFrequency(uint32_t samplesPerSec) {
    // The request for the original rate is replaced before the range test, which then sees a real
    // rate.
    if (samplesPerSec == SOUND_FREQUENCY_ORIGINAL)
        samplesPerSec = format.samplesPerSec;
    if (!(flags & SOUND_BUFFER_CTRL_FREQUENCY) || samplesPerSec < SOUND_FREQUENCY_MIN ||
        samplesPerSec > SOUND_FREQUENCY_MAX)
        return false;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    frequency = samplesPerSec;
    return true;
}

uint32_t SoundBuffer::GetFrequency() const {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    return frequency;
}

unsigned char* SoundBuffer::Lock(uint32_t offset, uint32_t bytes) {
    // Testing offset first keeps size - offset from wrapping, and comparing this way avoids an
    // overflow in offset + bytes.
    if (locked || bytes == 0 || offset >= size || bytes > size - offset)
        return nullptr;
    // The caller gets a copy to edit, so the mutex need not be held between Lock and Unlock.
    // Mixing goes on with the old data until Unlock writes the copy back.
    lockCopy.resize(bytes);
    {
        std::lock_guard<std::mutex> hold(mixer.mutex);
        std::memcpy(lockCopy.data(), data.data() + offset, bytes);
    }
    lockOffset = offset;
    locked = true;
    return lockCopy.data();
}

bool SoundBuffer::Unlock() {
    if (!locked)
        return false;
    {
        std::lock_guard<std::mutex> hold(mixer.mutex);
        // The whole locked range is written back, including bytes the caller left alone; these
        // still hold what Lock copied.
        std::memcpy(data.data() + lockOffset, lockCopy.data(), lockCopy.size());
    }
    locked = false;
    return true;
}

std::unique_ptr<SoundNotify> SoundBuffer::QueryNotify() {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // Only one notifier exists at a time; its destructor clears notifyTaken so that another can be
    // made.
    if (!(flags & SOUND_BUFFER_CTRL_POSITION_NOTIFY) || notifyTaken)
        return nullptr;
    notifyTaken = true;
    return std::unique_ptr<SoundNotify>(new SoundNotify(*this));
}

// A positive pan attenuates the left side, a negative one the right; the centre leaves both.
void SoundBuffer::UpdateGains() {
    const float gain = DecibelGain(volume);
    // With pan 1000, the left side gets DecibelGain(-1000), about 0.316, and the right side gets
    // DecibelGain(0) = 1.
    leftGain = gain * DecibelGain(std::min(0, -pan));
    rightGain = gain * DecibelGain(std::min(0, pan));
}

float SoundBuffer::SampleAt(uint32_t i) const {
    // 8-bit samples are unsigned around 128, so they are centred and scaled to the 16-bit range:
    // 255 becomes 127 * 256 = 32512. The index counts samples, not bytes or frames.
    if (format.bitsPerSample == 8)
        return (float(data[i]) - 128.0f) * 256.0f;
    return reinterpret_cast<const int16_t*>(data.data())[i];
}

void SoundBuffer::MixInto(float* mix, uint32_t count) {
    // Source frames per output frame in fixed point: 22050 Hz into 44100 Hz gives 2^31, half a
    // frame.
    const uint64_t step = (uint64_t(frequency) << 32) / mixer.outputRate;
    const uint64_t end = uint64_t(frames) << 32;
    const uint64_t startFrame = position >> 32;
    const bool stereo = format.channels == 2;
    uint64_t advanced = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t index = static_cast<uint32_t>(position >> 32);
        const float fraction = static_cast<float>(position & (FRACTION_ONE - 1)) / FRACTION_ONE;
        uint32_t next = index + 1;
        // The last frame has no successor: a loop blends into frame 0, while a single play holds
        // the last sample.
        if (next == frames)
            next = looping ? 0 : index;
        float left, right;
        if (stereo) {
            // Linear interpolation: samples 100 and 200 at fraction 0.25 give 125.
            left = SampleAt(2 * index) + fraction * (SampleAt(2 * next) - SampleAt(2 * index));
            right = SampleAt(2 * index + 1) + fraction * (SampleAt(2 * next + 1) - SampleAt(2 * index + 1));
        } else {
            left = right = SampleAt(index) + fraction * (SampleAt(next) - SampleAt(index));
        }
        mix[2 * i] += left * leftGain;
        mix[2 * i + 1] += right * rightGain;

        // Counted before any wrap, so advanced keeps growing across loops.
        const uint64_t before = position >> 32;
        position += step;
        advanced += (position >> 32) - before;
        if (position >= end) {
            if (!looping) {
                playing = false;
                position = 0;
                break;
            }
            // The remainder keeps the overshoot past the end, so looping does not drift; it also
            // covers a step longer than the whole buffer.
            position %= end;
        }
    }
    SignalCrossed(startFrame, advanced);
}

// An offset is reached when the cursor passes over its frame during this render, counting the
// frame it started on: a buffer started at 0 signals offset 0 at once.
void SoundBuffer::SignalCrossed(uint64_t startFrame, uint64_t advanced) {
    for (const NotifyPosition& note : notifications) {
        const uint64_t frame = note.offset / format.blockAlign;
        // The forward distance around the ring; adding frames first keeps the unsigned subtraction
        // from wrapping. With 100 frames, start 90 and a mark at 10, it is 20, so the event is set
        // once more than 20 frames have passed.
        const uint64_t distance = (frame + frames - startFrame) % frames;
        if (distance < advanced)
            note.event->Set();
    }
}

SoundNotify::~SoundNotify() {
    // Clearing under the mutex means that no later render can set these events. The buffer must
    // still exist at this point.
    std::lock_guard<std::mutex> hold(buffer.mixer.mutex);
    buffer.notifications.clear();
    buffer.notifyTaken = false;
}

bool SoundNotify::SetNotificationPositions(const std::vector<NotifyPosition>& positions) {
    // The whole list is checked before anything is stored, so a refused list leaves the earlier
    // positions in force.
    for (const NotifyPosition& note : positions) {
        if (note.offset >= buffer.size || !note.event)
            return false;
    }
    std::lock_guard<std::mutex> hold(buffer.mixer.mutex);
    buffer.notifications = positions;
    return true;
}

} // namespace platform
