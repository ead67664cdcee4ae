// World, screen, row and column conversions over the camera and the tile size.
#include "game/common/coordinates.h"

#include "game/common/camera.h"
#include "game/common/field.h"

int WorldToScreenX(int x) {
    return x - g_camera.GetCameraX();
}

int WorldToScreenY(int y) {
    return y - g_camera.GetCameraY();
}

int ScreenToWorldX(int x) {
    return x + g_camera.GetCameraX();
}

int ScreenToWorldY(int y) {
    return y + g_camera.GetCameraY();
}

int PixelToRow(int y) {
    return y / g_tileHeight;
}

int PixelToCol(int x) {
    return x / g_tileWidth;
}
