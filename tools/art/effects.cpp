// Explosions, blasts and chain blasts as layered radial shapes (flash, fireball, smoke) whose radius
// and alpha follow the frame; the collection of pick-ups; the rifle's muzzle flash.
#include "tools/art/effects.h"

#include <cmath>
#include <functional>

#include "tools/art/rng.h"
#include "tools/art/tiles.h"

namespace {
// A lumpy ball: a ring of overlapping discs around a core, so fire and smoke never look like a circle.
void Lumpy(cairo_t* cr, double cx, double cy, double radius, const Rgba& c, uint32_t seed) {
    if (radius <= 0.3 || c.a <= 0.01)
        return;
    Rng rng(seed);
    cairo_push_group(cr);
    Disc(cr, cx, cy, radius * 0.8, c.Alpha(1));
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + rng.Uniform(-0.3, 0.3);
        const double d = radius * rng.Uniform(0.35, 0.55);
        Disc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, radius * rng.Uniform(0.4, 0.55), c.Alpha(1));
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, c.a);
}

// One burst at time t in [0, 1]: a flash first, then fire, then smoke rising and thinning out.
void Burst(cairo_t* cr, const Palette& p, double cx, double cy, double size, double t, uint32_t seed) {
    const double smokeR = size * (0.45 + 0.55 * t);
    const double smokeA = t < 0.25 ? t / 0.25 * 0.7 : 0.7 * (1 - (t - 0.25) / 0.75 * 0.85);
    Lumpy(cr, cx, cy - t * size * 0.25, smokeR, p["smoke"].Mix(p["smoke_light"], 0.35).Alpha(smokeA), seed);
    Lumpy(cr, cx - size * 0.1, cy - t * size * 0.3 - size * 0.05, smokeR * 0.6,
          p["smoke_light"].Alpha(smokeA * 0.6), seed + 1);
    const double fire = t < 0.6 ? 1 - t / 0.6 : 0;
    Lumpy(cr, cx, cy, size * (0.35 + 0.45 * std::min(1.0, t * 3)) * (0.5 + 0.5 * fire),
          p["fire_red"].Alpha(fire * 0.95), seed + 2);
    Lumpy(cr, cx, cy, size * (0.3 + 0.3 * std::min(1.0, t * 3)) * fire, p["fire_orange"].Alpha(fire),
          seed + 3);
    Lumpy(cr, cx, cy, size * 0.28 * fire * fire, p["fire_yellow"].Alpha(fire), seed + 4);
    if (t < 0.2)
        Disc(cr, cx, cy, size * (0.15 + t), p["flash"].Alpha(1 - t / 0.2));
}

void Spark(cairo_t* cr, const Palette& p, double cx, double cy, double r) {
    DrawSparkle(cr, p, cx, cy, r, 1.0);
    Disc(cr, cx, cy, r * 0.5, p["fire_orange"].Alpha(0.6));
}

// Flying embers that give a blast its reach.
void Embers(cairo_t* cr, const Palette& p, double cx, double cy, double reach, double t, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        const double a = rng.Uniform(0, 2 * M_PI), v = rng.Uniform(0.6, 1.0);
        const double d = reach * v * t;
        Disc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d + t * t * 8, 1.4, p["fire_yellow"].Alpha(1 - t));
    }
}

// A pick-up rising out of its cell (the lower half of a 32 × 64 frame) into the cell above,
// shrinking and fading, with sparkles; t runs from 0 (the pick-up at rest) to 1 (gone).
void Collect(cairo_t* cr, const Palette& p, Pickup kind, double t) {
    cairo_save(cr);
    cairo_translate(cr, 0, 32);
    DrawPlatform(cr, p);
    cairo_restore(cr);
    if (t <= 0) {
        cairo_save(cr);
        cairo_translate(cr, 0, 32);
        DrawPickup(cr, p, kind);
        cairo_restore(cr);
        return;
    }
    const double y = 53 - 40 * (1 - (1 - t) * (1 - t));
    const double size = 1.15 * (1.0 - 0.35 * t);
    cairo_push_group(cr);
    DrawPickupItem(cr, p, kind, 16, y, size);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1.0 - 0.75 * t);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + t * 3;
        DrawSparkle(cr, p, 16 + std::cos(a) * (6 + 6 * t), y + std::sin(a) * (5 + 4 * t),
                    1.5 + 2 * std::sin(t * M_PI), 0.9);
    }
}

// The five frames every collection ends with: sparkles settling on the platform; the last equals it.
void CollectEnd(cairo_t* cr, const Palette& p, int frame) {
    cairo_save(cr);
    cairo_translate(cr, 0, 32);
    DrawPlatform(cr, p);
    cairo_restore(cr);
    if (frame == 4)
        return;
    const double t = frame / 4.0;
    constexpr double kX[] = {7, 16, 25, 11, 21};
    constexpr double kY[] = {20, 10, 22, 34, 30};
    for (int i = 0; i < 5; ++i)
        DrawSparkle(cr, p, kX[i], kY[i] - t * 6 + i % 2 * 3, 2.5 * (1 - t) + 0.5, 0.9 * (1 - t) + 0.1);
}

