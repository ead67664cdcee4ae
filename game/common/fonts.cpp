// The three fonts; none exists before start-up loads it.
#include "game/common/fonts.h"

#include "engine/bitmap_font.h"

std::unique_ptr<KBitmapFont> g_fontSmall;
std::unique_ptr<KBitmapFont> g_fontLarge;
std::unique_ptr<KBitmapFont> g_fontSmall2;
