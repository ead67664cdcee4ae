// Parsing a layer line and rendering it: the per-sample work stays in one tight loop, with the
// slow parts (vibrato, filter sweeps) updated once per block of 32 samples.
#include "tools/sound/layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Reads one layer line into a Layer's fields and adds the sound they describe to the caller's
// buffers. Parse checks the numbers that Render later divides by or takes powers of. Render works
// out level and start from the note, then calls RenderGrain once, or once a grain with scattered
// time, pitch and level. RenderGrain runs each sample through oscillator, envelope, filter and
// drive in that order, and adds the result to left, right and send, so layers and notes can share
// a bus.
constexpr size_t kBlock = 32;
constexpr float kSixtyDb = 6.9077553f; // ln(1000): decay and release times are to -60 dB
constexpr float kLongest = 8.0f;       // seconds; bounds a layer that never runs out by itself

float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// A soft saturation curve: unity slope at 0, flat at +-3.
float SoftClip(float x) {
    // The curve reaches exactly 1 at 3, since 3 * 36 / 108 = 1, so the flat part joins it without
    // a step.
    if (x > 3.0f)
        return 1.0f;
    if (x < -3.0f)
        return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

struct WaveName {
    const char* name;
    Wave wave;
    float width;
};
// Square and pulse are one wave with different widths. The width here is only a default, which a
// later "width" key replaces.
constexpr WaveName kWaves[] = {
    {"sine", Wave::Sine, 0.5f},       {"triangle", Wave::Triangle, 0.5f}, {"saw", Wave::Saw, 0.5f},
    {"square", Wave::Pulse, 0.5f},    {"pulse", Wave::Pulse, 0.25f},      {"noise", Wave::Noise, 0.5f},
    {"crackle", Wave::Crackle, 0.5f},
};

// How many numbers follow each key.
struct KeyArity {
    const char* key;
    int count;
};
// Parse looks keys up here first, so a new key needs a row as well as a branch there; without the
// branch its value would land in velocityAmount. No count may pass 3, the size of Parse's array v.
constexpr KeyArity kKeys[] = {
    {"width", 1},    {"freq", 1},     {"ratio", 1}, {"cents", 1},   {"glide", 2},   {"vibrato", 3},
    {"attack", 1},   {"hold", 1},     {"decay", 1}, {"sustain", 1}, {"release", 1}, {"lowpass", 2},
    {"highpass", 2}, {"bandpass", 2}, {"sweep", 2}, {"gain", 1},    {"pan", 1},     {"delay", 1},
    {"drive", 1},    {"velocity", 1}, {"seed", 1},  {"grains", 2},  {"scatter", 2}, {"taper", 1},
};
} // namespace

