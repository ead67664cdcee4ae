// Single-line text drawn from one font picture and a constant table of glyph records.
// Leans on KGraphic for the picture and its blended blits.
#pragma once

#include <memory>

class KGraphic;

// One character of a font: where it lies in the font picture and how far the pen moves after it.
struct KFontGlyph {
    unsigned char character; // 0 ends a table
    short x1, y1;            // first pixel of the glyph's rectangle
    short x2, y2;            // last pixel, inclusive
    short advance;
    short lineHeight; // kept with the table; the font does not read it
};

class KBitmapFont {
public:
    // The table is not copied: it must outlive the font (the game's tables are constant data).
    KBitmapFont(const char* path, const KFontGlyph* glyphs);
    ~KBitmapFont();
    KBitmapFont(const KBitmapFont&) = delete;
    KBitmapFont& operator=(const KBitmapFont&) = delete;

    int FindGlyph(unsigned char character) const;
    void DrawString(const char* text, short x, short y, short spacing) const;
    int GetStringWidth(const char* text, int spacing) const;
    void DrawStringCentered(const char* text, int left, int right, int y, int spacing) const;

private:
    std::unique_ptr<KGraphic> picture;
    const KFontGlyph* glyphs = nullptr;
};
