// Start-up in its fixed order, the main loop and shut-down.
#include "game/app/win_main.h"

#include <memory>

#include "engine/display.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/game_state.h"
#include "game/app/start_dialog.h"
#include "game/app/start_up.h"
#include "game/common/field.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

bool OpenGameWindow() {
    g_display = std::make_unique<KDisplay>();
    if (g_display->CreateGameWindow(kFieldWidth, kFieldHeight, -1, true, "Quorvant"))
        return true;
    g_display.reset();
    return false;
}

namespace {

// The first frame stays on screen while the rest loads.
void ShowFirstFrame() {
    KGraphic::SetClearColor(0, 0, 0, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    g_interface.Draw();
    KDisplay::FlipBackBuffer(true, true);
}

void ShutDown() {
    KDisplay::SetMessageCallback(nullptr);
    ReleaseWorld();
    g_display.reset();
}
} // namespace

int WinMain() {
    KSystem::Init();
    // "Quit" in the start-up dialog ends the program before any window or world exists.
    if (!RunStartDialog())
        return 0;
    // A game that could not open its window failed, and says so in its exit status.
    if (!OpenGameWindow())
        return 1;
    g_world = std::make_unique<CWorld>();
    SetUpGame(DRIVER_PLAYER);
    LoadInterface();
    ShowFirstFrame();
    LoadTheRest(true);
    g_world->PlayMusic(0);
    g_game.Run();
    ShutDown();
    return 0;
}
