// The sound output on SDL's audio: one device, opened at 44100 Hz 16-bit stereo (SDL converts to
// whatever the hardware takes), pulled by SDL's audio thread through the mixer.
#include "platform/sound_device.h"

#include <SDL.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

#include "platform/subsystems.h"

namespace platform {
namespace {
// ALSA's library writes every failed attempt to stderr itself (eight lines a try, and each sound
// object tries again while no device is open). Its messages are held back while we open; our own
// one line says what the player needs to know.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SetAlsaErrorHandler(AlsaErrorHandler handler) {
    // Kept loaded for good, so that SDL's loading and unloading of it cannot reset the handler.
    static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    static AlsaSetErrorHandler set =
        alsa ? reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    if (set)
        set(handler);
}

class QuietAlsa {
public:
    QuietAlsa() { SetAlsaErrorHandler(IgnoreAlsaError); }
    ~QuietAlsa() { SetAlsaErrorHandler(nullptr); }
};

// Once per run, however many sound objects find no device.
void ReportNoSound(const char* reason) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
        std::fprintf(stderr, "No sound: the audio output could not be opened (%s). Playing silent.\n",
                     reason);
}
} // namespace

void SoundDevice::PreferSilentDriver() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const QuietAlsa quiet;
    if (!StartSubSystems(SDL_INIT_AUDIO)) {
        ReportNoSound(SDL_GetError());
        return nullptr;
    }
    // From here the device object owns the subsystem: its destructor quits it, exactly once. A
    // second quit would take the event subsystem down with it (SDL counts both together), and no
    // window event would arrive again.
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
        ReportNoSound(SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(device->output, 0);
    return device;
}

SoundDevice::~SoundDevice() {
    // Closing waits for a callback in progress, so the mixer is idle before it goes.
    if (output != 0)
        SDL_CloseAudioDevice(output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Pull(void* userdata, unsigned char* stream, int bytes) {
    SoundDevice* device = static_cast<SoundDevice*>(userdata);
    device->mixer.Render(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(bytes) / 4);
}

} // namespace platform
