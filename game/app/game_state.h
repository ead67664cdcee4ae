// The game's program-wide state: the release of the world, which first takes every pointer into
// it away from the interface, and the reset of everything to how the program is loaded, for a game
// set up more than once in one process (the tests and the tools).
#pragma once

// The interface lets go of the level and of its pictures on the world's sheets, then the world is
// deleted and g_world is null. Nothing happens without a world.
void ReleaseWorld();

// Releases the world, the interface's pictures, the fonts and the display, in this order, so that
// every texture goes while its window's OpenGL context is still current; then the game object, the
// interface object, the tile size and scale, the tool flashes, the drag, the sound switches with
// the master volumes, the settings and the random generator are as the program is loaded.
void ResetGameState();
