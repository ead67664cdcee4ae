// The interface pictures of the menus, screens and HUD border, with the start-up dialog's picture
// ("images/dialogintro.png", 160 × 120) and the window icon ("images/icon.png", 32 × 32).
#pragma once

#include "tools/art/art.h"
#include "tools/art/figure.h"

bool BuildInterface(Art& art, const PoseTable& poses);
