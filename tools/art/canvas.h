// Pictures as cairo surfaces cut into cells, the shared palette, and the PNG writer that hands the
// game 8-bit RGBA with straight alpha. Every generator of the art tool draws through these.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba Alpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba Mix(const Rgba& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Rgba Shade(double k) const { return k < 1 ? Mix({0, 0, 0, a}, 1 - k) : Mix({1, 1, 1, a}, k - 1); }
};

Rgba ParseHex(const std::string& text, bool* ok);

// Colours by name, read from the palette file; an unknown name is an error the tool reports.
class Palette {
public:
    bool Load(const std::string& path, std::string* error);
    Rgba operator[](const std::string& name) const;
    const std::vector<std::string>& Missing() const { return missing; }

private:
    std::map<std::string, Rgba> colours;
    mutable std::vector<std::string> missing;
};

// One picture of columns × rows equal cells, numbered row by row from the top-left.
class Sheet {
public:
    Sheet(std::string name, int cellWidth, int cellHeight, int columns, int rows);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Runs draw with the origin at the cell's top-left corner and the cell as the clip.
    void DrawCell(int cell, const std::function<void(cairo_t*)>& draw);
    void Draw(const std::function<void(cairo_t*)>& draw) { DrawCell(0, draw); }
    bool WritePng(const std::string& path) const;

    const std::string& Name() const { return name; }
    int CellWidth() const { return cellWidth; }
    int CellHeight() const { return cellHeight; }
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    int Width() const { return cellWidth * columns; }
    int Height() const { return cellHeight * rows; }
    int Cells() const { return columns * rows; }
    cairo_surface_t* Surface() const { return surface; }

private:
    std::string name;
    int cellWidth, cellHeight, columns, rows;
    cairo_surface_t* surface;
};

// Straight-alpha RGBA rows of a premultiplied cairo surface (what the PNG and TGA writers store).
std::vector<unsigned char> StraightRgba(cairo_surface_t* surface);
bool WritePngRgba(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

// Small drawing helpers with the conventions of the whole tool: pixel-aligned rectangles, round
// joints for limbs, one dark outline around solids.
void SetColour(cairo_t* cr, const Rgba& c);
void FillRect(cairo_t* cr, double x, double y, double w, double h, const Rgba& c);
void OutlinedRect(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill, const Rgba& outline);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void Disc(cairo_t* cr, double x, double y, double r, const Rgba& c);
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgba& c);
void FillPath(cairo_t* cr, const Rgba& fill, const Rgba& outline, double outlineWidth = 1.0);
void Polygon(cairo_t* cr, const std::vector<double>& xy);
// Sources for the next fill or paint: a round solid lit from the top left (light at the first
// circle, mid at midStop, dark at the rim), and a glow of one colour fading out from its centre.
void SetRadialShade(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                    const Rgba& light, const Rgba& mid, const Rgba& dark, double midStop);
void SetRadialFade(cairo_t* cr, double x, double y, double r0, double r1, const Rgba& c, double alpha);
// Runs draw on a width × height picture of its own, closes that picture in a hard one-pixel ring so
// that its silhouette reads on dark and light ground alike, and lays it over cr at the origin with
// the given alpha (it fades as one). Every pixel beside the picture (eight neighbours) takes `lit`
// where the picture lies below it and `shaded` elsewhere; the picture's soft edge lies over the ring,
// its faintest specks give way to it.
void DrawRinged(cairo_t* cr, int width, int height, const Rgba& lit, const Rgba& shaded, double alpha,
                const std::function<void(cairo_t*)>& draw);
