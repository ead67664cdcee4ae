// Test sounds: sines, WAVE files written byte by byte, Ogg Vorbis by the sound generator's encoder.
#include "tests/support/audio_test_sounds.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <thread>

#include "platform/sound_buffer.h"
#include "tools/sound/vorbis_writer.h"

// Makes sounds in memory and measures what became of them after playback. Sine gives 16-bit
// samples, which go either through PcmBytes into WaveFile or straight into OggFile, while AllZero
// and Peak judge raw bytes. The ProbeAudio methods look into a sound object under its own locks,
// and the thread counters show whether its threads have ended.
std::vector<int16_t> Sine(uint32_t frames, int channels, uint32_t rate, double hertz, double amplitude) {
    std::vector<int16_t> samples(size_t(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        // At 441 Hz and 44100 frames a second a period is 100 frames, so frame 25 holds the full
        // amplitude. The amplitude must stay within 32767 to fit a sample.
        const double value = amplitude * std::sin(2.0 * M_PI * hertz * i / rate);
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * channels + c] = static_cast<int16_t>(std::lrint(value));
    }
    return samples;
}

std::string PcmBytes(const std::vector<int16_t>& samples) {
    std::string bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t s : samples) {
        // Masking keeps the two's complement bytes of negative samples: -2 becomes FE FF.
        bytes.push_back(static_cast<char>(s & 0xFF));
        bytes.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    return bytes;
}

namespace {
// Lowest byte first: 44100 in 4 bytes is 44 AC 00 00. bytes may be at most 4, the width of value.
std::string Little(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}
} // namespace

// The size is written as given, even if it disagrees with the body, so a test can make a chunk
// that lies about its length. tag needs at least four characters.
std::string Chunk(const char* tag, uint32_t sizeField, const std::string& body) {
    return std::string(tag, 4) + Little(sizeField, 4) + body;
}

std::string Chunk(const char* tag, const std::string& body) {
    return Chunk(tag, static_cast<uint32_t>(body.size()), body);
}

std::string FormatBody(int channels, uint32_t rate, int bits) {
    // Bytes per frame: 2 channels of 16 bits give 4, hence 176400 bytes a second at 44100.
    const int align = channels * bits / 8;
    return Little(1, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * align, 4) + Little(align, 2) +
           Little(bits, 2);
}

std::string WaveFile(const std::string& pcm, int channels, uint32_t rate, int bits) {
    // The outer size counts "WAVE" and both chunks with their headers: 36 bytes plus the samples.
    const std::string body = "WAVE" + Chunk("fmt ", FormatBody(channels, rate, bits)) + Chunk("data", pcm);
    return Chunk("RIFF", body);
}

std::string OggFile(const std::vector<int16_t>& samples, int channels, uint32_t rate, int serial) {
    std::vector<float> scaled(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        scaled[i] = samples[i] / 32768.0f;
    return VorbisWriter::Encode(scaled, channels, static_cast<long>(rate), 0.6f, serial);
}

bool AllZero(const unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

int Peak(const unsigned char* bytes, size_t count) {
    int peak = 0;
    // An odd last byte is left out, and a range below two bytes gives 0.
    for (size_t i = 0; i + 1 < count; i += 2) {
        const int16_t s = static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8);
        // Widened to int first, so -32768 counts as 32768.
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak;
}

std::vector<unsigned char> ProbeAudio::Contents(uint32_t offset, uint32_t bytes) {
    platform::SoundBuffer* buffer = buffers[0].get();
    unsigned char* locked = buffer ? buffer->Lock(offset, bytes) : nullptr;
    // No buffer or a failed lock gives an empty result, so callers should check the size.
    if (!locked)
        return {};
    // Copied before Unlock, because the pointer is only good while the lock is held.
    std::vector<unsigned char> copy(locked, locked + bytes);
    buffer->Unlock();
    return copy;
}

ogg_int64_t ProbeAudio::DecoderFrame() {
    std::lock_guard<std::mutex> hold(streamState->decoderLock);
    // Counted in frames, not single samples; -1 means that no decoder is open.
    return streamState->decoderOpen ? ov_pcm_tell(&streamState->decoder) : -1;
}

int ThreadCount() {
    int count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        // Linux lists one entry per thread here; the dot entries are skipped. If the folder cannot
        // be opened the count is 0.
        while (const dirent* entry = ::readdir(tasks))
            count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

bool ThreadCountSettlesAt(int count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ThreadCount() != count) {
        // The deadline is looked at only after a mismatch, so a count that already fits returns at
        // once.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