// After the wave, the line is a run of keys, each followed by its numbers. They apply from left to
// right, so a repeated key overrides the earlier one, and a failure leaves the fields read before
// it set.
bool Layer::Parse(const SourceText& text, const SourceLine& line) {
    const std::vector<std::string>& w = line.words;
    if (w.size() < 2)
        return text.Fail(line.number,
                         "a layer needs a wave: sine, triangle, saw, square, pulse, noise or crackle");
    bool known = false;
    for (const WaveName& entry : kWaves) {
        if (w[1] == entry.name) {
            wave = entry.wave;
            width = entry.width;
            known = true;
        }
    }
    if (!known)
        return text.Fail(line.number, "unknown wave \"" + w[1] + "\"");

    for (size_t i = 2; i < w.size();) {
        const std::string& key = w[i];
        int count = -1;
        for (const KeyArity& entry : kKeys) {
            if (key == entry.key)
                count = entry.count;
        }
        if (count < 0)
            return text.Fail(line.number, "unknown layer key \"" + key + "\"");
        // The last value sits at i + count, which must be a valid index: "glide 200" at the end of
        // a line has i = 2 and four words, and 2 + 2 is already too far.
        if (i + static_cast<size_t>(count) >= w.size())
            return text.Fail(line.number, "\"" + key + "\" needs " + std::to_string(count) + " value(s)");
        float v[3] = {};
        bool relative = false;
        for (int k = 0; k < count; ++k) {
            std::string word = w[i + 1 + static_cast<size_t>(k)];
            // "*4" in a filter line means four times the note's pitch.
            if (k == 0 && (key == "lowpass" || key == "highpass" || key == "bandpass" || key == "sweep") &&
                !word.empty() && word[0] == '*') {
                relative = true;
                word.erase(0, 1);
            }
            if (!SourceText::ToFloat(word, v[k]))
                return text.Fail(line.number, "\"" + key + "\" wants a number, not \"" + word + "\"");
        }
        // Moves on to the next key before this one is applied; from here on w[i] is no longer the
        // key being handled, though the reference key still is.
        i += 1 + static_cast<size_t>(count);

        const bool positive = v[0] > 0.0f;
        if (key == "width") {
            if (v[0] <= 0.0f || v[0] >= 1.0f)
                return text.Fail(line.number, "a pulse width lies between 0 and 1");
            width = v[0];
        } else if (key == "freq") {
            if (!positive)
                return text.Fail(line.number, "a frequency must be above 0");
            frequency = v[0];
        } else if (key == "ratio") {
            if (!positive)
                return text.Fail(line.number, "a ratio must be above 0");
            ratio = v[0];
        } else if (key == "cents") {
            cents = v[0];
        } else if (key == "glide") {
            if (!positive || v[1] <= 0.0f)
                return text.Fail(line.number, "a glide needs a target above 0 and a time above 0");
            glideTo = v[0];
            glideTime = v[1];
        } else if (key == "vibrato") {
            vibratoCents = v[0];
            vibratoRate = v[1];
            vibratoDelay = v[2];
        } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
            if (!positive || v[1] <= 0.0f)
                return text.Fail(line.number, "a filter needs a cutoff and a Q above 0");
            filterType = key == "lowpass" ? FilterType::Lowpass
                                          : (key == "highpass" ? FilterType::Highpass : FilterType::Bandpass);
            cutoff = v[0];
            q = v[1];
            cutoffFollowsPitch = relative;
        } else if (key == "sweep") {
            // Needs the filter earlier on the line, because the unit is compared with the one it
            // set: "lowpass *4 1 sweep *8 0.2" passes, while "sweep 800 0.2" after the same filter
            // fails.
            if (!positive || v[1] <= 0.0f || relative != cutoffFollowsPitch || filterType == FilterType::None)
                return text.Fail(line.number,
                                 "a sweep follows a filter, in the filter's unit, with a time above 0");
            sweepTo = v[0];
            sweepTime = v[1];
        } else if (key == "gain") {
            gainDb = v[0];
        } else if (key == "pan") {
            pan = std::clamp(v[0], -1.0f, 1.0f);
        } else if (key == "seed") {
            seed = static_cast<uint32_t>(static_cast<int>(v[0]));
        } else if (key == "grains") {
            if (v[0] < 1.0f || v[0] > 1000.0f || v[1] < 0.0f)
                return text.Fail(line.number, "grains: a count from 1 to 1000 and a spread of 0 or more");
            grains = static_cast<int>(v[0]);
            spread = v[1];
        } else if (key == "scatter") {
            scatterCents = v[0];
            scatterDb = v[1];
        } else if (key == "taper") {
            taperDb = v[0];
        } else {
            // The times and levels that cannot be negative.
            if (v[0] < 0.0f)
                return text.Fail(line.number, "\"" + key + "\" cannot be negative");
            float* target = key == "attack"    ? &attack
                            : key == "hold"    ? &hold
                            : key == "decay"   ? &decay
                            : key == "sustain" ? &sustain
                            : key == "release" ? &release
                            : key == "delay"   ? &delay
                            : key == "drive"   ? &drive
                                               : &velocityAmount;
            *target = v[0];
        }
    }
    // Only the upper limits are left to check; negative values were turned away in the loop.
    if (sustain > 1.0f || velocityAmount > 1.0f)
        return text.Fail(line.number, "sustain and velocity lie between 0 and 1");
    return true;
}

// A gate of 0 or more means a note with a known end, which sounds until its release is over. A
// negative gate means none: the layer ends with its decay if that falls to silence, and otherwise
// runs for kLongest. A gate of 0.5 s with a release of 0.2 s gives 0.7 s and one frame.
size_t Layer::LengthFrames(float gate) const {
    float seconds = kLongest;
    if (gate >= 0.0f)
        seconds = gate + release;
    else if (decay > 0.0f && sustain <= 0.0f)
        seconds = attack + hold + decay;
    return static_cast<size_t>(std::min(seconds, kLongest) * kRate) + 1;
}

