// Rebuilding the HUD markers around the selected soldier: the bottom-bar buttons, the movement markers
// and the tool targets. No cell outside the grid is ever looked at.
#include "game/cells/cell.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/ui/soldier_in_play.h"
#include "game/ui/tool_uses.h"
#include "game/world/grid.h"
#include "game/world/world.h"

namespace {

bool Free(int row, int col, int mask) {
    return IsFree(row, col, mask, false);
}

bool Carries(int row, int col) {
    return IsBlocked(row, col, FLAG_CARRIES);
}

bool IsSpikes(int row, int col) {
    return KindAt(row, col) == CELL_SPIKES;
}

bool IsSolidCell(int row, int col) {
    const CCell* cell = GetCell(row, col);
    return cell && cell->IsSolid();
}

bool CellHasFlags(int row, int col, int mask) {
    const CCell* cell = GetCell(row, col);
    return cell && cell->HasFlags(mask);
}

// One direction of the target search: its mask bit and its step.
struct Ray {
    int bit;
    int dr;
    int dc;
};

// The order in which the directions are searched.
constexpr Ray kRays[] = {
    {RAY_RIGHT, 0, 1},     {RAY_LEFT, 0, -1},     {RAY_UP, -1, 0},        {RAY_DOWN, 1, 0},
    {RAY_UP_RIGHT, -1, 1}, {RAY_UP_LEFT, -1, -1}, {RAY_DOWN_RIGHT, 1, 1}, {RAY_DOWN_LEFT, 1, -1},
};

constexpr int kAllRays = 255;

} // namespace

bool CInterface::SoldierCell(int& row, int& col, int& cx, int& cy) const {
    if (!SelectedSoldier || SelectedIndex < 0) {
        row = col = cx = cy = 0;
        return false;
    }
    const CBox& box = SelectedSoldier->GetBox();
    cx = SelectedSoldier->GetX() + box.GetWidth() / 2;
    cy = SelectedSoldier->GetY() + box.GetHeight() / 2;
    row = PixelToRow(cy);
    col = PixelToCol(cx);
    return true;
}

void CInterface::AddMarker(int id, int x, int y) {
    int r, c, cx, cy;
    SoldierCell(r, c, cx, cy);
    auto marker = std::make_unique<CImageBox>();
    marker->SetId(id);
    marker->SetWidth(g_tileWidth);
    marker->SetHeight(g_tileHeight);
    marker->MoveTo(x, y);
    marker->SetOffset(PixelToCol(x) - c, PixelToRow(y) - r);
    if (id >= 0 && id < static_cast<int>(HudIcons.size())) {
        marker->SetPicture(HudIcons[id]);
    }
    Markers.push_back(std::move(marker));
}

void CInterface::AddButtons() {
    const int columns = g_world ? g_world->Columns : 0;
    const int rows = g_world ? g_world->Rows : 0;
    const int squad = g_world ? static_cast<int>(g_world->Soldiers.size()) : 0;
    const int y = ScreenToWorldY(kFieldHeight - g_tileHeight);
    const auto slot = [](int k) { return ScreenToWorldX(g_tileWidth / 4 + k * (g_tileWidth + 10)); };
    if (Axes > 0) {
        AddMarker(HUD_DIG, slot(0), y);
    }
    if (Bullets > 0) {
        AddMarker(HUD_SHOOT, slot(1), y);
    }
    if (Rockets > 0) {
        AddMarker(HUD_ROCKET, slot(2), y);
    }
    if (Blocks > 0) {
        AddMarker(HUD_BLOCK, slot(3), y);
    }
    AddMarker(HUD_RESTART, slot(7), y);
    AddMarker(HUD_MENU, slot(8), y);
    if (!FitsTheField(columns, rows) || squad > 1) {
        AddMarker(HUD_NEXT_SOLDIER, slot(9), y);
    }
}

void CInterface::UpdateHud() {
    Markers.clear();
    ++MarkerBuilds;
    int r, c, cx, cy;
    const bool haveSoldier = SoldierCell(r, c, cx, cy);
    AddButtons();

    // A soldier that has left, is dead or is dying can be looked at, but not commanded.
    if (haveSoldier && SelectedSoldier->IsSelected() && IsInPlay(SelectedSoldier.get())) {
        bool self = true;
        switch (ToolMode) {
        case TOOL_MOVE:
            AddMovementMarkers(r, c);
            self = false;
            break;
        case TOOL_GUN:
            AddRayTargets(HUD_GUN_TARGET, 100, 0);
            break;
        case TOOL_PICKAXE:
            AddRayTargets(HUD_PICKAXE_TARGET, 1, RAY_UP | RAY_DOWN | RAY_LEFT | RAY_RIGHT);
            break;
        case TOOL_BLOCK:
            AddBlockTargets(r, c);
            break;
        case TOOL_ROCKET:
            AddRayTargets(HUD_ROCKET_TARGET, 100, RAY_UP | RAY_LEFT | RAY_RIGHT);
            break;
        default:
            self = false;
            break;
        }
        if (self) {
            AddMarker(HUD_SELF, cx - g_tileWidth / 2, cy - g_tileHeight / 2);
        }
    }

    for (const auto& marker : Markers) {
        marker->SetAlpha(PointerIn(*marker) ? 1.0f : 0.7f);
    }
}

