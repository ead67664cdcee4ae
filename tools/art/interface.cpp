// The interface pictures: the backdrop, the logo, the panels (light khaki paper with a dark olive
// border, so black and red text reads on them), the level-list lamps, the hints, the portraits, the
// border of the field, and the start-up dialog's picture and the window icon.
#include "tools/art/interface.h"

#include <cmath>

#include "tools/art/figure.h"
#include "tools/art/rng.h"
#include "tools/art/text.h"
#include "tools/art/tiles.h"

namespace {
constexpr const char* kBoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kPlainFace = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

void Paper(cairo_t* cr, const Palette& p, double w, double h, double border) {
    RoundRectPath(cr, 0.5, 0.5, w - 1, h - 1, 5);
    SetColour(cr, p["panel_border"]);
    cairo_fill(cr);
    RoundRectPath(cr, border, border, w - 2 * border, h - 2 * border, 3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgba a = p["paper"], b = p["paper_shade"];
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, a.r * 0.85 + b.r * 0.15, a.g * 0.85 + b.g * 0.15,
                                     a.b * 0.85 + b.b * 0.15);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A thin inner rule and a rivet in each corner.
    SetColour(cr, p["panel_border"].Alpha(0.45));
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, border + 2.5, border + 2.5, w - 2 * border - 5, h - 2 * border - 5);
    cairo_stroke(cr);
    for (double x : {border / 2 + 0.5, w - border / 2 - 0.5})
        for (double y : {border / 2 + 0.5, h - border / 2 - 0.5})
            Disc(cr, x, y, 1.1, p["webbing"]);
}

void Background(cairo_t* cr, const Palette& p) {
    // The left half of a symmetric scene: the game draws it twice, the second copy mirrored at x 229.
    const double w = 229, h = 351;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgba top = p["sky"], low = p["sky_lift"].Mix(p["olive_dark"], 0.35);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r * 0.8, top.g * 0.8, top.b * 0.8);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, low.r, low.g, low.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Rng rng(4711);
    for (int i = 0; i < 40; ++i)
        FillRect(cr, rng.Int(0, 228), rng.Int(0, 150), 1, 1,
                 p["sky_star"].Mix(p["marker"], rng.Uniform(0, 0.5)));
    // A faint glow over the hills; no moon, which the screens' white text would cross.
    SetRadialFade(cr, w, 190, 10, 150, p["door_light"], 0.10);
    cairo_paint(cr);
    // Three ridges of the hillside, the nearer ones darker and browner.
    const Rgba ridges[] = {p["sky_rock"].Mix(p["olive_dark"], 0.3), p["olive_dark"].Mix(p["sky"], 0.45),
                           p["earth_dark"].Mix(p["sky"], 0.35)};
    for (int r = 0; r < 3; ++r) {
        const double base = 170 + r * 40;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w + 1; x += 4)
            cairo_line_to(cr, x,
                          base - 18 * std::sin(x / (40 + r * 15) + r * 1.7) - 8 * std::sin(x / 13.0 + r));
        cairo_line_to(cr, w + 1, h);
        cairo_close_path(cr);
        SetColour(cr, ridges[r]);
        cairo_fill(cr);
    }
    // The training ground: a watchtower, a fence, and the dug-in front with stone and earth layers.
    FillRect(cr, 40, 196, 3, 40, p["timber_dark"]);
    FillRect(cr, 58, 196, 3, 40, p["timber_dark"]);
    FillRect(cr, 36, 188, 29, 9, p["timber"].Mix(p["sky"], 0.4));
    Polygon(cr, {34, 188, 50.5, 176, 67, 188});
    SetColour(cr, p["timber_dark"]);
    cairo_fill(cr);
    FillRect(cr, 47, 190, 7, 4, p["door_light"].Alpha(0.8));
    for (double x = 0; x < w; x += 14) {
        FillRect(cr, x, 262, 2, 18, p["timber_dark"].Mix(p["sky"], 0.2));
    }
    FillRect(cr, 0, 266, w, 1.5, p["timber_dark"].Mix(p["sky"], 0.2));
    FillRect(cr, 0, 274, w, 1.5, p["timber_dark"].Mix(p["sky"], 0.2));
    FillRect(cr, 0, 290, w, h - 290, p["earth_dark"]);
    for (int i = 0; i < 30; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(296, h);
        Disc(cr, x, y, rng.Uniform(1, 3), p["earth"].Mix(p["earth_dark"], 0.4));
    }
    for (double x = 0; x < w; x += 24) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x + 1, 322, 22, 12);
        FillPath(cr, p["stone"].Mix(p["earth_dark"], 0.35), p["outline"]);
    }
    // Sandbags along the front edge.
    for (double x = -6; x < w; x += 15) {
        cairo_save(cr);
        cairo_translate(cr, x + 7, 288);
        cairo_scale(cr, 1, 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
        cairo_restore(cr);
        FillPath(cr, p["webbing"].Mix(p["earth_dark"], 0.45), p["outline"]);
    }
}

