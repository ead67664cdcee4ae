// Peak, RMS and K-weighted short-term loudness. The weighting is a high shelf (+4 dB above about
// 1.7 kHz) after a gentle high-pass at 38 Hz, as broadcast loudness meters use.
#include "tools/sound/level.h"

#include <algorithm>
#include <cmath>

namespace {
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad HighShelf(double rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
} // namespace

float ToDb(double amplitude) {
    return amplitude > 1e-10 ? static_cast<float>(20.0 * std::log10(amplitude)) : -200.0f;
}

Level::Level(const std::vector<float>& samples, int channels) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t hop = 441, hopsPerWindow = 10; // windows of 100 ms, 10 ms apart
    // K-weighted energy per hop, summed over the channels as loudness meters do.
    std::vector<double> hops((frames + hop - 1) / hop, 0.0);
    double sum = 0.0;
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = HighShelf(44100.0), pass = HighPass(44100.0);
        for (size_t i = 0; i < frames; ++i) {
            const float x = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            peak = std::max(peak, std::fabs(x));
            sum += static_cast<double>(x) * x;
            const double k = pass.Process(shelf.Process(x));
            hops[i / hop] += k * k;
        }
    }
    meanSquare = samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
    // A sound shorter than the window counts as padded with silence, so short clicks are not
    // rated as loud as long blasts of the same peak.
    double window = 0.0;
    for (size_t h = 0; h < hops.size(); ++h) {
        window += hops[h];
        if (h >= hopsPerWindow)
            window -= hops[h - hopsPerWindow];
        loudestWindow = std::max(loudestWindow, window / static_cast<double>(hop * hopsPerWindow));
    }
}

float Level::PeakDb() const {
    return ToDb(peak);
}
float Level::RmsDb() const {
    return ToDb(std::sqrt(meanSquare));
}
float Level::LoudnessDb() const {
    return -0.691f + ToDb(std::sqrt(loudestWindow));
}