void CInterface::AddMovementMarkers(int r, int c) {
    const int w = g_world->Columns;
    const int h = g_world->Rows;
    const int tw = g_tileWidth;
    const int th = g_tileHeight;

    // Jumps: in row 0 the marker sits on the landing cell itself, and only over a gap or spikes.
    if (c < w - 2 && Free(r, c + 1, FLAG_STOPS_RIGHT) && Free(r, c + 2, FLAG_STOPS_RIGHT)) {
        if (r > 0) {
            AddMarker(HUD_JUMP_RIGHT, (c + 2) * tw, (r - 1) * th);
        } else if (Free(1, c + 1, FLAG_CARRIES) || IsSpikes(1, c + 1)) {
            AddMarker(HUD_JUMP_RIGHT, (c + 2) * tw, 0);
        }
    }
    if (c > 1 && Free(r, c - 1, FLAG_STOPS_LEFT) && Free(r, c - 2, FLAG_STOPS_LEFT)) {
        if (r > 0) {
            AddMarker(HUD_JUMP_LEFT, (c - 2) * tw, (r - 1) * th);
        } else if (Free(1, c - 1, FLAG_CARRIES) || IsSpikes(1, c - 1)) {
            AddMarker(HUD_JUMP_LEFT, (c - 2) * tw, 0);
        }
    }

    // Walks: every reachable cell up to an obstacle, or up to and including the first cell without a
    // floor (or over spikes); a loose block right beside the soldier may be pushed instead.
    constexpr int walkMask = FLAG_STOPS_RIGHT | FLAG_STOPS_LEFT;
    for (int j = c + 1; j < w; ++j) {
        if (!Free(r, j, walkMask)) {
            if (j == c + 1 && CanPush(r, j, false)) {
                AddMarker(HUD_PUSH_RIGHT, (c + 1) * tw, r * th);
            }
            break;
        }
        AddMarker(HUD_WALK_RIGHT, j * tw, r * th);
        if (!(r < h - 1 && Carries(r + 1, j) && !IsSpikes(r + 1, j))) {
            break;
        }
    }
    for (int j = c - 1; j >= 0; --j) {
        if (!Free(r, j, walkMask)) {
            if (j == c - 1 && CanPush(r, j, true)) {
                AddMarker(HUD_PUSH_LEFT, (c - 1) * tw, r * th);
            }
            break;
        }
        AddMarker(HUD_WALK_LEFT, j * tw, r * th);
        if (!(r < h - 1 && Carries(r + 1, j) && !IsSpikes(r + 1, j))) {
            break;
        }
    }

    // Climbs: onto the neighbouring column, one row up, with room above the soldier.
    if (c < w - 1 && Carries(r, c + 1) && Free(r - 1, c + 1, FLAG_STOPS_RIGHT) &&
        Free(r - 1, c, FLAG_STOPS_UP)) {
        AddMarker(HUD_CLIMB_RIGHT, (c + 1) * tw, (r - 1) * th);
    }
    if (c >= 1 && Carries(r, c - 1) && Free(r - 1, c - 1, FLAG_STOPS_RIGHT) &&
        Free(r - 1, c, FLAG_STOPS_UP)) {
        AddMarker(HUD_CLIMB_LEFT, (c - 1) * tw, (r - 1) * th);
    }
}

void CInterface::AddBlockTargets(int r, int c) {
    const int w = g_world->Columns;
    const int h = g_world->Rows;
    // A block goes beside the soldier, or one row lower when the cell beside hangs over a gap; only
    // into an empty cell that no block, build or falling cell has taken.
    const auto offer = [&](int col) {
        const int row = r + 1 < h && GetCell(r + 1, col) && !IsSolidCell(r + 1, col) ? r + 1 : r;
        if (CanPlaceBlock(row, col)) {
            AddMarker(HUD_BLOCK_TARGET, col * g_tileWidth, row * g_tileHeight);
        }
    };
    if (c > 0 && Free(r, c - 1, FLAG_STOPS_LEFT) && !IsSolidCell(r, c - 1)) {
        offer(c - 1);
    }
    if (c < w - 1 && Free(r, c + 1, FLAG_STOPS_RIGHT) && !IsSolidCell(r, c + 1)) {
        offer(c + 1);
    }
}

void CInterface::AddRayTargets(int id, int range, int directions) {
    int r, c, cx, cy;
    if (!SoldierCell(r, c, cx, cy) || !g_world) {
        return;
    }
    if (directions == 0) {
        directions = kAllRays;
    }
    for (const Ray& ray : kRays) {
        if (!(directions & ray.bit)) {
            continue;
        }
        const bool diagonal = ray.dr != 0 && ray.dc != 0;
        const int vertical = ray.dr < 0 ? FLAG_STOPS_UP : FLAG_CARRIES;
        const int horizontal = ray.dc > 0 ? FLAG_STOPS_RIGHT : FLAG_STOPS_LEFT;
        int pr = r, pc = c;
        for (int k = 0; k < range; ++k) {
            const int nr = pr + ray.dr;
            const int nc = pc + ray.dc;
            const CCell* cell = GetCell(nr, nc);
            if (!cell) {
                break; // the edge of the grid
            }
            if (diagonal) {
                // A corner closed on both sides of the step stops the ray.
                if (CellHasFlags(pr + ray.dr, pc, vertical) && CellHasFlags(pr, pc + ray.dc, horizontal)) {
                    break;
                }
                if (cell->GetHits() != 0) {
                    AddMarker(id, nc * g_tileWidth, nr * g_tileHeight);
                    break;
                }
            } else if (cell->IsSolid()) {
                if (cell->GetHits() != 0) {
                    AddMarker(id, nc * g_tileWidth, nr * g_tileHeight);
                }
                break;
            }
            pr = nr;
            pc = nc;
        }
    }
}
