// Rendering a tune as a seamless loop: every note is played into one long bus, the room's answer
// added, and whatever rings past the end is folded back onto the start, as it would sound when
// the tune comes round again.
#include <algorithm>
#include <cmath>

#include "tools/sound/level.h"
#include "tools/sound/noise.h"
#include "tools/sound/reverb.h"
#include "tools/sound/tune.h"

namespace {
constexpr float kTail = 4.0f; // seconds that notes and the room may ring past the end

// The game streams music in halves of 4096 stereo frames and, after the last half that holds
// music, restarts the tune at the next half. A loop one frame short of whole halves therefore
// comes round with a single silent frame instead of up to 93 ms of silence.
constexpr size_t kHalf = 4096;
} // namespace

size_t Tune::TotalFrames() const {
    int bars = 0;
    for (const size_t s : song)
        bars += sections[s].bars;
    const double seconds = static_cast<double>(bars) * beats * 60.0 / tempo;
    const double halves = std::round((seconds * kRate + 1.0) / static_cast<double>(kHalf));
    return static_cast<size_t>(std::max(1.0, halves)) * kHalf - 1;
}

std::vector<float> Tune::Render() const {
    const size_t frames = TotalFrames();
    const size_t tail = std::min(frames, static_cast<size_t>(kTail * kRate));
    const size_t busFrames = frames + tail;
    std::vector<float> left(busFrames, 0.0f), right(busFrames, 0.0f), send(busFrames, 0.0f);
    Bus bus;
    bus.left = left.data();
    bus.right = right.data();
    bus.send = send.data();
    bus.frames = busFrames;

    const int stepsPerBar = beats * steps;
    int totalBars = 0;
    for (const size_t s : song)
        totalBars += sections[s].bars;
    const double framesPerStep = static_cast<double>(frames) / (static_cast<double>(totalBars) * stepsPerBar);

    Noise human(seed);
    uint32_t noteSeed = seed * 2654435761u;
    int barOffset = 0;
    for (const size_t s : song) {
        const Section& section = sections[s];
        for (const Placement& placement : section.placements) {
            const Voice& voice = voices[placement.voice];
            const Instrument& instrument = instruments[voice.instrument];
            for (const PatternEvent& event : patterns[placement.pattern].Events()) {
                const double step = static_cast<double>(barOffset + placement.bar) * stepsPerBar + event.step;
                // Humanising only delays notes, so none that opens the loop is pulled across its seam.
                double at = step * framesPerStep + static_cast<double>(jitter * human.Unit() * kRate);
                // A stroke placed just before the loop's start sounds at the end of the previous pass.
                if (at < 0.0)
                    at += static_cast<double>(frames);
                Note note;
                note.start = std::min(busFrames - 1, static_cast<size_t>(at + 0.5));
                if (event.key >= 0) {
                    const int key = event.key + voice.transpose + placement.transpose;
                    note.pitch = 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
                    note.gate = static_cast<float>(event.steps * event.gateShare * framesPerStep / kRate);
                }
                note.velocity =
                    std::clamp(event.velocity * (1.0f + velocityJitter * human.Next()), 0.0f, 1.0f);
                note.gain = voice.gain;
                note.pan = voice.pan;
                note.send = voice.send;
                note.seed = ++noteSeed;
                instrument.Play(note, bus);
            }
        }
        barOffset += section.bars;
    }

    if (roomLevel > 0.0f) {
        Reverb room(roomSize, roomDamping);
        room.Process(send.data(), left.data(), right.data(), busFrames, roomLevel);
    }

    for (size_t i = 0; i < tail; ++i) {
        left[i] += left[frames + i];
        right[i] += right[frames + i];
    }
    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    const Level level(out, 2);
    const float gain = std::pow(10.0f, (peakDb - level.PeakDb()) / 20.0f);
    for (float& x : out)
        x *= gain;
    return out;
}
