// SDL's signal handlers are chosen by a hint that SDL reads whenever its events start.
#include "platform/subsystems.h"

#include <SDL.h>

namespace platform {
namespace {
bool closeOnSignals = false;
} // namespace

void CloseOnTerminationSignals(bool on) {
    closeOnSignals = on;
}

bool StartSubSystems(std::uint32_t flags) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, closeOnSignals ? "0" : "1");
    return SDL_InitSubSystem(flags) == 0;
}

} // namespace platform