void Logo(cairo_t* cr, const Palette& p, const Typeface& bold) {
    // Stencil-heavy lettering on a hazard-striped bar.
    const double w = 420;
    RoundRectPath(cr, 20, 86, w - 40, 16, 3);
    FillPath(cr, p["hazard"], p["outline"], 2);
    cairo_save(cr);
    RoundRectPath(cr, 20, 86, w - 40, 16, 3);
    cairo_clip(cr);
    SetColour(cr, p["outline"]);
    for (double x = 10; x < w; x += 16) {
        Polygon(cr, {x, 102, x + 7, 102, x + 23, 86, x + 16, 86});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    DrawText(cr, bold, 62, "QUORVANT", w / 2 + 3, 80, Align::Centre, p["outline"].Alpha(0.6));
    DrawText(cr, bold, 62, "QUORVANT", w / 2, 77, Align::Centre, p["webbing"], p["outline"], 3);
    // A lighter top half on the letters: light from above.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, 52);
    cairo_clip(cr);
    DrawText(cr, bold, 62, "QUORVANT", w / 2, 77, Align::Centre, p["paper"]);
    cairo_restore(cr);
    DrawText(cr, bold, 13, "SQUAD TRAINING GROUND", w / 2, 116, Align::Centre, p["paper"], p["outline"], 1.5);
}

void TitleSmall(cairo_t* cr, const Palette& p, const Typeface& bold) {
    RoundRectPath(cr, 1, 5, 98, 34, 4);
    FillPath(cr, p["button_face"], p["outline"], 1.5);
    FillRect(cr, 4, 8, 92, 1, p["button_light"]);
    for (double x : {6.0, 94.0})
        for (double y : {10.0, 34.0})
            Disc(cr, x, y, 1.3, p["metal"]);
    DrawText(cr, bold, 15, "QUORVANT", 50, 28, Align::Centre, p["webbing"], p["outline"], 1.2);
}

void CornerNotice(cairo_t* cr, const Palette& p, const Typeface& plain) {
    // Right-aligned short of the picture's edge, which the field's corner post covers.
    DrawText(cr, plain, 10, "\xC2\xA9 2026 The Quorvant team", 150, 11, Align::Right, p["paper"].Alpha(0.85));
}

// A lamp: empty socket, green with a tick (open level) or red with a cross (locked): shape and colour.
void Radio(cairo_t* cr, const Palette& p, int state) {
    Disc(cr, 8, 8, 7.5, p["outline"]);
    const Rgba face = state == 0 ? p["button_face"] : state == 1 ? Rgba{0.25, 0.75, 0.3, 1} : p["gun_red"];
    Disc(cr, 8, 8, 6.2, face);
    Disc(cr, 6, 6, 2.2, p["marker"].Alpha(state == 0 ? 0.15 : 0.45));
    cairo_new_path(cr);
    if (state == 1) {
        cairo_move_to(cr, 4.5, 8);
        cairo_line_to(cr, 7, 10.5);
        cairo_line_to(cr, 11.5, 5.5);
    } else if (state == 2) {
        cairo_move_to(cr, 5.5, 5.5);
        cairo_line_to(cr, 10.5, 10.5);
        cairo_move_to(cr, 10.5, 5.5);
        cairo_line_to(cr, 5.5, 10.5);
    } else {
        cairo_arc(cr, 8, 8, 2.5, 0, 2 * M_PI);
    }
    SetColour(cr, state == 0 ? p["button_light"] : p["marker"]);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ClickHere(cairo_t* cr, const Palette& p, const Typeface& bold) {
    RoundRectPath(cr, 1, 5, 62, 22, 6);
    FillPath(cr, p["paper"], p["panel_border"], 2);
    DrawText(cr, bold, 11, "click here", 32, 20, Align::Centre, p["ink_red"]);
}

// The hint arrow points to its picture's bottom-left corner; the frames nudge it toward the tip.
void HintArrow(cairo_t* cr, const Palette& p, int frame) {
    const double d = frame * 2.0;
    cairo_save(cr);
    cairo_translate(cr, 1 + 2 - d, 31 - 2 + d);
    cairo_rotate(cr, -M_PI / 4);
    Polygon(cr, {0, 0, 11, -9, 11, -4.5, 26, -4.5, 26, 4.5, 11, 4.5, 11, 9});
    cairo_restore(cr);
    FillPath(cr, p["select_yellow"], p["outline"], 1.6);
}

void CheckBox(cairo_t* cr, const Palette& p, bool ticked) {
    RoundRectPath(cr, 1, 1, 16, 16, 2);
    FillPath(cr, p["paper"], p["panel_border"], 2);
    if (!ticked)
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, 4.5, 9);
    cairo_line_to(cr, 8, 12.5);
    cairo_line_to(cr, 14, 4.5);
    SetColour(cr, p["ink"]);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void LevelIntroDialog(cairo_t* cr, const Palette& p) {
    Paper(cr, p, 240, 100, 4);
    // A clipboard clip on the top edge tells it apart from the menu panel.
    RoundRectPath(cr, 100, 0, 40, 9, 2);
    FillPath(cr, p["metal"], p["outline"], 1.2);
    FillRect(cr, 110, 3, 20, 2, p["outline"].Alpha(0.5));
}

void MissionInfo(cairo_t* cr, const Palette& p, const Typeface& bold) {
    Paper(cr, p, 354, 147, 4);
    // A briefing sheet: a red stamp in the free corner above the text lines.
    cairo_save(cr);
    cairo_translate(cr, 300, 22);
    cairo_rotate(cr, -0.12);
    RoundRectPath(cr, -40, -10, 80, 19, 3);
    SetColour(cr, p["ink_red"].Alpha(0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    DrawText(cr, bold, 11, "BRIEFING", 0, 4, Align::Centre, p["ink_red"].Alpha(0.8));
    cairo_restore(cr);
    // Faint ruled lines under the text and a band for the tools.
    for (int i = 0; i < 6; ++i)
        FillRect(cr, 78, 50 + i * 10, 260, 1, p["paper_shade"].Alpha(0.6));
    FillRect(cr, 76, 95, 262, 1, p["panel_border"].Alpha(0.35));
}

// A bust of a squad member, bottom edge flat on the bar: 0 briefing, 1 failed, 2 proud.
void Portrait(cairo_t* cr, const Palette& p, int mood) {
    const double cx = 60;
    // Shoulders and chest.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 163);
    cairo_curve_to(cr, 6, 120, 24, 112, 44, 108);
    cairo_line_to(cr, 76, 108);
    cairo_curve_to(cr, 96, 112, 114, 120, 116, 163);
    cairo_close_path(cr);
    FillPath(cr, p["olive"], p["outline"], 2);
    Line(cr, 30, 118, 52, 163, 5, p["webbing"]);
    FillRect(cr, 16, 140, 18, 12, p["olive_dark"]);
    Polygon(cr, {48, 108, 60, 124, 72, 108});
    FillPath(cr, p["olive_dark"], p["outline"], 1.5);
    // Rank chevrons on the sleeve.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 94, 130 + i * 5);
        cairo_line_to(cr, 100, 126 + i * 5);
        cairo_line_to(cr, 106, 130 + i * 5);
        SetColour(cr, p["hazard"]);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Neck and head.
    FillRect(cr, 50, 92, 20, 20, p["skin_shade"]);
    cairo_save(cr);
    cairo_translate(cr, cx, 72);
    cairo_scale(cr, 1, 1.18);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 25, 0, 2 * M_PI);
    cairo_restore(cr);
    FillPath(cr, p["skin"], p["outline"], 2);
    Disc(cr, cx - 14, 84, 6, p["skin_shade"].Alpha(0.35));
    Disc(cr, cx + 14, 84, 6, p["skin_shade"].Alpha(0.35));
    // Eyes, brows and mouth by mood.
    for (int s = -1; s <= 1; s += 2) {
        Disc(cr, cx + s * 9, 72, 2.6, p["outline"]);
        const double inner = mood == 1 ? 2.5 : mood == 0 ? -1 : 0;
        Line(cr, cx + s * 14, 64 - (mood == 1 ? -1 : 0), cx + s * 5, 64 + inner, 2.4, p["earth_root"]);
    }
    cairo_new_path(cr);
    if (mood == 2) {
        cairo_arc(cr, cx, 84, 9, 0.15 * M_PI, 0.85 * M_PI);
    } else if (mood == 1) {
        cairo_arc(cr, cx, 97, 8, 1.2 * M_PI, 1.8 * M_PI);
    } else {
        cairo_move_to(cr, cx - 7, 91);
        cairo_line_to(cr, cx + 7, 91);
    }
    SetColour(cr, p["earth_root"]);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (mood == 1) {
        // A sticking plaster and a smudge.
        cairo_save(cr);
        cairo_translate(cr, cx + 14, 58);
        cairo_rotate(cr, 0.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, -7, -2.5, 14, 5);
        cairo_restore(cr);
        FillPath(cr, p["paper"], p["outline"], 1);
        Disc(cr, cx - 16, 90, 3, p["smoke"].Alpha(0.5));
    }
    // The helmet.
    cairo_new_path(cr);
    cairo_arc(cr, cx, 60, 31, M_PI * 1.02, M_PI * 1.98);
    cairo_line_to(cr, cx + 34, 64);
    cairo_line_to(cr, cx - 34, 64);
    cairo_close_path(cr);
    FillPath(cr, p["helmet"], p["outline"], 2);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 4, 54, 20, M_PI * 1.2, M_PI * 1.5);
    SetColour(cr, p["helmet_light"]);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    FillRect(cr, cx - 30, 58, 60, 3, p["webbing"].Alpha(0.7));
    if (mood == 2) {
        // The salute: a hand at the brim.
        cairo_save(cr);
        cairo_translate(cr, cx + 30, 60);
        cairo_rotate(cr, -0.5);
        RoundRectPath(cr, -12, -5, 24, 10, 4);
        cairo_restore(cr);
        FillPath(cr, p["skin"], p["outline"], 1.6);
        Line(cr, cx + 38, 66, cx + 52, 118, 9, p["outline"]);
        Line(cr, cx + 38, 66, cx + 52, 118, 6, p["olive"]);
    }
}

// A rivet of the border plates: a dark ring and a steel head lit from the top left.
void Rivet(cairo_t* cr, const Palette& p, double x, double y, double outer = 1.6, double inner = 1.0) {
    Disc(cr, x, y, outer, p["outline"]);
    Disc(cr, x - 0.4, y - 0.4, inner, p["metal"]);
}

// The border of the field. Row 0 of the wall and column 31 of the side wall face the field.
void Wall(cairo_t* cr, const Palette& p) {
    FillRect(cr, 0, 0, 32, 32, p["button_face"]);
    FillRect(cr, 0, 0, 32, 2, p["button_light"]);
    FillRect(cr, 0, 2, 32, 1, p["outline"]);
    FillRect(cr, 0, 16, 32, 1, p["button_dark"]);
    FillRect(cr, 0, 31, 32, 1, p["button_dark"]);
    for (double x : {8.0, 24.0}) {
        Rivet(cr, p, x, 8);
        Rivet(cr, p, x, 24);
    }
}

void SideWall(cairo_t* cr, const Palette& p) {
    FillRect(cr, 0, 0, 32, 32, p["button_face"]);
    FillRect(cr, 30, 0, 2, 32, p["button_light"]);
    FillRect(cr, 29, 0, 1, 32, p["outline"]);
    FillRect(cr, 16, 0, 1, 32, p["button_dark"]);
    for (double y : {8.0, 24.0}) {
        Rivet(cr, p, 23, y);
    }
}

void Corner(cairo_t* cr, const Palette& p) {
    FillRect(cr, 0, 0, 32, 32, p["button_face"]);
    FillRect(cr, 0, 0, 32, 2, p["button_light"]);
    FillRect(cr, 0, 0, 2, 32, p["button_light"]);
    FillRect(cr, 2, 2, 30, 1, p["outline"]);
    FillRect(cr, 2, 2, 1, 30, p["outline"]);
    cairo_new_path(cr);
    cairo_rectangle(cr, 3.5, 3.5, 11, 11);
    FillPath(cr, p["button_light"], p["outline"], 1);
    Rivet(cr, p, 9, 9, 2, 1.2);
}

void ButtonBoard(cairo_t* cr, const Palette& p) {
    RoundRectPath(cr, 1, 1, 190, 46, 4);
    FillPath(cr, p["button_dark"], p["outline"], 2);
    for (int k = 0; k < 4; ++k) {
        RoundRectPath(cr, 7 + k * 46, 7, 34, 34, 4);
        FillPath(cr, p["button_face"], p["outline"], 1);
    }
}

// The start-up dialog's picture: the squad at the training ground under the title.
void DialogPicture(cairo_t* cr, const Palette& p, const Typeface& bold, const PoseTable& poses) {
    // A slice of a level: empty cells above a floor of stone, drawn with the level's own cells.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * 32, 68 - row * 32);
            DrawEmpty(cr, p, (row * 3 + col * 5) % 8);
            cairo_restore(cr);
        }
    // The level's own stone underfoot, and the exit the squad is heading for.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * 32, 100);
        DrawHard(cr, p, i % 4);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 126, 68);
    DrawExit(cr, p);
    cairo_restore(cr);
    DrawText(cr, bold, 21, "QUORVANT", 80, 36, Align::Centre, p["webbing"], p["outline"], 2);
    Pose pose;
    const char* cells[] = {"soldier1:3", "soldier2:14", "soldier1:8"};
    const double xs[] = {4, 40, 78};
    for (int i = 0; i < 3; ++i) {
        const std::string c = cells[i];
        const size_t colon = c.find(':');
        if (!poses.Find(c.substr(0, colon), std::stoi(c.substr(colon + 1)), &pose))
            continue;
        cairo_save(cr);
        cairo_translate(cr, xs[i], 100 - 45 * 1.0);
        DrawFigure(cr, p, pose);
        cairo_restore(cr);
    }
}

