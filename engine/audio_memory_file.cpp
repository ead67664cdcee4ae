// The four callbacks through which a music stream's decoder reads the file held in memory.
#include "engine/audio.h"
#include "engine/audio_stream_state.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

// The decoder takes a zero with errno set as a read error and a plain zero as the end of the
// file, so failures answer zero with errno rather than a count that could be taken for bytes.
size_t KAudio::MemoryRead(void* destination, size_t elementSize, size_t count, void* source) {
    KAudio* audio = static_cast<KAudio*>(source);
    if (!audio || !destination ||
        (elementSize != 0 && count > std::numeric_limits<size_t>::max() / elementSize)) {
        errno = EINVAL;
        return 0;
    }
    KMemoryFile& file = audio->memoryFile;
    size_t want = elementSize * count;
    if (file.cursor >= file.size)
        return 0;
    want = std::min<size_t>(want, file.size - file.cursor);
    std::memcpy(destination, file.bytes.data() + file.cursor, want);
    file.cursor += static_cast<uint32_t>(want);
    return want;
}

// Any place outside the file, or an unknown origin, puts the cursor at the end.
int KAudio::MemorySeek(void* source, int64_t offset, int origin) {
    KAudio* audio = static_cast<KAudio*>(source);
    if (!audio)
        return -1;
    KMemoryFile& file = audio->memoryFile;
    int64_t target = file.size;
    bool overflow = false;
    if (origin == SEEK_SET)
        target = offset;
    else if (origin == SEEK_CUR)
        overflow = __builtin_add_overflow(int64_t(file.cursor), offset, &target);
    else if (origin == SEEK_END)
        overflow = __builtin_add_overflow(int64_t(file.size), offset, &target);
    if (overflow || target < 0 || target > int64_t(file.size))
        target = file.size;
    file.cursor = static_cast<uint32_t>(target);
    return 0;
}

// The memory file belongs to the object; the decoder's close leaves it alone.
int KAudio::MemoryClose(void*) {
    return -1;
}

long KAudio::MemoryTell(void* source) {
    const KAudio* audio = static_cast<const KAudio*>(source);
    return audio ? static_cast<long>(audio->memoryFile.cursor) : -1;
}
