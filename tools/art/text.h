// Text in pictures (the logo, the small title, the corner notice, the hints), set with cairo from a
// font file loaded by its path through FreeType: no font lookup that could differ between machines.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/art/canvas.h"

class Typeface {
public:
    Typeface() = default;
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Load(const std::string& path);
    // Sets this face at a pixel size on cr, hinted to the pixel grid.
    void Use(cairo_t* cr, double size) const;

private:
    void* library = nullptr; // FT_Library
    void* face = nullptr;    // FT_Face
    cairo_font_face_t* cairoFace = nullptr;
};

enum class Align { Left, Centre, Right };

double TextWidth(cairo_t* cr, const Typeface& type, double size, const std::string& text);
// Writes text with its baseline at y; an outline width of 0 draws no outline.
void DrawText(cairo_t* cr, const Typeface& type, double size, const std::string& text, double x, double y,
              Align align, const Rgba& fill, const Rgba& outline = {}, double outlineWidth = 0);
