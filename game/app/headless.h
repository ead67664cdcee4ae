// The game set up without a player, the way the entry function sets it up before its main loop:
// for the tests' fixtures, the fuzz target, the level viewer and the replay tool.
//
// SetUpHeadless sets, in this order:
//   - the game's state as the program is loaded (ResetGameState): whatever a set-up before left
//     goes, with its window;
//   - the 480 x 415 field: the game window with its OpenGL context, on SDL's offscreen driver
//     unless SDL_VIDEODRIVER names another (sound, when loaded, goes to the silent driver unless
//     SDL_AUDIODRIVER names another); without a window only the engine's screen size is set;
//   - a new world in g_world (the built-in levels, "levels.qv", the progress file);
//   - the entry function's next steps as a tool takes them (SetUpGame): the tile size 32 x 32, the
//     drawing scale 1.0, the 2D view at the origin, linear filtering, no handler on the window (the
//     caller hands the game its messages), no frame cap, and the random generator seeded with a
//     fixed number (the same run every time);
//   - the pictures the options ask for, and the sound slots when asked.
// ShutDownHeadless takes it apart again (ResetGameState). Usage:
//
//   HeadlessOptions options;          // a window and the game's own pictures
//   options.pictures = HEADLESS_BLANK_SHEETS;
//   if (!SetUpHeadless(options))      // false only when the window cannot be opened
//       return 1;
//   g_world->LoadLevel(text);         // play, draw, read g_world, g_interface, g_game
//   ShutDownHeadless();
#pragma once

#include <cstdint>

class CWorld;

enum HeadlessPictures {
    // No sheet and an empty tile-picture table: levels refuse to load.
    HEADLESS_NO_PICTURES,
    // The table over sheets that hold no picture: levels load and their cells draw nothing.
    HEADLESS_BLANK_SHEETS,
    // The caller's own eight sheets (the tests' sheets), loaded by loadSheets; needs the window.
    HEADLESS_OWN_SHEETS,
    // The game's sheets from "images", the interface's pictures and the three fonts; needs the window.
    HEADLESS_GAME_PICTURES,
};

struct HeadlessOptions {
    bool window = true;
    HeadlessPictures pictures = HEADLESS_GAME_PICTURES;
    // For HEADLESS_OWN_SHEETS: loads the world's eight picture grids; the table is built after it.
    void (*loadSheets)(CWorld& world) = nullptr;
    // The 21 sound slots (the game's "sounds" folder).
    bool sounds = false;
    std::uint32_t seed = 1;
};

bool SetUpHeadless(const HeadlessOptions& options = HeadlessOptions());
void ShutDownHeadless();
