// The cells of the level: every kind of ground, explosive, block, exit, platform, spikes and pick-up,
// drawn into a 32 × 32 cell whose origin is its top-left corner. Also used by the glints, the
// collection frames and the help page.
#pragma once

#include <cairo.h>

#include "tools/art/canvas.h"

enum class Pickup { Axe, Bullet, Rocket, Block };

void DrawEmpty(cairo_t* cr, const Palette& p, int variant);
void DrawHard(cairo_t* cr, const Palette& p, int variant);
void DrawSoft(cairo_t* cr, const Palette& p, int variant);
void DrawFallingExplosive(cairo_t* cr, const Palette& p, int variant);
void DrawChain(cairo_t* cr, const Palette& p, int variant);
void DrawLoose(cairo_t* cr, const Palette& p, int variant);
void DrawSteelCrate(cairo_t* cr, const Palette& p, int variant);
void DrawExit(cairo_t* cr, const Palette& p);
void DrawExplosive(cairo_t* cr, const Palette& p, int variant);
void DrawBigExplosive(cairo_t* cr, const Palette& p);
void DrawGirder(cairo_t* cr, const Palette& p);
void DrawPlatform(cairo_t* cr, const Palette& p);
void DrawSpikes(cairo_t* cr, const Palette& p);
void DrawBoulder(cairo_t* cr, const Palette& p);
void DrawRocket(cairo_t* cr, const Palette& p, bool up);
void DrawPlacedBlock(cairo_t* cr, const Palette& p, double progress);
// The item alone, centred on (cx, cy) at the given size (1 = as it lies in its cell).
void DrawPickupItem(cairo_t* cr, const Palette& p, Pickup kind, double cx, double cy, double size);
void DrawPickup(cairo_t* cr, const Palette& p, Pickup kind);
void DrawSparkle(cairo_t* cr, const Palette& p, double x, double y, double radius, double alpha);
void DrawGlint(cairo_t* cr, const Palette& p, Pickup kind, int frame);

void BuildTiles1(Sheet& sheet, const Palette& p);
