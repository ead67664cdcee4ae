// The play field and the measures of its cells: the window's client area that all layout follows,
// and the tile size with the drawing scale that start-up sets.
#pragma once

// The play field, the window's client area: all layout follows it. Its centre (rounded down) is
// where the camera puts the selected soldier's box.
constexpr int kFieldWidth = 480;
constexpr int kFieldHeight = 415;
constexpr int kFieldCentreX = kFieldWidth / 2;
constexpr int kFieldCentreY = kFieldHeight / 2;
// A level of at most 14 columns and 11 rows fits the field: its view never scrolls, it has no
// drag and no "next soldier" button of its own.
constexpr bool FitsTheField(int columns, int rows) {
    return columns <= 14 && rows <= 11;
}
// 42 and 1.3125 from program load until start-up sets 32, 32 and 1.0.
extern int g_tileWidth;
extern int g_tileHeight;
extern float g_scale;
