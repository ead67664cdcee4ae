// Display modes through SDL's list of the primary display's modes. A window cannot change the
// desktop's colour depth, so a depth-only request succeeds only when the desktop has that depth.
#include "platform/display_mode.h"

#include <SDL.h>

#include "platform/subsystems.h"
#include "platform/window.h"

namespace platform {
namespace {
bool DepthMatches(Uint32 format, int bitsPerPixel) {
    return bitsPerPixel <= 0 || static_cast<int>(SDL_BITSPERPIXEL(format)) == bitsPerPixel ||
           static_cast<int>(SDL_BYTESPERPIXEL(format)) * 8 == bitsPerPixel;
}

bool FindMode(int width, int height, int bitsPerPixel, int refreshRate, SDL_DisplayMode& found) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return false;
    const bool sizeGiven = width > 0 && height > 0;
    if (!sizeGiven) {
        width = desktop.w;
        height = desktop.h;
    }
    if (refreshRate == 0 || refreshRate < kAnyRefreshRate)
        refreshRate = desktop.refresh_rate;
    if (!sizeGiven) {
        // Only the depth may change: the desktop itself must already be in it.
        found = desktop;
        return DepthMatches(desktop.format, bitsPerPixel);
    }
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0)
            continue;
        if (mode.w == width && mode.h == height && DepthMatches(mode.format, bitsPerPixel) &&
            (refreshRate == kAnyRefreshRate || mode.refresh_rate == refreshRate)) {
            found = mode;
            return true;
        }
    }
    return false;
}
} // namespace

bool ChangeDisplayMode(Window* window, int width, int height, int bitsPerPixel, int refreshRate) {
    if (!StartSubSystems(SDL_INIT_VIDEO))
        return false;
    SDL_DisplayMode mode;
    bool ok = FindMode(width, height, bitsPerPixel, refreshRate, mode);
    if (ok && window && width > 0 && height > 0) {
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window->GetId());
        ok = sdlWindow && SDL_SetWindowDisplayMode(sdlWindow, &mode) == 0;
        if (ok)
            window->SetFullScreen(true);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

void RestoreDesktopMode(Window* window) {
    if (window)
        window->SetFullScreen(false);
}
} // namespace platform
