// The program-wide objects the entry function creates and the game reads: the display, the tile
// size and drawing scale, and the three fonts.
#pragma once

class KDisplay;
class KBitmapFont;

extern KDisplay* g_display;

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

extern KBitmapFont* g_fontSmall;  // "images/standard8pt.tga": credits, tooltips, counts
extern KBitmapFont* g_fontLarge;  // "images/standard16pt.tga": menu rows and headlines
extern KBitmapFont* g_fontSmall2; // "images/standard8pt2.tga": the mission-information text
