// The effect pictures: the explosion sheet (96 × 96 cells), the two collection sheets (32 × 64
// cells) and the five rifle-shot frames.
#pragma once

#include "tools/art/canvas.h"

void BuildExplosions(Sheet& sheet, const Palette& p);
void BuildCollections(Sheet& first, Sheet& second, const Palette& p);
void BuildRifleShot(Sheet& sheet, const Palette& p, int frame);