// The muzzle flash is symmetric both ways: it is drawn unmirrored for every direction.
void RifleShot(cairo_t* cr, const Palette& p, int frame) {
    const double c = 18;
    if (frame < 3) {
        const double r = frame == 0 ? 16 : frame == 1 ? 13 : 8;
        const Rgba outer = p["fire_orange"].Alpha(0.85 - frame * 0.2);
        // Narrow arms: the flash stays a bright star and leaves the soldier's body beside it visible.
        const double a = r * 0.16;
        Polygon(cr, {c, c - r, c + a, c - a, c + r, c, c + a, c + a, c, c + r, c - a, c + a, c - r, c, c - a,
                     c - a});
        SetColour(cr, outer);
        cairo_fill(cr);
        const double d = r * 0.6;
        Polygon(cr, {c - d, c - d, c, c - d * 0.3, c + d, c - d, c + d * 0.3, c, c + d, c + d, c, c + d * 0.3,
                     c - d, c + d, c - d * 0.3, c});
        SetColour(cr, p["fire_yellow"].Alpha(0.8 - frame * 0.2));
        cairo_fill(cr);
        Disc(cr, c, c, r * 0.35, p["flash"]);
    } else {
        const double r = frame == 3 ? 6 : 8;
        Disc(cr, c, c, r, p["smoke_light"].Alpha(frame == 3 ? 0.55 : 0.3));
        Disc(cr, c, c, r * 0.5, p["smoke_light"].Shade(1.2).Alpha(frame == 3 ? 0.4 : 0.2));
    }
}

// Fades a frame out toward the edge of its room, so smoke that grows past it never ends in a
// straight cut at the cell's border.
void Faded(cairo_t* cr, double cx, double cy, double room, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* mask = cairo_pattern_create_radial(cx, cy, room * 0.7, cx, cy, room);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}
} // namespace

void BuildExplosions(Sheet& s, const Palette& p) {
    // 0-7: the explosion of an explosive or a rocket (frame 0 is never on screen: a first spark).
    s.DrawCell(0, [&](cairo_t* cr) { Spark(cr, p, 48, 48, 9); });
    for (int f = 1; f < 8; ++f)
        s.DrawCell(f, [&](cairo_t* cr) {
            Faded(cr, 48, 48, 48, [&] {
                const double t = (f - 1) / 6.0;
                Burst(cr, p, 48, 48, 52, t, 10 + f);
                Embers(cr, p, 48, 48, 40, t, 99);
            });
        });
    // 8-9: the large explosive's blast ends hotter and bigger, filling the whole 3 × 3 square.
    s.DrawCell(8, [&](cairo_t* cr) {
        Faded(cr, 48, 48, 50, [&] {
            Burst(cr, p, 48, 48, 56, 0.28, 31);
            Burst(cr, p, 30, 34, 26, 0.15, 32);
            Burst(cr, p, 66, 60, 26, 0.2, 33);
            Embers(cr, p, 48, 48, 46, 0.6, 7);
        });
    });
    s.DrawCell(9, [&](cairo_t* cr) {
        Faded(cr, 48, 48, 50, [&] {
            Burst(cr, p, 48, 50, 58, 0.7, 41);
            Burst(cr, p, 28, 40, 24, 0.6, 42);
            Burst(cr, p, 68, 44, 24, 0.65, 43);
        });
    });
    // 10-15: one charge of a chain reaction, its burst centred at (32, 32).
    s.DrawCell(10, [&](cairo_t* cr) { Spark(cr, p, 32, 32, 6); });
    for (int f = 11; f < 16; ++f)
        s.DrawCell(f, [&](cairo_t* cr) {
            Faded(cr, 32, 32, 32, [&] { Burst(cr, p, 32, 32, 26, (f - 11) / 4.0, 60 + f); });
        });
}

void BuildCollections(Sheet& first, Sheet& second, const Palette& p) {
    // Frame k of nine runs from the pick-up at rest (k = 0) to the item nearly gone (k = 8).
    auto frame = [&](Sheet& sheet, int cell, Pickup kind, double k) {
        sheet.DrawCell(cell, [&](cairo_t* cr) { Collect(cr, p, kind, k / 8.5); });
    };
    for (int k = 0; k < 9; ++k)
        frame(first, k, Pickup::Bullet, k);
    for (int e = 0; e < 5; ++e)
        first.DrawCell(9 + e, [&](cairo_t* cr) { CollectEnd(cr, p, e); });
    for (int k = 1; k < 9; ++k)
        frame(first, 13 + k, Pickup::Rocket, k);
    for (int k = 0; k < 7; ++k)
        frame(first, 22 + k, Pickup::Block, k);
    frame(first, 39, Pickup::Block, 7);
    frame(first, 30, Pickup::Block, 8);
    // Cells the game does not show, drawn as in-between frames so the sheet has no gaps.
    frame(first, 29, Pickup::Rocket, 0);
    frame(first, 31, Pickup::Block, 7.5);
    frame(first, 32, Pickup::Axe, 0);
    for (int k = 0; k < 6; ++k)
        frame(first, 33 + k, Pickup::Axe, k + 0.5);
    for (int k = 1; k < 9; ++k)
        frame(second, k - 1, Pickup::Axe, k);
}

void BuildRifleShot(Sheet& s, const Palette& p, int frame) {
    s.Draw([&](cairo_t* cr) { RifleShot(cr, p, frame); });
}
