// The game's one pseudo-random generator: seeded once at start-up, the same sequence for the same
// seed on every machine, so that a run can be replayed.
#pragma once

#include <cstdint>

void SeedRandom(std::uint32_t seed);
// 0 to 0x7FFFFFFF.
int Random();