// The window icon: a helmet over a stencilled Q.
void Icon(cairo_t* cr, const Palette& p, const Typeface& bold) {
    RoundRectPath(cr, 1, 1, 30, 30, 6);
    FillPath(cr, p["olive"], p["outline"], 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, 16, 17, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 29, 18);
    cairo_line_to(cr, 3, 18);
    cairo_close_path(cr);
    FillPath(cr, p["helmet"], p["outline"], 1.5);
    FillRect(cr, 4, 16, 24, 2, p["webbing"]);
    DrawText(cr, bold, 12, "Q", 16, 29, Align::Centre, p["paper"], p["outline"], 1);
}
} // namespace

bool BuildInterface(Art& art, const PoseTable& poses) {
    const Palette& p = art.palette;
    Typeface bold, plain;
    if (!bold.Load(kBoldFace) || !plain.Load(kPlainFace)) {
        art.error = "cannot open the lettering fonts (see scripts/setup.sh)";
        return false;
    }
    art.Add("images/background.png", 229, 351, 1, 1).Draw([&](cairo_t* cr) { Background(cr, p); });
    art.Add("images/logo.png", 420, 120, 1, 1).Draw([&](cairo_t* cr) { Logo(cr, p, bold); });
    art.Add("images/mainDialog.png", 200, 100, 1, 1).Draw([&](cairo_t* cr) { Paper(cr, p, 200, 100, 4); });
    art.Add("images/title_small.png", 100, 44, 1, 1).Draw([&](cairo_t* cr) { TitleSmall(cr, p, bold); });
    art.Add("images/copyright.png", 160, 14, 1, 1).Draw([&](cairo_t* cr) { CornerNotice(cr, p, plain); });
    const char* radios[] = {"images/radio_empty.png", "images/radio_green.png", "images/radio_red.png"};
    for (int i = 0; i < 3; ++i)
        art.Add(radios[i], 16, 16, 1, 1).Draw([&](cairo_t* cr) { Radio(cr, p, i); });
    art.Add("images/clickHere.png", 64, 32, 1, 1).Draw([&](cairo_t* cr) { ClickHere(cr, p, bold); });
    const char* arrows[] = {"images/clickhere_arrow1.png", "images/clickhere_arrow2.png",
                            "images/clickhere_Arrow3.png"};
    for (int i = 0; i < 3; ++i)
        art.Add(arrows[i], 32, 32, 1, 1).Draw([&](cairo_t* cr) { HintArrow(cr, p, i); });
    art.Add("images/levelintrodialog.png", 240, 100, 1, 1).Draw([&](cairo_t* cr) {
        LevelIntroDialog(cr, p);
    });
    art.Add("images/checked.png", 18, 18, 1, 1).Draw([&](cairo_t* cr) { CheckBox(cr, p, true); });
    art.Add("images/unchecked.png", 18, 18, 1, 1).Draw([&](cairo_t* cr) { CheckBox(cr, p, false); });
    const char* portraits[] = {"images/portrait_1a.png", "images/portrait_2a.png", "images/portrait_3.png"};
    for (int i = 0; i < 3; ++i)
        art.Add(portraits[i], 120, 163, 1, 1).Draw([&](cairo_t* cr) { Portrait(cr, p, i); });
    art.Add("images/missioninfo.png", 354, 147, 1, 1).Draw([&](cairo_t* cr) { MissionInfo(cr, p, bold); });
    art.Add("images/tile_corner.png", 32, 32, 1, 1).Draw([&](cairo_t* cr) { Corner(cr, p); });
    art.Add("images/tile_wall.png", 32, 32, 1, 1).Draw([&](cairo_t* cr) { Wall(cr, p); });
    art.Add("images/tile_wall_2.png", 32, 32, 1, 1).Draw([&](cairo_t* cr) { SideWall(cr, p); });
    art.Add("images/button_board.png", 192, 48, 1, 1).Draw([&](cairo_t* cr) { ButtonBoard(cr, p); });
    art.Add("images/dialogintro.png", 160, 120, 1, 1).Draw([&](cairo_t* cr) {
        DialogPicture(cr, p, bold, poses);
    });
    art.Add("images/icon.png", 32, 32, 1, 1).Draw([&](cairo_t* cr) { Icon(cr, p, bold); });
    return true;
}
