// The contact sheet for review (not shipped): every sheet enlarged with its cell numbers over a
// checkerboard, and the interface pictures at their places on 480 × 415 fields laid out as the
// screens lay them out, with text set in the game's own font pictures.
#include "tools/art/contact.h"

#include <cmath>
#include <cstring>

#include "engine/glyph_tables.h"
#include "game/world/builtin_levels.h"
#include "game/world/level_store.h"
#include "game/world/level_text.h"
#include "tools/art/text.h"

namespace {
// Composes one large PNG from the finished sheets and font pictures. WriteContactSheet loads this
// typeface for its labels, turns the font pictures into surfaces, and draws enlarged sheets, then
// small single pictures, then mock screens down a tall page that is finally cut to the height
// used. The screen functions look up sheets by file name and place them through Picture and Cell,
// which skip a missing sheet, while GameText sets words from the glyph tables. Later drawing
// covers earlier drawing, so the order of calls inside each screen matters.
constexpr const char* kLabelFace = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// WriteContactSheet fills these and destroys them after the last field is drawn. A surface stays
// null when its font picture was not supplied, and GameText then advances the pen without drawing.
struct Fonts {
    cairo_surface_t* small = nullptr;
    cairo_surface_t* small2 = nullptr;
    cairo_surface_t* large = nullptr;
};

// Converts straight RGBA into the premultiplied words cairo expects: a channel of 200 at alpha 128
// is stored as 100. The caller owns the returned surface.
cairo_surface_t* SurfaceOf(const FontPicture& f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.width, f.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const unsigned char* px = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
            const uint32_t a = px[3];
            const uint32_t v =
                (a << 24) | ((px[0] * a / 255) << 16) | ((px[1] * a / 255) << 8) | (px[2] * a / 255);
            std::memcpy(data + y * stride + x * 4, &v, 4);
        }
    cairo_surface_mark_dirty(s);
    return s;
}

// Text as the game's KBitmapFont writes it: each glyph's rectangle at the pen, tinted.
int GameText(cairo_t* cr, cairo_surface_t* font, const KFontGlyph* table, const std::string& text, double x,
             double y, const Rgba& tint, bool measureOnly = false) {
    // The pen moves in whole pixels, so a fractional x is cut off here and again in the returned
    // width.
    int pen = static_cast<int>(x);
    for (unsigned char ch : text) {
        // The table ends with an entry whose character is 0, which stops this linear search. A
        // character without an entry is skipped and takes no width.
        const KFontGlyph* g = table;
        while (g->character && g->character != ch)
            ++g;
        if (!g->character)
            continue;
        if (!measureOnly && font && ch != ' ') {
            cairo_save(cr);
            // The glyph rectangle includes its x2 and y2 edges, hence the + 1: x1 = 10 and x2 = 16
            // make 7 pixels. The clip keeps neighbouring glyphs in the font picture from showing.
            cairo_rectangle(cr, pen, y, g->x2 - g->x1 + 1, g->y2 - g->y1 + 1);
            cairo_clip(cr);
            SetColour(cr, tint);
            // Shifting the font picture puts the glyph's corner on the pen: with x1 = 10 and the
            // pen at 50 it starts at 40. Used as a mask, it contributes its alpha alone, and the
            // colour comes from tint.
            cairo_mask_surface(cr, font, pen - g->x1, y - g->y1);
            cairo_restore(cr);
        }
        pen += g->advance;
    }
    return pen - static_cast<int>(x);
}

void GameTextCentred(cairo_t* cr, cairo_surface_t* font, const KFontGlyph* table, const std::string& text,
                     int left, int right, double y, const Rgba& tint) {
    // The first pass only measures. A width of 100 between 0 and 480 then starts the text at 190,
    // and text wider than the span sticks out on both sides.
    const int w = GameText(cr, font, table, text, 0, 0, tint, true);
    GameText(cr, font, table, text, left + (right - left - w) / 2, y, tint);
}

// The clip trims the last squares when the size is no multiple of 8: a width of 100 takes 13
// squares, the last showing 4 pixels. The pattern counts from (x, y), so the top-left square is
// always the lighter one.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double yy = y; yy < y + h; yy += 8)
        for (double xx = x; xx < x + w; xx += 8) {
            const bool dark = (static_cast<int>((xx - x) / 8) + static_cast<int>((yy - y) / 8)) % 2;
            FillRect(cr, xx, yy, 8, 8, dark ? Rgba{0.36, 0.38, 0.42, 1} : Rgba{0.45, 0.47, 0.5, 1});
        }
    cairo_restore(cr);
}

