// Fuzzes WAVE samples through the sound object's sample loading: the whole input is a ".wav" file,
// loaded into three buffer copies on the silent device, played, and stopped. What a loaded copy
// holds is a run of the file's own bytes, and each copy holds the same.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sound_buffer.h"
#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/fuzz_samples.h"

namespace {
std::vector<unsigned char> Contents(const platform::SoundBuffer& buffer) {
    platform::SoundBuffer& writable = const_cast<platform::SoundBuffer&>(buffer);
    const unsigned char* locked = writable.LockAll();
    Check(locked != nullptr);
    std::vector<unsigned char> bytes(locked, locked + buffer.GetSize());
    writable.Unlock();
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KeepSoundDeviceOpen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteInputFile("sample.wav", data, size);
    KAudio sample;
    const bool loaded = sample.LoadSample(path.c_str(), 80, size % 2 == 1, 3);
    if (!loaded) {
        Check(sample.GetBuffer(0) == nullptr);
        return 0;
    }
    const platform::SoundBuffer* first = sample.GetBuffer(0);
    Check(first != nullptr && first->GetSize() > 0 && first->GetSize() <= size);
    const std::vector<unsigned char> pcm = Contents(*first);
    Check(std::search(data, data + size, pcm.begin(), pcm.end()) != data + size);
    for (int copy = 1; copy < sample.GetCopies(); ++copy)
        Check(sample.GetBuffer(copy) != nullptr && Contents(*sample.GetBuffer(copy)) == pcm);
    for (int i = 0; i < 4; ++i)
        sample.PlaySample();
    sample.SetPan(-100);
    sample.SetVolume(100);
    sample.IsPlaying();
    sample.Stop();
    return 0;
}
