// Display modes of the primary screen, for the full-screen game: choosing one and going back to
// the desktop's.
#pragma once

namespace platform {
class Window;

// Asks for a mode of width x height (the desktop's size when either is 0 or less) with the bits
// per pixel (any when 0 or less) and the refresh rate (the desktop's when 0 or less, any when -1).
// A full-screen window takes the mode at once; a window opened full screen later gets the closest.
// False when the screen offers no such mode.
bool ChangeDisplayMode(Window* window, int width, int height, int bitsPerPixel, int refreshRate);
constexpr int kAnyRefreshRate = -1;
// The desktop's mode again: a full-screen window leaves full screen.
void RestoreDesktopMode(Window* window);
} // namespace platform