void Layer::Render(const Note& note, const Bus& bus) const {
    // velocityAmount sets how far the velocity counts: at 0 the level stays 1, at 1 it equals the
    // velocity, and 0.5 with a velocity of 0.5 gives 0.75.
    const float velocityLevel = 1.0f - velocityAmount + velocityAmount * note.velocity;
    const float level = FromDb(gainDb) * note.gain * velocityLevel;
    const size_t start = note.start + static_cast<size_t>(delay * kRate);
    // A single grain starts at the plain time, pitch and level; spread, scatter and taper play no
    // part in it.
    if (grains <= 1) {
        RenderGrain(note, bus, start, 1.0f, level, seed * 7919u + note.seed);
        return;
    }
    // Each grain draws offset, pitch and level from this one sequence, in that order. Reordering
    // or adding a draw changes the sound of existing definitions.
    Noise scatter(seed * 104729u + note.seed);
    for (int g = 0; g < grains; ++g) {
        const float offset = spread * scatter.Unit();
        const float pitchFactor = std::exp2(scatterCents * scatter.Next() / 1200.0f);
        // The later a grain starts, the quieter it is: with a taper of 12 dB, one halfway through
        // the spread loses 6 dB. Without a spread there is nothing to divide by, and no taper.
        const float taper = spread > 0.0f ? -taperDb * offset / spread : 0.0f;
        const float grainLevel = level * FromDb(scatterDb * scatter.Next() + taper);
        RenderGrain(note, bus, start + static_cast<size_t>(offset * kRate), pitchFactor, grainLevel,
                    seed * 7919u + note.seed + static_cast<uint32_t>(g) * 101u);
    }
}

