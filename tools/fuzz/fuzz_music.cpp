// Fuzzes the music stream's decoder path: the input, with its page checksums set again, is an
// ".ogg" file opened as a stream on the silent device; its halves are then refilled in turn, as
// the streaming thread refills them, past the end of the track, which loops when the input's
// length is even and ends the stream when it is odd. The refills are called here, one after the
// other, so that every input plays the same way; the thread's waiting is not fuzzed.
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/audio_stream_state.h"
#include "platform/sound_buffer.h"
#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/fuzz_samples.h"

namespace {
class FuzzedStream : public KAudio {
public:
    using KAudio::FillStreamHalf;
    void SetLoop(bool on) { loop = on ? 1 : 0; }
    bool Finished() const { return streamState->finished; }
};

constexpr int kRefills = 24;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KeepSoundDeviceOpen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = WithOggChecksums(data, size);
    const std::string path =
        WriteInputFile("music.ogg", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    FuzzedStream music;
    if (!music.LoadStream(path.c_str())) {
        Check(music.GetBuffer(0) == nullptr);
        return 0;
    }
    const platform::SoundBuffer* ring = music.GetBuffer(0);
    Check(ring != nullptr && ring->GetSize() == KAudio::STREAM_BUFFER_BYTES);
    const bool looping = size % 2 == 0;
    music.SetLoop(looping);
    bool ended = false;
    for (int i = 0; i < kRefills; ++i) {
        music.FillStreamHalf(i % 2);
        // A track that has ended stays ended; a looping one never ends.
        Check(!looping || !music.Finished());
        Check(!ended || music.Finished());
        ended = music.Finished();
    }
    music.StopStream();
    return 0;
}
