// A 64-bit linear congruential generator; its high bits are the well-mixed ones.
#include "game/common/random.h"

namespace {
std::uint64_t state = 1;
}

void SeedRandom(std::uint32_t seed) {
    state = seed;
}

int Random() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>(state >> 33);
}
