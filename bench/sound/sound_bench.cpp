// bench_sound: the sound's cost in real time, on the audio device SDL_AUDIODRIVER names (the disk
// driver by default, which takes the output as fast as a sound card would and writes it to a
// temporary file): the title music streaming alone, then with 16 sample buffers looping on top
// (two effects, eight copies each). For each phase, over SECONDS of real time, the CPU time of the
// music stream's thread (its decoding and refills) and of the audio device's thread (the mixer) as
// a share of a core, and the output the device took as a share of real time (1.00: it ran in real
// time, so the shares are those of a game playing).
//   bench_sound [SECONDS]          each phase SECONDS long (default 10)
#include "bench/common/measure.h"
#include "engine/audio.h"
#include "engine/system.h"
#include "tools/replay/level_args.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {
constexpr double kBytesPerSecond = 44100.0 * 4; // the device's output: 16-bit stereo

std::int64_t CpuOf(const std::vector<bench::ThreadTime>& threads, int tid) {
    for (const bench::ThreadTime& thread : threads)
        if (thread.tid == tid)
            return thread.cpuNs;
    return 0;
}

// The threads of the second list that are not in the first. Threads are told apart by when they
// appear, not by their names or CPU times: SDL's audio thread names itself once it runs, and a
// thread that has not run yet has spent no time, so either would depend on the scheduler.
std::vector<bench::ThreadTime> NewThreads(const std::vector<bench::ThreadTime>& before,
                                          const std::vector<bench::ThreadTime>& after) {
    std::vector<bench::ThreadTime> found;
    for (const bench::ThreadTime& thread : after)
        if (std::none_of(before.begin(), before.end(),
                         [&](const bench::ThreadTime& old) { return old.tid == thread.tid; }))
            found.push_back(thread);
    return found;
}

long FileBytes(const std::string& path) {
    struct stat info {};
    return path.empty() || ::stat(path.c_str(), &info) != 0 ? -1 : static_cast<long>(info.st_size);
}

void Measure(const char* what, double seconds, int streamTid, int deviceTid, const std::string& output) {
    const std::vector<bench::ThreadTime> before = bench::ThreadTimes();
    const long bytesBefore = FileBytes(output);
    const std::int64_t t0 = bench::WallNs();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = (bench::WallNs() - t0) / 1e9;
    const std::vector<bench::ThreadTime> after = bench::ThreadTimes();
    const double stream = (CpuOf(after, streamTid) - CpuOf(before, streamTid)) / 1e9 / wall;
    const double device = (CpuOf(after, deviceTid) - CpuOf(before, deviceTid)) / 1e9 / wall;
    const long bytes = FileBytes(output) - bytesBefore;
    std::printf("%-34s %8.1f %13.3f%% %13.3f%% %13s\n", what, wall, 100 * stream, 100 * device,
                bytesBefore < 0 ? "(not a file)"
                                : std::to_string(bytes / kBytesPerSecond / wall).substr(0, 5).c_str());
}
} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_sound [SECONDS]\n");
        return 2;
    }
    OwnHome home;
    std::string output;
    if (!std::getenv("SDL_AUDIODRIVER") && home.Made()) {
        output = std::string(std::getenv("HOME")) + "/output.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    } else if (const char* file = std::getenv("SDL_DISKAUDIOFILE")) {
        output = file;
    }
    KSystem::Init();
    // The first sound object opens the device, whose thread exists once the opening returns; the
    // stream's thread exists once PlayStream returns, which waits for it to be ready.
    const std::vector<bench::ThreadTime> start = bench::ThreadTimes();
    KAudio music;
    if (!music.LoadStream(KSystem::MakePath("sounds\\quorvant.ogg")) || !KAudio::HasDevice()) {
        std::fprintf(stderr, "bench_sound: no music or no audio device\n");
        return 1;
    }
    const std::vector<bench::ThreadTime> withDevice = bench::ThreadTimes();
    music.PlayStream(true);
    const std::vector<bench::ThreadTime> device = NewThreads(start, withDevice);
    const std::vector<bench::ThreadTime> stream = NewThreads(withDevice, bench::ThreadTimes());
    if (device.size() != 1 || stream.size() != 1) {
        std::fprintf(stderr, "bench_sound: %zu device threads and %zu stream threads, not one of each\n",
                     device.size(), stream.size());
        return 1;
    }
    std::printf("sound in real time on the \"%s\" audio driver, %.0f s a phase\n",
                std::getenv("SDL_AUDIODRIVER"), seconds);
    std::printf("%-34s %8s %14s %14s %13s\n", "", "seconds", "stream thread", "device thread", "output/real");
    Measure("the title music alone", seconds, stream[0].tid, device[0].tid, output);

    std::vector<std::unique_ptr<KAudio>> effects;
    for (const char* name : {"sounds\\explode1.ogg", "sounds\\rocket.ogg"}) {
        effects.emplace_back(new KAudio);
        if (!effects.back()->LoadSample(KSystem::MakePath(name), 100, true, 8)) {
            std::fprintf(stderr, "bench_sound: %s did not load\n", name);
            return 1;
        }
        for (int copy = 0; copy < 8; ++copy)
            effects.back()->PlaySample();
    }
    Measure("the music and 16 looping buffers", seconds, stream[0].tid, device[0].tid, output);
    effects.clear();
    return 0;
}
