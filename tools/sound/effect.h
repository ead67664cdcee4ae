// A sound effect: a few layers rendered together, brought to a set loudness under a peak ceiling,
// with fades at the ends and, for sounds replayed back to back, a crossfaded loop.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/layer.h"
#include "tools/sound/source_text.h"

class Effect {
public:
    bool Parse(const SourceText& text);
    // Interleaved samples, Channels() of them per frame.
    std::vector<float> Render() const;
    int Channels() const { return stereo ? 2 : 1; }
    float Quality() const { return quality; }

private:
    float length = 0.5f;
    bool stereo = false;
    float loudness = -14.0f; // K-weighted dB over the loudest 100 ms
    float ceiling = -2.0f;   // dBFS the peak may not pass
    float fadeIn = 0.0f;
    float fadeOut = 0.003f;
    float drive = 0.0f; // saturation of the whole mix, which lifts short transients' body
    float loop = 0.0f;  // seconds of crossfade that make the end run on into the start
    float quality = 0.5f;
    uint32_t seed = 1;
    std::vector<Layer> layers;
};
