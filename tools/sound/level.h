// Level measurements of rendered sound: peak, RMS and a loudness that weighs frequencies roughly as
// the ear does (a K-weighted mean square over the loudest 100 ms), used to match the effects.
#pragma once

#include <cstddef>
#include <vector>

class Level {
public:
    // Interleaved samples with the given channel count (1 or 2).
    Level(const std::vector<float>& samples, int channels);

    float PeakDb() const;
    float RmsDb() const;
    float LoudnessDb() const;

private:
    float peak = 0.0f;
    double meanSquare = 0.0;
    double loudestWindow = 0.0;
};

// Decibels of a linear amplitude, -200 for silence.
float ToDb(double amplitude);
