// A looping tune for the band: voices (an instrument each, with level, pan and room), melodies
// and rhythms in bars, sections that stack them, and a song order that repeats the sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/instrument.h"
#include "tools/sound/pattern.h"
#include "tools/sound/source_text.h"

class Tune {
public:
    bool Parse(const SourceText& text);
    // Interleaved stereo of the whole loop.
    std::vector<float> Render() const;
    float Quality() const { return quality; }

private:
    struct Voice {
        std::string name;
        size_t instrument = 0;
        float gain = 1.0f, pan = 0.0f, send = 0.0f;
        int transpose = 0;
    };
    struct Placement {
        size_t voice = 0, pattern = 0;
        int transpose = 0;
        int bar = 0; // within the section
    };
    struct Section {
        std::string name;
        int bars = 0;
        std::vector<Placement> placements;
    };

    bool ParseFile(const SourceText& text, bool instrumentsOnly);
    bool ParseVoice(const SourceText& text, const SourceLine& line);
    bool ParseSection(const SourceText& text, const std::string& name, const std::vector<SourceLine>& body);
    size_t TotalFrames() const;

    float tempo = 110.0f;
    int beats = 4, steps = 4;
    uint32_t seed = 1;
    float jitter = 0.0f, velocityJitter = 0.0f;
    float roomSize = 0.5f, roomDamping = 0.5f, roomLevel = 0.0f;
    float quality = 0.4f;
    float peakDb = -6.0f;
    std::vector<Instrument> instruments;
    std::vector<Voice> voices;
    std::vector<std::string> patternNames;
    std::vector<Pattern> patterns;
    std::vector<Section> sections;
    std::vector<size_t> song;
};
