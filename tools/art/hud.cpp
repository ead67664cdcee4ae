// The second tile sheet: debris, the steel-banded crate, and the HUD: movement markers, tool
// targets, tool and menu buttons, the self and push markers and the mouse pointer. Markers are white
// line icons with a dark outline, so they read at 0.7 alpha over any cell.
#include "tools/art/hud.h"

#include <cmath>

#include "tools/art/rng.h"
#include "tools/art/tiles.h"

namespace {
// Strokes the current path: a dark outline of `edge` pixels (both sides together), then the colour,
// and down the middle of a tinted stroke a white core `core` pixels wide. Every marker so has a
// near-black part and a near-white one: at 0.7 alpha over a light cell (the exit's doorway, a
// girder) the first stands out, over a dark or middling one (sky, stone, earth) the second.
void Ink(cairo_t* cr, const Palette& p, const Rgba& colour, double width, double edge = 2.4,
         double core = 0) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, p["marker_line"]);
    cairo_set_line_width(cr, width + edge);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    if (core > 0) {
        cairo_stroke_preserve(cr);
        SetColour(cr, p["marker"]);
        cairo_set_line_width(cr, core);
    }
    cairo_stroke(cr);
}

void ArrowHead(cairo_t* cr, double x, double y, double dx, double dy, double size) {
    const double nx = -dy, ny = dx;
    cairo_move_to(cr, x - dx * size + nx * size, y - dy * size + ny * size);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x - dx * size - nx * size, y - dy * size - ny * size);
}

// The movement markers come in rows (a walk offers every reachable cell) and lie over exits and
// pick-ups: thin white lines with a dark edge and open heads, so the cell shows through. Straight
// strokes lie on pixel centres, one pixel of white between one of black on each side, so that both
// keep their full colour; curves take a little more of each, as smoothing thins them.
void Thin(cairo_t* cr, const Palette& p) {
    Ink(cr, p, p["marker"], 1.0, 2.0);
}

void ThinCurve(cairo_t* cr, const Palette& p) {
    Ink(cr, p, p["marker"], 1.2, 1.7);
}

// Walk: a straight arrow along the floor of the cell.
void WalkMarker(cairo_t* cr, const Palette& p, int dir) {
    cairo_new_path(cr);
    const double y = 26.5;
    cairo_move_to(cr, 16 - dir * 9, y);
    cairo_line_to(cr, 16 + dir * 8, y);
    Thin(cr, p);
    cairo_new_path(cr);
    ArrowHead(cr, 16 + dir * 9, y, dir, 0, 4.5);
    ThinCurve(cr, p);
}

// Jump: a dashed hop up, over and down into the cell, the path of the flight.
void JumpMarker(cairo_t* cr, const Palette& p, int dir) {
    const double x0 = 16 - dir * 10.5, x1 = 16 + dir * 8.5, top = 7.5, r = 4;
    // Round caps lengthen each dash by the stroke's width: 4 on and 5 off leave gaps of two pixels.
    const double dashes[] = {4, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 28);
    cairo_line_to(cr, x0, top + r);
    cairo_curve_to(cr, x0, top, x0, top, x0 + dir * r, top);
    cairo_line_to(cr, x1 - dir * r, top);
    cairo_curve_to(cr, x1, top, x1, top, x1, top + r);
    cairo_line_to(cr, x1, 23);
    Thin(cr, p);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    ArrowHead(cr, x1, 27, 0, 1, 4.5);
    ThinCurve(cr, p);
}

// Climb: a step up and over.
void ClimbMarker(cairo_t* cr, const Palette& p, int dir) {
    cairo_new_path(cr);
    const double x0 = 16 - dir * 9.5, y = 13.5;
    cairo_move_to(cr, x0, 28);
    cairo_line_to(cr, x0, y);
    cairo_line_to(cr, 16 + dir * 8, y);
    Thin(cr, p);
    cairo_new_path(cr);
    ArrowHead(cr, 16 + dir * 9, y, dir, 0, 4.5);
    ThinCurve(cr, p);
}

