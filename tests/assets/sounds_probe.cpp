// Reading the engine's decoded PCM and measuring it.
#include "tests/assets/sounds_probe.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <mutex>

#include "engine/system.h"

namespace {
// Copies 16-bit PCM out of the engine's loaded sample, its stream decoder or its refilled stream
// buffer, and measures sounds for level, timing, spectrum and likeness. Most measures take the
// mono floats made from the interleaved samples, while clipping is counted on the raw integers.
// Levels pass through one decibel conversion, where 0.5 gives about -6 and silence gives a finite
// -240, so comparisons still work. Reading the stream moves the decoder that the refills also use,
// so it is rewound afterwards.
double ToDb(double amplitude) {
    return amplitude > 1e-12 ? 20.0 * std::log10(amplitude) : -240.0;
}

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the values in bit-reversed order, which the in-place passes below need. j follows i
    // with its bits mirrored: for n = 8, index 1 swaps with 4 and 3 with 6. Swapping only when i <
    // j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len. Both inputs are taken
    // into u and v first, because the results overwrite them.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}
} // namespace

std::vector<float> DecodedSound::Mono() const {
    std::vector<float> mono(Frames());
    const size_t c = static_cast<size_t>(channels);
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (size_t k = 0; k < c; ++k)
            sum += samples[i * c + k];
        // Averaging keeps the result in range, and dividing by 32768 maps -32768 to exactly -1
        // while 32767 stays just below 1. Sounds that cancel between channels vanish here.
        mono[i] = sum / static_cast<float>(c) / 32768.0f;
    }
    return mono;
}

DecodedSound SoundProbe::SamplePcm() const {
    DecodedSound sound;
    // With no sample loaded the result stays empty.
    if (!sampleData.format || !sampleData.pcm)
        return sound;
    sound.channels = sampleData.format->channels;
    sound.rate = sampleData.format->samplesPerSec;
    sound.bits = sampleData.format->bitsPerSample;
    // Two bytes make one sample, low byte first: 0x34 then 0x12 becomes 0x1234.
    const size_t count = sampleData.pcmSize / 2;
    sound.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        sound.samples[i] = static_cast<int16_t>(sampleData.pcm[2 * i] | (sampleData.pcm[2 * i + 1] << 8));
    return sound;
}

DecodedSound SoundProbe::StreamPcm() {
    DecodedSound sound;
    // Held for the whole read, since the seeks and reads below all move the one decoder position.
    std::lock_guard<std::mutex> hold(streamState->decoderLock);
    if (!streamState->decoderOpen)
        return sound;
    sound.channels = streamState->format.channels;
    sound.rate = streamState->format.samplesPerSec;
    sound.bits = streamState->format.bitsPerSample;
    ov_time_seek(&streamState->decoder, 0.0);
    std::vector<char> chunk(16384);
    int section = 0;
    for (;;) {
        // ov_read may return fewer bytes than asked, so the loop goes on until it gives 0 at the
        // end or a negative error. The arguments ask for little-endian, 2-byte, signed samples,
        // which the byte joining below relies on.
        const long n =
            ov_read(&streamState->decoder, chunk.data(), static_cast<int>(chunk.size()), 0, 2, 1, &section);
        if (n <= 0)
            break;
        const size_t first = sound.samples.size();
        sound.samples.resize(first + static_cast<size_t>(n) / 2);
        for (size_t i = 0; i < static_cast<size_t>(n) / 2; ++i)
            sound.samples[first + i] =
                static_cast<int16_t>(static_cast<unsigned char>(chunk[2 * i]) |
                                     (static_cast<unsigned char>(chunk[2 * i + 1]) << 8));
    }
    // Leaves the decoder at the start, so refills made after this call begin with the first frame
    // of the track.
    ov_time_seek(&streamState->decoder, 0.0);
    return sound;
}

std::vector<int16_t> SoundProbe::LoopedRefills(size_t halves) {
    std::vector<int16_t> played;
    platform::SoundBuffer* buffer = buffers[0].get();
    if (!buffer)
        return played;
    // As the streaming thread does when it starts, and as a looping play sets.
    streamState->stopRequest = false;
    loop = 1;
    // The halves alternate 0, 1, 0, 1, and each is copied out right after its fill, before a later
    // round overwrites it. If a lock fails, the result is shorter than asked, so callers should
    // check its size.
    for (size_t i = 0; i < halves; ++i) {
        const int32_t half = static_cast<int32_t>(i % 2);
        FillStreamHalf(half);
        const unsigned char* bytes =
            buffer->Lock(static_cast<uint32_t>(half) * STREAM_HALF_BYTES, STREAM_HALF_BYTES);
        if (!bytes)
            break;
        for (uint32_t b = 0; b < STREAM_HALF_BYTES; b += 2)
            played.push_back(static_cast<int16_t>(bytes[b] | (bytes[b + 1] << 8)));
        buffer->Unlock();
    }
    return played;
}

std::string SoundPath(const std::string& file) {
    return KSystem::MakePath(("sounds\\" + file).c_str());
}

