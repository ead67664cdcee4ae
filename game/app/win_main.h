// The program's entry function: puts engine and game together, runs the main loop and takes
// everything apart again. The command line is not read. Returns 0, or 1 when the window cannot be
// opened.
#pragma once

#include <memory>

class KDisplay;

// The one display: created by OpenGameWindow, deleted at shut-down.
extern std::unique_ptr<KDisplay> g_display;

int WinMain();

// The game window as the entry function opens it: g_display over the 480 x 415 field, titled
// "Quorvant"; false, with no display object left, when it cannot be opened.
bool OpenGameWindow();
