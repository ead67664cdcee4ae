// The tile size and scale as the program is loaded. Both are constant-initialised, so the objects
// built before the entry function (the interface sizes its mission panel with them) read 42.
#include "game/common/field.h"

namespace {
constexpr int kLoadedTileSize = 42;
}

int g_tileWidth = kLoadedTileSize;
int g_tileHeight = kLoadedTileSize;
float g_scale = static_cast<float>(kLoadedTileSize / 32.0);