// Push: double arrow heads pressing against the block, behind a bar.
void PushMarker(cairo_t* cr, const Palette& p, int dir) {
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i)
        ArrowHead(cr, 16 + dir * (i * 7 + 1), 16, dir, 0, 5.5);
    ThinCurve(cr, p);
    cairo_new_path(cr);
    cairo_move_to(cr, 16 - dir * 11.5, 8);
    cairo_line_to(cr, 16 - dir * 11.5, 24);
    Thin(cr, p);
}

// A target's stroke: the tool's colour a pixel wide on each side of a white core, in a dark edge.
void TargetInk(cairo_t* cr, const Palette& p, const Rgba& colour) {
    Ink(cr, p, colour, 3.0, 2.0, 1.0);
}

// Targets: one crosshair shape per tool, tinted per tool, with the tool's sign in the middle. Their
// straight strokes lie on pixel centres, so the crosshair of the gun and the plus of the block sit
// half a pixel up and left of the cell's middle.
void Target(cairo_t* cr, const Palette& p, int tool) {
    const Rgba c = tool == 0   ? p["gun_red"]
                   : tool == 1 ? p["pick_amber"]
                   : tool == 2 ? p["block_cyan"]
                               : p["rocket_orange"];
    const double mid = 15.5;
    cairo_new_path(cr);
    switch (tool) {
    case 0: // gun: ring with four ticks
        cairo_arc(cr, mid, mid, 10, 0, 2 * M_PI);
        TargetInk(cr, p, c);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, mid + std::cos(a) * 6, mid + std::sin(a) * 6);
            cairo_line_to(cr, mid + std::cos(a) * 14, mid + std::sin(a) * 14);
            TargetInk(cr, p, c);
        }
        Disc(cr, mid, mid, 2.2, p["marker_line"]);
        Disc(cr, mid, mid, 1.3, c);
        break;
    case 1: // pickaxe: four corner brackets and a small pick
        for (int k = 0; k < 4; ++k) {
            const double sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
            cairo_new_path(cr);
            cairo_move_to(cr, 16 + sx * 11.5, 16 + sy * 5.5);
            cairo_line_to(cr, 16 + sx * 11.5, 16 + sy * 11.5);
            cairo_line_to(cr, 16 + sx * 5.5, 16 + sy * 11.5);
            TargetInk(cr, p, c);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 11, 22);
        cairo_line_to(cr, 19, 12);
        Ink(cr, p, c, 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 9);
        cairo_curve_to(cr, 19, 10, 22, 12, 23, 17);
        Ink(cr, p, c, 1.8);
        break;
    case 2: // block: a dashed square with a plus
        cairo_rectangle(cr, 5.5, 5.5, 21, 21);
        {
            const double dash[] = {5, 3};
            cairo_set_dash(cr, dash, 2, 0);
            TargetInk(cr, p, c);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, mid, 10);
        cairo_line_to(cr, mid, 21);
        cairo_move_to(cr, 10, mid);
        cairo_line_to(cr, 21, mid);
        TargetInk(cr, p, c);
        break;
    default: // rocket: a diamond with a small rocket in it
        Polygon(cr, {16, 2, 30, 16, 16, 30, 2, 16});
        Ink(cr, p, c, 3.0, 2.4, 1.4);
        cairo_new_path(cr);
        // A white tube with the tool's colour on its nose and fins.
        cairo_rectangle(cr, 8.5, 13.5, 9, 5);
        FillPath(cr, p["marker"], p["marker_line"], 1.2);
        Polygon(cr, {17.5, 13, 22.5, 16, 17.5, 19});
        FillPath(cr, c, p["marker_line"], 1.2);
        Polygon(cr, {8.5, 16, 11, 11, 12.5, 13.5});
        FillPath(cr, c, p["marker_line"], 1.0);
        Polygon(cr, {8.5, 16, 11, 21, 12.5, 18.5});
        FillPath(cr, c, p["marker_line"], 1.0);
        break;
    }
}

