// Message boxes through SDL's simple message box.
#include "platform/message_box.h"

#include <SDL.h>

#include "platform/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
constexpr Uint32 kKeyWaitMs = 3000;

bool ScreenCanShowBoxes() {
    const char* driver =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    return !driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0);
}

bool AnyKeyHeld() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return std::any_of(state, state + count, [](Uint8 held) { return held != 0; });
}

// SDL lets go of every held key as it shows a box, and the key's repeats then come as fresh presses:
// a Return held on a button that shows a box would press it again and again. So the box waits a
// little for the keys to come up. The events stay queued for the game.
void WaitForKeysUp() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    const Uint32 start = SDL_GetTicks();
    SDL_PumpEvents();
    while (AnyKeyHeld() && SDL_GetTicks() - start < kKeyWaitMs) {
        SDL_Delay(10);
        SDL_PumpEvents();
    }
}
} // namespace

void ShowMessageBox(const char* caption, const char* text, Window* parent) {
    caption = caption ? caption : "";
    text = text ? text : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    if (ScreenCanShowBoxes()) {
        WaitForKeysUp();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text,
                                 parent ? SDL_GetWindowFromID(parent->GetId()) : nullptr);
    }
}
} // namespace platform
