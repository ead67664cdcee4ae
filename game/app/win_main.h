// The program's entry function: puts engine and game together, runs the main loop and takes
// everything apart again. The command line is not read. Returns 0, or 1 when the window cannot be
// opened.
#pragma once

int WinMain();
