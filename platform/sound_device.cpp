// The sound output on SDL's audio: one device, opened at 44100 Hz 16-bit stereo (SDL converts to
// whatever the hardware takes), pulled by SDL's audio thread through the mixer.
#include "platform/sound_device.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::unique_ptr<SoundDevice> device(new SoundDevice());
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(SOUND_OUTPUT_RATE);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->output = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->output == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device->output, 0);
    return device;
}

SoundDevice::~SoundDevice() {
    // Closing waits for a callback in progress, so the mixer is idle before it goes.
    SDL_CloseAudioDevice(output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Pull(void* userdata, unsigned char* stream, int bytes) {
    SoundDevice* device = static_cast<SoundDevice*>(userdata);
    device->mixer.Render(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(bytes) / 4);
}

} // namespace platform