void Picture(cairo_t* cr, const Sheet* sheet, double x, double y, bool mirror = false, bool flip = false) {
    if (!sheet)
        return;
    cairo_save(cr);
    // Mirroring runs the axis backwards from the origin, so the origin first moves to the far
    // edge. That keeps (x, y) the top-left corner of the drawn picture in every combination of
    // mirror and flip.
    cairo_translate(cr, x + (mirror ? sheet->Width() : 0), y + (flip ? sheet->Height() : 0));
    cairo_scale(cr, mirror ? -1 : 1, flip ? -1 : 1);
    cairo_set_source_surface(cr, sheet->Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Cell(cairo_t* cr, const Sheet* sheet, int cell, double x, double y, double alpha = 1.0,
          bool mirror = false) {
    if (!sheet)
        return;
    const int cw = sheet->CellWidth(), ch = sheet->CellHeight();
    // In a sheet of 8 columns of 32-pixel cells, cell 10 sits at (64, 32). Drawn at x = 100, the
    // whole sheet is placed at 36 so that this cell meets the clip.
    const int sx = (cell % sheet->Columns()) * cw, sy = (cell / sheet->Columns()) * ch;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, cw, ch);
    cairo_clip(cr);
    // The clip is already set in unmirrored coordinates. After the flip the origin is the cell's
    // right edge, so the sheet offset no longer includes x and y.
    if (mirror) {
        cairo_translate(cr, x + cw, y);
        cairo_scale(cr, -1, 1);
        cairo_set_source_surface(cr, sheet->Surface(), -sx, -sy);
    } else {
        cairo_set_source_surface(cr, sheet->Surface(), x - sx, y - sy);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// One sheet enlarged, each cell with its number.
double SheetBlock(cairo_t* cr, const Sheet& s, double x, double y, double scale, const Typeface& label) {
    DrawText(cr, label, 14,
             s.Name() + "  (" + std::to_string(s.Width()) + " x " + std::to_string(s.Height()) + ", cells " +
                 std::to_string(s.CellWidth()) + " x " + std::to_string(s.CellHeight()) + ")",
             x, y + 14, Align::Left, {1, 1, 1, 1});
    y += 22;
    const double gap = 4;
    for (int c = 0; c < s.Cells(); ++c) {
        const double cx = x + (c % s.Columns()) * (s.CellWidth() * scale + gap);
        // Each row leaves 12 pixels above its cells for the numbers, plus the gap. Cells 32 pixels
        // high at scale 3 therefore repeat every 96 + 4 + 12 = 112 pixels.
        const double cy = y + (c / s.Columns()) * (s.CellHeight() * scale + gap + 12);
        Checker(cr, cx, cy + 12, s.CellWidth() * scale, s.CellHeight() * scale);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 12);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, s.CellWidth(), s.CellHeight());
        cairo_clip(cr);
        // The scale is in force here, so this offset is in the sheet's own pixels.
        cairo_set_source_surface(cr, s.Surface(), -(c % s.Columns()) * s.CellWidth(),
                                 -(c / s.Columns()) * s.CellHeight());
        // The filter belongs to the pattern that the line before created, so it must be set after
        // the source and again for each cell. Nearest keeps enlarged pixels hard-edged.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        DrawText(cr, label, 11, std::to_string(c), cx, cy + 10, Align::Left, {0.8, 0.85, 0.9, 1});
    }
    // Returns the y where the next block may start, 16 pixels below the last row.
    return y + s.Rows() * (s.CellHeight() * scale + gap + 12) + 16;
}

void Gradient(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 415);
    cairo_pattern_add_color_stop_rgb(g, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(g, 1, 60 / 255.0, 60 / 255.0, 30 / 255.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, 480, 415);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Parts of the frame lie outside the 480 × 415 field, at -16 for instance, and rely on the
// caller's clip to cut them off.
void Frame(cairo_t* cr, const Art& art) {
    const Sheet* corner = art.Find("images/tile_corner.png");
    const Sheet* wall = art.Find("images/tile_wall.png");
    const Sheet* side = art.Find("images/tile_wall_2.png");
    for (int i = 0; i < 15; ++i) {
        Picture(cr, wall, i * 32, 399, false, true);
        Picture(cr, wall, i * 32, 367);
    }
    // The side pieces at 352 reach into the bottom band, so they go down before the corners at
    // 367, which cover the overlap.
    Picture(cr, side, -16, 352);
    Picture(cr, side, 464, 352, true);
    Picture(cr, corner, 464, 367);
    Picture(cr, corner, -16, 367, true);
    for (int i = 0; i < 11; ++i) {
        Picture(cr, side, -16, i * 32);
        Picture(cr, side, 464, i * 32, true);
    }
    // The last of these wall pieces starts at 16 + 14 * 32 = 464, where the right corner is then
    // drawn over it.
    for (int i = 0; i < 15; ++i)
        Picture(cr, wall, 16 + i * 32, -16, false, true);
    Picture(cr, corner, 464, -16, false, true);
    Picture(cr, corner, -16, -16, true, true);
    const Sheet* title = art.Find("images/title_small.png");
    if (title)
        Picture(cr, title, 240 - title->Width() / 2, 367);
}

// The background is one picture used twice, the right half mirrored. Frame follows so that its
// tiles cover the outer edges, and the notice comes last, ending at x = 474 on top of the frame.
void Backdrop(cairo_t* cr, const Art& art) {
    Gradient(cr);
    Picture(cr, art.Find("images/background.png"), 16, 16);
    Picture(cr, art.Find("images/background.png"), 245, 16, true);
    Frame(cr, art);
    const Sheet* notice = art.Find("images/copyright.png");
    if (notice)
        Picture(cr, notice, 474 - notice->Width(), 399 - notice->Height() / 2);
}

// A menu panel where it comes to rest, sliding up from 417 by step pixels a frame, with its three
// rows in black and the one under the pointer in red.
void MenuPanel(cairo_t* cr, const Art& art, const Fonts& f, const char* const (&rows)[3], int step,
               int highlighted) {
    const Sheet* panel = art.Find("images/mainDialog.png");
    const int w = panel ? panel->Width() : 0, h = panel ? panel->Height() : 0;
    // Stepping as the animation does reproduces its overshoot: with a height of 100 the goal is
    // 157, which steps of 20 hit exactly, while steps of 18 go from 165 to 147. The step must be
    // positive or the loop never ends.
    int y = 417;
    while (y > 207 - h / 2)
        y -= step;
    Picture(cr, panel, 240 - w / 2, y);
    for (int i = 0; i < 3; ++i)
        GameTextCentred(cr, f.large, kGlyphTable16pt, rows[i], 0, 480, y + 20 + 20 * i,
                        i == highlighted ? Rgba{1, 0, 0, 1} : Rgba{0, 0, 0, 1});
}

void MenuField(cairo_t* cr, const Art& art, const Fonts& f) {
    Backdrop(cr, art);
    Picture(cr, art.Find("images/logo.png"), 30, 20);
    MenuPanel(cr, art, f, {"play", "level", "options"}, 20, 1);
    GameText(cr, f.small, kGlyphTable8pt, "Design, code and art: the Quorvant team", 8, 384, {1, 1, 1, 1});
    GameText(cr, f.small, kGlyphTable8pt, "Fonts: Liberation Sans and DejaVu Sans", 8, 394, {1, 1, 1, 1});
}

void OptionsField(cairo_t* cr, const Art& art, const Fonts& f) {
    Backdrop(cr, art);
    Picture(cr, art.Find("images/logo.png"), 30, 20);
    const Sheet* panel = art.Find("images/levelintrodialog.png");
    const int wo = panel ? panel->Width() : 0;
    Picture(cr, panel, 240 - wo / 2, 157);
    const char* rows[] = {"sound", "music", "back"};
    for (int i = 0; i < 3; ++i) {
        GameTextCentred(cr, f.large, kGlyphTable16pt, rows[i], 0, 480, 177 + 20 * i, {0, 0, 0, 1});
        // Only the first two rows get a box, one checked and one not, so that both pictures can be
        // seen.
        if (i < 2)
            Picture(cr, art.Find(i == 0 ? "images/checked.png" : "images/unchecked.png"), 140, 177 + 20 * i);
    }
}

// The level list as the game lays it out: every built-in level by its own name, in columns of 15.
void LevelListField(cairo_t* cr, const Art& art, const Fonts& f) {
    Backdrop(cr, art);
    const std::vector<std::string>& levels = BuiltinLevelTexts();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // Entry 17 falls in column 1, row 2, which gives x = 135 and y = 60.
        const int x = 20 + 115 * (i / 15), y = 20 + 20 * (i % 15);
        // The states are samples rather than saved progress: names from the sixth on are grey, and
        // the third and eighth entries show the green and red lamps.
        const bool locked = i > 4;
        GameText(cr, f.small, kGlyphTable8pt, LevelNameOf(levels[i], i), x + 20, y + 3,
                 locked ? Rgba{0.7, 0.7, 0.7, 1} : Rgba{1, 1, 1, 1});
        const char* radio = i == 2   ? "images/radio_green.png"
                            : i == 7 ? "images/radio_red.png"
                                     : "images/radio_empty.png";
        Picture(cr, art.Find(radio), x, y);
    }
    GameTextCentred(cr, f.large, kGlyphTable16pt, "back", 0, 480, 319, {1, 0, 0, 1});
}

// A small level with every kind of cell, the squad and the HUD, as the game draws them.
void PlayField(cairo_t* cr, const Art& art, const Fonts& f, bool briefing) {
    // With briefing set, the field shows the mission panel over the level. Without it, the
    // markers, the explosion and the click hint appear instead. The level, frame and tool buttons
    // are common to both.
    FillRect(cr, 0, 0, 480, 415, {0, 0, 0, 1});
    const Sheet* t1 = art.Find("images/tiles1.png");
    const Sheet* t2 = art.Find("images/tiles2.png");
    // Map cells by tiles1 cell (-1: tiles2 cell 10, the steel crate).
    constexpr int kMap[11][14] = {
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},        {8, 0, 1, 0, 0, 2, 0, 0, 5, 0, 0, 3, 0, 9},
        {8, 0, 0, 0, 0, 0, 0, 15, 0, 0, 39, 0, 0, 10},     {8, 0, 4, 0, 0, 0, 0, 20, 0, 0, 12, 0, 0, 11},
        {9, 0, 0, 0, 27, 27, 0, 12, 0, 17, 18, 19, 0, 8},  {8, 0, 6, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 8},
        {10, 0, 0, 31, 0, 0, 24, 14, -1, 0, 29, 0, 23, 8}, {8, 12, 13, 14, 12, 13, 26, 9, 8, 28, 8, 8, 8, 8},
        {8, 0, 0, 40, 0, 0, 30, 0, 0, 0, 0, 7, 0, 8},      {8, 8, 9, 12, 12, 13, 14, 8, 25, 16, 21, 22, 8, 8},
        {8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 8}};
    // Fourteen columns of 32 pixels starting at 16 end at 464, where the right side of the frame
    // begins.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 14; ++c) {
            const int v = kMap[r][c];
            if (v < 0)
                Cell(cr, t2, 10, 16 + c * 32, 16 + r * 32);
            else
                Cell(cr, t1, v, 16 + c * 32, 16 + r * 32);
        }
    const Sheet* s1 = art.Find("images/soldier1.png");
    const Sheet* s2 = art.Find("images/soldier2.png");
    const Sheet* s3 = art.Find("images/soldier3.png");
    // Soldiers: picture top-left at (32c - 9, 32r - 13) plus the camera offset of (16, 16).
    auto at = [](int r, int c, double* x, double* y) {
        *x = 16 + 32 * c - 9;
        *y = 16 + 32 * r - 13;
    };
    double x, y;
    // Row 6, column 1 gives x = 16 + 32 - 9 = 39 and y = 16 + 192 - 13 = 195. The soldier3 cell
    // below uses the same spot, so it must come after the soldier it overlays.
    at(6, 1, &x, &y);
    Cell(cr, s1, 8, x, y);
    if (!briefing)
        Cell(cr, s3, 11, x, y);
    at(8, 4, &x, &y);
    Cell(cr, s1, 3, x, y, 1.0, true);
    at(8, 8, &x, &y);
    Cell(cr, s2, 14, x, y);
    if (!briefing) {
        // Walk, jump and climb markers around the selected soldier, at 0.7 alpha.
        Cell(cr, t2, 14, 16 + 2 * 32, 16 + 6 * 32, 0.7);
        Cell(cr, t2, 13, 16 + 0 * 32, 16 + 6 * 32, 0.7);
        Cell(cr, t2, 16, 16 + 3 * 32, 16 + 6 * 32, 0.7);
        Cell(cr, t2, 18, 16 + 2 * 32, 16 + 5 * 32, 0.7);
        Cell(cr, t2, 19, 16 + 11 * 32, 16 + 8 * 32, 0.7);
        Cell(cr, t2, 22, 16 + 12 * 32, 16 + 8 * 32, 0.7);
        // The span runs from 30 to 162, centring the word on x = 96, the middle of column 2, five
        // pixels above the marker's cell.
        GameTextCentred(cr, f.small, kGlyphTable8pt, "walk", 16 + 2 * 32 - 50, 16 + 3 * 32 + 50,
                        16 + 6 * 32 - 5, {1, 1, 1, 1});
        // An explosion over the barrel.
        Cell(cr, art.Find("images/explode1.png"), 3, 16 + 5 * 32, 16 + 5 * 32);
    }
    // Drawn after the level so that the frame covers its edges, and before the buttons, which sit
    // on the bottom band.
    Frame(cr, art);
    // Tool buttons in slots 0-3, restart, menu, next soldier in slots 7-9, with counts.
    const int slots[] = {8, 50, 92, 134, 302, 344, 386};
    const int icons[] = {24, 25, 26, 27, 28, 29, 34};
    // The rocket tool is empty here: its slot shows the rocket target, dimmed to 0.3.
    for (int k = 0; k < 7; ++k) {
        if (k == 2)
            Cell(cr, t2, 22, slots[k], 383, 0.3);
        else
            Cell(cr, t2, icons[k], slots[k], 383, k < 4 ? 0.7 : 0.91);
    }
    const char* counts[] = {"x2", "x5", "x0", "x1"};
    for (int k = 0; k < 4; ++k)
        GameText(cr, f.small, kGlyphTable8pt, counts[k], 36 + 42 * k, 404, {1, 1, 1, 1});
    GameTextCentred(cr, f.small, kGlyphTable8pt, "restart", 302, 334, 375, {1, 1, 1, 1});
    if (briefing) {
        const Sheet* info = art.Find("images/missioninfo.png");
        const Sheet* portrait = art.Find("images/portrait_1a.png");
        const int h0 = portrait ? portrait->Height() : 0;
        // The portrait stands on y = 367, the top of the bottom band, and the panel starts 16
        // pixels below the portrait's top. A portrait 200 high puts them at 167 and 183, with
        // bottom at 330.
        const int left = 88, top = 383 - h0, bottom = top + 147;
        Picture(cr, info, left, top);
        Picture(cr, portrait, 16, 367 - h0);
        // The first level's own title and hint, cut into lines as the game cuts them.
        const std::string& first = BuiltinLevelTexts().front();
        const LevelData level = ParseLevelText(first);
        for (size_t i = 0; i < level.infoLines.size(); ++i)
            GameText(cr, f.small2, kGlyphTable8pt, level.infoLines[i], left + 80,
                     top + 40 + 10 * static_cast<int>(i), {0, 0, 0, 1});
        const int tools[] = {level.axes, level.bullets, level.rockets, level.blocks};
        for (int k = 0; k < 4; ++k) {
            // A tool the level doesn't grant keeps its place but is dimmed to 0.3, matching the
            // empty slot in the button row.
            Cell(cr, t2, 24 + k, left + 80 + 62 * k, bottom - 48, tools[k] ? 1.0 : 0.3);
            GameText(cr, f.small2, kGlyphTable8pt, "x" + std::to_string(tools[k]), left + 112 + 62 * k,
                     bottom - 28, {0, 0, 0, 1});
        }
        const std::string title = "1. " + LevelNameOf(first, 0);
        // The black copy goes first, two pixels lower and a pixel or two to the right because its
        // span starts at 3, and so reads as a shadow under the white title.
        GameTextCentred(cr, f.large, kGlyphTable16pt, title, 3, 480, 140, {0, 0, 0, 1});
        GameTextCentred(cr, f.large, kGlyphTable16pt, title, 0, 480, 138, {1, 1, 1, 1});
    } else {
        // The first level's hint beside the soldier: the arrow at (tw, 6 th - Ah/2), the picture right of it.
        const Sheet* arrow = art.Find("images/clickhere_arrow1.png");
        // The arrow's width places the hint picture directly to its right, and both share a top
        // edge that centres the arrow on y = 192. Without an arrow the hint moves left to 32.
        const int aw = arrow ? arrow->Width() : 0, ah = arrow ? arrow->Height() : 0;
        Picture(cr, art.Find("images/clickHere.png"), 32 + aw, 192 - ah / 2);
        Picture(cr, arrow, 32, 192 - ah / 2);
        Cell(cr, t2, 23, 300, 150, 1.0, true);
    }
}

