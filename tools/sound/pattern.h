// A run of whole bars for one voice, written as text: a melody ("c5:4 e5:2> r:2 | ...", durations
// in grid steps, sticky) or a drum rhythm ("X.x. xxo. | ...", one character a step).
#pragma once

#include <string>
#include <vector>

#include "tools/sound/source_text.h"

struct PatternEvent {
    float step = 0.0f;  // start, in grid steps from the pattern's start
    float steps = 1.0f; // written length in steps
    int key = -1;       // MIDI key; -1 for a drum hit
    float velocity = 0.75f;
    float gateShare = 0.85f; // how much of the written length sounds before the release
};

class Pattern {
public:
    // Words of the lines between the block's head and "end".
    bool ParseMelody(const SourceText& text, const std::vector<SourceLine>& body, int stepsPerBar);
    bool ParseRhythm(const SourceText& text, const std::vector<SourceLine>& body, int stepsPerBar);

    int Bars() const { return bars; }
    const std::vector<PatternEvent>& Events() const { return events; }

private:
    bool CloseBar(const SourceText& text, int line, float& inBar, int stepsPerBar);

    int bars = 0;
    std::vector<PatternEvent> events;
};
