// A small seeded generator (xorshift) so that every variant of a picture is the same on every build.
#pragma once

#include <cstdint>

class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state;
};
