// A small room for the band: parallel damped combs into all-pass diffusers, mono in and stereo out
// (the right side's delays a little longer, for width).
#pragma once

#include <cstddef>
#include <vector>

class Reverb {
public:
    // size 0..1 (decay), damping 0..1 (darkness of the tail).
    Reverb(float size, float damping);
    // Adds the room's answer to `send` into left and right, frames samples each.
    void Process(const float* send, float* left, float* right, size_t frames, float level);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    float feedback, damp;
    std::vector<Comb> combs[2];
    std::vector<AllPass> passes[2];
};
