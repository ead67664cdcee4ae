// Sheets, palette and PNG writing for the art tool; PNGs are written with libpng so that every file
// is colour type 6 (RGBA) with straight alpha, also when a picture happens to be opaque.
#include "tools/art/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

// Draws with cairo and turns the result into straight-alpha PNG data. Palette text goes through
// ParseHex into named colours, and the helpers further down set those colours as the source on a
// cairo context, shape paths and fill or stroke them. A Sheet owns one premultiplied surface.
// DrawCell opens it one cell at a time, and WritePng passes it through StraightRgba to
// WritePngRgba. Code that touches surface memory directly must flush before reading and mark the
// surface dirty after writing.
Rgba ParseHex(const std::string& text, bool* ok) {
    *ok = false;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return {};
    // Alpha starts at 255, so the seven-character form without an alpha pair comes out opaque.
    // Each pass takes two digits: "#ff8000" gives 255, 128, 0 and leaves value[3] alone, while a
    // nine-character text runs a fourth pass that replaces it.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            char ch = text[k];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0)
                return {};
            v = v * 16 + static_cast<unsigned>(d);
        }
        value[i] = v;
    }
    *ok = true;
    return {value[0] / 255.0, value[1] / 255.0, value[2] / 255.0, value[3] / 255.0};
}

// Adds to the colours already held, and a name that appears twice keeps its last value. Reading
// stops at the first bad line, with the colours before it still stored. Blank lines and lines
// whose first word starts with ';' are skipped, and whatever follows the colour on a line is
// ignored.
bool Palette::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string name, hex;
        if (!(words >> name) || name[0] == ';')
            continue;
        bool ok = false;
        // A name without a second word skips ParseHex, so ok stays false and the line is reported
        // like a malformed colour.
        Rgba c = words >> hex ? ParseHex(hex, &ok) : Rgba{};
        if (!ok) {
            *error = path + ":" + std::to_string(number) + ": expected a name and #rrggbb";
            return false;
        }
        colours[name] = c;
    }
    return true;
}

Rgba Palette::operator[](const std::string& name) const {
    auto it = colours.find(name);
    if (it != colours.end())
        return it->second;
    // An unknown name doesn't stop the drawing: it is noted for Missing() and shows up as opaque
    // magenta. Each failed lookup adds an entry, so a name can be listed several times. The list
    // is mutable because the lookup itself is const.
    missing.push_back(name);
    return {1, 0, 1, 1};
}

Sheet::Sheet(std::string sheetName, int w, int h, int c, int r)
    : name(std::move(sheetName)), cellWidth(w), cellHeight(h), columns(c), rows(r),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * c, h * r)) {}

Sheet::~Sheet() {
    cairo_surface_destroy(surface);
}

// A fresh context per call keeps the transform, clip and source set by draw from reaching the next
// cell. With 4 columns of 32-pixel cells, cell 5 is column 1, row 1, so its origin lands at (32,
// 32).
void Sheet::DrawCell(int cell, const std::function<void(cairo_t*)>& draw) {
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, (cell % columns) * cellWidth, (cell / columns) * cellHeight);
    cairo_rectangle(cr, 0, 0, cellWidth, cellHeight);
    cairo_clip(cr);
    draw(cr);
    cairo_destroy(cr);
}

bool Sheet::WritePng(const std::string& path) const {
    return WritePngRgba(path, Width(), Height(), StraightRgba(surface));
}

std::vector<unsigned char> StraightRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so each row is located through it, while
        // the output rows are packed without padding.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned char* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Cairo keeps colour premultiplied by alpha; the game blends straight alpha.
            for (int k = 0; k < 3; ++k) {
                const unsigned v = (p >> (16 - 8 * k)) & 0xFF;
                // Dividing by alpha undoes the premultiplication, and a / 2 rounds to nearest: v =
                // 64 at a = 128 gives (16320 + 64) / 128 = 128. Zero alpha is caught first because
                // it would divide by zero, and the cap holds a channel larger than its alpha at
                // 255.
                out[k] = a == 0 ? 0 : static_cast<unsigned char>(std::min(255u, (v * 255 + a / 2) / a));
            }
            out[3] = static_cast<unsigned char>(a);
        }
    }
    return rgba;
}

// Expects rgba to hold width * height * 4 bytes in packed rows. An existing file at path is
// truncated as soon as it is opened.
bool WritePngRgba(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports errors by jumping back to this setjmp with a nonzero value, which lands in
    // the else branch and clears ok. Both outcomes then share the cleanup below.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &rgba[static_cast<size_t>(y) * width * 4]);
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose stands first so that the file is closed even when ok is false. Its result counts too,
    // because buffered data may reach the disk only here.
    return std::fclose(file) == 0 && ok;
}

