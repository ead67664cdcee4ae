// The things that come and go in a cell: pick-ups and their glints, the flying rocket, and the block
// the block tool builds. Drawn into a 32 × 32 cell whose origin is its top-left corner.
#include "tools/art/tiles.h"

#include <algorithm>
#include <cmath>

void DrawSparkle(cairo_t* cr, const Palette& p, double x, double y, double r, double alpha) {
    const Rgba c = p["flash"].Alpha(alpha);
    SetColour(cr, c);
    Polygon(cr, {x, y - r, x + r * 0.22, y - r * 0.22, x + r, y, x + r * 0.22, y + r * 0.22, x, y + r,
                 x - r * 0.22, y + r * 0.22, x - r, y, x - r * 0.22, y - r * 0.22});
    cairo_fill(cr);
    Disc(cr, x, y, std::max(0.6, r * 0.22), p["fire_yellow"].Mix(p["flash"], 0.6).Alpha(alpha));
}

void DrawRocket(cairo_t* cr, const Palette& p, bool up) {
    cairo_save(cr);
    if (up) {
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, -M_PI / 2);
        cairo_translate(cr, -16, -16);
    }
    // Exhaust flame behind the tail.
    Polygon(cr, {7, 13.5, 0, 16, 7, 18.5});
    SetColour(cr, p["fire_orange"]);
    cairo_fill(cr);
    Polygon(cr, {7, 14.8, 3, 16, 7, 17.2});
    SetColour(cr, p["fire_yellow"]);
    cairo_fill(cr);
    // Fins, body, red tip.
    Polygon(cr, {7, 16, 10, 10.5, 13, 13.5});
    FillPath(cr, p["tube_dark"], p["outline"]);
    Polygon(cr, {7, 16, 10, 21.5, 13, 18.5});
    FillPath(cr, p["tube_dark"], p["outline"]);
    cairo_new_path(cr);
    cairo_rectangle(cr, 7.5, 13.5, 17, 5);
    FillPath(cr, p["tube"], p["outline"]);
    FillRect(cr, 8, 14, 16, 1.2, p["tube_light"]);
    Polygon(cr, {24.5, 13.5, 30.5, 16, 24.5, 18.5});
    FillPath(cr, p["tip_red"], p["outline"]);
    cairo_restore(cr);
}

void DrawPlacedBlock(cairo_t* cr, const Palette& p, double progress) {
    // A riveted steel plate with a cross brace: placed by the block tool, unlike stone and crates.
    const double h = 32 * std::min(1.0, std::max(0.0, progress));
    if (h > 0) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 32 - h, 32, h);
        cairo_clip(cr);
        FillRect(cr, 0, 0, 32, 32, p["outline"]);
        FillRect(cr, 1, 1, 30, 30, p["plate"]);
        FillRect(cr, 1, 1, 30, 1, p["plate_light"]);
        FillRect(cr, 1, 1, 1, 30, p["plate_light"]);
        FillRect(cr, 1, 30, 30, 1, p["plate_dark"]);
        FillRect(cr, 30, 1, 1, 30, p["plate_dark"]);
        Line(cr, 5, 5, 27, 27, 3, p["plate_dark"]);
        Line(cr, 27, 5, 5, 27, 3, p["plate_dark"]);
        Line(cr, 5, 5, 27, 27, 1.2, p["plate_light"]);
        Line(cr, 27, 5, 5, 27, 1.2, p["plate_light"]);
        for (double rx : {4.0, 28.0})
            for (double ry : {4.0, 28.0})
                Disc(cr, rx, ry, 1.3, p["plate_light"]);
        FillRect(cr, 2, 15, 28, 2, p["build_cyan"].Alpha(0.55));
        cairo_restore(cr);
    }
    if (progress < 1) {
        // Cyan guide lines show the block's outline while it is being built.
        SetColour(cr, p["build_cyan"]);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, 31, 31);
        const double dashes[] = {3, 2};
        cairo_set_dash(cr, dashes, 2, progress * 10);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        if (h > 0 && h < 32)
            FillRect(cr, 0, 32 - h - 1, 32, 1.5, p["flash"].Alpha(0.9));
    }
}

