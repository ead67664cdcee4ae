// The mixer's cost for one second of output with 16 buffers playing: mono and stereo, at the
// output rate and at others (so the rate conversion is paid), each with its own volume and pan.
// After the table, that cost as a share of real time against the goal (under 1 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/common/measure.h"
#include "platform/mixer.h"
#include "platform/sound_device.h"

namespace {
using namespace platform;

constexpr double kGoalPercent = 1.0;
// The CPU seconds per second of audio of the fastest run (0 before any).
double g_cpuPerAudioSecond = 0;

std::unique_ptr<SoundBuffer> Tone(Mixer& mixer, int channels, uint32_t rate, int index) {
    SoundBufferDesc desc;
    desc.flags = SOUND_BUFFER_CTRL_VOLUME | SOUND_BUFFER_CTRL_PAN | SOUND_BUFFER_CTRL_FREQUENCY;
    desc.format = Pcm16Format(static_cast<uint16_t>(channels), rate);
    desc.bytes = rate * desc.format.blockAlign; // one second
    std::unique_ptr<SoundBuffer> buffer = mixer.CreateBuffer(desc);
    std::vector<int16_t> samples(desc.bytes / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(3000 * std::sin(0.01 * (index + 1) * double(i)));
    std::memcpy(buffer->LockAll(), samples.data(), desc.bytes);
    buffer->Unlock();
    buffer->SetVolume(-100 * index);
    buffer->SetPan(-4000 + 500 * index);
    buffer->Play(true);
    return buffer;
}

void MixOneSecondOfSixteenBuffers(benchmark::State& state) {
    Mixer mixer(SOUND_OUTPUT_RATE);
    constexpr uint32_t rates[] = {44100, 22050, 11025, 48000};
    std::vector<std::unique_ptr<SoundBuffer>> buffers;
    for (int i = 0; i < 16; ++i)
        buffers.push_back(Tone(mixer, 1 + i % 2, rates[i % 4], i));
    // The size SDL asks for at a time.
    constexpr uint32_t chunk = 1024;
    std::vector<int16_t> out(chunk * 2);
    const std::int64_t start = bench::ThreadCpuNs();
    for (auto _ : state) {
        for (uint32_t done = 0; done < SOUND_OUTPUT_RATE; done += chunk) {
            mixer.Render(out.data(), std::min(chunk, SOUND_OUTPUT_RATE - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Each iteration is one second of audio, so CPU seconds per iteration is the share of real time.
    const double perSecond =
        static_cast<double>(bench::ThreadCpuNs() - start) / 1e9 / static_cast<double>(state.iterations());
    if (g_cpuPerAudioSecond == 0 || perSecond < g_cpuPerAudioSecond)
        g_cpuPerAudioSecond = perSecond;
}
BENCHMARK(MixOneSecondOfSixteenBuffers)->Unit(benchmark::kMillisecond);
} // namespace

// The library prints a share below one with a unit prefix ("5.2m"), so the share is printed here,
// in per cent, after the table.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_cpuPerAudioSecond == 0)
        return 0;
    const double percent = 100 * g_cpuPerAudioSecond;
    std::printf("the mixer with 16 buffers: %.2f %% of real time (the fastest run); goal under %.0f %%: %s\n",
                percent, kGoalPercent, percent < kGoalPercent ? "met" : "MISSED");
    return 0;
}