void ScreenField(cairo_t* cr, const Art& art, const Fonts& f, bool failed) {
    Backdrop(cr, art);
    const Sheet* portrait = art.Find(failed ? "images/portrait_2a.png" : "images/portrait_3.png");
    const int h = portrait ? portrait->Height() : 0;
    if (failed) {
        const Sheet* panel = art.Find("images/mainDialog.png");
        const int w = panel ? panel->Width() : 0, ph = panel ? panel->Height() : 0;
        // Centres the panel on (240, 189) at once, without the stepping MenuPanel does, while the
        // rows keep fixed positions whatever the panel's height.
        Picture(cr, panel, 240 - w / 2, 189 - ph / 2);
        const char* rows[] = {"retry", "menu", "quit"};
        for (int i = 0; i < 3; ++i)
            GameTextCentred(cr, f.large, kGlyphTable16pt, rows[i], 0, 480, 177 + 20 * i, {0, 0, 0, 1});
        GameTextCentred(cr, f.large, kGlyphTable16pt, "You have failed to complete your mission.", 0, 480, 60,
                        {1, 1, 1, 1});
    } else {
        GameTextCentred(cr, f.large, kGlyphTable16pt, "Mission Complete!   Good job Soldier.", 0, 480, 60,
                        {1, 1, 1, 1});
        GameTextCentred(cr, f.small, kGlyphTable8pt, "Click to continue...", 0, 480, 90, {1, 1, 1, 1});
    }
    Picture(cr, portrait, 16, 367 - h);
}
// The in-game menu: its panel comes to rest at 147 over the level, 18 pixels a frame from 417.
void GameMenuField(cairo_t* cr, const Art& art, const Fonts& f) {
    // The running level is drawn complete first, so the menu panel lies over its markers and hint.
    PlayField(cr, art, f, false);
    MenuPanel(cr, art, f, {"return", "menu", "quit"}, 18, 0);
}
} // namespace

