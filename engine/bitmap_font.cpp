// Text from a font picture: glyphs are looked up byte by byte and copied with blended blits.
// Measuring needs only the table, so a font whose picture failed to load still measures.
#include "engine/bitmap_font.h"

#include "engine/gl.h"
#include "engine/graphic.h"

KBitmapFont::KBitmapFont(const char* path, const KFontGlyph* table) : picture(std::make_unique<KGraphic>()) {
    // A missing font picture is not fatal: the text is measured and simply not drawn.
    picture->LoadPicture(path, true, true);
    glyphs = table;
}

KBitmapFont::~KBitmapFont() = default;

int KBitmapFont::FindGlyph(unsigned char character) const {
    if (!picture || !glyphs)
        return -1;
    for (int i = 0; glyphs[i].character != 0; ++i) {
        if (glyphs[i].character == character)
            return i;
    }
    return -1;
}

void KBitmapFont::DrawString(const char* text, short x, short y, short spacing) const {
    if (!picture || !text || !*text)
        return;
    short pen = x;
    for (const char* c = text; *c; ++c) {
        const int index = FindGlyph(static_cast<unsigned char>(*c));
        if (index < 0)
            continue;
        const KFontGlyph& glyph = glyphs[index];
        picture->BlitAlpha(glyph.x1, glyph.y1, glyph.x2 + 1, glyph.y2 + 1, pen, y);
        pen = static_cast<short>(pen + glyph.advance + spacing);
    }
    glColor4f(1, 1, 1, 1);
}

int KBitmapFont::GetStringWidth(const char* text, int spacing) const {
    if (!picture || !glyphs || !text || !*text)
        return -1;
    int width = 0;
    for (const char* c = text; *c; ++c) {
        const int index = FindGlyph(static_cast<unsigned char>(*c));
        if (index >= 0)
            width += glyphs[index].advance + spacing;
    }
    return width;
}

void KBitmapFont::DrawStringCentered(const char* text, int left, int right, int y, int spacing) const {
    if (!picture || !glyphs || !text)
        return;
    const int width = GetStringWidth(text, spacing);
    if (width <= 0)
        return;
    DrawString(text, static_cast<short>(left + (right - left - width) / 2), static_cast<short>(y),
               static_cast<short>(spacing));
}
