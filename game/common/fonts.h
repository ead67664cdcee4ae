// The game's three bitmap fonts, loaded at start-up and kept while the program runs.
#pragma once

#include <memory>

class KBitmapFont;

extern std::unique_ptr<KBitmapFont> g_fontSmall;  // "images/standard8pt.tga": credits, tooltips, counts
extern std::unique_ptr<KBitmapFont> g_fontLarge;  // "images/standard16pt.tga": menu rows and headlines
extern std::unique_ptr<KBitmapFont> g_fontSmall2; // "images/standard8pt2.tga": the mission-information text
