// The program's entry function: puts engine and game together, runs the main loop and takes
// everything apart again. The command line is not read; every path returns 0.
#pragma once

int WinMain();
