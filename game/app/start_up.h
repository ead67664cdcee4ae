// The steps of the start-up that the program and a game without a player share, in the order the
// entry function takes them, so that the tests and tools start the game the way the program does.
// The window, the world and the first frame stay with their callers (game/app/win_main.cpp,
// game/app/headless.cpp).
#pragma once

#include <cstdint>

// Who drives the game: the player through the window, or a tool that hands the game's handler its
// messages itself and runs turns as fast as they go.
enum GameDriver {
    DRIVER_PLAYER,
    DRIVER_TOOL,
};

// Once the world exists: the tile size 32 x 32 and the drawing scale 1.0, the 2D view at the
// origin, linear filtering and the random generator seeded. For the player the window also gets
// the game's handler, the system pointer is hidden, the frames are capped at 50 a second and the
// seed is the millisecond clock; for a tool there is no handler and no cap, and the seed is its own.
void SetUpGame(GameDriver driver, std::uint32_t toolSeed = 1);
// What the first frame needs: the interface's pictures and the small font.
void LoadInterface();
// The rest, loaded while the first frame shows: the sound slots (when asked), the world's sheets
// with the tile-picture table, and the large and the second small font.
void LoadTheRest(bool sounds);
// The three fonts go (they are kept for good while the program runs).
void DeleteFonts();