void ButtonFace(cairo_t* cr, const Palette& p) {
    RoundRectPath(cr, 1, 1, 30, 30, 4);
    FillPath(cr, p["button_face"], p["outline"], 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 3.5, 27);
    cairo_line_to(cr, 3.5, 5.5);
    cairo_arc(cr, 5.5, 5.5, 2, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, 27, 3.5);
    SetColour(cr, p["button_light"]);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    FillRect(cr, 4, 27.5, 24, 1, p["button_dark"]);
}

// The mouse pointer; the game draws it mirrored, so here its tip is at the cell's top-right.
void Pointer(cairo_t* cr, const Palette& p, bool dragging) {
    if (!dragging) {
        Polygon(cr, {31, 0, 31, 19, 26.5, 15, 23.5, 22, 20.5, 20.5, 23.5, 13.5, 17.5, 13.5});
        FillPath(cr, p["marker"], p["marker_line"], 1.4);
        return;
    }
    // Dragging: four arrows away from the grab point at the same tip.
    const double cx = 24, cy = 8;
    for (int k = 0; k < 4; ++k) {
        const double dx = k == 0 ? 1 : k == 1 ? -1 : 0, dy = k == 2 ? 1 : k == 3 ? -1 : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + dx * 6, cy + dy * 6);
        Ink(cr, p, p["marker"], 1.8);
        cairo_new_path(cr);
        ArrowHead(cr, cx + dx * 7, cy + dy * 7, dx, dy, 2.6);
        Ink(cr, p, p["marker"], 1.8);
    }
    Disc(cr, cx, cy, 2.4, p["marker_line"]);
    Disc(cr, cx, cy, 1.4, p["select_yellow"]);
}

void SelfMarker(cairo_t* cr, const Palette& p) {
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    Ink(cr, p, p["select_yellow"], 2.6, 2.4, 1.0);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Debris: chips of stone and earth tumbling down on transparent ground, with a puff of dust.
void Debris(cairo_t* cr, const Palette& p, double t, uint32_t seed, bool earth) {
    Rng rng(seed);
    if (t < 0.6) {
        Disc(cr, 16, 16 + t * 6, 9 + t * 9, p["smoke_light"].Alpha(0.6 * (1 - t / 0.6)));
    }
    for (int i = 0; i < 9; ++i) {
        const double x0 = rng.Uniform(6, 26), y0 = rng.Uniform(6, 24);
        const double vx = (x0 - 16) * 0.6, vy = rng.Uniform(-6, 2);
        const double x = x0 + vx * t, y = y0 + vy * t + 22 * t * t;
        const double s = rng.Uniform(2.6, 4.6) * (1 - 0.3 * t);
        const Rgba c = earth || i % 3 == 0 ? p["earth_crumb"] : p["stone"];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Uniform(0, 6) + t * 4);
        cairo_new_path(cr);
        cairo_rectangle(cr, -s / 2, -s / 2, s, s * 0.8);
        FillPath(cr, c.Alpha(1 - 0.4 * t), p["outline"].Alpha(1 - 0.4 * t), 0.9);
        cairo_restore(cr);
    }
}

void ToolIcon(cairo_t* cr, const Palette& p, int tool) {
    switch (tool) {
    case 0:
        DrawPickupItem(cr, p, Pickup::Axe, 16, 16, 1.2);
        break;
    case 1: {
        // A rifle across the button.
        cairo_save(cr);
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, -0.55);
        Line(cr, -11, 1, 11, 1, 3.6, p["outline"]);
        Line(cr, -4, 1, 11, 1, 1.6, p["metal"]);
        Line(cr, -11, 1.5, -3, 1.5, 3.0, p["rifle_wood"]);
        Line(cr, 1, 2, 1, 6, 2.0, p["metal"]);
        cairo_restore(cr);
        break;
    }
    case 2:
        DrawPickupItem(cr, p, Pickup::Rocket, 16, 16, 1.15);
        break;
    default:
        DrawPickupItem(cr, p, Pickup::Block, 16, 16, 1.05);
        break;
    }
}

