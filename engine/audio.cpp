// The sound object's life and its samples' playing: the shared device, the buffer copies, volume,
// pan and the two master volumes.
#include "engine/audio.h"
#include "engine/audio_stream_state.h"

#include <algorithm>

#include "platform/sound_device.h"

std::unique_ptr<platform::SoundDevice> KAudio::device;
int32_t KAudio::instanceCount = 0;
int32_t KAudio::sampleMaster = 100;
std::atomic<int32_t> KAudio::musicMaster{100};
int32_t KAudio::panTable[201];
int32_t KAudio::volumeTable[101];

KAudio::KAudio()
    : sampleFormat(std::make_unique<platform::WaveFormat>()), streamState(std::make_unique<KStreamState>()) {
    if (instanceCount == 0)
        InitDevice();
    else
        instanceCount++;
    counted = device != nullptr;
}

// Only a counted object gives its count back: an object made while no device would open must not
// close the device under the objects that opened it later. Such an object is counted once it
// makes a buffer on a device opened since (CreateBuffer), so the device outlives its buffers.
KAudio::~KAudio() {
    if (counted)
        instanceCount--;
    StopStreamThread();
    ReleaseBuffers();
    if (counted && instanceCount <= 0)
        device.reset();
}

void KAudio::UseSilentDriver() {
    platform::SoundDevice::PreferSilentDriver();
}

void KAudio::InitDevice() {
    BuildDecibelTables();
    device = platform::SoundDevice::Open();
    if (!device)
        return;
    instanceCount++;
}

const platform::SoundBuffer* KAudio::GetBuffer(int copy) const {
    return copy >= 0 && copy < MAX_COPIES ? buffers[copy].get() : nullptr;
}

platform::SoundBuffer* KAudio::CreateBuffer(int16_t copy, uint32_t bytes, bool streaming) {
    if (!device || !sampleData.format || copy < 0 || copy >= MAX_COPIES)
        return nullptr;
    if (!counted) {
        counted = true;
        instanceCount++;
    }
    platform::SoundBufferDesc desc;
    desc.flags = platform::SOUND_BUFFER_GLOBAL_FOCUS | platform::SOUND_BUFFER_CTRL_VOLUME |
                 platform::SOUND_BUFFER_CTRL_PAN | platform::SOUND_BUFFER_CTRL_FREQUENCY |
                 platform::SOUND_BUFFER_LOC_SOFTWARE;
    if (streaming)
        desc.flags |= platform::SOUND_BUFFER_CTRL_POSITION_NOTIFY;
    desc.bytes = bytes;
    desc.format = *sampleData.format;
    if (buffers[copy])
        buffers[copy]->Stop();
    buffers[copy] = device->CreateBuffer(desc);
    if (!buffers[copy])
        return nullptr;
    ClearBuffer(copy, bytes);
    return buffers[copy].get();
}

void KAudio::ClearBuffer(int16_t copy, uint32_t) {
    if (copy < 0 || copy >= MAX_COPIES || !buffers[copy])
        return;
    platform::SoundBuffer& buffer = *buffers[copy];
    unsigned char* locked = buffer.LockAll();
    if (!locked)
        return;
    // The whole buffer, whatever size was asked for, with the format's silence (128 for 8-bit).
    std::fill(locked, locked + buffer.GetSize(), platform::SilenceByte(buffer.GetFormat()));
    buffer.Unlock();
}

void KAudio::ReleaseBuffers() {
    streamState->notify.reset();
    for (std::unique_ptr<platform::SoundBuffer>& buffer : buffers) {
        if (buffer)
            buffer->Stop();
        buffer.reset();
    }
    if (streamState->decoderOpen) {
        ov_clear(&streamState->decoder);
        streamState->decoderOpen = false;
    }
    memoryFile.bytes.clear();
    memoryFile.bytes.shrink_to_fit();
    memoryFile.cursor = 0;
    memoryFile.size = 0;
    sampleData.pcm = nullptr;
    sampleData.pcmSize = 0;
}

void KAudio::PlaySample() {
    if (!buffers[0])
        return;
    lastCopy++;
    if (lastCopy >= copies)
        lastCopy = 0;
    platform::SoundBuffer* buffer = buffers[lastCopy].get();
    if (!buffer)
        return;
    buffer->SetCurrentPosition(0);
    SetVolume(volume);
    buffer->Play(loop == 1);
}

void KAudio::Stop() {
    if (!buffers[0])
        return;
    for (int copy = 0; copy < copies; ++copy) {
        if (buffers[copy])
            buffers[copy]->Stop();
    }
}

bool KAudio::IsPlaying() const {
    if (!ready || !buffers[0])
        return false;
    constexpr uint32_t sounding = platform::SOUND_STATUS_PLAYING | platform::SOUND_STATUS_LOOPING |
                                  platform::SOUND_STATUS_LOC_HARDWARE | platform::SOUND_STATUS_LOC_SOFTWARE;
    for (int copy = 0; copy < copies; ++copy) {
        uint32_t status = 0;
        if (buffers[copy] && buffers[copy]->GetStatus(&status) && (status & sounding))
            return true;
    }
    return false;
}

void KAudio::SetVolume(int32_t v) {
    volume = std::clamp(v, 0, 100);
    ApplyVolume(stream ? musicMaster.load() : sampleMaster);
}

void KAudio::ApplyVolume(int32_t master) {
    // In 64 bits: a master is stored without a limit. The level stops at 99, so full volume is
    // one step below the table's 0.
    const int64_t level = std::clamp<int64_t>(int64_t(master) * volume / 100, 0, 99);
    for (const std::unique_ptr<platform::SoundBuffer>& buffer : buffers) {
        if (!buffer)
            break;
        buffer->SetVolume(volumeTable[level]);
    }
}

void KAudio::SetPan(int32_t p) {
    const int32_t index = std::clamp(p, -100, 100) + 100;
    for (const std::unique_ptr<platform::SoundBuffer>& buffer : buffers) {
        if (!buffer)
            break;
        buffer->SetPan(panTable[index]);
    }
}

void KAudio::SetMasterVolumes(int32_t music, int32_t samples) {
    if (music >= 0)
        musicMaster = music;
    if (samples >= 0)
        sampleMaster = samples;
}
