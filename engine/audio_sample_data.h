// What every copy of a sample holds: its format and its PCM bytes (which live in the sound
// object's memory file).
#pragma once

#include <cstdint>

namespace platform {
struct WaveFormat;
}

struct KSampleData {
    const platform::WaveFormat* format = nullptr;
    const unsigned char* pcm = nullptr;
    uint32_t pcmSize = 0;
};