void SetColour(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills the context's whole current path, so an unfinished path left by the caller would be
// painted along with the rectangle.
void FillRect(cairo_t* cr, double x, double y, double w, double h, const Rgba& c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void OutlinedRect(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill,
                  const Rgba& outline) {
    // The outline is a full rectangle with the fill laid one pixel inside it, so a translucent
    // fill lets the outline colour show through.
    FillRect(cr, x, y, w, h, outline);
    FillRect(cr, x + 1, y + 1, w - 2, h - 2, fill);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path, cairo would join the previous current point to the first arc with a
    // line. The arcs run clockwise from the top right and cairo adds the straight sides between
    // them. The radius should not exceed half of either side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    SetColour(cr, c);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgba& c) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void FillPath(cairo_t* cr, const Rgba& fill, const Rgba& outline, double outlineWidth) {
    SetColour(cr, fill);
    // Preserving the path lets the stroke reuse it. The stroke is centred on the path, so half its
    // width covers the fill, and the path is gone afterwards.
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The stops carry no alpha, so the shade is opaque whatever the a of the three colours.
void SetRadialShade(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                    const Rgba& light, const Rgba& mid, const Rgba& dark, double midStop) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, midStop, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g); // the context keeps its own reference
}

// The alpha argument replaces c.a. Both stops share one colour, so only the opacity changes
// towards r1.
void SetRadialFade(cairo_t* cr, double x, double y, double r0, double r1, const Rgba& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r0, x, y, r1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

namespace {
void RingSilhouette(cairo_surface_t* surface, const Rgba& lit, const Rgba& shaded) {
    // Below this alpha a pixel is the picture's faint antialiasing, not part of its body.
    constexpr unsigned kSolid = 24;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    uint32_t* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    // Neighbours are tested against this copy, since data is overwritten pixel by pixel and rings
    // already written would otherwise count as picture and spread.
    const std::vector<uint32_t> source(data, data + static_cast<size_t>(stride) * h);
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               (source[static_cast<size_t>(y) * stride + x] >> 24) >= kSolid;
    };
    auto pack = [](const Rgba& c) {
        auto byte = [](double v) {
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        };
        return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    };
    const uint32_t litColour = pack(lit), shadedColour = pack(shaded);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = solid(x + dx, y + dy);
            uint32_t& out = data[static_cast<size_t>(y) * stride + x];
            if (!near) {
                out = 0;
                continue;
            }
            const uint32_t ring =
                solid(x - 1, y + 1) || solid(x, y + 1) || solid(x + 1, y + 1) ? litColour : shadedColour;
            // The ring itself stays clean, so the silhouette ends in exactly its colours.
            if (!solid(x, y)) {
                out = ring;
                continue;
            }
            // The picture over the ring, premultiplied: source + ring × (1 − source alpha).
            const uint32_t px = source[static_cast<size_t>(y) * stride + x];
            // With alpha 128, a channel of 64 over a ring channel of 200 gives 64 + (200 * 127 +
            // 127) / 255 = 164. The result is opaque, so solid parts of the picture lose their
            // translucency too.
            const uint32_t keep = 255 - (px >> 24);
            uint32_t blended = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t s = (px >> shift) & 0xFF, r = (ring >> shift) & 0xFF;
                blended |= std::min(255u, s + (r * keep + 127) / 255) << shift;
            }
            out = blended;
        }
    cairo_surface_mark_dirty(surface);
}
} // namespace

// The picture needs a free pixel on each side within width × height, or the ring is cut off there.
// Applying alpha in the final paint, after the ring is merged in, is what makes the whole fade as
// one.
void DrawRinged(cairo_t* cr, int width, int height, const Rgba& lit, const Rgba& shaded, double alpha,
                const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* own = cairo_create(picture);
    draw(own);
    cairo_destroy(own);
    RingSilhouette(picture, lit, shaded);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_surface_destroy(picture);
}

// Takes x, y pairs and leaves a closed path for the caller to fill or stroke, such as with
// FillPath. An odd last value is ignored.
void Polygon(cairo_t* cr, const std::vector<double>& xy) {
    cairo_new_path(cr);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr, xy[i], xy[i + 1]);
        else
            cairo_line_to(cr, xy[i], xy[i + 1]);
    }
    cairo_close_path(cr);
}
