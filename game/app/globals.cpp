// Definitions of the program-wide objects.
#include "game/app/globals.h"

KDisplay* g_display = nullptr;
int g_tileWidth = 42;
int g_tileHeight = 42;
float g_scale = static_cast<float>(g_tileHeight / 32.0);

KBitmapFont* g_fontSmall = nullptr;
KBitmapFont* g_fontLarge = nullptr;
KBitmapFont* g_fontSmall2 = nullptr;
