// The level's cells. Shapes carry the meaning (square stone, round crumbs, a sack, a barrel, a rack of
// charges, a crate, a round boulder), colour confirms it; light comes from the top left.
#include "tools/art/tiles.h"

#include <cmath>
#include <utility>

#include "tools/art/rng.h"

namespace {
void Speck(cairo_t* cr, double x, double y, const Rgba& c) {
    FillRect(cr, x, y, 1, 1, c);
}

// One square-cut stone with a light top-left edge and a dark bottom-right edge.
void StoneBlock(cairo_t* cr, const Palette& p, double x, double y, double w, double h, Rng& rng) {
    FillRect(cr, x, y, w, h, p["stone"]);
    FillRect(cr, x, y, w, 1, p["stone_light"]);
    FillRect(cr, x, y, 1, h, p["stone_light"].Mix(p["stone"], 0.4));
    FillRect(cr, x, y + h - 1, w, 1, p["stone_dark"]);
    FillRect(cr, x + w - 1, y, 1, h, p["stone_dark"]);
    const int specks = static_cast<int>(w * h / 40);
    for (int i = 0; i < specks; ++i) {
        const double sx = x + 2 + rng.Int(0, static_cast<int>(w) - 4);
        const double sy = y + 2 + rng.Int(0, static_cast<int>(h) - 4);
        Speck(cr, sx, sy, i % 2 ? p["stone_dark"] : p["stone_light"].Mix(p["stone"], 0.5));
    }
}

void Sky(cairo_t* cr, const Palette& p) {
    FillRect(cr, 0, 0, 32, 32, p["sky"]);
}

// Cylinder shading across a barrel body: light on the left, dark on the right.
void BarrelBody(cairo_t* cr, const Palette& p, double x, double y, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgba l = p["barrel_light"], m = p["barrel_red"], d = p["barrel_dark"];
    cairo_pattern_add_color_stop_rgb(g, 0.0, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(g, 0.25, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, d.r, d.g, d.b);
    RoundRectPath(cr, x, y, w, h, 2);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, p["outline"]);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A yellow hazard band with black diagonal stripes.
void HazardBand(cairo_t* cr, const Palette& p, double x, double y, double w, double h, double phase) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    FillRect(cr, x, y, w, h, p["hazard"]);
    SetColour(cr, p["outline"].Alpha(0.85));
    for (double sx = x - h + phase; sx < x + w; sx += 5) {
        Polygon(cr, {sx, y + h, sx + 2, y + h, sx + 2 + h, y, sx + h, y});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    FillRect(cr, x, y, w, 1, p["outline"].Alpha(0.6));
    FillRect(cr, x, y + h - 1, w, 1, p["outline"].Alpha(0.6));
}

void Plank(cairo_t* cr, const Palette& p, double x, double y, double w, double h) {
    FillRect(cr, x, y, w, h, p["crate"]);
    FillRect(cr, x, y, w, 1, p["crate_light"]);
}
} // namespace

void DrawEmpty(cairo_t* cr, const Palette& p, int variant) {
    Sky(cr, p);
    if (variant == 0)
        return;
    Rng rng(1000 + static_cast<uint32_t>(variant) * 77);
    if (variant % 2 == 0 || variant == 7) {
        // Faint rock far back: soft, dark blobs that never look solid and never touch the cell's edges.
        for (int i = 0; i < 3; ++i) {
            const double x = rng.Uniform(8, 24), y = rng.Uniform(8, 24), r = rng.Uniform(2.5, 4.5);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.6);
            Disc(cr, 0, 0, r, p["sky_rock"].Alpha(0.45));
            cairo_restore(cr);
        }
    }
    if (variant % 2 == 1 || variant == 6) {
        const int stars = 2 + variant % 3;
        for (int i = 0; i < stars; ++i)
            Speck(cr, rng.Int(1, 30), rng.Int(1, 30), p["sky_star"].Alpha(i == 0 ? 1.0 : 0.7));
        if (variant == 5)
            Speck(cr, rng.Int(3, 28), rng.Int(3, 28), p["sky_star"].Mix(p["marker"], 0.2));
    }
}

