// Piecing the contact sheet together: whole-level pictures scaled down by two, labels drawn by the
// game's font in the field and read back, and shelves filled from the left.
#include "tools/levelview/contact_sheet.h"

#include "engine/bitmap_font.h"
#include "engine/graphic.h"
#include "game/common/field.h"
#include "game/common/fonts.h"
#include "tools/levelview/level_picture.h"

#include <algorithm>
#include <cstring>

namespace {

// Only the second and later pictures on a shelf are held to this width, so one very wide level can
// still make the sheet wider.
constexpr int kSheetWidth = 2400; // a shelf is closed before it grows wider
// Serves both as the border round the sheet and as the space between neighbours and between
// shelves.
constexpr int kGap = 24;
// Both the height of each label picture and the distance from a label's top to its level's top, so
// the two meet without overlapping.
constexpr int kLabelHeight = 28;

// Each pixel the mean of a 2 x 2 square.
LevelPicture HalfSize(const LevelPicture& picture) {
    // The division drops an odd last column or row: a width of 5 gives 2, which reads columns 0 to
    // 3 and never steps outside the source.
    LevelPicture half = NewPicture(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum +=
                            picture
                                .rgba[((static_cast<size_t>(2 * y + dy) * picture.width) + 2 * x + dx) * 4 +
                                      channel];
                // Adding 2 rounds to the nearest value instead of down: 10, 10, 11 and 11 sum to
                // 42 and give 11. Four times 255 still gives 255, so the cast loses nothing.
                half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// The label as the game's font draws it on black.
LevelPicture Label(const std::string& text) {
    // Labels are drawn into the same field the levels use, so whatever was there has to be wiped
    // first.
    KGraphic::FillRect(0, 0, kFieldWidth, kFieldHeight, 0, 0, 0, 1);
    const int width = g_fontLarge ? g_fontLarge->GetStringWidth(text.c_str(), 0) : 0;
    if (g_fontLarge)
        g_fontLarge->DrawString(text.c_str(), 0, 2, 0);
    // The label cannot be wider than the field it is read from, so longer text is cut off. Without
    // a font the width is 0 and a blank label 4 pixels wide results.
    LevelPicture label = NewPicture(std::clamp(width + 4, 1, kFieldWidth), kLabelHeight);
    ReadField(label, 0, 0);
    return label;
}

// Copies row by row because the two widths differ. Nothing is clipped: the picture must lie wholly
// inside the sheet, which the caller ensures by sizing the sheet from the placements.
void Paste(LevelPicture& sheet, const LevelPicture& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left) * 4],
                    &picture.rgba[static_cast<size_t>(y) * picture.width * 4],
                    static_cast<size_t>(picture.width) * 4);
}

} // namespace

LevelPicture RenderContactSheet(const std::vector<std::string>& texts, const std::vector<std::string>& names,
                                std::vector<std::string>& problems) {
    struct Placed {
        LevelPicture label, level;
        int left, top;
    };
    // Pictures are kept with their positions first, since the sheet's size is known only after the
    // last one is placed.
    std::vector<Placed> placed;
    int left = kGap, top = kGap, shelf = 0, width = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (const std::string& problem : LoadAndCheckLevel(texts[i]))
            problems.push_back("level " + std::to_string(i + 1) + ": " + problem);
        // Draws whatever the world holds, so this must follow the LoadAndCheckLevel call for the
        // same text.
        LevelPicture level = HalfSize(RenderWholeLevel());
        const std::string name = i < names.size() ? names[i] : "";
        LevelPicture label = Label(std::to_string(i + 1) + ". " + name);
        const int w = std::max(level.width, label.width);
        // The first test lets a shelf's first picture stay however wide it is. With left at 1624
        // and w at 800, 1624 + 800 + 24 is 2448, so a new shelf begins.
        if (left > kGap && left + w + kGap > kSheetWidth) {
            left = kGap;
            top += shelf + kGap;
            shelf = 0;
        }
        // The label and level are moved from here, so later lines must read them through
        // placed.back().
        placed.push_back({std::move(label), std::move(level), left, top});
        left += w + kGap;
        // By now left includes the gap after this picture, so width already counts the right
        // border.
        width = std::max(width, left);
        shelf = std::max(shelf, kLabelHeight + placed.back().level.height);
    }
    LevelPicture sheet = NewPicture(width, top + shelf + kGap);
    // Makes the background opaque, as the gaps are never pasted over.
    for (size_t i = 3; i < sheet.rgba.size(); i += 4)
        sheet.rgba[i] = 255;
    for (const Placed& p : placed) {
        Paste(sheet, p.label, p.left, p.top);
        Paste(sheet, p.level, p.left, p.top + kLabelHeight);
    }
    return sheet;
}
