// Test access to what the engine decoded from a sound file: a sample's PCM as KAudio::LoadSample
// left it, and a music stream read to its end through the stream's own decoder. Plus the level
// and shape measurements the sound tests make on that PCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_stream_state.h"

struct DecodedSound {
    int channels = 0;
    uint32_t rate = 0;
    int bits = 0;
    std::vector<int16_t> samples; // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
    // One channel, or the mean of two, as floats in [-1, 1).
    std::vector<float> Mono() const;
};

class SoundProbe : public KAudio {
public:
    DecodedSound SamplePcm() const;
    // Reads the loaded stream from its start to its end, then rewinds it as the loader left it.
    DecodedSound StreamPcm();
    // What the looping stream's buffer holds after each of `halves` refills, in playing order:
    // the engine's own refill, wrap included, without a device clock to wait for.
    std::vector<int16_t> LoopedRefills(size_t halves);
};

// The path the game uses for a file in its "sounds" folder.
std::string SoundPath(const std::string& file);

// Levels in dB relative to full scale.
double PeakDb(const std::vector<float>& x);
double RmsDb(const std::vector<float>& x);
// RMS of the loudest 100 ms (a shorter sound counts as padded with silence).
double LoudestRmsDb(const std::vector<float>& x, uint32_t rate);
// RMS of frames [begin, end).
double RangeRmsDb(const std::vector<float>& x, size_t begin, size_t end);
size_t PeakIndex(const std::vector<float>& x);
// Share of the energy that lies in the first `frames` frames.
double EnergyShareBefore(const std::vector<float>& x, size_t frames);
// Share of the energy below about 150 Hz (a two-pole low-pass split).
double LowShare(const std::vector<float>& x, uint32_t rate);
// Share of the energy between low and high Hz, from the spectrum of the whole sound.
double BandShare(const std::vector<float>& x, uint32_t rate, double low, double high);
// Seconds at the end that lie more than `db` dB under the peak: after the last sample that
// comes within `db` of it.
double QuietEnd(const std::vector<float>& x, uint32_t rate, double db);
// Normalised correlation over the shorter length: 1 for the same sound at any gain.
double Correlation(const std::vector<float>& a, const std::vector<float>& b);
// Samples at either end of the 16-bit range: what clipping leaves behind.
size_t ClippedSamples(const DecodedSound& sound);