void DrawHard(cairo_t* cr, const Palette& p, int variant) {
    FillRect(cr, 0, 0, 32, 32, p["stone_joint"]);
    Rng rng(2000 + static_cast<uint32_t>(variant) * 31);
    switch (variant) {
    case 0:
        StoneBlock(cr, p, 0, 0, 15, 15, rng);
        StoneBlock(cr, p, 16, 0, 16, 15, rng);
        StoneBlock(cr, p, 0, 16, 15, 16, rng);
        StoneBlock(cr, p, 16, 16, 16, 16, rng);
        break;
    case 1:
        // Two courses of long blocks, their joints staggered: the same cut stone, laid another way.
        StoneBlock(cr, p, 0, 0, 11, 15, rng);
        StoneBlock(cr, p, 12, 0, 20, 15, rng);
        StoneBlock(cr, p, 0, 16, 22, 16, rng);
        StoneBlock(cr, p, 23, 16, 9, 16, rng);
        break;
    case 2:
        StoneBlock(cr, p, 0, 0, 20, 10, rng);
        StoneBlock(cr, p, 21, 0, 11, 10, rng);
        StoneBlock(cr, p, 0, 11, 9, 10, rng);
        StoneBlock(cr, p, 10, 11, 22, 10, rng);
        StoneBlock(cr, p, 0, 22, 20, 10, rng);
        StoneBlock(cr, p, 21, 22, 11, 10, rng);
        break;
    default:
        StoneBlock(cr, p, 0, 0, 32, 13, rng);
        StoneBlock(cr, p, 0, 14, 11, 18, rng);
        StoneBlock(cr, p, 12, 14, 20, 18, rng);
        break;
    }
}

void DrawSoft(cairo_t* cr, const Palette& p, int variant) {
    FillRect(cr, 0, 0, 32, 32, p["earth"]);
    Rng rng(3000 + static_cast<uint32_t>(variant) * 53);
    // Rounded crumbs, lit from the top left.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(2, 30), y = rng.Uniform(2, 30), r = rng.Uniform(1.6, 3.4);
        Disc(cr, x + 0.8, y + 0.8, r, p["earth_dark"]);
        Disc(cr, x, y, r, p["earth_crumb"]);
        Disc(cr, x - r * 0.35, y - r * 0.35, r * 0.4, p["earth_crumb"].Shade(1.15));
    }
    for (int i = 0; i < 10; ++i)
        Speck(cr, rng.Int(0, 31), rng.Int(0, 31), p["earth_dark"]);
    // A root wandering across.
    SetColour(cr, p["earth_root"]);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double x = variant == 1 ? 32 : 0, y = rng.Uniform(8, 24);
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 4; ++i) {
        x += variant == 1 ? -8 : 8;
        y += rng.Uniform(-4, 4);
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
}

void DrawFallingExplosive(cairo_t* cr, const Palette& p, int variant) {
    Sky(cr, p);
    // A round-bottomed sack, tied at the neck, with a lit fuse: nothing like the upright barrel.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 9);
    cairo_curve_to(cr, 2, 13, 2, 31, 16, 31);
    cairo_curve_to(cr, 30, 31, 30, 13, 20, 9);
    cairo_close_path(cr);
    SetRadialShade(cr, 12, 16, 2, 16, 21, 15, p["barrel_light"], p["barrel_red"], p["barrel_dark"], 0.5);
    cairo_fill_preserve(cr);
    SetColour(cr, p["outline"]);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gathered neck and cord.
    Polygon(cr, {11, 9, 21, 9, 19, 5, 13, 5});
    FillPath(cr, p["barrel_red"], p["outline"]);
    FillRect(cr, 11.5, 8, 9, 2, p["webbing"]);
    // Hazard diamond with an exclamation mark.
    Polygon(cr, {16, 14, 22, 20.5, 16, 27, 10, 20.5});
    FillPath(cr, p["hazard"], p["outline"]);
    FillRect(cr, 15.5, 17, 1.5, 5, p["outline"]);
    FillRect(cr, 15.5, 23, 1.5, 1.5, p["outline"]);
    // The fuse curls up from the neck; the spark moves between the two variants.
    SetColour(cr, p["wire"]);
    cairo_set_line_width(cr, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 5);
    cairo_curve_to(cr, 17, 1, 22, 3, 23, 1.5);
    cairo_stroke(cr);
    const double sx = variant == 0 ? 23 : 21, sy = variant == 0 ? 1.5 : 2.5;
    DrawSparkle(cr, p, sx, sy, variant == 0 ? 3.2 : 2.4, 1.0);
}