void DrawPickupItem(cairo_t* cr, const Palette& p, Pickup kind, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (kind) {
    case Pickup::Axe:
        // Brown haft, grey wedge head: a pickaxe lying at a slant.
        cairo_rotate(cr, -0.5);
        Line(cr, -9, 0, 8, 0, 3.4, p["outline"]);
        Line(cr, -9, 0, 8, 0, 2, p["haft"]);
        cairo_new_path(cr);
        cairo_move_to(cr, 5, -8);
        cairo_curve_to(cr, 9, -4, 9, 4, 5, 8);
        cairo_line_to(cr, 7.5, 0);
        cairo_close_path(cr);
        FillPath(cr, p["axe_head"], p["outline"]);
        FillRect(cr, 6, -2, 3, 4, p["metal"]);
        break;
    case Pickup::Bullet:
        // Three brass cartridges standing side by side.
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 5 - 2;
            RoundRectPath(cr, x, -4, 4, 10, 0.8);
            FillPath(cr, p["brass"], p["outline"]);
            FillRect(cr, x + 0.8, -3, 1, 8, p["brass_light"]);
            cairo_new_path(cr);
            cairo_move_to(cr, x, -4);
            cairo_curve_to(cr, x, -9, x + 4, -9, x + 4, -4);
            cairo_close_path(cr);
            FillPath(cr, p["brass_dark"].Mix(p["metal"], 0.5), p["outline"]);
        }
        break;
    case Pickup::Rocket:
        // A rocket lying level: fins, a fat green body and a red nose, unlike the slim pickaxe.
        cairo_rotate(cr, -0.12);
        Polygon(cr, {-10, 0, -7, -6.5, -4, -3.5});
        FillPath(cr, p["tube_dark"], p["outline"]);
        Polygon(cr, {-10, 0, -7, 6.5, -4, 3.5});
        FillPath(cr, p["tube_dark"], p["outline"]);
        cairo_new_path(cr);
        cairo_rectangle(cr, -9, -3.5, 14, 7);
        FillPath(cr, p["tube"], p["outline"]);
        FillRect(cr, -8.5, -3, 13, 1.6, p["tube_light"]);
        Polygon(cr, {5, -3.5, 11, 0, 5, 3.5});
        FillPath(cr, p["tip_red"], p["outline"]);
        FillRect(cr, 1, -3, 1.2, 6, p["hazard"]);
        break;
    case Pickup::Block:
        // The steel plate the block tool builds, small, with a cyan plus: one more of them to place.
        cairo_save(cr);
        cairo_translate(cr, -8, -8);
        cairo_scale(cr, 0.5, 0.5);
        DrawPlacedBlock(cr, p, 1.0);
        cairo_restore(cr);
        Disc(cr, 6, -6, 4.4, p["marker_line"]);
        Disc(cr, 6, -6, 3.5, p["block_cyan"]);
        FillRect(cr, 4, -6.75, 4, 1.5, p["marker_line"]);
        FillRect(cr, 5.25, -8, 1.5, 4, p["marker_line"]);
        break;
    }
    cairo_restore(cr);
}

void DrawPickup(cairo_t* cr, const Palette& p, Pickup kind) {
    DrawPlatform(cr, p);
    // A soft halo marks the cell's item as something to collect.
    SetRadialFade(cr, 16, 21, 1, 11, p["door_glow"], 0.28);
    cairo_rectangle(cr, 0, 11, 32, 21);
    cairo_fill(cr);
    DrawPickupItem(cr, p, kind, 16, 21, 1.15);
}

// Where a glint's star stands in each of its five frames (frame 0 has none: it equals the pick-up).
void DrawGlint(cairo_t* cr, const Palette& p, Pickup kind, int frame) {
    DrawPickup(cr, p, kind);
    if (frame == 0)
        return;
    constexpr double kX[] = {0, 9, 14, 19, 23};
    constexpr double kY[] = {0, 15, 18, 22, 25};
    constexpr double kR[] = {0, 2.5, 5, 4, 2};
    DrawSparkle(cr, p, kX[frame], kY[frame], kR[frame] * 1.4, 1.0);
    if (frame == 2 || frame == 3)
        DrawSparkle(cr, p, kX[frame] - 6, kY[frame] + 4, 1.5, 0.7);
}
