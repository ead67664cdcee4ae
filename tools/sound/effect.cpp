// Reading and rendering an effect definition.
#include "tools/sound/effect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/sound/level.h"

// Turns the lines of a definition into settings and layers, then mixes those layers into finished
// interleaved samples. Parse writes straight into the fields and stops at the first bad line, so a
// failed parse leaves the effect half set. Render relies on the limits Parse checked. It lets the
// layers add into one buffer a channel, folds the loop's tail into the start, applies the fades,
// saturates, and measures the loudness last, since each earlier step changes it.
bool Effect::Parse(const SourceText& text) {
    for (const SourceLine& line : text.Lines()) {
        const std::string& key = line.words[0];
        if (key == "layer") {
            Layer layer;
            if (!layer.Parse(text, line))
                return false;
            layers.push_back(layer);
            continue;
        }
        if (key == "stereo") {
            stereo = true;
            continue;
        }
        float value = 0.0f;
        if (line.words.size() != 2 || !SourceText::ToFloat(line.words[1], value))
            return text.Fail(line.number, "\"" + key + "\" wants one number");
        if (key == "length" && value > 0.0f && value <= 10.0f)
            length = value;
        else if (key == "loudness" && value < 0.0f)
            loudness = value;
        else if (key == "ceiling" && value < 0.0f)
            ceiling = value;
        else if (key == "fadein" && value >= 0.0f)
            fadeIn = value;
        else if (key == "fadeout" && value >= 0.0f)
            fadeOut = value;
        else if (key == "drive" && value >= 0.0f && value <= 10.0f)
            drive = value;
        else if (key == "loop" && value >= 0.0f)
            loop = value;
        else if (key == "quality" && value >= -0.1f && value <= 1.0f)
            quality = value;
        else if (key == "seed")
            seed = static_cast<uint32_t>(static_cast<int>(value));
        else
            return text.Fail(line.number, "unknown key or value out of range: \"" + key + "\"");
    }
    if (layers.empty())
        return text.Fail(text.Lines().empty() ? 1 : text.Lines().back().number, "an effect needs a layer");
    // Keys may come in any order, so limits that involve several of them wait for the last line.
    // With a length of 0.5 s, a loop of 0.2 s passes and one of 0.25 s fails.
    if (loop >= length / 2.0f || fadeIn + fadeOut > length)
        return text.Fail(text.Lines().back().number, "the loop and fades must fit in the length");
    return true;
}

std::vector<float> Effect::Render() const {
    const size_t frames = static_cast<size_t>(length * kRate);
    const size_t overlap = static_cast<size_t>(loop * kRate);
    // The extra overlap frames hold what the layers play past the end; they are blended into the
    // start and never copied out themselves.
    std::vector<float> left(frames + overlap, 0.0f), right(stereo ? frames + overlap : 0, 0.0f);
    Bus bus;
    bus.left = left.data();
    bus.right = stereo ? right.data() : nullptr;
    bus.frames = frames + overlap;
    Note note;
    note.seed = seed;
    for (const Layer& layer : layers)
        layer.Render(note, bus);

    const int channels = Channels();
    std::vector<float> out(frames * static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c) {
        std::vector<float>& source = c == 0 ? left : right;
        // The start is blended with what follows the end, so the last sample runs on into the first.
        for (size_t i = 0; i < overlap; ++i) {
            // A quarter turn, so the squares of the two gains add up to 1. At i = 0 the gains are
            // 0 and 1: the first sample becomes source[frames], the one that would have followed
            // the last.
            const float a = 1.5707963f * static_cast<float>(i) / static_cast<float>(overlap);
            source[i] = source[i] * std::sin(a) + source[frames + i] * std::cos(a);
        }
        const size_t in = static_cast<size_t>(fadeIn * kRate), outFade = static_cast<size_t>(fadeOut * kRate);
        for (size_t i = 0; i < frames; ++i) {
            float g = 1.0f;
            if (i < in)
                g = static_cast<float>(i) / static_cast<float>(in);
            // The last frame gets a gain of exactly 0. With no fade-out the test never holds, as
            // frames - i is at least 1, so nothing is divided by zero.
            if (frames - i <= outFade)
                g *= static_cast<float>(frames - 1 - i) / static_cast<float>(outFade);
            out[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = source[i] * g;
        }
    }

    if (drive > 0.0f) {
        // Dividing by the peak makes the drive bite equally on quiet and loud mixes; norm then
        // brings the peak back to 1.
        const float peak = std::pow(10.0f, Level(out, channels).PeakDb() / 20.0f);
        const float norm = 1.0f / std::tanh(drive);
        for (float& x : out)
            x = std::tanh(x / peak * drive) * norm;
    }
    const Level measured(out, channels);
    // The ceiling wins over the loudness. Measured at -20 dB with a peak of -3, a target of -14
    // asks for +6 dB, but a ceiling of -2 allows only +1.
    float gainDb = loudness - measured.LoudnessDb();
    if (measured.PeakDb() + gainDb > ceiling)
        gainDb = ceiling - measured.PeakDb();
    const float gain = std::pow(10.0f, gainDb / 20.0f);
    for (float& x : out)
        x *= gain;
    return out;
}
