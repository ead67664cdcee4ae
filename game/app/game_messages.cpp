// The frame of the window-message handler for every game mode, and what it does while a level is
// played: F6 and Escape, drag scrolling, and the press and release around the markers and soldiers.
#include "game/app/game_messages.h"

#include "game/app/game.h"
#include "game/app/play_release.h"
#include "game/app/screen_messages.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

bool g_dragging = false;
int g_dragStartX = 0;
int g_dragStartY = 0;
int g_dragCameraX = 0;
int g_dragCameraY = 0;

namespace {

// Set by a press that closed the mission panel: the release that follows may do no more than the
// panel's own release would, since the player saw nothing else under the pointer.
bool panelClosedByPress = false;

bool DragRecorded() {
    return g_dragStartX != 0 && g_dragStartY != 0;
}

bool IsOnField(int x, int y) {
    return x >= 0 && y >= 0 && x < kFieldWidth && y < kFieldHeight;
}

void EndDrag() {
    g_dragStartX = 0;
    g_dragStartY = 0;
    g_dragging = false;
}

void OnKeyUp(KWParam key) {
    if (key == VK_F6) {
        g_world->NextLevel();
    } else if (key == VK_ESCAPE) {
        // The level stays as it is: "play" in the main menu goes on with it.
        g_game.Mode = MODE_MAIN_MENU;
        g_game.StartFadeIn();
    }
}

void OnPress(int x, int y) {
    panelClosedByPress = g_interface.ShowMissionInfo;
    g_interface.ShowMissionInfo = false;
    for (const auto& marker : g_interface.Markers)
        if (marker->ContainsScreenPoint(x, y))
            return;
    for (const auto& soldier : g_world->Soldiers)
        if (soldier->GetBox().ContainsScreenPoint(x, y))
            return;
    // Every press on empty space records a drag; only a level larger than the field can scroll.
    if (!FitsTheField(g_world->Columns, g_world->Rows))
        g_dragging = true;
    g_dragStartX = x;
    g_dragStartY = y;
    g_dragCameraX = g_game.GetCameraX();
    g_dragCameraY = g_game.GetCameraY();
}

void OnMove(KWParam buttons, int x, int y) {
    // Moves along the left border, or past it, neither scroll nor end a drag.
    if (x <= 16)
        return;
    if (!(buttons & MK_LBUTTON)) {
        EndDrag();
        return;
    }
    if (!DragRecorded())
        return;
    g_game.SetCamera(g_dragCameraX - (x - g_dragStartX), g_dragCameraY - (y - g_dragStartY));
    // The buttons stand in world pixels: they follow the view.
    g_interface.UpdateHud();
}

void OnRelease(int x, int y) {
    const bool panelWasUp = g_interface.ShowMissionInfo || panelClosedByPress;
    panelClosedByPress = false;
    // A release after a press on empty space only ends the drag, whatever lies under it. Outside
    // the field (the pointer stays captured while the button is held) the view stays where the
    // moves left it: past the left edge they were ignored, so the release point would throw it on.
    if (DragRecorded()) {
        if (IsOnField(x, y))
            g_game.SetCameraTarget(g_dragCameraX - (x - g_dragStartX), g_dragCameraY - (y - g_dragStartY));
        else
            g_game.SetCameraTarget(g_game.GetCameraX(), g_game.GetCameraY());
        EndDrag();
        return;
    }
    if (panelWasUp) {
        g_interface.ShowMissionInfo = false;
        ReleaseOnPanel(x, y);
        return;
    }
    ReleaseInPlay(x, y);
}

void OnPlayMessage(KMessage message, KWParam wParam, KLParam lParam) {
    const KPoint point = KPointOf(lParam);
    switch (message) {
    case WM_KEYUP:
        OnKeyUp(wParam);
        break;
    case WM_LBUTTONDOWN:
        OnPress(point.x, point.y);
        break;
    case WM_MOUSEMOVE:
        OnMove(wParam, point.x, point.y);
        break;
    case WM_LBUTTONUP:
        OnRelease(point.x, point.y);
        break;
    default:
        break;
    }
}

} // namespace

int OnGameMessage(KWindow* window, KMessage message, KWParam wParam, KLParam lParam) {
    if (!window || !g_world)
        return 0;
    switch (g_game.Mode) {
    case MODE_PLAYING:
        OnPlayMessage(message, wParam, lParam);
        break;
    case MODE_TITLE:
    case MODE_MAIN_MENU:
    case MODE_MISSION_FAILED:
    case MODE_LEVEL_SELECT:
    case MODE_OPTIONS:
    case MODE_GAME_MENU:
    case MODE_MISSION_COMPLETE:
        if (message == WM_LBUTTONUP) {
            panelClosedByPress = false;
            const KPoint point = KPointOf(lParam);
            OnScreenRelease(point.x, point.y);
        }
        break;
    default:
        // The slides and the fade take no input: a click then is lost.
        break;
    }
    return 0;
}
