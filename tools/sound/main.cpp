// qv_soundgen: renders one sound source (an effect, ".sfx", or a tune, ".tune") into an Ogg Vorbis
// file and prints its length and levels. Same source, same bytes: no clock and no unseeded noise.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sound/effect.h"
#include "tools/sound/level.h"
#include "tools/sound/source_text.h"
#include "tools/sound/tune.h"
#include "tools/sound/vorbis_writer.h"

namespace {
// The length test comes first because the subtraction would wrap around for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

// Returns 2 for a wrong argument count or an unknown ending, 1 when loading, parsing, rendering or
// writing yields nothing usable, and 0 on success. Nothing is written until the source has parsed
// and rendered.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_soundgen <source.sfx|source.tune> <output.ogg>\n");
        return 2;
    }
    const std::string sourcePath = argv[1], outputPath = argv[2];
    SourceText text;
    if (!text.Load(sourcePath))
        return 1;

    std::vector<float> samples;
    int channels = 1;
    float quality = 0.5f;
    if (EndsWith(sourcePath, ".sfx")) {
        Effect effect;
        if (!effect.Parse(text))
            return 1;
        samples = effect.Render();
        channels = effect.Channels();
        quality = effect.Quality();
    } else if (EndsWith(sourcePath, ".tune")) {
        Tune tune;
        if (!tune.Parse(text))
            return 1;
        samples = tune.Render();
        channels = 2;
        quality = tune.Quality();
    } else {
        std::fprintf(stderr, "%s: a source ends in .sfx or .tune\n", sourcePath.c_str());
        return 2;
    }
    // Stops before the writer runs, so an empty render does not reach the output path.
    if (samples.empty()) {
        std::fprintf(stderr, "%s: renders to nothing\n", sourcePath.c_str());
        return 1;
    }
    if (!VorbisWriter::Write(outputPath, samples, channels, quality))
        return 1;

    const Level level(samples, channels);
    // Without a slash the whole path is the file name; otherwise the name starts one past the last
    // slash.
    const size_t slash = outputPath.find_last_of('/');
    // The samples are interleaved, so the count is divided by the channels: 88200 samples in 2
    // channels last 1 s. The cast keeps the division from dropping the fraction.
    std::printf("%-22s %7.3f s  peak %6.1f dBFS  RMS %6.1f dBFS  loudness %6.1f\n",
                outputPath.substr(slash == std::string::npos ? 0 : slash + 1).c_str(),
                static_cast<double>(samples.size()) / channels / 44100.0, level.PeakDb(), level.RmsDb(),
                level.LoudnessDb());
    return 0;
}