void Restart(cairo_t* cr, const Palette& p) {
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 8, -M_PI * 0.3, M_PI * 1.45);
    Ink(cr, p, p["marker"], 2.6);
    cairo_new_path(cr);
    const double a = -M_PI * 0.3;
    ArrowHead(cr, 16 + 8 * std::cos(a) + 1, 16 + 8 * std::sin(a) - 1, 0.5, -0.85, 4.5);
    Ink(cr, p, p["marker"], 2.6);
}

void Menu(cairo_t* cr, const Palette& p) {
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 9, 10 + i * 6);
        cairo_line_to(cr, 23, 10 + i * 6);
        Ink(cr, p, p["marker"], 2.6);
    }
}

void NextSoldier(cairo_t* cr, const Palette& p) {
    // A helmeted head and an arrow to the next one.
    Disc(cr, 12, 17, 5.2, p["marker_line"]);
    Disc(cr, 12, 17, 4.0, p["skin"]);
    cairo_new_path(cr);
    cairo_arc(cr, 12, 16, 5.6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillPath(cr, p["helmet_light"], p["marker_line"], 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 20);
    cairo_line_to(cr, 26, 20);
    ArrowHead(cr, 27, 20, 1, 0, 4);
    Ink(cr, p, p["marker"], 2.2);
}
} // namespace

void BuildTiles2(Sheet& s, const Palette& p) {
    for (int f = 0; f < 5; ++f)
        s.DrawCell(f, [&](cairo_t* cr) { Debris(cr, p, f / 4.0, 77, true); });
    for (int f = 0; f < 5; ++f)
        s.DrawCell(5 + f, [&](cairo_t* cr) { Debris(cr, p, f / 4.0, 4242, false); });
    for (int v = 0; v < 3; ++v)
        s.DrawCell(10 + v, [&](cairo_t* cr) { DrawSteelCrate(cr, p, v); });
    s.DrawCell(13, [&](cairo_t* cr) { WalkMarker(cr, p, -1); });
    s.DrawCell(14, [&](cairo_t* cr) { WalkMarker(cr, p, 1); });
    s.DrawCell(15, [&](cairo_t* cr) { JumpMarker(cr, p, -1); });
    s.DrawCell(16, [&](cairo_t* cr) { JumpMarker(cr, p, 1); });
    s.DrawCell(17, [&](cairo_t* cr) { ClimbMarker(cr, p, -1); });
    s.DrawCell(18, [&](cairo_t* cr) { ClimbMarker(cr, p, 1); });
    for (int t = 0; t < 4; ++t)
        s.DrawCell(19 + t, [&](cairo_t* cr) { Target(cr, p, t); });
    s.DrawCell(23, [&](cairo_t* cr) { Pointer(cr, p, false); });
    for (int t = 0; t < 4; ++t)
        s.DrawCell(24 + t, [&](cairo_t* cr) {
            ButtonFace(cr, p);
            ToolIcon(cr, p, t);
        });
    s.DrawCell(28, [&](cairo_t* cr) {
        ButtonFace(cr, p);
        Restart(cr, p);
    });
    s.DrawCell(29, [&](cairo_t* cr) {
        ButtonFace(cr, p);
        Menu(cr, p);
    });
    s.DrawCell(30, [&](cairo_t* cr) { SelfMarker(cr, p); });
    s.DrawCell(31, [&](cairo_t* cr) { PushMarker(cr, p, -1); });
    s.DrawCell(32, [&](cairo_t* cr) { PushMarker(cr, p, 1); });
    s.DrawCell(33, [&](cairo_t* cr) { Pointer(cr, p, true); });
    s.DrawCell(34, [&](cairo_t* cr) {
        ButtonFace(cr, p);
        NextSoldier(cr, p);
    });
}
