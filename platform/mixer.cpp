// The software mixer: sums the playing buffers in floating point and clips once at the end.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Hands out sound buffers and sums the playing ones into one output block. The list holds plain
// pointers while the caller owns the buffers, and each buffer removes itself when destroyed, so
// the mixer must outlive them. One mutex guards the list and the state that rendering reads.
Mixer::Mixer(uint32_t rate) : outputRate(rate) {}

Mixer::~Mixer() = default;

std::unique_ptr<SoundBuffer> Mixer::CreateBuffer(const SoundBufferDesc& desc) {
    const WaveFormat& f = desc.format;
    // The block size must agree with the format: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
    if (f.formatTag != WAVE_FORMAT_PCM || (f.bitsPerSample != 8 && f.bitsPerSample != 16) || f.channels < 1 ||
        f.channels > 2 || f.samplesPerSec < SOUND_FREQUENCY_MIN || f.samplesPerSec > SOUND_FREQUENCY_MAX ||
        f.blockAlign != f.channels * f.bitsPerSample / 8 || desc.bytes < f.blockAlign)
        return nullptr;
    std::unique_ptr<SoundBuffer> buffer(new SoundBuffer(*this, desc));
    std::lock_guard<std::mutex> hold(mutex);
    buffers.push_back(buffer.get());
    return buffer;
}

void Mixer::Render(int16_t* out, uint32_t frameCount) {
    std::lock_guard<std::mutex> hold(mutex);
    mix.assign(size_t(frameCount) * 2, 0.0f);
    for (SoundBuffer* buffer : buffers) {
        if (buffer->playing)
            buffer->MixInto(mix.data(), frameCount);
    }
    // Clipping waits for the full sum: 30000 + 30000 - 20000 gives 32767, not 12767.
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lrint(mix[i]), -32768L, 32767L));
}

} // namespace platform
