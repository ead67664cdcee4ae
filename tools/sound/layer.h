// One voice of a sound: an oscillator through an envelope, a swept filter and an optional
// saturation, placed in a mix. Effects are a handful of layers; instruments are layers played
// at a note's pitch, length and velocity.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/sound/filter.h"
#include "tools/sound/oscillator.h"
#include "tools/sound/source_text.h"

constexpr float kRate = 44100.0f;

// Where layers add their samples. Right null: a mono mix. Send null: no reverb send.
struct Bus {
    float* left = nullptr;
    float* right = nullptr;
    float* send = nullptr;
    size_t frames = 0;
};

// One played note: for effects the pitch is 0 and the layers' own frequencies stand.
struct Note {
    size_t start = 0;   // first frame in the bus
    float pitch = 0.0f; // Hz of the note; layer ratios multiply it
    float gate = -1.0f; // seconds until release; negative: no release (the envelope runs out)
    float velocity = 1.0f;
    float gain = 1.0f; // linear, the voice's level
    float pan = 0.0f;  // -1 left to 1 right, added to the layer's own pan
    float send = 0.0f; // linear share of the signal sent to the reverb
    uint32_t seed = 1; // varies the noise and the grain scatter from note to note
};

class Layer {
public:
    // Parses "layer <wave> key values ..."; false with a message naming the line.
    bool Parse(const SourceText& text, const SourceLine& line);
    void Render(const Note& note, const Bus& bus) const;

private:
    void RenderGrain(const Note& note, const Bus& bus, size_t start, float pitchFactor, float level,
                     uint32_t seed) const;
    size_t LengthFrames(float gate) const;

    Wave wave = Wave::Sine;
    float width = 0.5f;
    float frequency = 0.0f; // Hz when absolute
    float ratio = 1.0f;     // times the note's pitch when frequency is 0
    float cents = 0.0f;
    float glideTo = 0.0f; // same unit as the start pitch; 0: no glide
    float glideTime = 0.0f;
    float vibratoCents = 0.0f, vibratoRate = 5.0f, vibratoDelay = 0.0f;
    float attack = 0.001f, hold = 0.0f, decay = 0.0f, sustain = 1.0f, release = 0.05f;
    FilterType filterType = FilterType::None;
    float cutoff = 1000.0f;
    bool cutoffFollowsPitch = false; // cutoff and sweep target are ratios to the pitch
    float q = 0.707f;
    float sweepTo = 0.0f, sweepTime = 0.0f;
    float gainDb = 0.0f;
    float pan = 0.0f;
    float delay = 0.0f;
    float drive = 0.0f;
    float velocityAmount = 1.0f;
    uint32_t seed = 0;
    int grains = 1;
    float spread = 0.0f, scatterCents = 0.0f, scatterDb = 0.0f, taperDb = 0.0f;
};
