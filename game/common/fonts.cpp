// The three fonts; none exists before start-up loads it.
#include "game/common/fonts.h"

KBitmapFont* g_fontSmall = nullptr;
KBitmapFont* g_fontLarge = nullptr;
KBitmapFont* g_fontSmall2 = nullptr;
