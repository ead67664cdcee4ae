// The soldier sheets. A cell with a figure pose gets the figure; the third sheet adds the looping
// selection marker above the head and the launch blast that follows a rocket out of its tube.
#include "tools/art/soldiers.h"

#include <cmath>

namespace {
// A bobbing chevron over the helmet (its ring's top is near y 10), inside the frame.
void DrawSelectionMarker(cairo_t* cr, const Palette& p, int frame) {
    constexpr double kLift[] = {0, -0.7, -1.4, -0.7};
    constexpr double kSize[] = {1.0, 1.04, 1.08, 0.97};
    const double y = 6.5 + kLift[frame], s = kSize[frame];
    // Ringed as the figure is, so it reads over sky and stone alike.
    DrawRinged(cr, 50, 50, p["rim"], p["rim_shade"], 1.0, [&](cairo_t* own) {
        cairo_translate(own, 25, y);
        cairo_scale(own, s, s);
        Polygon(own, {-5, -3, 0, 0.5, 5, -3, 5, 0, 0, 3.5, -5, 0});
        FillPath(own, p["select_yellow"], p["outline"], 1.2);
    });
}

// The blast at the launcher's mouth: drawn beside the soldier, so it starts at the cell's left
// edge at launcher height and billows to the right, flash first, then fire, then smoke.
void DrawLaunchBlast(cairo_t* cr, const Palette& p, int frame) {
    const double t = frame / 6.0;
    const double y = 22;
    if (frame == 0) {
        Disc(cr, 4, y, 8, p["fire_orange"].Alpha(0.8));
        Disc(cr, 4, y, 5, p["fire_yellow"]);
        Disc(cr, 3, y, 2.5, p["flash"]);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        const double x = 3 + i * (5 + 10 * t);
        const double r = 3 + i * 0.8 + t * 6;
        const double yy = y - i * 1.2 * t * 3 + (i % 2) * 1.5;
        const double a = std::max(0.0, 0.85 - t * 0.7 - i * 0.05);
        Disc(cr, x, yy, r, p["smoke"].Mix(p["smoke_light"], 0.4 + 0.1 * i).Alpha(a));
    }
    if (frame <= 2) {
        Disc(cr, 4 + frame * 3, y, 5 - frame, p["fire_orange"].Alpha(0.9));
        Disc(cr, 3 + frame * 3, y, 3 - frame * 0.8, p["fire_yellow"]);
    }
}

bool FigureCells(Sheet& sheet, const char* name, const PoseTable& poses, const Palette& p, int count,
                 std::string* error) {
    for (int cell = 0; cell < count; ++cell) {
        Pose pose;
        if (!poses.Find(name, cell, &pose)) {
            *error = std::string("the pose table has no ") + name + " cell " + std::to_string(cell);
            return false;
        }
        sheet.DrawCell(cell, [&](cairo_t* cr) { DrawFigure(cr, p, pose); });
    }
    return true;
}
} // namespace

bool BuildSoldierSheets(Art& art, const PoseTable& poses) {
    const Palette& p = art.palette;
    if (!FigureCells(art.Add("images/soldier1.png", 50, 50, 5, 5), "soldier1", poses, p, 25, &art.error) ||
        !FigureCells(art.Add("images/soldier2.png", 50, 50, 6, 4), "soldier2", poses, p, 24, &art.error))
        return false;
    Sheet& third = art.Add("images/soldier3.png", 50, 50, 7, 3);
    if (!FigureCells(third, "soldier3", poses, p, 10, &art.error))
        return false;
    for (int f = 0; f < 4; ++f)
        third.DrawCell(10 + f, [&](cairo_t* cr) { DrawSelectionMarker(cr, p, f); });
    for (int f = 0; f < 7; ++f)
        third.DrawCell(14 + f, [&](cairo_t* cr) { DrawLaunchBlast(cr, p, f); });
    return true;
}