void Layer::RenderGrain(const Note& note, const Bus& bus, size_t start, float pitchFactor, float level,
                        uint32_t grainSeed) const {
    // Must come before the subtraction below, which is unsigned and would wrap to a huge length
    // for a grain that starts past the end.
    if (start >= bus.frames || level <= 0.0f)
        return;
    const size_t frames = std::min(LengthFrames(note.gate), bus.frames - start);

    // A fixed frequency wins over the note's pitch. The glide target follows the same choice: it
    // is in Hz with a fixed frequency, and a multiple of the pitch without one.
    const float base = frequency > 0.0f ? frequency : ratio * note.pitch;
    const float detune = std::exp2(cents / 1200.0f) * pitchFactor;
    // The step is in cycles a sample, the form the glide and the vibrato scale.
    float dt = base * detune / kRate;
    size_t glideLeft = 0;
    float glideStep = 1.0f;
    if (glideTo > 0.0f && base > 0.0f) {
        const float target = (frequency > 0.0f ? glideTo : glideTo * note.pitch) * detune / kRate;
        glideLeft = static_cast<size_t>(glideTime * kRate);
        // An equal ratio a sample makes the glide even in pitch: from 200 to 800 Hz it passes 400
        // halfway.
        glideStep = std::pow(target / dt, 1.0f / static_cast<float>(glideLeft ? glideLeft : 1));
    }

    // Tones start at phase 0 and rise through the attack, so onsets do not click.
    Oscillator osc(wave, width, grainSeed, 0.0f);

    enum Stage { ATTACK, HOLD, DECAY, RELEASE };
    Stage stage = attack > 0.0f ? ATTACK : HOLD;
    float env = attack > 0.0f ? 0.0f : 1.0f;
    const float attackStep = attack > 0.0f ? 1.0f / (attack * kRate) : 1.0f;
    size_t holdLeft = static_cast<size_t>(hold * kRate);
    // After decay * kRate samples the factors multiply to exp(-kSixtyDb), a thousandth. Without a
    // decay the factor and the floor are both 1, so the envelope stays at full level whatever the
    // sustain.
    const float decayK = decay > 0.0f ? std::exp(-kSixtyDb / (decay * kRate)) : 1.0f;
    const float floor = decay > 0.0f ? sustain : 1.0f;
    const float releaseK = release > 0.0f ? std::exp(-kSixtyDb / (release * kRate)) : 0.0f;
    // Without a gate this is a frame the loop never reaches, so the release never starts.
    const size_t gateFrame = note.gate >= 0.0f ? static_cast<size_t>(note.gate * kRate) : frames + 1;

    Filter filter;
    const float cutoffBase = cutoffFollowsPitch ? base * pitchFactor : 1.0f;
    float fc = cutoff * cutoffBase;
    float sweepStep = 1.0f;
    size_t sweepBlocks = 0;
    if (sweepTo > 0.0f && filterType != FilterType::None) {
        sweepBlocks = std::max<size_t>(1, static_cast<size_t>(sweepTime * kRate) / kBlock);
        // Equal ratios again, one a block: from 400 to 1600 Hz in two blocks the step is 2, giving
        // 800 and then 1600.
        sweepStep = std::pow(sweepTo * cutoffBase / fc, 1.0f / static_cast<float>(sweepBlocks));
    }
    filter.Set(filterType, fc, q, kRate);
    const bool filtered = filterType != FilterType::None;

    const float p = std::clamp(pan + note.pan, -1.0f, 1.0f);
    // Maps -1..1 to a quarter turn, so the power stays the same across the field: the centre gives
    // each side about 0.707. A mono bus gets the full level on the left instead.
    const float angle = (p + 1.0f) * 0.78539816f;
    const float gainLeft = bus.right ? level * std::cos(angle) : level;
    const float gainRight = level * std::sin(angle);
    const float sendGain = level * note.send;
    // Undoes the drive's gain at full scale, so an input of 1 still comes out as 1 while quieter
    // samples are lifted.
    const float driveNorm = drive > 0.0f ? 1.0f / SoftClip(drive) : 1.0f;

    float* left = bus.left + start;
    float* right = bus.right ? bus.right + start : nullptr;
    float* send = bus.send && note.send > 0.0f ? bus.send + start : nullptr;

    for (size_t blockStart = 0; blockStart < frames; blockStart += kBlock) {
        float vib = 1.0f;
        if (vibratoCents > 0.0f) {
            const float t = static_cast<float>(blockStart) / kRate;
            if (t > vibratoDelay) {
                // The depth grows from 0 over a quarter of a second once the delay has passed, so
                // the pitch does not jump although the sine has been running since the grain's
                // start.
                const float depth = vibratoCents * std::min(1.0f, (t - vibratoDelay) / 0.25f);
                vib = std::exp2(depth / 1200.0f * std::sin(6.2831853f * vibratoRate * t));
            }
        }
        if (sweepBlocks > 0) {
            fc *= sweepStep;
            --sweepBlocks;
            filter.Set(filterType, fc, q, kRate);
        }
        const size_t blockEnd = std::min(frames, blockStart + kBlock);
        for (size_t i = blockStart; i < blockEnd; ++i) {
            // The vibrato scales the step only for this call. Stored in dt, it would pile up from
            // sample to sample and spoil the glide.
            float x = osc.Next(dt * vib);
            if (glideLeft > 0) {
                dt *= glideStep;
                --glideLeft;
            }
            // Tested ahead of the switch, so the release cuts in from any stage and falls from the
            // level the envelope has reached, even in mid-attack. With no release time, releaseK
            // is 0 and the sound stops on this sample.
            if (i == gateFrame)
                stage = RELEASE;
            switch (stage) {
            case ATTACK:
                env += attackStep;
                if (env >= 1.0f) {
                    env = 1.0f;
                    stage = HOLD;
                }
                break;
            case HOLD:
                if (holdLeft == 0)
                    stage = DECAY;
                else
                    --holdLeft;
                break;
            case DECAY:
                // Only the distance to the floor shrinks, so the level settles on the sustain
                // without crossing it.
                env = floor + (env - floor) * decayK;
                break;
            case RELEASE:
                env *= releaseK;
                break;
            }
            x *= env;
            if (filtered)
                x = filter.Process(x);
            // Coming after the envelope, the drive bends loud samples more than the quiet tail.
            if (drive > 0.0f)
                x = SoftClip(x * drive) * driveNorm;
            left[i] += x * gainLeft;
            if (right)
                right[i] += x * gainRight;
            // Taken before the pan, so a layer's place in the field does not change how much is
            // sent.
            if (send)
                send[i] += x * sendGain;
        }
    }
}
