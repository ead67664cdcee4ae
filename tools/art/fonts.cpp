// Font pictures. The small fonts are hinted to the pixel grid and rendered without grey levels, so
// they stay crisp at 10-11 pixels; the large font uses light hinting with smooth edges. A glyph
// wider than its rectangle is narrowed just enough to fit.
#include "tools/art/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/glyph_tables.h"

namespace {
struct FontSpec {
    std::string table, file, fontFile, hinting;
    int width = 0, height = 0, pixels = 0, baseline = 0;
};

bool ReadSpecs(const std::string& path, std::vector<FontSpec>* specs, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        FontSpec s;
        if (!(words >> s.table) || s.table[0] == ';')
            continue;
        if (!(words >> s.file >> s.width >> s.height >> s.fontFile >> s.pixels >> s.baseline >> s.hinting)) {
            *error = path + ": expected table, picture, width, height, font file, pixels, baseline, hinting";
            return false;
        }
        specs->push_back(s);
    }
    return true;
}

// Renders one character; the horizontal scale narrows glyphs that would not fit.
bool Render(FT_Face face, unsigned code, bool mono, bool light, double scale) {
    FT_Matrix m = {static_cast<FT_Fixed>(scale * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face, scale < 1 ? &m : nullptr, nullptr);
    const FT_Int32 flags = FT_LOAD_RENDER | (mono    ? FT_LOAD_TARGET_MONO
                                             : light ? FT_LOAD_TARGET_LIGHT
                                                     : FT_LOAD_TARGET_NORMAL);
    return FT_Load_Char(face, code, flags) == 0;
}

unsigned Coverage(const FT_Bitmap& b, int x, int y) {
    const unsigned char* row = b.buffer + y * b.pitch;
    if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        return (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
    return row[x];
}

// The ink columns of a rendered glyph (a bitmap may carry blank columns at its sides).
void InkColumns(const FT_Bitmap& b, int* first, int* last) {
    *first = static_cast<int>(b.width);
    *last = -1;
    for (int y = 0; y < static_cast<int>(b.rows); ++y)
        for (int x = 0; x < static_cast<int>(b.width); ++x)
            if (Coverage(b, x, y)) {
                *first = std::min(*first, x);
                *last = std::max(*last, x);
            }
}

bool DrawTable(FT_Face face, const FontSpec& spec, const KFontGlyph* table, FontPicture* out,
               std::string* error) {
    const bool mono = spec.hinting == "mono", light = spec.hinting == "light";
    for (const KFontGlyph* g = table; g->character; ++g) {
        if (g->character == ' ')
            continue; // the space rectangles stay transparent
        const int x1 = std::min(g->x1, g->x2), x2 = std::max(g->x1, g->x2);
        const int w = x2 - x1 + 1, h = g->y2 - g->y1 + 1;
        const unsigned code = g->character; // the table's bytes are Latin-1 (0xA9 is the copyright sign)
        double scale = 1.0;
        int first = 0, last = -1, room = w;
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (!Render(face, code, mono, light, scale)) {
                *error = "FreeType cannot render character " + std::to_string(code);
                return false;
            }
            InkColumns(face->glyph->bitmap, &first, &last);
            // A blank column on the right spaces the text, where the glyph fits without it.
            if (attempt == 0)
                room = last - first + 1 <= w - 1 ? w - 1 : w;
            if (last < first || last - first + 1 <= room)
                break;
            scale *= static_cast<double>(room) / (last - first + 1) * 0.98;
        }
        const FT_Bitmap& b = face->glyph->bitmap;
        const int inkWidth = last - first + 1;
        // Keep the glyph's own left bearing where it fits; centre narrow glyphs in wide rectangles.
        int left = face->glyph->bitmap_left + first;
        left = std::max(0, std::min(left, room - inkWidth));
        const int top = spec.baseline - face->glyph->bitmap_top;
        for (int y = 0; y < static_cast<int>(b.rows); ++y) {
            const int ty = top + y;
            if (ty < 0 || ty >= h)
                continue; // clipped to the rectangle: no ink may lie outside it
            for (int x = first; x <= last; ++x) {
                const unsigned a = Coverage(b, x, y);
                if (!a)
                    continue;
                const int px = x1 + left + (x - first), py = g->y1 + ty;
                if (px < 0 || py < 0 || px >= out->width || py >= out->height)
                    continue;
                unsigned char* pixel = &out->rgba[(static_cast<size_t>(py) * out->width + px) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<unsigned char>(std::max<unsigned>(pixel[3], a));
            }
        }
    }
    FT_Set_Transform(face, nullptr, nullptr);
    return true;
}
} // namespace

bool BuildFonts(Art& art, std::vector<FontPicture>* pictures) {
    std::vector<FontSpec> specs;
    if (!ReadSpecs(art.assets + "/fonts.txt", &specs, &art.error))
        return false;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        art.error = "FreeType does not start";
        return false;
    }
    bool ok = true;
    for (const FontSpec& spec : specs) {
        FT_Face face;
        if (FT_New_Face(library, spec.fontFile.c_str(), 0, &face) != 0) {
            art.error = "cannot open the font " + spec.fontFile + " (see scripts/setup.sh)";
            ok = false;
            break;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixels));
        FontPicture picture;
        picture.file = spec.file;
        picture.width = spec.width;
        picture.height = spec.height;
        picture.rgba.assign(static_cast<size_t>(spec.width) * spec.height * 4, 0);
        const KFontGlyph* table = spec.table == "large" ? kGlyphTable16pt : kGlyphTable8pt;
        ok = DrawTable(face, spec, table, &picture, &art.error);
        FT_Done_Face(face);
        if (!ok)
            break;
        if (!WriteTga(art.output + "/" + spec.file, picture)) {
            art.error = "cannot write " + spec.file;
            ok = false;
            break;
        }
        pictures->push_back(std::move(picture));
    }
    FT_Done_FreeType(library);
    return ok;
}

bool WriteTga(const std::string& path, const FontPicture& picture) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Uncompressed true colour, 32 bits, 8 of them alpha, rows stored top row first (bit 5).
    unsigned char header[18] = {0, 0, 2};
    header[12] = static_cast<unsigned char>(picture.width & 0xFF);
    header[13] = static_cast<unsigned char>(picture.width >> 8);
    header[14] = static_cast<unsigned char>(picture.height & 0xFF);
    header[15] = static_cast<unsigned char>(picture.height >> 8);
    header[16] = 32;
    header[17] = 0x28;
    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    std::vector<unsigned char> bgra(picture.rgba.size());
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        bgra[i] = picture.rgba[i + 2];
        bgra[i + 1] = picture.rgba[i + 1];
        bgra[i + 2] = picture.rgba[i];
        bgra[i + 3] = picture.rgba[i + 3];
    }
    ok = ok && std::fwrite(bgra.data(), 1, bgra.size(), file) == bgra.size();
    return std::fclose(file) == 0 && ok;
}
