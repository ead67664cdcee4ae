// The second tile sheet (32 × 32 cells): debris, the steel-banded crate of map value 10, the HUD
// markers, tool targets and buttons, and the mouse pointer's two frames.
#pragma once

#include "tools/art/canvas.h"

void BuildTiles2(Sheet& sheet, const Palette& p);