void DrawChain(cairo_t* cr, const Palette& p, int variant) {
    Sky(cr, p);
    // The wire runs to all four edges, so neighbouring charges visibly join.
    Line(cr, 0, 16, 32, 16, 2.2, p["wire"]);
    Line(cr, 16, 0, 16, 32, 2.2, p["wire"]);
    Line(cr, 0, 16, 32, 16, 0.8, p["hazard"].Alpha(0.7));
    Line(cr, 16, 0, 16, 32, 0.8, p["hazard"].Alpha(0.7));
    const int sticks = 2 + variant;
    const double width = 5, gap = 1;
    const double total = sticks * width + (sticks - 1) * gap;
    const double x0 = 16 - total / 2;
    for (int i = 0; i < sticks; ++i) {
        const double x = x0 + i * (width + gap);
        const double top = 7 + (i % 2) * 1.5;
        RoundRectPath(cr, x, top, width, 30 - top - 2, 1.5);
        FillPath(cr, p["charge"], p["outline"]);
        FillRect(cr, x + 1, top + 1, 1.2, 30 - top - 5, p["charge_light"]);
        FillRect(cr, x + width - 1.8, top + 1, 0.8, 30 - top - 5, p["charge_dark"]);
        FillRect(cr, x + 1, top - 1.5, width - 2, 1.5, p["wire"]);
    }
    // Binding tape over the rack.
    FillRect(cr, x0 - 1, 18, total + 2, 3, p["wire"]);
    FillRect(cr, x0 - 1, 18, total + 2, 1, p["smoke_light"]);
    // Detonator cap on top where the wires meet.
    OutlinedRect(cr, 13, 3, 6, 4, p["metal"], p["outline"]);
}

void DrawLoose(cairo_t* cr, const Palette& p, int variant) {
    FillRect(cr, 0, 0, 32, 32, p["crate_frame"]);
    for (int i = 0; i < 4; ++i)
        Plank(cr, p, 3, 3 + i * 6.5, 26, 6);
    // Diagonal brace; its direction differs between the variants.
    if (variant != 2) {
        const bool up = variant == 0;
        Line(cr, 5, up ? 27 : 5, 27, up ? 5 : 27, 4.5, p["crate_frame"]);
        Line(cr, 5, up ? 27 : 5, 27, up ? 5 : 27, 2.5, p["crate"].Shade(1.08));
    } else {
        FillRect(cr, 3, 14, 26, 4, p["crate_frame"]);
        FillRect(cr, 3, 14, 26, 1, p["crate_light"]);
    }
    // Crack lines: one shot or dig breaks it.
    SetColour(cr, p["crate_frame"]);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    const double cx = variant == 1 ? 9 : 22;
    cairo_move_to(cr, cx, 3);
    cairo_line_to(cr, cx + 2, 7);
    cairo_line_to(cr, cx - 1, 10);
    cairo_line_to(cr, cx + 1, 13);
    cairo_stroke(cr);
    // Frame edges and nails.
    FillRect(cr, 0, 0, 32, 1, p["outline"]);
    FillRect(cr, 0, 31, 32, 1, p["outline"]);
    FillRect(cr, 0, 0, 1, 32, p["outline"]);
    FillRect(cr, 31, 0, 1, 32, p["outline"]);
    FillRect(cr, 1, 1, 30, 1, p["crate"].Shade(0.8));
    for (double nx : {4.5, 26.5})
        for (double ny : {4.5, 26.5})
            Disc(cr, nx, ny, 0.9, p["metal"]);
}

void DrawSteelCrate(cairo_t* cr, const Palette& p, int variant) {
    // A crate held in a heavy riveted steel frame, no cracks: bullets and picks do nothing to it.
    // Its light frame is the opposite of the plain crate's dark one, so the two differ at a glance.
    FillRect(cr, 0, 0, 32, 32, p["outline"]);
    FillRect(cr, 1, 1, 30, 30, p["crate_frame"]);
    for (int i = 0; i < 4; ++i)
        Plank(cr, p, 5, 5 + i * 5.5, 22, 5);
    const Rgba band = p["steel_band"], dark = p["steel_band_dark"], light = p["steel_band"].Shade(1.3);
    auto Strap = [&](double x, double y, double w, double h) {
        FillRect(cr, x, y, w, h, band);
        FillRect(cr, x, y, w, 1, light);
        FillRect(cr, x, y, 1, h, light.Mix(band, 0.5));
        FillRect(cr, x, y + h - 1, w, 1, dark);
        FillRect(cr, x + w - 1, y, 1, h, dark);
    };
    if (variant != 1)
        Strap(5, 14, 22, 4);
    if (variant != 0)
        Strap(14, 5, 4, 22);
    // The frame, its inner edge throwing a shadow on the boards.
    Strap(1, 1, 30, 4);
    Strap(1, 27, 30, 4);
    Strap(1, 1, 4, 30);
    Strap(27, 1, 4, 30);
    FillRect(cr, 5, 5, 22, 1, dark.Alpha(0.8));
    FillRect(cr, 5, 5, 1, 22, dark.Alpha(0.6));
    for (int k = 0; k < 4; ++k) {
        const double t = 3 + k * 8.67;
        for (const auto& [rx, ry] :
             {std::pair{t, 3.0}, std::pair{t, 29.0}, std::pair{3.0, t}, std::pair{29.0, t}}) {
            Disc(cr, rx + 0.3, ry + 0.3, 1.1, dark);
            Disc(cr, rx, ry, 0.9, light);
        }
    }
}

