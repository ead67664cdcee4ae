// The sound targets' device and Ogg checksum mending.
#include "tools/fuzz/fuzz_samples.h"

#include <cstring>
#include <ogg/ogg.h>

#include "engine/audio.h"

// Input bytes are copied, and the checksum of each Ogg page that fits is rewritten in that copy,
// while a sound object that is never deleted holds the silent device.
void KeepSoundDeviceOpen() {
    KAudio::UseSilentDriver();
    static KAudio* keeper = new KAudio;
    (void)keeper;
}

std::string WithOggChecksums(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr size_t kHeader = 27; // capture pattern to segment count
    for (size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1)) {
        if (size - at < kHeader)
            break;
        unsigned char* page = reinterpret_cast<unsigned char*>(&bytes[at]);
        const size_t segments = page[26];
        if (size - at < kHeader + segments)
            break;
        // The segment table's byte values add up to the body length: two segments of 255 and 10
        // give 265.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += page[kHeader + i];
        // This page claims more bytes than remain, but a later, shorter one may still fit, so the
        // search goes on.
        if (size - at < kHeader + segments + body)
            continue;
        ogg_page whole;
        whole.header = page;
        whole.header_len = static_cast<long>(kHeader + segments);
        whole.body = page + kHeader + segments;
        whole.body_len = static_cast<long>(body);
        ogg_page_checksum_set(&whole);
    }
    return bytes;
}
