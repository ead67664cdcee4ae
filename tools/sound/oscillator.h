// Band-limited oscillators for the synthesiser: sine by polynomial, saw and pulse with polyBLEP
// corrections so bright leads do not alias, triangle, white noise and sparse crackle.
#pragma once

#include <cstdint>

#include "tools/sound/noise.h"

enum class Wave { Sine, Triangle, Saw, Pulse, Noise, Crackle };

// sin(2 pi phase) for phase in [0, 1), within about 1e-4.
inline float FastSin(float phase) {
    float x = phase < 0.5f ? phase : phase - 1.0f; // [-0.5, 0.5)
    if (x > 0.25f)
        x = 0.5f - x;
    else if (x < -0.25f)
        x = -0.5f - x;
    const float t = x * 6.28318531f; // [-pi/2, pi/2]
    const float t2 = t * t;
    return t * (1.0f + t2 * (-0.16666667f + t2 * (0.0083333310f + t2 * -0.00019840874f)));
}

// The polyBLEP residual that rounds a unit step at phase 0 over one sample either side.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

class Oscillator {
public:
    Oscillator(Wave waveform, float pulseWidth, uint32_t seed, float startPhase)
        : wave(waveform), width(pulseWidth), phase(startPhase), noise(seed) {}

    // One sample at phase increment dt (frequency / rate); for crackle, dt is the chance of a grain.
    float Next(float dt) {
        float out = 0.0f;
        switch (wave) {
        case Wave::Sine:
            out = FastSin(phase);
            break;
        case Wave::Triangle:
            out = phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
            break;
        case Wave::Saw:
            out = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
            break;
        case Wave::Pulse: {
            float shifted = phase + 1.0f - width;
            if (shifted >= 1.0f)
                shifted -= 1.0f;
            out = (phase < width ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
            out -= 2.0f * width - 1.0f; // no DC whatever the width
            break;
        }
        case Wave::Noise:
            return noise.Next();
        case Wave::Crackle:
            return noise.Unit() < dt ? noise.Next() * 2.0f : 0.0f;
        }
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
        return out;
    }

private:
    Wave wave;
    float width;
    float phase;
    Noise noise;
};
