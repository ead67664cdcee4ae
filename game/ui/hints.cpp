// The pointing hints of the first two levels: a "click here" picture and its animated arrow, placed
// by the cell the selected soldier stands in (first level) or by the pickaxe lesson (second level).
#include "game/ui/interface.h"

#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/world/world.h"

namespace {

// Where the arrow points from, in tiles and picture sizes; the picture stands beside the arrow, on its
// right, or on its left when the arrow is mirrored.
struct Hint {
    double x;
    double y;
    bool world; // world pixels, else screen pixels
    bool mirrored;
    bool upsideDown;
};

// The first level's lesson, step by step along its floor.
bool FirstLevelHint(int row, int col, bool selected, Hint& hint) {
    const double tw = g_tileWidth;
    const double th = g_tileHeight;
    const double aw = g_interface.ClickHereArrow.GetFrameWidth(0);
    const double ah = g_interface.ClickHereArrow.GetFrameHeight(0);
    const double ch = g_interface.ClickHere.GetFrameHeight(0);
    const int halfAh = static_cast<int>(ah) / 2;
    const int halfAw = static_cast<int>(aw) / 2;
    const auto at = [&](int r, int c) { return row == r && col == c; };
    if (at(6, 0) && !selected) {
        hint = {tw, 6 * th - halfAh, false, false, false};
    } else if (at(6, 0)) {
        hint = {2.5 * tw, 7 * th, true, false, true};
    } else if (at(6, 2)) {
        hint = {4 * tw, 5 * th, false, false, false};
    } else if (at(5, 3)) {
        hint = {6 * tw, 4 * th, false, false, false};
    } else if (at(6, 5)) {
        hint = {7 * tw, 5 * th, false, false, false};
    } else if (at(5, 6)) {
        hint = {8 * tw, 5 * th, false, false, false};
    } else if (at(5, 7)) {
        hint = {9 * tw + halfAw, 4 * th, false, true, false};
    } else if (at(5, 9)) {
        hint = {11 * tw - aw, 6 * th + ch, false, true, true};
    } else if (at(5, 10)) {
        hint = {12 * tw + halfAw, 4 * th, false, true, false};
    } else if (at(5, 12)) {
        hint = {14 * tw - aw, 6 * th + ch, false, true, true};
    } else {
        return false;
    }
    return true;
}

// The second level teaches the pickaxe while exactly one axe is left.
bool SecondLevelHint(int col, int toolMode, Hint& hint) {
    const double tw = g_tileWidth;
    const double th = g_tileHeight;
    const int halfAh = g_interface.ClickHereArrow.GetFrameHeight(0) / 2;
    if (toolMode == TOOL_PICKAXE) {
        hint = {5.5 * tw, 6 * th, true, false, true};
    } else if (col == 4) {
        hint = {tw, kFieldHeight - 1.5 * th - halfAh, false, false, false};
    } else {
        hint = {4.5 * tw, 6 * th, true, false, true};
    }
    return true;
}

void DrawHint(const Hint& hint) {
    CFrameAnim& arrow = g_interface.ClickHereArrow;
    const double beside = hint.mirrored ? -g_interface.ClickHere.GetFrameWidth(0) : arrow.GetFrameWidth(0);
    int pictureX = static_cast<int>(hint.x + beside);
    int arrowX = static_cast<int>(hint.x);
    int y = static_cast<int>(hint.y);
    if (hint.world) {
        pictureX = WorldToScreenX(pictureX);
        arrowX = WorldToScreenX(arrowX);
        y = WorldToScreenY(y);
    }
    g_interface.ClickHere.Draw(pictureX, y);
    if (hint.mirrored) {
        arrow.ToggleFlipH();
    }
    if (hint.upsideDown) {
        arrow.ToggleFlipV();
    }
    arrow.Draw(arrowX, y);
    if (hint.mirrored) {
        arrow.ToggleFlipH();
    }
    if (hint.upsideDown) {
        arrow.ToggleFlipV();
    }
}

} // namespace

void CInterface::DrawHints() {
    const int level = g_world ? g_world->LevelIndex : -1;
    int row, col, cx, cy;
    if ((level != 0 && level != 1) || !SoldierCell(row, col, cx, cy)) {
        return;
    }
    Hint hint;
    const bool shown = level == 0
                           ? !ShowMissionInfo && FirstLevelHint(row, col, SelectedSoldier->IsSelected(), hint)
                           : Axes == 1 && SecondLevelHint(col, ToolMode, hint);
    if (shown) {
        DrawHint(hint);
    }
}
