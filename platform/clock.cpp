// The counter is SDL's performance counter (a monotonic clock here).
#include "platform/clock.h"

#include <SDL.h>

namespace platform {
std::uint64_t ReadCounter() {
    return SDL_GetPerformanceCounter();
}

std::uint64_t CounterFrequency() {
    return SDL_GetPerformanceFrequency();
}
} // namespace platform
