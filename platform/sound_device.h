// The one sound output: an SDL audio device at 44100 Hz, 16-bit stereo, fed by the software mixer.
// The engine sees only this, the buffers it creates and the mixer's render function.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/mixer.h"

namespace platform {

constexpr uint32_t SOUND_OUTPUT_RATE = 44100;

class SoundDevice {
public:
    // Null when no audio output can be opened.
    static std::unique_ptr<SoundDevice> Open();
    // Tests and tools: the device opens on SDL's silent dummy driver, unless the environment's
    // SDL_AUDIODRIVER names another.
    static void PreferSilentDriver();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    std::unique_ptr<SoundBuffer> CreateBuffer(const SoundBufferDesc& desc) {
        return mixer.CreateBuffer(desc);
    }

private:
    SoundDevice() : mixer(SOUND_OUTPUT_RATE) {}
    static void Pull(void* device, unsigned char* stream, int bytes);

    Mixer mixer;
    uint32_t output = 0;
};

} // namespace platform