double PeakDb(const std::vector<float>& x) {
    float peak = 0.0f;
    for (const float v : x)
        peak = std::max(peak, std::fabs(v));
    return ToDb(peak);
}

double RangeRmsDb(const std::vector<float>& x, size_t begin, size_t end) {
    // An end past the data is cut back, and an empty range gives the silence level instead of a
    // division by zero.
    end = std::min(end, x.size());
    if (begin >= end)
        return -240.0;
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return ToDb(std::sqrt(sum / static_cast<double>(end - begin)));
}

double RmsDb(const std::vector<float>& x) {
    return RangeRmsDb(x, 0, x.size());
}

double LoudestRmsDb(const std::vector<float>& x, uint32_t rate) {
    // The window is 100 ms and moves in 10 ms steps: 4410 and 441 frames at 44100. The minimum hop
    // of 1 keeps the loop moving at very low rates.
    const size_t window = rate / 10, hop = std::max<size_t>(1, rate / 100);
    double best = 0.0;
    for (size_t begin = 0; begin == 0 || begin + window <= x.size(); begin += hop) {
        double sum = 0.0;
        for (size_t i = begin; i < std::min(x.size(), begin + window); ++i)
            sum += static_cast<double>(x[i]) * x[i];
        // Divides by the full window even when the sound is shorter, as if silence followed. A
        // steady 0.5 lasting 882 frames at 44100 thus gives about -13 dB, not -6, which rates
        // short clicks lower.
        best = std::max(best, sum / static_cast<double>(window));
        if (begin + window >= x.size())
            break;
    }
    return ToDb(std::sqrt(best));
}

size_t PeakIndex(const std::vector<float>& x) {
    size_t at = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        // The strict comparison keeps the earliest of equal peaks. Empty input gives 0.
        if (std::fabs(x[i]) > std::fabs(x[at]))
            at = i;
    }
    return at;
}

double EnergyShareBefore(const std::vector<float>& x, size_t frames) {
    double head = 0.0, all = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double e = static_cast<double>(x[i]) * x[i];
        all += e;
        if (i < frames)
            head += e;
    }
    return all > 0.0 ? head / all : 0.0;
}

double LowShare(const std::vector<float>& x, uint32_t rate) {
    // Coefficient of a one-pole low-pass at 150 Hz, about 0.979 at a rate of 44100. It is run
    // twice in a row below for a steeper fall, and the share is the filtered energy over the
    // total.
    const double a = std::exp(-2.0 * M_PI * 150.0 / rate);
    double s1 = 0.0, s2 = 0.0, low = 0.0, all = 0.0;
    for (const float v : x) {
        s1 = (1.0 - a) * v + a * s1;
        s2 = (1.0 - a) * s1 + a * s2;
        low += s2 * s2;
        all += static_cast<double>(v) * v;
    }
    return all > 0.0 ? low / all : 0.0;
}

double BandShare(const std::vector<float>& x, uint32_t rate, double low, double high) {
    // Rounds the length up to the power of two the FFT needs, with zeros filling the rest: 2205
    // frames become 4096, with bins about 10.8 Hz apart.
    size_t n = 1;
    while (n < x.size())
        n <<= 1;
    std::vector<std::complex<double>> spectrum(n);
    std::copy(x.begin(), x.end(), spectrum.begin());
    Fft(spectrum);
    double band = 0.0, all = 0.0;
    for (size_t k = 0; k < n; ++k) {
        const double e = std::norm(spectrum[k]);
        // Bins above n / 2 are the negative frequencies, mirrors of those below.
        const double hz = static_cast<double>(k <= n / 2 ? k : n - k) * rate / static_cast<double>(n);
        // Both mirrored halves go into the total and the band alike, so the ratio is not skewed.
        // Bin 4000 of 4096 counts as bin 96, about 1034 Hz at 44100.
        all += e;
        if (hz >= low && hz <= high)
            band += e;
    }
    return all > 0.0 ? band / all : 0.0;
}

double QuietEnd(const std::vector<float>& x, uint32_t rate, double db) {
    float peak = 0.0f;
    for (const float v : x)
        peak = std::max(peak, std::fabs(v));
    // The floor is relative to the sound's own peak: 40 dB down is one hundredth of it.
    const float floor = peak * static_cast<float>(std::pow(10.0, -db / 20.0));
    size_t last = x.size();
    // Steps back from the end to the last sample at or above the floor. In an all-zero sound the
    // floor is 0 and nothing is below it, so the quiet end is 0 seconds.
    while (last > 0 && std::fabs(x[last - 1]) < floor)
        --last;
    return static_cast<double>(x.size() - last) / rate;
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    // Compares only the common length, with both starts aligned and no search for a shift.
    // Loudness cancels out: a scaled copy gives 1, an inverted one -1, and silence on either side
    // gives 0.
    const size_t n = std::min(a.size(), b.size());
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

size_t ClippedSamples(const DecodedSound& sound) {
    // Full scale counts on both sides, with -32767 and -32768 alike. Each channel's sample is
    // counted separately.
    return static_cast<size_t>(std::count_if(sound.samples.begin(), sound.samples.end(),
                                             [](int16_t s) { return s >= 32767 || s <= -32767; }));
}
