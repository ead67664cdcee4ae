// Seeded white noise for the sound generator: the same seed gives the same samples on every run,
// so the generated files only change when their sources do.
#pragma once

#include <cstdint>

class Noise {
public:
    explicit Noise(uint32_t seed) : state(Mix(seed)) {}

    // The next value of a 32-bit xorshift generator.
    uint32_t NextInt() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(static_cast<int32_t>(NextInt())) * (1.0f / 2147483648.0f); }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(NextInt() >> 8) * (1.0f / 16777216.0f); }

private:
    // Spreads small seeds over the whole state; xorshift must never start at 0.
    static uint32_t Mix(uint32_t seed) {
        uint32_t x = seed * 0x9E3779B9u + 0x7F4A7C15u;
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        return x ? x : 1u;
    }
    uint32_t state;
};
