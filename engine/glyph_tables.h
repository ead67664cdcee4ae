// The glyph tables of the game's two font sizes: the 16-point font and the two 8-point fonts.
// Each holds 92 records (the round brackets twice; the first record wins) and a terminator.
#pragma once

#include "engine/bitmap_font.h"

constexpr int kGlyphTableRecords = 92;

extern const KFontGlyph kGlyphTable16pt[kGlyphTableRecords + 1];
extern const KFontGlyph kGlyphTable8pt[kGlyphTableRecords + 1];
