// Typefaces for the pictures' lettering: FreeType faces handed to cairo.
#include "tools/art/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

// Loads a font file through FreeType, wraps it as a cairo face, and measures and paints strings
// with it. Load must succeed before Use, which TextWidth calls and DrawText reaches through
// TextWidth. The destructor undoes Load in reverse, as the cairo face rests on the FreeType face
// and that on the library.
Typeface::~Typeface() {
    if (cairoFace)
        cairo_font_face_destroy(cairoFace);
    if (face)
        FT_Done_Face(static_cast<FT_Face>(face));
    if (library)
        FT_Done_FreeType(static_cast<FT_Library>(library));
}

bool Typeface::Load(const std::string& path) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0)
        return false;
    // Each handle is stored as soon as it exists, so the destructor frees whatever a failed load
    // leaves.
    library = lib;
    FT_Face f;
    if (FT_New_Face(lib, path.c_str(), 0, &f) != 0)
        return false;
    face = f;
    cairoFace = cairo_ft_font_face_create_for_ft_face(f, 0);
    return cairo_font_face_status(cairoFace) == CAIRO_STATUS_SUCCESS;
}

void Typeface::Use(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, cairoFace);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const Typeface& type, double size, const std::string& text) {
    type.Use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void DrawText(cairo_t* cr, const Typeface& type, double size, const std::string& text, double x, double y,
              Align align, const Rgba& fill, const Rgba& outline, double outlineWidth) {
    // This also sets the face and size on cr, which cairo_text_path needs.
    const double w = TextWidth(cr, type, size, text);
    // With x = 100 and w = 40, text starts at 100, 80 or 60.
    const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        SetColour(cr, outline);
        // The stroke straddles the glyph edge and the fill then covers its inner half, hence the
        // doubling.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
}
