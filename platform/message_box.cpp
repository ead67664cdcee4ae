// Message boxes through SDL's simple message box.
#include "platform/message_box.h"

#include <SDL.h>

#include "platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
// Writes the message to standard error and then, if the video driver has a screen, shows it in an
// SDL box. The running driver decides; before video starts, the SDL_VIDEODRIVER variable stands in
// for it.
bool ScreenCanShowBoxes() {
    const char* driver =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    // No name at all, as when the variable is unset, counts as a usable screen.
    return !driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0);
}
} // namespace

void ShowMessageBox(const char* caption, const char* text, Window* parent) {
    // Passing a null pointer to %s would be undefined.
    caption = caption ? caption : "";
    text = text ? text : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    if (ScreenCanShowBoxes())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text,
                                 parent ? SDL_GetWindowFromID(parent->GetId()) : nullptr);
}
} // namespace platform
