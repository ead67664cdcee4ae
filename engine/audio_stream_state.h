// The music-stream part of a sound object: the Ogg Vorbis decoder over the memory file, the
// streaming thread, its events and the flags it shares with the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vorbis/vorbisfile.h>

#include "platform/sound_buffer.h"
#include "platform/thread_event.h"

// A chained Ogg file may change its channels or rate from one link to the next, but a sound object
// plays one format: a read that reached a link of another format counts as the end of the file.
inline bool LinkKeepsFormat(OggVorbis_File* decoder, int link, long channels, long rate) {
    const vorbis_info* info = ov_info(decoder, link);
    return info && info->channels == channels && info->rate == rate;
}

struct KStreamState {
    platform::WaveFormat format;
    OggVorbis_File decoder{};
    bool decoderOpen = false;
    // Held by each refill and by a stop, so that neither sees the decoder or the buffer halfway.
    std::mutex decoderLock;
    std::unique_ptr<platform::SoundNotify> notify;
    std::unique_ptr<platform::ThreadEvent> event1;
    std::unique_ptr<platform::ThreadEvent> event2;
    std::thread thread;
    std::atomic<bool> stopRequest{false};
    std::atomic<bool> finished{false};
};