void DrawExit(cairo_t* cr, const Palette& p) {
    Sky(cr, p);
    // Warm light spills from the doorway onto the ground.
    SetRadialFade(cr, 16, 20, 2, 18, p["door_light"], 0.45);
    cairo_paint(cr);
    // The doorway with an arched top.
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 32);
    cairo_line_to(cr, 9, 11);
    cairo_arc(cr, 16, 11, 7, M_PI, 2 * M_PI);
    cairo_line_to(cr, 23, 32);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 32);
    const Rgba w = p["door_glow"], l = p["door_light"];
    cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.7, w.r, w.g, w.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Timber frame: two posts and an arched lintel.
    SetColour(cr, p["timber"]);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 7.5, 32);
    cairo_line_to(cr, 7.5, 11);
    cairo_arc(cr, 16, 11, 8.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 24.5, 32);
    cairo_stroke_preserve(cr);
    SetColour(cr, p["timber_dark"]);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    FillRect(cr, 5, 30, 22, 2, p["timber_dark"]);
    // A keystone on the arch; the light of the doorway itself stays clear.
    Polygon(cr, {14, 0.5, 18, 0.5, 17.5, 4, 14.5, 4});
    FillPath(cr, p["timber"], p["timber_dark"], 0.8);
}

void DrawExplosive(cairo_t* cr, const Palette& p, int variant) {
    Sky(cr, p);
    BarrelBody(cr, p, 7.5, 5.5, 17, 26);
    // Lid and rims.
    cairo_save(cr);
    cairo_translate(cr, 16, 6);
    cairo_scale(cr, 8.5, 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillPath(cr, p["barrel_light"], p["outline"]);
    FillRect(cr, 8, 11, 16, 1, p["barrel_dark"]);
    FillRect(cr, 8, 26, 16, 1, p["barrel_dark"]);
    HazardBand(cr, p, 8, 15, 16, 7, variant == 0 ? 0 : 2.5);
    if (variant == 1) {
        // Bung and a small dent.
        OutlinedRect(cr, 18, 3, 3, 3, p["metal"], p["outline"]);
        FillRect(cr, 10, 23, 3, 2, p["barrel_dark"]);
    } else {
        OutlinedRect(cr, 11, 3, 3, 3, p["metal"], p["outline"]);
    }
}

void DrawBigExplosive(cairo_t* cr, const Palette& p) {
    Sky(cr, p);
    // A drum that fills its cell edge to edge, three bands: bigger than the barrel in every way.
    BarrelBody(cr, p, 0.5, 2.5, 31, 29);
    cairo_save(cr);
    cairo_translate(cr, 16, 3);
    cairo_scale(cr, 15.5, 2.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillPath(cr, p["barrel_light"], p["outline"]);
    for (int i = 0; i < 3; ++i)
        HazardBand(cr, p, 1, 7 + i * 8.5, 30, 4, i * 1.5);
    OutlinedRect(cr, 5, 0, 4, 3, p["metal"], p["outline"]);
    OutlinedRect(cr, 23, 0, 4, 3, p["metal"], p["outline"]);
    FillRect(cr, 0, 31, 32, 1, p["outline"]);
}

void DrawGirder(cairo_t* cr, const Palette& p) {
    // A thin steel girder along the top of the cell: what stands on it stands on the cell's top edge.
    FillRect(cr, 0, 0, 32, 3, p["girder"]);
    FillRect(cr, 0, 0, 32, 1, p["girder_light"]);
    FillRect(cr, 0, 7, 32, 3, p["girder"]);
    FillRect(cr, 0, 9, 32, 1, p["girder_dark"]);
    FillRect(cr, 0, 3, 32, 4, p["sky"].Mix(p["girder_dark"], 0.3));
    SetColour(cr, p["girder_dark"]);
    cairo_set_line_width(cr, 1.6);
    cairo_new_path(cr);
    for (int i = 0; i <= 4; ++i) {
        const double x = i * 8;
        cairo_move_to(cr, x, 3);
        cairo_line_to(cr, x + 4, 7);
        cairo_line_to(cr, x + 8, 3);
    }
    cairo_stroke(cr);
    for (double x : {4.0, 12.0, 20.0, 28.0})
        Speck(cr, x, 1, p["girder_dark"]);
    FillRect(cr, 0, 10, 32, 1, p["outline"].Alpha(0.7));
}

void DrawPlatform(cairo_t* cr, const Palette& p) {
    Sky(cr, p);
    DrawGirder(cr, p);
}

void DrawSpikes(cairo_t* cr, const Palette& p) {
    Sky(cr, p);
    FillRect(cr, 0, 26, 32, 6, p["spike_base"]);
    FillRect(cr, 0, 26, 32, 1, p["spike_shade"].Alpha(0.6));
    for (int i = 0; i < 4; ++i) {
        const double x = i * 8;
        Polygon(cr, {x + 0.5, 26.5, x + 4, 7, x + 7.5, 26.5});
        FillPath(cr, p["spike"], p["outline"]);
        Polygon(cr, {x + 4, 8, x + 7, 26, x + 4, 26});
        SetColour(cr, p["spike_shade"]);
        cairo_fill(cr);
    }
}

void DrawBoulder(cairo_t* cr, const Palette& p) {
    Sky(cr, p);
    // The only round solid.
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16.5, 14.5, 0, 2 * M_PI);
    SetRadialShade(cr, 11, 11, 1, 16, 16.5, 15, p["boulder_light"], p["boulder"], p["boulder_dark"], 0.45);
    cairo_fill_preserve(cr);
    SetColour(cr, p["outline"]);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SetColour(cr, p["boulder_dark"]);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 6);
    cairo_curve_to(cr, 18, 10, 22, 13, 20, 17);
    cairo_move_to(cr, 8, 21);
    cairo_curve_to(cr, 11, 22, 12, 25, 15, 25);
    cairo_stroke(cr);
    Disc(cr, 10, 10, 1.5, p["boulder_light"].Shade(1.1));
}

