// Fuzzes Ogg Vorbis samples through the sound object's sample loading: the input, with its page
// checksums set again, is an ".ogg" file decoded whole into two buffer copies on the silent device,
// played and stopped. A loaded sample holds whole 16-bit frames of one or two channels.
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "platform/sound_buffer.h"
#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/fuzz_samples.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KeepSoundDeviceOpen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = WithOggChecksums(data, size);
    const std::string path =
        WriteInputFile("sample.ogg", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    KAudio sample;
    if (!sample.LoadSample(path.c_str(), 80, false, 2)) {
        Check(sample.GetBuffer(0) == nullptr);
        return 0;
    }
    for (int copy = 0; copy < sample.GetCopies(); ++copy) {
        const platform::SoundBuffer* buffer = sample.GetBuffer(copy);
        Check(buffer != nullptr);
        const platform::WaveFormat& format = buffer->GetFormat();
        Check(format.channels >= 1 && format.channels <= 2 && format.bitsPerSample == 16);
        Check(buffer->GetSize() > 0 && buffer->GetSize() % format.blockAlign == 0);
    }
    sample.PlaySample();
    sample.PlaySample();
    sample.IsPlaying();
    sample.Stop();
    return 0;
}
