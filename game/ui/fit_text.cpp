// Measuring and cutting text glyph by glyph, stopping at the first glyph that no longer fits.
#include "game/ui/fit_text.h"

#include "engine/bitmap_font.h"

#include <algorithm>

namespace {

int GlyphWidth(const KBitmapFont& font, char c) {
    const char one[2] = {c, '\0'};
    return std::max(font.GetStringWidth(one, 0), 0);
}

} // namespace

std::string FitText(const KBitmapFont* font, const std::string& text, int maxWidth) {
    if (!font) {
        return text;
    }
    int width = 0;
    size_t length = 0;
    for (; length < text.size() && text[length] != '\0'; ++length) {
        width += GlyphWidth(*font, text[length]);
        if (width > maxWidth) {
            break;
        }
    }
    return text.substr(0, length);
}

int TextWidth(const KBitmapFont* font, const std::string& text) {
    return font ? std::max(font->GetStringWidth(text.c_str(), 0), 0) : 0;
}