void BuildTiles1(Sheet& s, const Palette& p) {
    for (int v = 0; v < 8; ++v)
        s.DrawCell(v, [&](cairo_t* cr) { DrawEmpty(cr, p, v); });
    for (int v = 0; v < 4; ++v)
        s.DrawCell(8 + v, [&](cairo_t* cr) { DrawHard(cr, p, v); });
    for (int v = 0; v < 3; ++v)
        s.DrawCell(12 + v, [&](cairo_t* cr) { DrawSoft(cr, p, v); });
    for (int v = 0; v < 2; ++v)
        s.DrawCell(15 + v, [&](cairo_t* cr) { DrawFallingExplosive(cr, p, v); });
    for (int v = 0; v < 3; ++v)
        s.DrawCell(17 + v, [&](cairo_t* cr) { DrawChain(cr, p, v); });
    for (int v = 0; v < 3; ++v)
        s.DrawCell(20 + v, [&](cairo_t* cr) { DrawLoose(cr, p, v); });
    s.DrawCell(23, [&](cairo_t* cr) { DrawExit(cr, p); });
    for (int v = 0; v < 2; ++v)
        s.DrawCell(24 + v, [&](cairo_t* cr) { DrawExplosive(cr, p, v); });
    s.DrawCell(26, [&](cairo_t* cr) { DrawBigExplosive(cr, p); });
    s.DrawCell(27, [&](cairo_t* cr) { DrawPlatform(cr, p); });
    s.DrawCell(28, [&](cairo_t* cr) { DrawSpikes(cr, p); });
    s.DrawCell(29, [&](cairo_t* cr) { DrawPickup(cr, p, Pickup::Bullet); });
    s.DrawCell(30, [&](cairo_t* cr) { DrawPickup(cr, p, Pickup::Block); });
    s.DrawCell(31, [&](cairo_t* cr) { DrawPickup(cr, p, Pickup::Axe); });
    // Building a block: seven frames, the last the finished block that the grid keeps.
    for (int f = 0; f < 7; ++f)
        s.DrawCell(32 + f, [&](cairo_t* cr) { DrawPlacedBlock(cr, p, f / 6.0); });
    s.DrawCell(39, [&](cairo_t* cr) { DrawBoulder(cr, p); });
    s.DrawCell(40, [&](cairo_t* cr) { DrawPickup(cr, p, Pickup::Rocket); });
    s.DrawCell(41, [&](cairo_t* cr) { DrawRocket(cr, p, false); });
    s.DrawCell(42, [&](cairo_t* cr) { DrawRocket(cr, p, true); });
    const Pickup glints[] = {Pickup::Bullet, Pickup::Block, Pickup::Axe, Pickup::Rocket};
    for (int g = 0; g < 4; ++g)
        for (int f = 0; f < 5; ++f)
            s.DrawCell(43 + g * 5 + f, [&](cairo_t* cr) { DrawGlint(cr, p, glints[g], f); });
}
