// The room: comb lengths chosen mutually prime-ish so their echoes do not pile up on one pitch.
#include "tools/sound/reverb.h"

namespace {
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr size_t kPassLengths[] = {556, 441, 341};
// Extra samples in the right side's lines, so the same send echoes differently left and right.
constexpr size_t kStereoSpread = 23;
} // namespace

// A size from 0 to 1 gives a feedback of 0.7 to 0.98; it must stay below 1 for the echoes to die
// away.
Reverb::Reverb(float size, float damping) : feedback(0.7f + 0.28f * size), damp(0.4f * damping) {
    for (int side = 0; side < 2; ++side) {
        for (size_t length : kCombLengths) {
            Comb comb;
            comb.line.assign(length + (side ? kStereoSpread : 0), 0.0f);
            combs[side].push_back(comb);
        }
        for (size_t length : kPassLengths) {
            AllPass pass;
            pass.line.assign(length + (side ? kStereoSpread : 0), 0.0f);
            passes[side].push_back(pass);
        }
    }
}

// Adds to the outputs rather than replacing them. The lines keep their contents between calls, so
// a tail carries on into the next block.
void Reverb::Process(const float* send, float* left, float* right, size_t frames, float level) {
    float* outs[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        float* out = outs[side];
        for (size_t i = 0; i < frames; ++i) {
            // Scaled down because the combs build up: at a feedback of 0.98 a steady input grows
            // 50 times in each.
            const float in = send[i] * 0.015f;
            float sum = 0.0f;
            for (Comb& comb : combs[side]) {
                const float y = comb.line[comb.at];
                // A low-pass inside the loop, so high frequencies fade faster with each round.
                comb.store = y * (1.0f - damp) + comb.store * damp;
                comb.line[comb.at] = in + comb.store * feedback;
                if (++comb.at == comb.line.size())
                    comb.at = 0;
                sum += y;
            }
            for (AllPass& pass : passes[side]) {
                const float delayed = pass.line[pass.at];
                // Stored before the next line overwrites sum, which is still the input here.
                pass.line[pass.at] = sum + delayed * 0.5f;
                sum = delayed - sum;
                if (++pass.at == pass.line.size())
                    pass.at = 0;
            }
            out[i] += sum * level;
        }
    }
}
