// The engine's sound object: a sample played from 1 to 9 buffer copies in turn, or an Ogg Vorbis
// music stream refilled by a thread. Every object shares one sound device (platform/).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio_memory_file.h"
#include "engine/audio_sample_data.h"

// Only named here: the game that includes this header sees neither the platform nor the decoder.
struct KStreamState;
struct OggVorbis_File;
namespace platform {
class SoundBuffer;
class SoundDevice;
struct WaveFormat;
} // namespace platform

class KAudio {
public:
    static constexpr int MAX_COPIES = 9;
    static constexpr uint32_t STREAM_BUFFER_BYTES = 32768;
    static constexpr uint32_t STREAM_HALF_BYTES = 16384;
    static constexpr uint32_t STREAM_WAIT_MS = 50;

    KAudio();
    ~KAudio();
    KAudio(const KAudio&) = delete;
    KAudio& operator=(const KAudio&) = delete;

    // Samples.
    bool LoadSample(const char* path, int32_t volume, bool loop, int16_t copies);
    void PlaySample();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(int32_t volume);
    void SetPan(int32_t pan);
    static void SetMasterVolumes(int32_t music, int32_t samples);
    // Tests and tools: the device opens on the silent driver, which needs no sound card.
    static void UseSilentDriver();

    // Music streams.
    bool LoadStream(const char* path);
    void PlayStream(bool loop);
    void StopStream();
    void StopStreamThread();

    // What the object and the device hold now.
    int16_t GetCopies() const { return copies; }
    int32_t GetVolume() const { return volume; }
    int32_t GetLastCopy() const { return lastCopy; }
    const platform::SoundBuffer* GetBuffer(int copy) const;
    static bool HasDevice() { return device != nullptr; }
    static int32_t GetMusicMaster() { return musicMaster; }
    static int32_t GetSampleMaster() { return sampleMaster; }
    static int32_t VolumeTableEntry(int level) { return volumeTable[level]; }
    static int32_t PanTableEntry(int index) { return panTable[index]; }

    // Decoder callbacks over the memory file; the data source is the object.
    static size_t MemoryRead(void* destination, size_t elementSize, size_t count, void* source);
    static int MemorySeek(void* source, int64_t offset, int origin);
    static int MemoryClose(void* source);
    static long MemoryTell(void* source);

protected:
    static void InitDevice();
    static void BuildDecibelTables();
    platform::SoundBuffer* CreateBuffer(int16_t copy, uint32_t bytes, bool streaming);
    void ClearBuffer(int16_t copy, uint32_t bytes);
    void ApplyVolume(int32_t master);
    void ReleaseBuffers();
    int32_t ReadWholeFile(const char* path);
    int32_t ParseWave(const unsigned char* bytes, uint32_t length);
    bool LoadOggSample(const char* path);
    bool DecodeOggSample(OggVorbis_File* decoder, uint64_t total);
    bool CopyIntoBuffers(uint32_t bytes);

    bool StartStreamThread();
    static void StreamThreadMain(KAudio* audio);
    void FillStreamHalf(int32_t half);
    void StopStreamLocked();

    int16_t copies = 1;
    std::atomic<int32_t> volume{80};
    std::atomic<int32_t> loop{0};
    bool stream = false;
    int32_t lastCopy = 0;
    KSampleData sampleData;
    // A sample's own format record: copied out of the "fmt " chunk, or made for decoded Ogg PCM.
    std::unique_ptr<platform::WaveFormat> sampleFormat;
    std::unique_ptr<KStreamState> streamState;
    std::array<std::unique_ptr<platform::SoundBuffer>, MAX_COPIES> buffers;
    std::atomic<bool> ready{false};
    KMemoryFile memoryFile;
    bool counted = false;

    static std::unique_ptr<platform::SoundDevice> device;
    static int32_t instanceCount;
    static int32_t sampleMaster;
    static std::atomic<int32_t> musicMaster;
    static int32_t panTable[201];
    static int32_t volumeTable[101];
};
