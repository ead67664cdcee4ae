// Samples from files: the whole file into memory, the WAVE chunk scan, and the copying of the PCM
// into every buffer copy. Ogg Vorbis samples are decoded in audio_ogg_sample.cpp.
#include "engine/audio.h"
#include "engine/audio_stream_state.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/sound_buffer.h"

namespace {
uint32_t ReadLittle32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadLittle16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
} // namespace

int32_t KAudio::ReadWholeFile(const char* path) {
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return 0;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    // The memory file's size and the result share 31 bits; anything larger cannot be held.
    if (length <= 0 || length > INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return -1;
    }
    memoryFile.bytes.clear();
    memoryFile.size = 0;
    memoryFile.cursor = 0;
    try {
        memoryFile.bytes.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        memoryFile.bytes.clear();
        return -1;
    }
    const size_t got = std::fread(memoryFile.bytes.data(), 1, memoryFile.bytes.size(), file);
    std::fclose(file);
    if (got != memoryFile.bytes.size()) {
        memoryFile.bytes.clear();
        return -1;
    }
    memoryFile.size = static_cast<uint32_t>(length);
    return static_cast<int32_t>(length);
}

// Not a walk over the chunk list: the first "fmt " and the first "data" anywhere are taken. A tag
// counts only when its size field lies inside the file too, and nothing is read past the end.
int32_t KAudio::ParseWave(const unsigned char* bytes, uint32_t length) {
    sampleData.format = nullptr;
    sampleData.pcm = nullptr;
    sampleData.pcmSize = 0;
    bool formatSeen = false;
    for (uint32_t i = 0; bytes && length >= 8 && i <= length - 8; ++i) {
        const unsigned char* tag = bytes + i;
        const uint32_t chunkSize = ReadLittle32(tag + 4);
        const uint32_t present = length - (i + 8);
        if (!formatSeen && std::memcmp(tag, "fmt ", 4) == 0) {
            formatSeen = true;
            // A chunk shorter than a wave format record leaves no format, so the load fails.
            if (chunkSize >= platform::WAVE_FORMAT_BYTES && present >= platform::WAVE_FORMAT_BYTES) {
                const unsigned char* f = tag + 8;
                sampleFormat->formatTag = ReadLittle16(f);
                sampleFormat->channels = ReadLittle16(f + 2);
                sampleFormat->samplesPerSec = ReadLittle32(f + 4);
                sampleFormat->avgBytesPerSec = ReadLittle32(f + 8);
                sampleFormat->blockAlign = ReadLittle16(f + 12);
                sampleFormat->bitsPerSample = ReadLittle16(f + 14);
                sampleData.format = sampleFormat.get();
            }
        }
        if (std::memcmp(tag, "data", 4) == 0) {
            // A size that reaches past the end of the file is cut to the bytes that are there.
            const uint32_t size = std::min(chunkSize, present);
            sampleData.pcm = tag + 8;
            sampleData.pcmSize = size;
            return static_cast<int32_t>(size);
        }
    }
    return -1;
}

bool KAudio::CopyIntoBuffers(uint32_t bytes) {
    for (int16_t copy = 0; copy < copies; ++copy) {
        platform::SoundBuffer* buffer = CreateBuffer(copy, bytes, false);
        if (!buffer) {
            ReleaseBuffers();
            return false;
        }
        unsigned char* locked = buffer->LockAll();
        if (!locked) {
            buffers[copy].reset();
            ReleaseBuffers();
            return false;
        }
        std::memcpy(locked, sampleData.pcm, std::min(bytes, buffer->GetSize()));
        buffer->Unlock();
    }
    return true;
}

bool KAudio::LoadSample(const char* path, int32_t newVolume, bool newLoop, int16_t newCopies) {
    stream = false;
    lastCopy = 0;
    StopStreamThread();
    ReleaseBuffers();
    loop = newLoop ? 1 : 0;
    volume = newVolume;
    copies = std::clamp<int16_t>(newCopies, 1, MAX_COPIES);
    ready = true;
    if (!path)
        return false;
    if (std::strstr(path, ".ogg"))
        return LoadOggSample(path);

    const int32_t read = ReadWholeFile(path);
    if (read == 0 || read == -1)
        return false;
    const int32_t size = ParseWave(memoryFile.bytes.data(), memoryFile.size);
    if (size <= 0) {
        ReleaseBuffers();
        return false;
    }
    if (!CopyIntoBuffers(static_cast<uint32_t>(size)))
        return false;
    ready = true;
    SetPan(0);
    return true;
}
