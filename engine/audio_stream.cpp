// Music streams: the whole Ogg Vorbis file in memory, decoded half by half into a looping ring of
// 32768 bytes by a thread of its own that waits on the ring's two position notifications.
#include "engine/audio.h"
#include "engine/audio_stream_state.h"

#include <cstring>
#include <thread>

#include "engine/system.h"
#include "platform/sound_buffer.h"

bool KAudio::LoadStream(const char* path) {
    stream = true;
    StopStreamThread();
    ReleaseBuffers();
    if (ReadWholeFile(path) == 0)
        return false;
    // An empty or unreadable file leaves the memory file empty, and the decoder then finds no
    // stream in it, which is the message below.
    const ov_callbacks callbacks{MemoryRead, MemorySeek, MemoryClose, MemoryTell};
    memoryFile.cursor = 0;
    const bool opened = ov_open_callbacks(this, &streamState->decoder, nullptr, 0, callbacks) == 0;
    const vorbis_info* info = opened ? ov_info(&streamState->decoder, -1) : nullptr;
    if (!info) {
        if (opened)
            ov_clear(&streamState->decoder);
        KSystem::ShowMessage("error", "error could not detect ogg file");
        return false;
    }
    streamState->format =
        platform::Pcm16Format(static_cast<uint16_t>(info->channels), static_cast<uint32_t>(info->rate));
    streamState->decoderOpen = true;
    sampleData.format = &streamState->format;
    if (!CreateBuffer(0, STREAM_BUFFER_BYTES, true))
        return false;
    streamState->finished = false;
    ov_time_seek(&streamState->decoder, 0.0);
    SetPan(0);
    return true;
}

void KAudio::PlayStream(bool newLoop) {
    StopStreamThread();
    if (!buffers[0])
        return;
    loop = newLoop ? 1 : 0;
    streamState->finished = false;
    if (streamState->decoderOpen)
        ov_time_seek(&streamState->decoder, 0.0);
    buffers[0]->Stop();
    buffers[0]->SetCurrentPosition(0);
    std::this_thread::yield();
    StartStreamThread();
    std::this_thread::yield();
    // Always looping: the buffer is a ring, and the loop flag decides what the end of the track does.
    buffers[0]->Play(true);
    SetVolume(volume);
}

bool KAudio::StartStreamThread() {
    ready = false;
    if (!buffers[0])
        return false;
    buffers[0]->Stop();
    try {
        streamState->thread = std::thread(StreamThreadMain, this);
    } catch (const std::system_error&) {
        return false;
    }
    while (!ready)
        std::this_thread::yield();
    return true;
}

void KAudio::StreamThreadMain(KAudio* audio) {
    KStreamState& state = *audio->streamState;
    state.notify = audio->buffers[0]->QueryNotify();
    if (!state.notify) {
        audio->ready = true;
        return;
    }
    state.event1 = std::make_unique<platform::ThreadEvent>();
    state.event2 = std::make_unique<platform::ThreadEvent>();
    if (!state.notify->SetNotificationPositions(
            {{0, state.event1.get()}, {STREAM_HALF_BYTES, state.event2.get()}})) {
        audio->ready = true;
        return;
    }
    state.stopRequest = false;
    platform::RaiseCurrentThreadPriority();
    audio->ready = true;

    int32_t lastMaster = -1;
    for (;;) {
        // The master is read once: the level applied and the one remembered are the same, so a
        // change made while it is applied is not lost.
        const int32_t master = musicMaster;
        if (master != lastMaster) {
            audio->ApplyVolume(master);
            lastMaster = master;
        }
        // Playback has entered the first half, so the second is free to be written, and the other way round.
        if (state.event1->Wait(STREAM_WAIT_MS)) {
            audio->FillStreamHalf(1);
            std::this_thread::yield();
        }
        if (state.event2->Wait(STREAM_WAIT_MS)) {
            audio->FillStreamHalf(0);
            std::this_thread::yield();
        }
        if (!audio->buffers[0] || state.stopRequest)
            return;
        std::this_thread::yield();
    }
}

void KAudio::FillStreamHalf(int32_t half) {
    platform::SoundBuffer* buffer = buffers[0].get();
    if (!buffer || half < 0 || half > 1)
        return;
    std::lock_guard<std::mutex> hold(streamState->decoderLock);
    // Our buffers are never lost, so a refused lock only means the next notification tries again.
    unsigned char* bytes = buffer->Lock(static_cast<uint32_t>(half) * STREAM_HALF_BYTES, STREAM_HALF_BYTES);
    if (!bytes)
        return;
    std::memset(bytes, 0, STREAM_HALF_BYTES);
    long n = 0;
    uint32_t filled = 0;
    if (!streamState->finished && streamState->decoderOpen) {
        while (!streamState->stopRequest) {
            int section = 0;
            n = ov_read(&streamState->decoder, reinterpret_cast<char*>(bytes + filled),
                        static_cast<int>(STREAM_HALF_BYTES - filled), 0, 2, 1, &section);
            // What a link of another format gave is not the track's: it is left silent.
            if (n > 0 && !LinkKeepsFormat(&streamState->decoder, section, streamState->format.channels,
                                          streamState->format.samplesPerSec)) {
                std::memset(bytes + filled, 0, static_cast<size_t>(n));
                n = 0;
            }
            if (n > 0) {
                filled += static_cast<uint32_t>(n);
                if (filled < STREAM_HALF_BYTES)
                    continue;
                break;
            }
            // The end of the track (or a decoder error): after a wrap the rest of this half stays
            // silent and the track starts again at the beginning of the next one.
            if (loop) {
                ov_time_seek(&streamState->decoder, 0.0);
                streamState->finished = false;
            } else {
                streamState->finished = true;
            }
            break;
        }
    }
    if (n < 0)
        std::memset(bytes, 0, STREAM_HALF_BYTES);
    buffer->Unlock();
    if (streamState->finished)
        StopStreamLocked();
}

void KAudio::StopStream() {
    if (!buffers[0])
        return;
    std::lock_guard<std::mutex> hold(streamState->decoderLock);
    StopStreamLocked();
}

// The stop proper, for a caller that already holds the decoder: the refill's own stop at the end
// of a track must not wait for itself.
void KAudio::StopStreamLocked() {
    buffers[0]->Stop();
    ClearBuffer(0, STREAM_BUFFER_BYTES);
    if (streamState->decoderOpen)
        ov_time_seek(&streamState->decoder, 0.0);
}

void KAudio::StopStreamThread() {
    ready = false;
    streamState->stopRequest = true;
    if (buffers[0])
        buffers[0]->Stop();
    if (streamState->thread.joinable()) {
        streamState->thread.join();
        streamState->notify.reset();
        streamState->event1.reset();
        streamState->event2.reset();
    }
    std::this_thread::yield();
}