// Leaves art unchanged and returns false when the label typeface doesn't load or the PNG can't be
// written. In the first case nothing has been drawn or allocated for the fonts yet.
bool WriteContactSheet(const Art& art, const std::vector<FontPicture>& fontPictures,
                       const std::string& path) {
    Typeface label;
    if (!label.Load(kLabelFace))
        return false;
    Fonts f;
    for (const FontPicture& fp : fontPictures) {
        if (fp.file == "images/standard8pt.tga")
            f.small = SurfaceOf(fp);
        else if (fp.file == "images/standard8pt2.tga")
            f.small2 = SurfaceOf(fp);
        else if (fp.file == "images/standard16pt.tga")
            f.large = SurfaceOf(fp);
    }
    struct Block {
        const char* file;
        double scale;
    };
    const Block blocks[] = {{"images/tiles1.png", 3},   {"images/tiles2.png", 3},
                            {"images/soldier1.png", 3}, {"images/soldier2.png", 3},
                            {"images/soldier3.png", 3}, {"images/explode1.png", 1.5},
                            {"images/pickups1.png", 2}, {"images/pickups2.png", 2}};
    const int width = 1600;
    // Drawn on a tall page first; the sheet written is cut to what was drawn.
    Sheet page("contact_sheet.png", width, 12000, 1, 1);
    // Set inside the lambda, which DrawCell runs before returning, so the height is known when the
    // second sheet is created.
    double end = 0;
    page.Draw([&](cairo_t* cr) {
        FillRect(cr, 0, 0, width, 12000, {0.14, 0.15, 0.17, 1});
        double yy = 10;
        for (const Block& b : blocks)
            if (const Sheet* s = art.Find(b.file))
                yy = SheetBlock(cr, *s, 10, yy, b.scale, label);
        // Small pictures: the rifle shots, the lamps, the hint frames, the check boxes, icon, dialog.
        DrawText(cr, label, 14, "single pictures", 10, yy + 14, Align::Left, {1, 1, 1, 1});
        yy += 24;
        double x = 10, rowHeight = 0;
        for (const auto& [file, s] : art.sheets) {
            // Takes single-cell sheets up to 200 pixels wide. Cut sheets and large interface
            // pictures are left to the blocks above and the screens below.
            if (s->Cells() != 1 || s->Width() > 200)
                continue;
            // Pictures are shown at double size, so the row breaks when twice the width would pass
            // x = 1590. The next row starts below the tallest picture of this one.
            if (x + s->Width() * 2 > width - 10) {
                x = 10;
                yy += rowHeight + 24;
                rowHeight = 0;
            }
            Checker(cr, x, yy + 12, s->Width() * 2, s->Height() * 2);
            cairo_save(cr);
            cairo_translate(cr, x, yy + 12);
            cairo_scale(cr, 2, 2);
            cairo_set_source_surface(cr, s->Surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            // Dropping seven characters removes the "images/" prefix. A registered name shorter
            // than that would make substr throw.
            DrawText(cr, label, 10,
                     file.substr(7) + " " + std::to_string(s->Width()) + "x" + std::to_string(s->Height()), x,
                     yy + 10, Align::Left, {0.8, 0.85, 0.9, 1});
            // Narrow pictures still advance by at least 120 pixels, which leaves room for their
            // labels.
            x += std::max(s->Width() * 2.0, 120.0) + 12;
            rowHeight = std::max(rowHeight, s->Height() * 2.0);
        }
        yy += rowHeight + 40;
        // The screens, each a 480 × 415 field.
        using FieldFn = void (*)(cairo_t*, const Art&, const Fonts&);
        // The lambdas capture nothing, so they convert to plain function pointers, and they give
        // screens with an extra flag the same signature as the others.
        const FieldFn fields[] = {
            [](cairo_t* c, const Art& a, const Fonts& fo) { MenuField(c, a, fo); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { OptionsField(c, a, fo); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { LevelListField(c, a, fo); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { PlayField(c, a, fo, true); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { PlayField(c, a, fo, false); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { ScreenField(c, a, fo, true); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { ScreenField(c, a, fo, false); },
            [](cairo_t* c, const Art& a, const Fonts& fo) { GameMenuField(c, a, fo); },
        };
        constexpr int kFields = sizeof fields / sizeof fields[0];
        for (int i = 0; i < kFields; ++i) {
            // Three fields per row, 500 × 455 apart, leave gaps of 20 and 40 pixels. Index 4 is
            // column 1, row 1, at x = 510 and yy + 455.
            const double fx = 10 + (i % 3) * 500, fy = yy + (i / 3) * 455;
            cairo_save(cr);
            cairo_translate(cr, fx, fy);
            // Screens draw in their own coordinates from (0, 0), and this clip cuts the frame
            // pieces that reach past the field.
            cairo_rectangle(cr, 0, 0, 480, 415);
            cairo_clip(cr);
            fields[i](cr, art, f);
            cairo_restore(cr);
        }
        // The division rounds up: eight fields give (8 + 2) / 3 = 3 rows, so a partly filled row
        // still counts in full.
        end = yy + (kFields + 2) / 3 * 455 + 10;
    });
    Sheet sheet("contact_sheet.png", width, static_cast<int>(end), 1, 1);
    sheet.Draw([&](cairo_t* cr) {
        cairo_set_source_surface(cr, page.Surface(), 0, 0);
        cairo_paint(cr);
    });
    // The fonts can go now because the text is already pixels on the page. The two sheets release
    // their own surfaces.
    for (cairo_surface_t* s : {f.small, f.small2, f.large})
        if (s)
            cairo_surface_destroy(s);
    return sheet.WritePng(path);
}
