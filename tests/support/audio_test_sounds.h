// Sounds made by the tests themselves: sines as 16-bit PCM, wrapped as WAVE files or encoded as
// Ogg Vorbis, and a sound object that lets tests reach the stream's inner steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_stream_state.h"

// Interleaved 16-bit PCM of a sine on every channel.
std::vector<int16_t> Sine(uint32_t frames, int channels, uint32_t rate, double hertz, double amplitude);

// The little-endian bytes of samples.
std::string PcmBytes(const std::vector<int16_t>& samples);

// A RIFF WAVE file: "fmt " with the fields given, then "data" holding pcm.
std::string WaveFile(const std::string& pcm, int channels, uint32_t rate, int bits = 16);

// One chunk: tag, 32-bit little-endian size, then the body.
std::string Chunk(const char* tag, const std::string& body);
std::string Chunk(const char* tag, uint32_t sizeField, const std::string& body);
std::string FormatBody(int channels, uint32_t rate, int bits);

// Ogg Vorbis of the samples at a high quality, by the sound generator's encoder. Files of different
// serial numbers put one after the other make a chained file.
std::string OggFile(const std::vector<int16_t>& samples, int channels, uint32_t rate, int serial = 1);

// The threads of this process now.
int ThreadCount();
// Whether the count of threads is, or within two seconds becomes, the given one: a joined thread can
// stay listed by the kernel for a moment after the join has returned.
bool ThreadCountSettlesAt(int count);

// Frames of silence from a position on (every sample exactly 0).
bool AllZero(const unsigned char* bytes, size_t count);
// The largest absolute 16-bit sample in a range of bytes.
int Peak(const unsigned char* bytes, size_t count);

class ProbeAudio : public KAudio {
public:
    using KAudio::DecodeOggSample;
    using KAudio::FillStreamHalf;
    using KAudio::StopStreamLocked;

    void SetLoop(bool on) { loop = on ? 1 : 0; }
    // What the thread's set-up does before its first refill.
    void ClearStopRequest() { streamState->stopRequest = false; }
    bool Finished() const { return streamState->finished; }
    bool ThreadExists() const { return streamState->thread.joinable(); }
    // The decoder's place, read under the lock the refills take.
    ogg_int64_t DecoderFrame();
    // The bytes of copy 0 now (the buffer must not be playing or refilled meanwhile).
    std::vector<unsigned char> Contents(uint32_t offset, uint32_t bytes);
    KMemoryFile& File() { return memoryFile; }
    uint32_t PcmSize() const { return sampleData.pcmSize; }
};
