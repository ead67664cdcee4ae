// The pointer through SDL's window-relative mouse state; the global state goes stale under
// synthetic input.
#include "platform/mouse.h"

#include <SDL.h>

#include "platform/window.h"

namespace platform {
namespace {
bool pointerVisible = true;
}

PointerState GetPointerState() {
    PointerState state;
    const Uint32 buttons = SDL_GetMouseState(&state.x, &state.y);
    state.leftDown = (buttons & SDL_BUTTON_LMASK) != 0;
    return state;
}

void MovePointer(Window* window, int x, int y) {
    SDL_Window* target = window ? SDL_GetWindowFromID(window->GetId()) : nullptr;
    if (target)
        SDL_WarpMouseInWindow(target, x, y);
}

void SetPointerVisible(bool visible) {
    pointerVisible = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool IsPointerVisible() {
    return pointerVisible;
}
} // namespace platform
