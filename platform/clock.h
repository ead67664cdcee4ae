// The high-resolution counter the millisecond clock is made from.
#pragma once

#include <cstdint>

namespace platform {
std::uint64_t ReadCounter();
// Counts per second; 0 when there is no counter.
std::uint64_t CounterFrequency();
} // namespace platform
