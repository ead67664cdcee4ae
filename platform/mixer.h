// The software mixer under the sound device: every playing buffer, rate-converted, with its
// volume and pan, summed into interleaved 16-bit stereo with clipping.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound_buffer.h"

namespace platform {

class Mixer {
public:
    explicit Mixer(uint32_t outputRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Null for a format the mixer cannot play (not 8-bit unsigned or 16-bit signed PCM, not 1 or 2
    // channels, a rate out of range) or a size that holds no whole frame.
    std::unique_ptr<SoundBuffer> CreateBuffer(const SoundBufferDesc& desc);

    // Writes frames of interleaved stereo and moves every playing buffer on by as much.
    void Render(int16_t* out, uint32_t frameCount);

private:
    friend class SoundBuffer;
    friend class SoundNotify;
    const uint32_t outputRate;
    std::mutex mutex;
    std::vector<SoundBuffer*> buffers;
    std::vector<float> mix;
};

} // namespace platform
