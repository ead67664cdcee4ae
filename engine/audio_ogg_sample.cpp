// Ogg Vorbis samples: decoded whole at load, in two passes over the file (count, then decode),
// into the memory file, which then holds the PCM every copy is filled from.
#include "engine/audio.h"
#include "engine/audio_stream_state.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {
constexpr int READ_BYTES = 16384;

// Opens the decoder over a file of its own; the decoder closes the file with itself. Opening a
// chained file leaves the decoder at its last link, so it is put back at the start of the first.
bool OpenDecoder(const char* path, OggVorbis_File* decoder) {
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    if (ov_open_callbacks(file, decoder, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(file);
        return false;
    }
    ov_raw_seek(decoder, 0);
    return true;
}
} // namespace

bool KAudio::LoadOggSample(const char* path) {
    ReleaseBuffers();
    OggVorbis_File decoder;
    if (!OpenDecoder(path, &decoder))
        return false;
    // Summed in 64 bits: a long file must not wrap the count round to a small buffer.
    uint64_t total = 0;
    const vorbis_info* first = ov_info(&decoder, -1);
    char chunk[READ_BYTES];
    int section = 0;
    long n;
    while (first && (n = ov_read(&decoder, chunk, READ_BYTES, 0, 2, 1, &section)) > 0 &&
           LinkKeepsFormat(&decoder, section, first->channels, first->rate))
        total += static_cast<uint64_t>(n);
    ov_clear(&decoder);
    if (total == 0 || total > INT32_MAX)
        return false;

    if (!OpenDecoder(path, &decoder))
        return false;
    const bool decoded = DecodeOggSample(&decoder, total);
    ov_clear(&decoder);
    if (!decoded) {
        ReleaseBuffers();
        return false;
    }
    if (!CopyIntoBuffers(sampleData.pcmSize))
        return false;
    SetPan(0);
    return true;
}

// Decodes up to total bytes into the memory file. A pass that yields less than the count promised
// (a file changed in between) keeps only what it decoded.
bool KAudio::DecodeOggSample(OggVorbis_File* decoder, uint64_t total) {
    const vorbis_info* info = ov_info(decoder, -1);
    if (!info || total == 0 || total > INT32_MAX)
        return false;
    *sampleFormat =
        platform::Pcm16Format(static_cast<uint16_t>(info->channels), static_cast<uint32_t>(info->rate));
    try {
        memoryFile.bytes.resize(static_cast<size_t>(total));
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint64_t decoded = 0;
    int section = 0;
    while (decoded < total) {
        const int want = static_cast<int>(std::min<uint64_t>(total - decoded, READ_BYTES));
        const long n = ov_read(decoder, reinterpret_cast<char*>(memoryFile.bytes.data() + decoded), want, 0,
                               2, 1, &section);
        if (n <= 0 || !LinkKeepsFormat(decoder, section, info->channels, info->rate))
            break;
        decoded += static_cast<uint64_t>(n);
    }
    if (decoded == 0)
        return false;
    memoryFile.bytes.resize(static_cast<size_t>(decoded));
    memoryFile.size = static_cast<uint32_t>(decoded);
    memoryFile.cursor = 0;
    sampleData.format = sampleFormat.get();
    sampleData.pcm = memoryFile.bytes.data();
    sampleData.pcmSize = memoryFile.size;
    return true;
}
