// A state-variable filter (trapezoidal form): low-, high- and band-pass from one structure, and
// stable while its cutoff moves, which the swept filters of the effects and instruments need.
#pragma once

#include <cmath>

enum class FilterType { None, Lowpass, Highpass, Bandpass };

class Filter {
public:
    void Set(FilterType filterType, float cutoff, float q, float rate) {
        type = filterType;
        const float nyquistSafe = 0.45f * rate;
        const float fc = cutoff < 10.0f ? 10.0f : (cutoff > nyquistSafe ? nyquistSafe : cutoff);
        const float g = std::tan(3.14159265f * fc / rate);
        k = 1.0f / (q > 0.05f ? q : 0.05f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    float Process(float v0) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (type) {
        case FilterType::Lowpass:
            return v2;
        case FilterType::Highpass:
            return v0 - k * v1 - v2;
        case FilterType::Bandpass:
            return v1 * k;
        case FilterType::None:
            break;
        }
        return v0;
    }

private:
    FilterType type = FilterType::None;
    float k = 1.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};
