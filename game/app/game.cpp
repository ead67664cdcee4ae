// The main loop and the per-tick update and per-frame drawing of the game object, with the camera's
// clamping and easing and the fade from black.
#include "game/app/game.h"

#include "engine/display.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "game/app/game_messages.h"
#include "game/common/field.h"
#include "game/effects/physics.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Engine key numbers of the arrow keys.
constexpr int kKeyLeft = 0;
constexpr int kKeyUp = 1;
constexpr int kKeyDown = 2;
constexpr int kKeyRight = 3;

} // namespace

void CGame::Run() {
    do {
        Turn();
    } while (!KDisplay::IsQuitRequested());
}

void CGame::Turn(const std::function<void()>& beforePresent) {
    KDisplay::PumpMessage();
    Update();
    Render(beforePresent);
}

bool CGame::ClampToLevel(int& x, int& y) {
    const int columns = g_world ? g_world->Columns : 0;
    const int rows = g_world ? g_world->Rows : 0;
    if (FitsTheField(columns, rows)) {
        return false;
    }
    // The view may reach 16 pixels past the level's left, top and right edges, and one and a half
    // tiles past its bottom (the button bar). The lower bound wins on a level narrower or lower
    // than the field.
    constexpr int margin = 16;
    x = std::max(std::min(x, columns * g_tileWidth + margin - kFieldWidth), -margin);
    y = std::max(std::min(y, rows * g_tileHeight - kFieldHeight + g_tileHeight + g_tileHeight / 2), -margin);
    return true;
}

void CGame::SetCameraTarget(int x, int y) {
    if (!ClampToLevel(x, y)) {
        return;
    }
    TargetX = x;
    TargetY = y;
}

void CGame::SetCamera(int x, int y) {
    if (ClampToLevel(x, y)) {
        TargetX = x;
        TargetY = y;
    }
    CameraX = TargetX;
    CameraY = TargetY;
}

void CGame::StartFadeIn() {
    ModeAfterFade = Mode;
    Mode = MODE_FADE_IN;
    FadeLevel = 0.98f;
    FadeStep = -0.03f;
}

namespace {

// One tick of easing on one axis: a share of the distance left, at least one pixel, and a jump over
// the last two.
void EaseAxis(int& camera, int target, double easing) {
    if (camera == target) {
        return;
    }
    const int d = target - camera;
    int step = static_cast<int>(d * easing);
    if (step == 0) {
        step = camera < target ? 1 : -1;
    }
    if (std::abs(d) <= 2) {
        camera = target;
    } else {
        camera += step;
    }
}

} // namespace

void CGame::EaseCamera() {
    EaseAxis(CameraX, TargetX, Easing);
    EaseAxis(CameraY, TargetY, Easing);
}

void CGame::UpdateLevel() {
    if (KInputState::IsKeyDown(kKeyLeft)) {
        SetCameraTarget(TargetX - g_tileWidth / 4, TargetY);
    }
    if (KInputState::IsKeyDown(kKeyRight)) {
        SetCameraTarget(TargetX + g_tileWidth / 4, TargetY);
    }
    if (KInputState::IsKeyDown(kKeyUp)) {
        SetCameraTarget(TargetX, TargetY - g_tileHeight / 4);
    }
    if (KInputState::IsKeyDown(kKeyDown)) {
        SetCameraTarget(TargetX, TargetY + g_tileHeight / 4);
    }
    EaseCamera();
    // Once the level has ended or been loaded afresh, the rest of the tick belongs to a level that
    // is gone.
    if (!UpdateSquad()) {
        return;
    }
    if (g_world) {
        g_world->UpdateEffects();
        UpdatePhysics(*g_world);
    }
    g_interface.UpdateHud();
}

bool CGame::UpdateSquad() {
    if (!g_world) {
        return true;
    }
    const std::vector<boost::shared_ptr<CSoldier>>& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        // Held here: the update may reload the level, which replaces the squad under it.
        const boost::shared_ptr<CSoldier> soldier = squad[i];
        soldier->Update();
        if (Mode != MODE_PLAYING || i >= squad.size() || squad[i] != soldier) {
            return false;
        }
    }
    return true;
}

void CGame::Update() {
    KDisplay::PumpMessage();
    // Over the field the game draws its own pointer; anywhere else (over the caption, or outside
    // the window while a drag holds the pointer) the system's shows.
    if (KInputState::IsPointerInClientArea()) {
        KInputState::HidePointer();
    } else {
        KInputState::ShowPointer();
    }
    if (Mode == MODE_PLAYING) {
        UpdateLevel();
    } else if (Mode == MODE_FADE_IN) {
        FadeLevel += FadeStep;
        if (FadeLevel < 0.0f) {
            Mode = ModeAfterFade;
            ModeAfterFade = MODE_NONE;
        }
    }
}

void CGame::Render(const std::function<void()>& beforePresent) {
    DrawFrame();
    if (beforePresent)
        beforePresent();
    KDisplay::FlipBackBuffer(true, true);
}

namespace {

// The game's pointer, only while the pointer is over the field: once it has left the window it is
// not left standing at the edge where it went out.
void DrawPointer(int frame) {
    if (KInputState::IsPointerInClientArea()) {
        g_interface.Pointer.DrawFrame(frame, KInputState::GetMouseX(), KInputState::GetMouseY());
    }
}

} // namespace

void CGame::DrawFrame() {
    KGraphic::FillRect(0, 0, kFieldWidth, kFieldHeight, 0, 0, 0, 1);
    switch (Mode) {
    case MODE_PLAYING:
    case MODE_GAME_MENU_SLIDE_IN:
    case MODE_GAME_MENU:
    case MODE_GAME_MENU_SLIDE_OUT:
        if (g_world) {
            g_world->Draw(CameraX, CameraY);
        }
        g_interface.Draw();
        // The pointer's second frame shows that a drag is scrolling the view.
        DrawPointer(g_dragging ? 1 : 0);
        break;
    case MODE_FADE_IN:
        // The level shows frozen under the fade only when the fade leads back into play.
        if (g_world && ModeAfterFade == MODE_PLAYING) {
            g_world->Draw(CameraX, CameraY);
        }
        g_interface.Draw();
        DrawPointer(0);
        KGraphic::FillRect(0, 0, kFieldWidth, kFieldHeight, 0.01f, 0.01f, 0.01f, FadeLevel);
        break;
    default:
        g_interface.Draw();
        DrawPointer(0);
        break;
    }
}
