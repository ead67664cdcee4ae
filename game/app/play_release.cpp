// The release while playing: the marker loop, each marker's action in movement and in the tool
// modes, the tool uses with their costs, restart, menu, push, next soldier and the selection of a
// soldier by click. The loop never rebuilds the markers itself and touches nothing of a list that
// an action replaced; the markers are rebuilt once it is over, when anything acted.
#include "game/app/play_release.h"

#include <boost/shared_ptr.hpp>

#include "game/app/game.h"
#include "game/common/coordinates.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/ui/soldier_in_play.h"
#include "game/ui/tool_uses.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {

void Click() {
    PlaySound(SND_CLICK);
}

void Restart() {
    g_world->LoadLevel(g_world->RestartText());
    g_game.StartFadeIn();
    Click();
}

void OpenMenu() {
    g_game.Mode = MODE_GAME_MENU_SLIDE_IN;
    g_interface.PanelY = 417; // just below the field: the panel slides in from there
}

void NextSoldier() {
    std::vector<boost::shared_ptr<CSoldier>>& squad = g_world->Soldiers;
    const int n = static_cast<int>(squad.size());
    if (n == 0)
        return;
    const int i = g_interface.SelectedIndex;
    if (i >= 0 && i < n)
        squad[i]->SetSelected(false);
    // Out and dead soldiers are not skipped: they can be looked at, though not commanded.
    g_interface.SelectAndCentre(i >= n - 1 || i < 0 ? 0 : i + 1);
}

void SetTool(int tool) {
    g_interface.ToolMode = tool;
    Click();
}

// The action of a marker in TOOL_MOVE; false when it did nothing but perhaps the click.
bool MoveAction(const CImageBox& marker, CSoldier* soldier) {
    const int id = marker.GetId();
    const int dx = marker.GetOffsetX();
    const int row = PixelToRow(marker.GetTop());
    const int col = PixelToCol(marker.GetLeft());
    switch (id) {
    case HUD_WALK_LEFT:
    case HUD_WALK_RIGHT:
    case HUD_JUMP_LEFT:
    case HUD_JUMP_RIGHT:
    case HUD_CLIMB_LEFT:
    case HUD_CLIMB_RIGHT: {
        static constexpr int kActions[] = {SOLDIER_WALK_LEFT,  SOLDIER_WALK_RIGHT, SOLDIER_JUMP_LEFT,
                                           SOLDIER_JUMP_RIGHT, SOLDIER_CLIMB_LEFT, SOLDIER_CLIMB_RIGHT};
        // Moves go along the row: the jump marker stands a row above its landing cell.
        soldier->SetAction(kActions[id - HUD_WALK_LEFT], dx, 0);
        Click();
        return true;
    }
    case HUD_DIG:
    case HUD_SHOOT:
    case HUD_ROCKET:
    case HUD_BLOCK:
        SetTool(ToolOfButton(id));
        return true;
    case HUD_RESTART:
        Restart();
        return true;
    case HUD_MENU:
        OpenMenu();
        return true;
    case HUD_PUSH_LEFT:
    case HUD_PUSH_RIGHT:
        return Push(*soldier, id == HUD_PUSH_LEFT, dx, row, col);
    case HUD_NEXT_SOLDIER:
        NextSoldier();
        return true;
    default:
        return false;
    }
}

// The action of a marker in a tool mode; false when it did nothing.
bool ToolAction(int tool, const CImageBox& marker, CSoldier* soldier, int row, int col) {
    const int id = marker.GetId();
    const ToolTarget target{PixelToRow(marker.GetTop()), PixelToCol(marker.GetLeft()), marker.GetOffsetX(),
                            marker.GetOffsetY()};
    switch (id) {
    case HUD_GUN_TARGET:
        return tool == TOOL_GUN && Shoot(*soldier, target);
    case HUD_PICKAXE_TARGET:
        return tool == TOOL_PICKAXE && Dig(*soldier, target);
    case HUD_BLOCK_TARGET:
        return tool == TOOL_BLOCK && PlaceBlock(target, marker.GetLeft(), marker.GetTop());
    case HUD_ROCKET_TARGET:
        return tool == TOOL_ROCKET && Launch(*soldier, target, row, col);
    // A tool's own button does nothing: the tool is left by using it, by another tool or a soldier.
    case HUD_DIG:
    case HUD_SHOOT:
    case HUD_ROCKET:
    case HUD_BLOCK:
        if (ToolOfButton(id) == tool)
            return false;
        SetTool(ToolOfButton(id));
        return true;
    default:
        return false;
    }
}

// The first soldier under the point that has not left and is not dead; a dying one can be chosen.
bool SelectByClick(int x, int y) {
    std::vector<boost::shared_ptr<CSoldier>>& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        CSoldier& soldier = *squad[i];
        if (!soldier.GetBox().ContainsScreenPoint(x, y) || soldier.HasExited() ||
            soldier.GetState() == SOLDIER_DEAD)
            continue;
        g_interface.SelectAndCentre(static_cast<int>(i));
        Click();
        g_interface.ToolMode = TOOL_MOVE;
        for (size_t j = 0; j < squad.size(); ++j)
            if (j != i)
                squad[j]->SetSelected(false);
        return true;
    }
    return false;
}

} // namespace

void ReleaseOnPanel(int x, int y) {
    for (const auto& marker : g_interface.Markers) {
        if (!marker->ContainsScreenPoint(x, y))
            continue;
        // Restart rebuilds the list under the loop: nothing of it is touched after an action.
        if (marker->GetId() == HUD_RESTART) {
            Restart();
            return;
        }
        if (marker->GetId() == HUD_MENU) {
            OpenMenu();
            return;
        }
    }
}

void ReleaseInPlay(int x, int y) {
    // Held for the whole release: an action may replace the squad or the selection.
    const boost::shared_ptr<CSoldier> soldier = g_interface.SelectedSoldier;
    const int row = soldier ? soldier->GetRow() : 0;
    const int col = soldier ? soldier->GetColumn() : 0;
    const bool inPlay = IsInPlay(soldier.get());
    const int builds = g_interface.MarkerBuilds;
    std::vector<std::unique_ptr<CImageBox>>& markers = g_interface.Markers;

    bool acted = false;
    for (size_t i = 0; i < markers.size(); ++i) {
        const CImageBox& marker = *markers[i];
        const int tool = g_interface.ToolMode;
        if (!marker.ContainsScreenPoint(x, y) || tool < TOOL_MOVE || tool > TOOL_ROCKET)
            continue;
        // Level markers act only for a soldier that can still be commanded.
        const bool allowed = IsHudButton(marker.GetId()) || inPlay;
        if (tool == TOOL_MOVE) {
            // Only the first marker under the point acts, and no soldier is selected. A tool used
            // before it in this loop put the tool away, so this marker ends a release that acted.
            if ((allowed && MoveAction(marker, soldier.get())) || acted)
                g_interface.UpdateHud();
            return;
        }
        if (allowed && ToolAction(tool, marker, soldier.get(), row, col))
            acted = true;
        // A reload or a new selection replaced what the rest of the list stood for.
        if (g_interface.MarkerBuilds != builds || g_interface.SelectedSoldier != soldier)
            return;
    }
    if (SelectByClick(x, y))
        acted = true;
    if (acted)
        g_interface.UpdateHud();
}
