// Start-up in its fixed order, the main loop and shut-down.
#include "game/app/win_main.h"

#include "engine/display.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/globals.h"
#include "game/app/random.h"

namespace {
// The window, or false when it cannot be opened (the display object is gone again then).
bool OpenDisplay() {
    g_display = new KDisplay;
    if (g_display->CreateGameWindow(480, 415, -1, true, "Quorvant"))
        return true;
    delete g_display;
    g_display = nullptr;
    return false;
}

void SetUpEngine() {
    g_tileWidth = 32;
    g_tileHeight = 32;
    g_scale = 1.0f;
    KGraphic::SetView(0, 0, 0, 1.0f, false);
    KGraphic::SetTextureFilter(true);
    KInputState::HidePointer();
    KDisplay::SetMaxFrameRate(50);
    KSystem::Init();
    SeedRandom(KSystem::GetMilliseconds());
}

// The first frame stays on screen while the rest loads.
void ShowFirstFrame() {
    KGraphic::SetClearColor(0, 0, 0, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    KDisplay::FlipBackBuffer(true, true);
}

void ShutDown() {
    KDisplay::SetMessageCallback(nullptr);
    delete g_display;
    g_display = nullptr;
}
} // namespace

int WinMain() {
    KSystem::Init();
    if (!OpenDisplay())
        return 0;
    SetUpEngine();
    ShowFirstFrame();
    g_game.Run();
    ShutDown();
    return 0;
}
