// World, screen, row and column conversions over the game object's camera and the tile size.
#include "game/ui/coordinates.h"

#include "game/app/game.h"

int WorldToScreenX(int x) {
    return x - g_game.GetCameraX();
}

int WorldToScreenY(int y) {
    return y - g_game.GetCameraY();
}

int ScreenToWorldX(int x) {
    return x + g_game.GetCameraX();
}

int ScreenToWorldY(int y) {
    return y + g_game.GetCameraY();
}

int PixelToRow(int y) {
    return y / g_tileHeight;
}

int PixelToCol(int x) {
    return x / g_tileWidth;
}
