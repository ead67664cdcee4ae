// SDL's subsystems, started in one place, and what SIGINT and SIGTERM do to a program once they run.
// SDL would turn both signals into its quit event, which only the game's main loop reads (as a close
// request); a tool, benchmark or test that reads no messages would then run on until killed. So
// they end a program as they end any other, unless it asks for the close request (the game does).
#pragma once

#include <cstdint>

namespace platform {

// On: SIGINT and SIGTERM become the window's close request. Holds for the subsystems started after.
void CloseOnTerminationSignals(bool on);
// Starts the SDL subsystems of the flags (SDL_INIT_...), as SDL_InitSubSystem does; false on failure.
bool StartSubSystems(std::uint32_t flags);

} // namespace platform
