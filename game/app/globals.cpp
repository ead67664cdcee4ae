// Definitions of the program-wide objects. The game object and the interface object stand in this
// one file, in this order, so that they are built in this order before the entry function runs and
// the interface is destroyed before the game object at exit.
#include "game/app/globals.h"

#include "game/app/game.h"
#include "game/ui/interface.h"

KDisplay* g_display = nullptr;
int g_tileWidth = 42;
int g_tileHeight = 42;

CGame g_game;
CInterface g_interface;
float g_scale = static_cast<float>(g_tileHeight / 32.0);

KBitmapFont* g_fontSmall = nullptr;
KBitmapFont* g_fontLarge = nullptr;
KBitmapFont* g_fontSmall2 = nullptr;
