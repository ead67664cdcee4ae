// What a left-button release does on the screens outside play: the title, the main menu, the level
// list, the options, the in-game menu and the two mission screens. The window-message handler hands
// a release to it in those modes, with the point in client pixels.
#pragma once

void OnScreenRelease(int x, int y);
