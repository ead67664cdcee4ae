// The frame stepping both kinds of animation share: animations have no clock of their own, so one
// drawing call is one step.
#pragma once

// Holds the frame for delay calls, then moves to the next one; past the last frame it wraps to the
// first when looping, else it stays on the last.
inline void StepAnimFrame(int& frame, int& tickCounter, int delay, int frameCount, bool loop) {
    if (tickCounter < delay) {
        ++tickCounter;
        return;
    }
    tickCounter = 0;
    ++frame;
    if (frame >= frameCount) {
        frame = loop ? 0 : frameCount - 1;
    }
}
